// The real Filmavo program, started as a person would start it, headless and with a home of
// its own: it runs until it is idle, closing any box that comes up, prints what it showed and
// ends (HOARDEX_QUIT_WHEN_IDLE).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "shared/bigini.h"
#include "support/files.h"

namespace {

struct TRun {
  int exitCode = -1;
  QStringList lines;  // standard output
};

TRun RunFilmavo(const QString& home, const QStringList& args) {
  const QString program = QCoreApplication::applicationDirPath() + "/../apps/filmavo/filmavo";
  TRun run;
  if (!QFileInfo(program).isExecutable()) {
    ADD_FAILURE() << "no program " << program.toStdString();
    return run;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOARDEX_WALLPAPER_BACKEND", "none");
  env.insert("HOARDEX_QUIT_WHEN_IDLE", "1");
  QProcess filmavo;
  filmavo.setProcessEnvironment(env);
  filmavo.start(program, args);
  if (!filmavo.waitForFinished(60000)) {
    filmavo.kill();
    filmavo.waitForFinished();
    ADD_FAILURE() << "the program did not end";
    return run;
  }
  if (filmavo.exitStatus() == QProcess::NormalExit) run.exitCode = filmavo.exitCode();
  run.lines = QString::fromUtf8(filmavo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return run;
}

// Each start gets a fresh home: what it shows, the caption it reaches and the recent list it
// leaves under the movie program's own names.
TEST(FilmavoProgram, StartsOnWhatItsCommandLineNames) {
  const struct {
    const char* what;
    const char* file;    // written into the home folder and named on the command line; "" none
    QByteArray bytes;
    const char* box;     // the start of the one box shown first, "" none
    const char* caption; // %1: the file name
    bool recent;         // the file lands in FilmavoMRU
  } cases[] = {
      {"nothing: the welcome screen", "", "", "box: Welcome to Filmavo: ", "Hoardex :: Filmavo", false},
      {"a collection", "films.Filmavo", "[Sections]\r\nCount=1\r\n1=Alpha\r\n", "",
       "Hoardex :: Filmavo - (%1) ", true},
      {"a collection, extension in upper case", "FILMS.FILMAVO", "[Sections]\r\nCount=0\r\n", "",
       "Hoardex :: Filmavo - (%1) ", true},
      {"a list file: no list viewer", "pictures.qvlist", "/tmp/a.jpg\r\n",
       "box: Hoardex :: Filmavo: Unrecognized File Type!", "Hoardex :: Filmavo", false},
      {"the image program's collection", "trip.Pictavo", "[Sections]\r\nCount=0\r\n",
       "box: Hoardex :: Filmavo: Unrecognized File Type!", "Hoardex :: Filmavo", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QStringList args;
    const QString file = home.filePath(c.file);
    if (*c.file) {
      testsupport::WriteBytes(file, c.bytes);
      args << file;
    }
    const TRun run = RunFilmavo(home.path(), args);
    EXPECT_EQ(run.exitCode, 0);
    const std::string shown = run.lines.join('\n').toStdString();
    ASSERT_EQ(run.lines.size(), *c.box ? 2 : 1) << shown;
    if (*c.box) {
      EXPECT_TRUE(run.lines.first().startsWith(c.box)) << shown;
    }
    EXPECT_EQ(run.lines.last(), QString(c.caption).replace("%1", c.file)) << shown;

    // The creation handler made the movie program's scratch pad, never the image program's.
    const QString folder = home.path() + "/.config/Hoardex/";
    EXPECT_TRUE(QFileInfo::exists(folder + "fvScratchpad.txt"));
    EXPECT_FALSE(QFileInfo::exists(folder + "Scratchpad.txt"));
    TBigIniFile settings(folder + "Hoardex.cfg");
    QStringList recent, imageRecent;
    settings.ReadNumberedList("FilmavoMRU", recent);
    settings.ReadNumberedList("PictavoMRU", imageRecent);
    EXPECT_EQ(recent, c.recent ? QStringList{file} : QStringList());
    EXPECT_TRUE(imageRecent.isEmpty());
  }
}

}  // namespace
