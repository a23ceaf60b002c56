// The recent and favourite collections drop-downs of the ribbon.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/bigini.h"

namespace {

class MruMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    Form = std::make_unique<TfrmMain>(kImageVariant);
    Form->FormCreate();
  }

  // A collection file that opens as an empty collection.
  QString MakeCollection(const QString& name) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Sections]\r\nCount=0\r\n\r\n");
    return path;
  }

  QStringList MakeCollections(int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i)
      paths << MakeCollection(QStringLiteral("c%1.Pictavo").arg(i, 2, 10, QLatin1Char('0')));
    return paths;
  }

  void WriteList(const QString& name, const QStringList& paths) {
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.WriteNumberedList(name, paths);
    ini.UpdateFile();
  }

  QStringList ReadList(const QString& name) {
    QStringList paths;
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.ReadNumberedList(name, paths);
    return paths;
  }

  // The items of a menu after its path items' captions: "-" for separators.
  static QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (QAction* item : menu->actions()) captions << (item->isSeparator() ? "-" : item->text());
    return captions;
  }

  static void Open(QMenu* menu) { emit menu->aboutToShow(); }

  std::unique_ptr<TfrmMain> Form;
  QTemporaryDir FDir;
};

TEST_F(MruMenus, RecentListKeepsThirtyOneAndCutsLongerListsToThirty) {
  const struct {
    int count;
    int shown;
  } cases[] = {{31, 31}, {32, 30}, {3, 3}};
  for (const auto& c : cases) {
    const QStringList paths = MakeCollections(c.count);
    WriteList("PictavoMRU", paths);
    Open(Form->popMRU);
    const QList<QAction*> items = Form->popMRU->actions();
    ASSERT_EQ(items.size(), c.shown) << c.count;
    EXPECT_EQ(ReadList("PictavoMRU"), paths.mid(0, c.shown)) << c.count;
    EXPECT_EQ(items.first()->text(), "c00.Pictavo");
    EXPECT_EQ(items.first()->toolTip(), paths.first());
    EXPECT_EQ(items.first()->property("ImageIndex").toInt(), 55);
  }
}

TEST_F(MruMenus, RecentListDropsVanishedFilesAndTheirItemsDoNothing) {
  const QStringList paths = MakeCollections(3);
  WriteList("PictavoMRU", {paths[0], FDir.filePath("gone.Pictavo"), paths[1], paths[2]});
  Open(Form->popMRU);
  EXPECT_EQ(Captions(Form->popMRU), QStringList({"c00.Pictavo", "c01.Pictavo", "c02.Pictavo"}));
  EXPECT_EQ(ReadList("PictavoMRU"), paths);

  // A file that vanishes while the menu is open is not opened.
  ASSERT_TRUE(QFile::remove(paths[1]));
  Form->popMRU->actions()[1]->trigger();
  EXPECT_TRUE(Form->FFileName.isEmpty());

  Form->popMRU->actions()[2]->trigger();
  EXPECT_EQ(Form->FFileName, paths[2]);
  Open(Form->popMRU);  // opening a collection put it first; the vanished one is gone
  EXPECT_EQ(Captions(Form->popMRU), QStringList({"c02.Pictavo", "c00.Pictavo"}));
}

TEST_F(MruMenus, FavouritesShowTheCommandsThenEveryPathUnpruned) {
  const QStringList paths = MakeCollections(2);
  const QString gone = FDir.filePath("a&b.Pictavo");
  WriteList("PictavoFavMRU", {paths[0], gone, paths[1]});
  const QStringList stored = ReadList("PictavoFavMRU");

  Open(Form->popFavs);
  const QStringList commands = {Form->action("actFavAdd")->text(),
                                Form->action("actFavDelete")->text(), "-",
                                Form->action("actFavManager")->text()};
  EXPECT_EQ(Captions(Form->popFavs),
            commands + QStringList({"-", "c00.Pictavo", "a&&b.Pictavo", "c01.Pictavo"}));
  EXPECT_EQ(Form->popFavs->actions()[6]->toolTip(), gone);
  EXPECT_EQ(ReadList("PictavoFavMRU"), stored);  // nothing pruned or written

  // Opening it again rebuilds rather than appends.
  Open(Form->popFavs);
  EXPECT_EQ(Form->popFavs->actions().size(), 8);

  Form->popFavs->actions()[7]->trigger();
  EXPECT_EQ(Form->FFileName, paths[1]);
  Form->popFavs->actions()[6]->trigger();  // a missing favourite leaves the collection open
  EXPECT_EQ(Form->FFileName, paths[1]);

  WriteList("PictavoFavMRU", {});
  Open(Form->popFavs);
  EXPECT_EQ(Captions(Form->popFavs), commands);
}

}  // namespace
