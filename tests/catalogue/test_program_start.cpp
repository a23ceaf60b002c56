// The real Pictavo program started headless with a file on its command line; it runs until it
// is idle, closing any box that comes up, prints what it showed and ends (HOARDEX_QUIT_WHEN_IDLE).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "shared/bigini.h"
#include "support/files.h"

namespace {

// Runs the Pictavo program as a child process in a temporary home folder and judges it by its exit
// code and the lines it prints. Each test lays out its files, passes them to RunPictavo as
// arguments and compares the lines, where a box appears as a line starting with "box: ". An exit
// code still at -1 means the program did not end normally.
struct TRun {
  int exitCode = -1;
  QStringList lines;  // standard output
};

TRun RunPictavo(const QString& home, const QStringList& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOME", home);
  // Settings are read and written under the test's own home, which also lets a test look at the
  // file afterwards.
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.insert("HOARDEX_WALLPAPER_BACKEND", "none");
  env.insert("HOARDEX_QUIT_WHEN_IDLE", "1");
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(HOARDEX_PICTAVO), args);
  TRun run;
  // Waits up to 60 seconds. After that the process is killed and waited for again, and the caller
  // gets -1 and no lines.
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
    ADD_FAILURE() << "the program did not end";
    return run;
  }
  if (program.exitStatus() == QProcess::NormalExit) run.exitCode = program.exitCode();
  // The newline at the end of the output would otherwise add an empty line and upset the line
  // counts.
  run.lines = QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return run;
}

TEST(ProgramStart, ACollectionOnTheCommandLineIsOpenedWhateverTheCaseOfItsExtension) {
  for (const char* name : {"trip.Pictavo", "TRIP.PICTAVO"}) {
    // A new home for each name, so the recent list of one pass cannot show up in the next.
    QTemporaryDir home;
    const QString file = home.filePath(name);
    testsupport::WriteBytes(file, "[Sections]\r\nCount=1\r\n1=Alpha\r\n");
    // The second argument names a file that is never created; the single line of output and the
    // one recent entry show that it has no effect.
    const TRun run = RunPictavo(home.path(), {file, home.filePath("second.Pictavo")});
    EXPECT_EQ(run.exitCode, 0) << name;
    EXPECT_EQ(run.lines.join('\n'), QString("Hoardex :: Pictavo - (%1) ").arg(name)) << name;
    QStringList recent;
    TBigIniFile(home.filePath(".config/Hoardex/Hoardex.cfg")).ReadNumberedList("PictavoMRU", recent);
    EXPECT_EQ(recent, QStringList{file}) << name;
  }
}

TEST(ProgramStart, AFileThatCannotBeOpenedGivesAMessageAndTheProgramGoesOn) {
  QTemporaryDir home;
  // A folder with the right extension exists but is not a file, so it needs a message different
  // from the missing one.
  QDir(home.path()).mkdir("folder.Pictavo");
  testsupport::WriteBytes(home.filePath("list.txt"), "");
  const struct {
    QString arg;
    QString box;
  } cases[] = {
      {home.filePath("missing.Pictavo"),
       QString("box: Hoardex :: Pictavo: Cannot open \"%1\": there is no such file.").arg(home.filePath("missing.Pictavo"))},
      {home.filePath("folder.Pictavo"),
       QString("box: Hoardex :: Pictavo: Cannot open \"%1\": it is not a file.").arg(home.filePath("folder.Pictavo"))},
      {home.filePath("list.txt"), "box: Hoardex :: Pictavo: Unrecognized File Type!"},
  };
  for (const auto& c : cases) {
    const TRun run = RunPictavo(home.path(), {c.arg});
    EXPECT_EQ(run.exitCode, 0) << c.arg.toStdString();
    const std::string shown = run.lines.join('\n').toStdString();
    // Stops the test here if a line is absent, since both are read by index below.
    ASSERT_EQ(run.lines.size(), 2) << shown;
    EXPECT_TRUE(run.lines[0].startsWith(c.box)) << shown;
    EXPECT_EQ(run.lines[1], "Hoardex :: Pictavo") << shown;
  }
}

TEST(ProgramStart, TheListViewerEndsTheProgramWhenItCloses) {
  QTemporaryDir home;
  const QString picture = home.filePath("a.png");
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  const QString list = home.filePath("show.qvList");
  testsupport::WriteBytes(list, (picture + "\r\n").toUtf8());
  const TRun run = RunPictavo(home.path(), {list});
  // Closing the viewer must be enough to end the process; if it kept running, the wait would time
  // out and leave -1.
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_FALSE(run.lines.isEmpty());
  EXPECT_TRUE(run.lines[0].startsWith("box: Hoardex :: Pictavo :: qvList Viewer - [" + list + "]"))
      << run.lines.join('\n').toStdString();
}

}  // namespace
