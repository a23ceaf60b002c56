#pragma once
// The change engine with a host that records what it would show, a settings file and a
// collection of small real pictures in a temporary folder, and the "none" desktop.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <functional>

#include "platform/desktopstore.h"
#include "shared/bigini.h"
#include "muravo/engine.h"

namespace muravo::test {

class RecordingHost : public TEngineHost {
 public:
  void Warn(const QString& message) override {
    warnings << message;
    if (onWarn) onWarn();
  }
  int AskUser(const QString& question) override {
    questions << question;
    return answer;
  }
  void Balloon(const QString& title, const QString& text) override {
    balloons << title + QStringLiteral("|") + text;
  }
  void ShowTrayPicture(TTrayPicture picture) override { pictures << picture; }

  QStringList warnings, questions, balloons;
  QList<TTrayPicture> pictures;
  int answer = 7;
  std::function<void()> onWarn;
};

// One section of a collection: its name and its pictures' file names (relative to the
// collection folder).
using SectionFiles = QPair<QString, QStringList>;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path() + QStringLiteral("/");
    QDir().mkpath(root_ + "settings/Wallpapers");
    engine_.FOptions.SettingsFile = root_ + "settings/Hoardex.cfg";
    engine_.FOptions.WallpaperFolder = root_ + "settings/Wallpapers/";
    engine_.FOptions.CollectionFile = root_ + "c.Pictavo";
    engine_.FOptions.RandomSection = false;
    engine_.FOptions.RandomImage = false;
    engine_.FRandom.seed(7);
  }

  // A real picture of `size` at `relative`, in the format its name's suffix asks for
  // (`format` overrides it).
  QString Picture(const QString& relative, QSize size = QSize(8, 6), const char* format = nullptr) {
    const QString path = root_ + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(image.save(path, format)) << path.toStdString();
    return path;
  }

  // Writes the collection: its "Sections" list, each section's keys and each entry's folder
  // and file name; creates every picture unless `createPictures` is off.
  void WriteCollection(const QList<SectionFiles>& sections, bool createPictures = true) {
    TBigIniFile ini(engine_.FOptions.CollectionFile);
    QStringList names;
    for (const SectionFiles& section : sections) {
      names << section.first;
      QStringList keys;
      for (int i = 0; i < section.second.size(); ++i) {
        const QString key = QStringLiteral("K%1").arg(i + 1);
        keys << key;
        const QString file = section.second[i];
        const QString entry = section.first + "_" + key;
        ini.WriteString(entry, "Path", QFileInfo(file).path() == "." ? QString() : QFileInfo(file).path());
        ini.WriteString(entry, "Filename", QFileInfo(file).fileName());
        if (createPictures) Picture(file);
      }
      ini.WriteNumberedList(section.first, keys);
    }
    ini.WriteNumberedList("Sections", names);
    ini.UpdateFile();
  }

  void WriteBookmarks(const QStringList& items) {
    TBigIniFile ini(engine_.FOptions.CollectionFile);
    ini.WriteNumberedList("Bookmarks", items);
    ini.UpdateFile();
  }

  // The wallpaper the desktop store holds now.
  QString Shown(int* style = nullptr) {
    QString file;
    int s = -1;
    platform::ReadDesktopStore(file, s);
    if (style) *style = s;
    return file;
  }

  // Runs `count` changes and gives the picture each one left as the last (relative).
  QStringList Changes(int count) {
    QStringList shown;
    for (int i = 0; i < count; ++i) {
      engine_.ChangeNow();
      shown << QDir(root_).relativeFilePath(engine_.FLastImage);
    }
    return shown;
  }

  QString Setting(const QString& key) {
    TBigIniFile ini(engine_.FOptions.SettingsFile);
    return ini.ReadString("mvOptions", key, "<missing>");
  }

  QTemporaryDir dir_;
  QString root_;
  RecordingHost host_;
  TChangeEngine engine_{host_};
};

}  // namespace muravo::test
