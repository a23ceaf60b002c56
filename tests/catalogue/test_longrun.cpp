// The loop of a long command: Stop pressed while it runs ends it with what was done written to
// the file, a Stop left from before does not end the next command, the bars go back to the start
// however the run ends, and changes held in a long run reach the disk every 2 seconds.
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <stdexcept>

#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/longrun.h"
#include "catalogue/stop.h"
#include "catalogue/window_fixture.h"
#include "shared/bigini.h"

using namespace windowtest;

namespace {

class LongRunTest : public WindowTest {
 protected:
  void Open() {
    WriteCollection();
    Form->LoadCollection(FileName);
    ASSERT_FALSE(Form->Document().FileName().isEmpty());
  }

  QString Stored(const QString& key) { return TBigIniFile(FileName).ReadString("Run", key, "<none>"); }

  // Lets the message loop be due at the next step.
  static void WaitForThePace() { QThread::msleep(40); }
};

TEST_F(LongRunTest, StopEndsTheLoopAndWhatWasDoneIsInTheFile) {
  Open();
  // Left from an earlier command: the new run does not take it for its own.
  Form->FStopRequested = true;
  int done = 0;
  bool stoppedAtOnce = true;
  ASSERT_TRUE(Form->RunCommand([&] {
    TLongRun run(*Form);
    stoppedAtOnce = run.Stopped();
    run.SetCount(5);
    TCollectionScope file(*Form);
    for (int i = 0; i < 5; ++i) {
      if (!run.Step(i)) break;
      EXPECT_EQ(Form->pbarCont->value(), i);
      file.File().WriteString("Run", QString("Item%1").arg(i), "done");
      ++done;
      // Stop is pressed after the first item, as soon as the window takes input again.
      if (i == 0) QTimer::singleShot(0, Form.get(), [this] {
          TCommandContext context(*Form);
          actStopExecute(context);
        });
      WaitForThePace();
    }
  }));
  EXPECT_FALSE(stoppedAtOnce);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Stored("Item0"), "done");
  EXPECT_EQ(Stored("Item1"), "<none>");
  EXPECT_EQ(Form->pbarCont->value(), 0);
  EXPECT_TRUE(Form->Idle());
}

TEST_F(LongRunTest, TheBarsOfTheRunGoBackToTheStartWhenAnErrorEndsIt) {
  Form->pbarSec->setMaximum(10);
  Form->pbarCont->setMaximum(10);
  const struct {
    unsigned flags;
    int sectionsAfter, entriesAfter;
  } cases[] = {
      {TLongRun::kBothBars | TLongRun::kBusy, 0, 0},
      {TLongRun::kEntries, 7, 0},   // the sections' bar belongs to an outer run
      {TLongRun::kSections, 0, 8},
  };
  for (const auto& c : cases) {
    try {
      TLongRun run(*Form, c.flags);
      run.Show(7, TLongRun::kSectionBar);
      run.Show(8);
      EXPECT_EQ(Form->Idle(), !(c.flags & TLongRun::kBusy));
      throw std::runtime_error("the disk is gone");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Form->pbarSec->value(), c.sectionsAfter) << c.flags;
    EXPECT_EQ(Form->pbarCont->value(), c.entriesAfter) << c.flags;
    EXPECT_TRUE(Form->Idle()) << c.flags;
  }
}

TEST_F(LongRunTest, ChangesHeldInALongRunReachTheDiskEveryTwoSeconds) {
  Open();
  QString early, late, whileHeld;
  ASSERT_TRUE(Form->RunCommand([&] {
    TLongRun run(*Form);
    TCollectionScope file(*Form);
    file.File().WriteString("Run", "First", "1");
    run.Tick();
    early = Stored("First");
    QThread::msleep(2100);
    file.File().WriteString("Run", "Second", "2");
    run.Tick();
    late = Stored("Second");
    file.File().WriteString("Run", "Third", "3");
    run.Tick();
    whileHeld = Stored("Third");
  }));
  EXPECT_EQ(early, "<none>");
  EXPECT_EQ(late, "2");
  EXPECT_EQ(whileHeld, "<none>");  // written when the command ends
  EXPECT_EQ(Stored("Third"), "3");
}

// A command that is a function of its folder has only its context: the run reaches the window's
// stop flag, bars, status, busy state and held file through the window's services.
TEST_F(LongRunTest, ARunGivenACommandContextDrivesTheWindowThroughItsServices) {
  Open();
  TWindowServices& window = *Form;
  const TCommandContext context(window);
  Form->FStopRequested = true;
  bool stoppedAtOnce = true, busy = false, stoppedLater = false;
  int sections = -1;
  QString status, held;
  ASSERT_TRUE(Form->RunCommand([&] {
    TLongRun run(context, TLongRun::kBothBars | TLongRun::kBusy);
    stoppedAtOnce = run.Stopped();
    busy = !Form->Idle();
    run.Status("Working");
    status = Form->StatusText();
    run.SetCount(10, TLongRun::kSectionBar);
    run.Show(4, TLongRun::kSectionBar);
    sections = Form->pbarSec->value();
    TCollectionScope file(window);
    file.File().WriteString("Run", "Item", "done");
    held = Form->FCollectionFile ? Form->FCollectionFile->File().ReadString("Run", "Item", "<none>") : "<no holder>";
    Form->FStopRequested = true;
    stoppedLater = !run.Step(1);
  }));
  EXPECT_FALSE(stoppedAtOnce);
  EXPECT_TRUE(busy);
  EXPECT_EQ(status, "Working");
  EXPECT_EQ(sections, 4);
  EXPECT_EQ(held, "done");
  EXPECT_TRUE(stoppedLater);
  EXPECT_EQ(Stored("Item"), "done");
  EXPECT_EQ(Form->pbarSec->value(), 0);
  EXPECT_EQ(Form->pbarCont->value(), 0);
  EXPECT_TRUE(Form->Idle());
}

TEST_F(LongRunTest, AFileReplacedByAnotherProgramDuringARunIsReadAgainAndKeptByTheWrite) {
  Open();
  QString seen;
  ASSERT_TRUE(Form->RunCommand([&] {
    TLongRun run(*Form);
    TCollectionScope file(*Form);
    file.File().WriteString("Run", "Ours", "1");
    TBigIniFile other(FileName);
    other.WriteString("Run", "Theirs", "2");
    other.UpdateFile();
    WaitForThePace();
    run.Pace();
    seen = file.File().ReadString("Run", "Theirs", "<none>");
  }));
  EXPECT_EQ(seen, "2");
  EXPECT_EQ(Stored("Ours"), "1");
  EXPECT_EQ(Stored("Theirs"), "2");
}

}  // namespace
