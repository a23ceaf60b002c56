#include "catalogue/mainwindow.h"

#include <QCloseEvent>
#include <QStatusBar>

#include "catalogue/actions.h"
#include "widgets/guard.h"
#include "widgets/entrylist.h"

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(const Variant& variant, QWidget* parent)
    : QMainWindow(parent), FVariant(variant) {
  setObjectName(variant.MainFormObject);
  setWindowTitle(variant.FormCaption);
  resize(1280, 860);
  FActions = CreateActions(this, variant);
  // Shortcuts work wherever the focus is inside the window.
  addActions(FActions.values());
  BuildControls();
  SetupFilterTree();
  SetupFindBox();
  BuildMenus();
  BindBuiltActions();
}

TfrmMain::~TfrmMain() {
  if (frmMain == this) frmMain = nullptr;
}

QAction* TfrmMain::action(const QString& name) const { return FActions.value(name, nullptr); }

void TfrmMain::BindAction(const QString& name, void (TfrmMain::*handler)()) {
  QAction* act = action(name);
  if (!act) return;
  // A command does not start while another one runs (see RunCommand). The trigger has already
  // flipped a toggle's check mark; a refused toggle puts it back, so the mark keeps showing the
  // setting its handler did not change.
  BindGuarded(act, FVariant.Title, [this, act, handler] {
    if (!RunCommand([this, handler] { (this->*handler)(); }) && act->isCheckable())
      act->setChecked(!act->isChecked());
  });
}

void TfrmMain::SetStatus(const QString& text) { sbar->showMessage(text); }

QString TfrmMain::StatusText() const { return sbar->currentMessage(); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Closing in the middle of a command would write the collection and the settings from a
  // half-done state; the running command has to end (or be stopped) first.
  if (CommandRunning()) {
    SetStatus(QStringLiteral("Please wait for the running action to end, or stop it, then close."));
    event->ignore();
    return;
  }
  // A collection that could not be saved keeps the window open, so nothing the user chose to
  // save is thrown away unseen.
  if (!RunGuarded(FVariant.Title, [this] { CheckModifiedSave(); })) {
    event->ignore();
    return;
  }
  // Settings that cannot be written are reported and the window closes all the same: they are
  // not the user's data.
  RunGuarded(FVariant.Title, [this] { SaveSettingsAtClose(); });
  event->accept();
}
