// The real Filmavo program, started as a person would start it, headless and with a home of
// its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

TEST(FilmavoProgram, StartsWithItsOwnSettingsNamesAndKeepsRunning) {
  const QString program = QCoreApplication::applicationDirPath() + "/../apps/filmavo/filmavo";
  ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOARDEX_WALLPAPER_BACKEND", "none");
  QProcess filmavo;
  filmavo.setProcessEnvironment(env);
  filmavo.start(program, {});
  ASSERT_TRUE(filmavo.waitForStarted());

  // The creation handler makes the settings folder and the movie program's scratch pad.
  const QString folder = home.path() + "/.config/Hoardex/";
  for (int i = 0; i < 200 && !QFileInfo::exists(folder + "fvScratchpad.txt"); ++i) QThread::msleep(50);
  EXPECT_TRUE(QFileInfo::exists(folder + "fvScratchpad.txt"));
  EXPECT_FALSE(QFileInfo::exists(folder + "Scratchpad.txt"));
  QThread::msleep(300);  // the first showing and a few timer ticks
  EXPECT_EQ(filmavo.state(), QProcess::Running) << filmavo.readAllStandardError().toStdString();
  filmavo.terminate();
  filmavo.waitForFinished(5000);
}

}  // namespace
