// The busy switch: which controls, timers and commands it turns off and on, its nesting, the
// Stop command, and the running-command count that keeps a second command from starting.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "catalogue/actions.h"
#include "catalogue/busyscope.h"
#include "widgets/guard.h"
#include "catalogue/longcommand.h"
#include "catalogue/window_fixture.h"
#include "platform/errors.h"
#include "widgets/entrylist.h"

namespace {

// Commands the switch leaves as they are, and the two list imports it turns off in both states.
const QSet<QString> kUntouched = {"actHelpContents", "actContentScanProperties",
                                  "actFileExportToZIP", "actScanProperties"};
const QSet<QString> kListImports = {"actContentImportFromQVList", "actSectionAddFromQVList"};

QList<QWidget*> BusyControls(const TfrmMain& form) {
  return {form.tvSections, form.lvContents, form.tbContents, form.tbSections, form.tvFilter,
          form.tbFilterSearch, form.nbList, form.pnlFind, form.pnlQEdit, form.pnlProject};
}

class Busy : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Two untouched commands are turned on by hand, so "left alone" is visible in both states.
    Form->action("actContentScanProperties")->setEnabled(true);
    Form->action("actFileExportToZIP")->setEnabled(true);
  }

  void ExpectBusy() {
    EXPECT_FALSE(Form->Idle());
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                             : Qt::ArrowCursor,
              Qt::WaitCursor);
    for (QTimer* timer : {Form->tmrUpdate, Form->tmrUpdateHeader, Form->tmrAutoSave})
      EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    for (QWidget* control : BusyControls(*Form))
      EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    for (const TCommandDef* def : CommandTable()) {
      const QString name = def->name;
      if (name == "actStop" || kUntouched.contains(name)) continue;
      EXPECT_FALSE(Form->action(name)->isEnabled()) << def->name;
    }
    ExpectStopAndUntouched();
  }

  void ExpectIdle() {
    EXPECT_TRUE(Form->Idle());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QTimer* timer : {Form->tmrUpdate, Form->tmrUpdateHeader, Form->tmrAutoSave})
      EXPECT_TRUE(timer->isActive()) << timer->objectName().toStdString();
    for (QWidget* control : BusyControls(*Form))
      EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    for (const TCommandDef* def : CommandTable()) {
      const QString name = def->name;
      if (name == "actStop" || kUntouched.contains(name)) continue;
      QAction* act = Form->action(name);
      // Only commands with a handler come on; the list imports wait for the refresh timer.
      EXPECT_EQ(act->isEnabled(), IsBound(act) && !kListImports.contains(name)) << def->name;
    }
    ExpectStopAndUntouched();
  }

  void ExpectStopAndUntouched() {
    EXPECT_TRUE(Form->action("actStop")->isEnabled());
    EXPECT_TRUE(Form->action("actContentScanProperties")->isEnabled());
    EXPECT_TRUE(Form->action("actFileExportToZIP")->isEnabled());
    EXPECT_FALSE(Form->action("actHelpContents")->isEnabled());
  }

};

TEST_F(Busy, SwitchTurnsTheListsOffAndOnAndNests) {
  ASSERT_TRUE(Form->tmrAutoSave->isActive());
  Form->SetBusy(true);
  ExpectBusy();
  EXPECT_TRUE(Form->CommandRunning());

  // An inner busy stretch ends without making the window idle.
  Form->SetBusy(true);
  Form->SetBusy(false);
  ExpectBusy();

  Form->SetBusy(false);
  ExpectIdle();
  EXPECT_FALSE(Form->CommandRunning());

  // A stray closing call changes nothing.
  Form->SetBusy(false);
  ExpectIdle();
  EXPECT_EQ(Form->FBusyDepth, 0);
  EXPECT_EQ(Form->FCommandDepth, 0);
}

TEST_F(Busy, StopMakesTheWindowIdleAtOnceButTheCommandStillRuns) {
  int items = 0;
  bool idleAfterStop = false, runningAfterStop = false, secondStarted = false;
  const bool ran = Form->RunCommand([&] {
    TBusyScope busy(*Form);
    Form->FStopRequested = false;
    // The person presses Stop while the loop lets the message loop run between items.
    QTimer::singleShot(20, Form.get(), [&] { Form->action("actStop")->trigger(); });
    QElapsedTimer clock;
    clock.start();
    while (!Form->FStopRequested && clock.elapsed() < 5000) {
      ++items;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    idleAfterStop = Form->Idle();
    runningAfterStop = Form->CommandRunning();
    ExpectIdle();
    // Commands are on again, but none may start until this one has returned.
    secondStarted = Form->RunCommand([] {});
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Form->FStopRequested);
  EXPECT_GT(items, 0);
  EXPECT_TRUE(idleAfterStop);
  EXPECT_TRUE(runningAfterStop);
  EXPECT_FALSE(secondStarted);

  // Once it has returned the window is idle with nothing running, and commands start again.
  ExpectIdle();
  EXPECT_FALSE(Form->CommandRunning());
  EXPECT_TRUE(Form->RunCommand([] {}));
}

TEST_F(Busy, ACommandTriggeredWhileAnotherRunsIsRefused) {
  Form->lvContents->Items().Add().SetFileName("a.jpg");
  Form->lvContents->Items().Add().SetFileName("b.jpg");
  {
    // Work that keeps the window usable still counts as a running command.
    TLongCommand running(*Form);
    EXPECT_TRUE(Form->Idle());
    Form->action("actSelectAll")->trigger();
    EXPECT_EQ(Form->lvContents->SelCount(), 0);
  }
  EXPECT_FALSE(Form->CommandRunning());
  Form->action("actSelectAll")->trigger();
  EXPECT_EQ(Form->lvContents->SelCount(), 2);
}

// The trigger flips a toggle's check mark before its handler is refused; the mark must go back,
// or it would show a setting that was never changed.
TEST_F(Busy, ARefusedToggleKeepsItsCheckMark) {
  QAction* relative = Form->action("actSettingsToggleRelative");
  QAction* findPane = Form->action("actSettingsToggleQFind");
  ASSERT_TRUE(relative->isChecked() && Form->FOptions.SaveRelative);
  ASSERT_TRUE(findPane->isChecked() && !Form->pnlFind->isHidden());
  {
    TLongCommand running(*Form);
    relative->trigger();
    findPane->trigger();
    EXPECT_TRUE(relative->isChecked());
    EXPECT_TRUE(Form->FOptions.SaveRelative);
    EXPECT_TRUE(findPane->isChecked());
    EXPECT_FALSE(Form->pnlFind->isHidden());
  }
  relative->trigger();
  EXPECT_FALSE(relative->isChecked());
  EXPECT_FALSE(Form->FOptions.SaveRelative);
}

TEST_F(Busy, AnErrorThatSkipsTheClosingCallStillLeavesTheWindowIdle) {
  EXPECT_THROW(Form->RunCommand([&] {
    Form->SetBusy(true);
    Form->SetBusy(true);
    throw EHoardexError("half-way");
  }),
               EHoardexError);
  ExpectIdle();
  EXPECT_FALSE(Form->CommandRunning());
  EXPECT_EQ(Form->FBusyDepth, 0);
}

TEST_F(Busy, AutoSaveWithoutIntervalStaysOffAcrossBusyStretches) {
  Form->SetAutoSaveInterval(0);
  Form->SetBusy(true);
  Form->SetBusy(false);
  EXPECT_FALSE(Form->tmrAutoSave->isActive());
  EXPECT_TRUE(Form->tmrUpdate->isActive());

  // A new interval given while busy waits for the window to become idle.
  Form->SetBusy(true);
  Form->SetAutoSaveInterval(2);
  EXPECT_FALSE(Form->tmrAutoSave->isActive());
  Form->SetBusy(false);
  EXPECT_TRUE(Form->tmrAutoSave->isActive());
  EXPECT_EQ(Form->tmrAutoSave->interval(), 120000);
}

}  // namespace
