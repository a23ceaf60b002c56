// Muravo on the 100,000-entry collection: one change of the wallpaper, and the real program
// left alone for a minute.
//
//   change-pick   ChangeNow in section mode, random section and picture, the "none" desktop
//                 vs loading the collection into a TBigIniFile
//   muravo-idle   CPU time of the running program over 60 s idle, reinforce check on
//                 vs the 60 s of wall time
//
// Arguments: repetitions of change-pick (default 7), then the idle seconds (default 60).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/desktopstore.h"
#include "shared/bigini.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "muravo/engine.h"

namespace {

constexpr int kRuns = 7;

class QuietHost : public muravo::TEngineHost {
 public:
  void Warn(const QString& message) override { Warnings << message; }
  int AskUser(const QString&) override { return 7; }
  void Balloon(const QString&, const QString&) override {}
  void ShowTrayPicture(muravo::TTrayPicture) override {}
  QStringList Warnings;
};

// Every entry's file, as one small picture linked under each entry's name, so that whatever
// the change picks exists.
void LinkEveryEntry(const QString& collection, const QString& picture) {
  TBigIniFile ini(collection);
  const QString folder = QFileInfo(collection).absolutePath() + '/';
  QStringList sections;
  ini.ReadNumberedList(QStringLiteral("Sections"), sections);
  QSet<QString> made;
  int linked = 0;
  QString source;
  for (const QString& section : sections) {
    QStringList keys;
    ini.ReadNumberedList(section, keys);
    for (const QString& key : keys) {
      const QString entry = section + '_' + key;
      const QString path = folder + ini.ReadString(entry, QStringLiteral("Path"), QString()) + '/';
      if (!made.contains(path)) {
        QDir().mkpath(path);
        made.insert(path);
      }
      const QString file = path + ini.ReadString(entry, QStringLiteral("Filename"), QString());
      // A file system allows only so many links to one file: a fresh copy every 50,000.
      if (linked++ % 50000 == 0) {
        source = picture + QString::number(linked);
        QFile::copy(picture, source);
      }
      // Two entries may name the same file.
      if (::link(QFile::encodeName(source).constData(), QFile::encodeName(file).constData()) != 0 &&
          errno != EEXIST) {
        std::fprintf(stderr, "cannot link %s\n", qPrintable(file));
        std::exit(2);
      }
    }
  }
}

// User and system CPU time of a process so far, in seconds.
double CpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // The fields after the command name, which is in parentheses and may hold blanks.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  // utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the name.
  const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
  return ticks / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, kRuns);
  const int idleSeconds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 60;

  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240619);
  const double megabytes = copy.Generated.Bytes / 1e6;
  const QString picture = home.path() + QStringLiteral("/picture.jpg");
  QImage image(320, 200, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  image.save(picture);
  LinkEveryEntry(copy.File, picture);

  // change-pick
  QuietHost host;
  muravo::TChangeEngine engine(host);
  const QString settings = home.path() + QStringLiteral("/Hoardex/");
  QDir().mkpath(settings + QStringLiteral("Wallpapers"));
  engine.FOptions.SettingsFile = settings + QStringLiteral("Hoardex.cfg");
  engine.FOptions.WallpaperFolder = settings + QStringLiteral("Wallpapers/");
  engine.FOptions.CollectionFile = copy.File;
  engine.FOptions.BookmarkMode = false;
  engine.FOptions.RandomSection = true;
  engine.FOptions.RandomImage = true;
  engine.FOptions.Notifiers = false;
  engine.FRandom.seed(11);
  QString last;
  const double change = BestOf(runs, [&] {
    engine.ChangeNow();
    if (engine.FCurrentWallpaper.isEmpty() || engine.FCurrentWallpaper == last || !host.Warnings.isEmpty()) {
      std::fprintf(stderr, "the change did not set a new picture: %s\n", qPrintable(host.Warnings.join("; ")));
      std::exit(2);
    }
    last = engine.FCurrentWallpaper;
  });
  const double load = BestOf(runs, [&] { TBigIniFile ini(copy.File); });

  // muravo-idle: the real program, its single-instance channel in a folder of its own.
  {
    TBigIniFile ini(engine.FOptions.SettingsFile);
    const QString section = QStringLiteral("mvOptions");
    ini.WriteBool(section, QStringLiteral("Enabled"), true);
    ini.WriteInteger(section, QStringLiteral("Interval"), 5);
    ini.WriteString(section, QStringLiteral("CollectionFile"), copy.File);
    ini.WriteBool(section, QStringLiteral("Notifiers"), false);
    ini.WriteBool(section, QStringLiteral("ReloadOnOpen"), false);
    ini.WriteBool(section, QStringLiteral("ReInforce"), true);
    ini.WriteInteger(section, QStringLiteral("DiffMode"), 2);
    ini.UpdateFile();
  }
  platform::WriteDesktopStore(QString(), 6);
  const QString tmp = home.path() + QStringLiteral("/tmp");
  QDir().mkpath(tmp);
  QProcess muravo;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), tmp);
  muravo.setProcessEnvironment(environment);
  muravo.setProcessChannelMode(QProcess::ForwardedChannels);
  muravo.start(QStringLiteral(MURAVO_PROGRAM), {});
  if (!muravo.waitForStarted(10000)) {
    std::fprintf(stderr, "Muravo did not start\n");
    return 2;
  }
  // Idle once its first change has set a picture.
  QElapsedTimer started;
  started.start();
  for (;;) {
    QString shown;
    int style = 0;
    platform::ReadDesktopStore(shown, style);
    if (!shown.isEmpty()) break;
    if (started.elapsed() > 60000 || muravo.state() != QProcess::Running) {
      std::fprintf(stderr, "Muravo made no first change\n");
      return 2;
    }
    QThread::msleep(100);
  }
  QThread::sleep(2);
  const double before = CpuSeconds(muravo.processId());
  QElapsedTimer idle;
  idle.start();
  QThread::sleep(idleSeconds);
  const double after = CpuSeconds(muravo.processId());
  const double wall = idle.nsecsElapsed() / 1e9;
  if (muravo.state() != QProcess::Running || before < 0 || after < 0) {
    std::fprintf(stderr, "Muravo ended while idle\n");
    return 2;
  }
  muravo.terminate();
  if (!muravo.waitForFinished(10000)) muravo.kill();
  std::printf("muravo idle: %.3f s of CPU time over %.1f s\n", after - before, wall);

  RatioReport report;
  report.Add("change-pick", change, load, 1.5, megabytes);
  report.Add("muravo-idle", after - before, wall, 0.005, 0);
  return report.Print();
}
