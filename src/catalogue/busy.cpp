// The busy switch, the Stop command and the running-command count that keeps long work from
// being started twice.
#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "catalogue/actions.h"
#include "widgets/guard.h"
#include "catalogue/longcommand.h"
#include "catalogue/mainwindow.h"
#include "catalogue/stop.h"
#include "collection/messageloop.h"
#include "widgets/entrylist.h"

const TCommandGroup& StopCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actStop", .caption = "Stop Action", .shortcut = "Ctrl+Esc",
       .handler = &actStopExecute, .flags = kOnWhileBusy | kNotACommand,
       .icon = QStyle::SP_BrowserStop},
  };
  static const TCommandGroup kGroup{"actStop", "Application", kCommands};
  return kGroup;
}

void TfrmMain::ApplyBusyState(bool busy) {
  // A timer that already runs keeps its phase; auto save runs only when the settings ask for it.
  const std::pair<QTimer*, bool> timers[] = {
      {tmrUpdate, true}, {tmrUpdateHeader, true}, {tmrAutoSave, FAutoSaveOn}};
  for (const auto& [timer, wanted] : timers) {
    if (busy || !wanted)
      timer->stop();
    else if (!timer->isActive())
      timer->start();
  }

  QWidget* const controls[] = {tvSections, lvContents, tbContents, tbSections, tvFilter,
                               tbFilterSearch, nbList, pnlFind, pnlQEdit, pnlProject};
  for (QWidget* control : controls) control->setEnabled(!busy);

  // A command without a handler never comes on: it would look as if it did something.
  for (const TCommandDef* def : CommandTable()) {
    if (def->flags & kKeptWhileBusy) continue;
    QAction* act = action(QString::fromLatin1(def->name));
    if (def->flags & kOffUntilTick)
      act->setEnabled(false);
    else if (def->flags & kOnWhileBusy)
      act->setEnabled(IsBound(act));
    else
      act->setEnabled(!busy && IsBound(act));
  }
}

// The hour-glass shows exactly while a busy stretch is open: it is set when the first one opens
// and taken back when the last one closes or Stop ends them all.
void TfrmMain::SetBusy(bool busy) {
  if (busy) {
    if (FBusyDepth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    ++FCommandDepth;
    ApplyBusyState(true);
  } else {
    if (FCommandDepth > 0) --FCommandDepth;
    // Stop may have ended the busy state already; its closing call then changes nothing more.
    if (FBusyDepth > 0 && --FBusyDepth == 0) QApplication::restoreOverrideCursor();
    if (FBusyDepth == 0) ApplyBusyState(false);
  }
  RunMessageLoop();
}

void TfrmMain::EndBusy() {
  if (FBusyDepth > 0) QApplication::restoreOverrideCursor();
  FBusyDepth = 0;
  ApplyBusyState(false);
}

bool TfrmMain::RunCommand(const std::function<void()>& handler) {
  if (CommandRunning()) return false;
  // Whatever the handler leaves behind, the window is idle and no command runs once it returns.
  struct TClose {
    TfrmMain& form;
    ~TClose() {
      form.FCommandDepth = 0;
      if (form.FBusyDepth > 0) form.EndBusy();
    }
  } close{*this};
  {
    TLongCommand running(*this);
    handler();
  }
  // The counts show what the command left as it ends, not at the timers' next ticks (the
  // entry total counts from the file, which the end of the command has just written).
  RefreshHeaders();
  tmrUpdateHeaderTimer();
  return true;
}
