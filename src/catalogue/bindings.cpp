// Connects every command that has a handler in its group's table, one way for all: through
// the guard, and (unless the row says it only ends or marks a command) as a command that is
// refused while another one runs. Commands without a handler stay disabled and connected to
// nothing, so none can look as if it did something.
#include <QAction>

#include "catalogue/actions.h"
#include "catalogue/commandcontext.h"
#include "catalogue/mainwindow.h"
#include "widgets/guard.h"

void TCommandHandler::Run(TfrmMain& form) const {
  if (FMember) {
    (form.*FMember)();
    return;
  }
  TCommandContext context(form);
  FFunction(context);
}

void TfrmMain::CreateFileDialogs() {
  if (dlgAdd.HasMaker()) return;
  dlgAdd.SetMaker(FileDialogMaker(this, FVariant, TFileDialogKind::Add));
  dlgDir.SetMaker(FileDialogMaker(this, FVariant, TFileDialogKind::Folder));
  dlgImportQVList.SetMaker(FileDialogMaker(this, FVariant, TFileDialogKind::ImportList));
  dlgOpen.SetMaker(FileDialogMaker(this, FVariant, TFileDialogKind::Open));
  dlgSave.SetMaker(FileDialogMaker(this, FVariant, TFileDialogKind::Save));
}

void TfrmMain::BindBuiltActions() {
  CreateFileDialogs();
  for (const TCommandDef* def : CommandTable())
    if (def->handler) BindCommand(*def);
  BindBusyAndTimers();
  BindViewHandlers();
}

void TfrmMain::BindCommand(const TCommandDef& def) {
  QAction* act = action(QString::fromLatin1(def.name));
  const TCommandHandler handler = def.handler;
  const QString& title = FVariant.Title;
  if (def.flags & kNeverOn) {
    // Real wherever it is turned on, but nothing turns it on (Help: there is no help file to
    // ship), so it is connected without counting as bound.
    connect(act, &QAction::triggered, this,
            [this, title, handler] { RunGuarded(title, [this, handler] { handler.Run(*this); }); });
    return;
  }
  if (def.flags & kNotACommand) {
    // Stop must get through while a command runs; a plain check mark changes nothing a
    // running command uses.
    BindGuarded(act, title, [this, handler] { handler.Run(*this); });
    return;
  }
  // A command does not start while another one runs (see RunCommand). The trigger has already
  // flipped a toggle's check mark; a refused toggle puts it back, so the mark keeps showing the
  // setting its handler did not change.
  BindGuarded(act, title, [this, act, handler] {
    if (!RunCommand([this, handler] { handler.Run(*this); }) && act->isCheckable())
      act->setChecked(!act->isChecked());
  });
}
