// feh paints the root window of desktops that have no wallpaper settings of their own. It keeps
// a record of what it painted last ("~/.fehbg", a shell script that paints it again at the next
// login), whoever ran it: that record tells which picture the desktop shows.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include "platform/runprogram.h"
#include "platform/shellfolders.h"
#include "platform/wallpaperbackends.h"

namespace platform {

namespace {

// The words of one shell command line, with the quoting feh writes ('...', "...", \x) undone.
QStringList ShellWords(const QString& line) {
  QStringList words;
  QString word;
  bool inWord = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == '\'') {
      const qsizetype end = line.indexOf('\'', i + 1);
      if (end < 0) return {};
      word += line.mid(i + 1, end - i - 1);
      i = end;
      inWord = true;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) return {};
      inWord = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
      inWord = true;
    } else if (c.isSpace()) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else if (c == '#' && !inWord) {
      break;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  return words;
}

}  // namespace

QString FehRecordFile() { return QDir::homePath() + QStringLiteral("/.fehbg"); }

QString PlainBackgroundFile() {
  return ConfigFolder() + QStringLiteral("/Hoardex/plain-background.png");
}

namespace {

QString MakePlainBackground() {
  const QString path = PlainBackgroundFile();
  if (!QFileInfo(path).isFile()) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage plain(8, 8, QImage::Format_RGB32);
    plain.fill(Qt::black);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && plain.save(&file, "PNG")) file.commit();
  }
  return path;
}

}  // namespace

bool ParseFehRecord(const QByteArray& record, QString& fileName, QString& option) {
  for (const QByteArray& line : record.split('\n')) {
    const QStringList words = ShellWords(QString::fromUtf8(line));
    if (words.isEmpty() || QFileInfo(words.first()).fileName() != QLatin1String("feh")) continue;
    QString style;
    for (qsizetype i = 1; i < words.size(); ++i) {
      const QString& word = words[i];
      if (word.startsWith(QLatin1String("--bg-"))) {
        style = word;
      } else if (word == QLatin1String("--image-bg") || word == QLatin1String("-B")) {
        ++i;  // its colour
      } else if (!word.startsWith('-') && !word.isEmpty()) {
        fileName = word;
        option = style;
        return true;
      }
    }
  }
  return false;
}

bool ApplyFehWallpaper(const QString& fileName, int style, QString& failure) {
  // Without a picture the desktop shows a plain one-colour background.
  if (fileName.isEmpty())
    return RunProgram("feh", {DesktopStyleFor(1).feh, MakePlainBackground()}, failure);
  return RunProgram("feh", {DesktopStyleFor(style).feh, QFileInfo(fileName).absoluteFilePath()},
                    failure);
}

bool ReadFehWallpaper(QString& fileName, int& style) {
  QFile record(FehRecordFile());
  if (!record.open(QIODevice::ReadOnly)) return false;
  QString file;
  QString option;
  if (!ParseFehRecord(record.read(64 * 1024), file, option)) return false;
  if (QFileInfo(file).absoluteFilePath() == QFileInfo(PlainBackgroundFile()).absoluteFilePath()) {
    fileName.clear();
    return true;
  }
  fileName = file;
  const int code = StyleCodeFromFeh(option);
  if (code >= 0) style = code;
  return true;
}

}  // namespace platform
