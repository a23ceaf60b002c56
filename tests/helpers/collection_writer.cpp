// A second program writing a collection, for the tests of two writers on one file. It waits
// until the file named by its last argument exists, so that the writers start together, then
// saves change after change as fast as it can:
//   collection_writer held <collection> <writer> <count> <go-file>
//     keeps one parse between saves as the catalogue window does, and each save writes an
//     entry of its own, a key of a shared section and its own numbered list;
//   collection_writer bookmark <collection> <writer> <count> <go-file>
//     adds bookmarks one at a time as the wallpaper changer does.
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <thread>

#include "catalogue/collectionfile.h"
#include "collection/bookmarks.h"
#include "platform/errors.h"

namespace {

void WaitFor(const QString& goFile) {
  while (!QFileInfo::exists(goFile)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HeldWriter(const QString& file, const QString& writer, int count) {
  TCollectionIni ini(file);
  QStringList list;
  for (int i = 0; i < count; ++i) {
    ini.Refresh();
    const QString n = QString::number(i);
    ini.WriteString(QStringLiteral("Entry_%1_%2").arg(writer, n), QStringLiteral("Caption"), n);
    ini.WriteString(QStringLiteral("Shared"), writer + QLatin1Char('_') + n, n);
    list << n;
    ini.WriteNumberedList(QStringLiteral("List_") + writer, list);
    ini.UpdateFile();
  }
}

void BookmarkWriter(const QString& file, const QString& writer, int count) {
  for (int i = 0; i < count; ++i)
    AddBookmarkToFile(file, QStringLiteral("%1/%2.jpg").arg(writer).arg(i), TBookmarkOrder::Appended);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: collection_writer held|bookmark <collection> <writer> <count> <go-file>\n");
    return 2;
  }
  const QString mode = QString::fromLocal8Bit(argv[1]);
  const QString file = QString::fromLocal8Bit(argv[2]);
  const QString writer = QString::fromLocal8Bit(argv[3]);
  const int count = QString::fromLocal8Bit(argv[4]).toInt();
  WaitFor(QString::fromLocal8Bit(argv[5]));
  try {
    if (mode == QLatin1String("held"))
      HeldWriter(file, writer, count);
    else if (mode == QLatin1String("bookmark"))
      BookmarkWriter(file, writer, count);
    else
      return 2;
  } catch (const EHoardexError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
