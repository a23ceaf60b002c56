// The recent and favourite collections drop-downs of the ribbon.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>

#include "catalogue/window_fixture.h"
#include "shared/bigini.h"

namespace {

using namespace windowtest;

class MruMenus : public EachVariant<> {
 protected:
  // A collection file name of this program.
  QString Name(const QString& stem) const { return stem + V().CollectionExt; }

  // A collection file that opens as an empty collection.
  QString MakeCollection(const QString& stem) {
    const QString path = Path(Name(stem));
    WriteBytes(path, "[Sections]\r\nCount=0\r\n\r\n");
    return path;
  }

  QStringList MakeCollections(int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) paths << MakeCollection(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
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
};

TEST_P(MruMenus, RecentListKeepsThirtyOneAndCutsLongerListsToThirty) {
  const struct {
    int count;
    int shown;
  } cases[] = {{31, 31}, {32, 30}, {3, 3}};
  for (const auto& c : cases) {
    const QStringList paths = MakeCollections(c.count);
    WriteList(V().MRUList, paths);
    Open(Form->popMRU);
    const QList<QAction*> items = Form->popMRU->actions();
    ASSERT_EQ(items.size(), c.shown) << c.count;
    EXPECT_EQ(ReadList(V().MRUList), paths.mid(0, c.shown)) << c.count;
    EXPECT_EQ(items.first()->text(), Name("c00"));
    EXPECT_EQ(items.first()->toolTip(), paths.first());
    EXPECT_EQ(items.first()->property("ImageIndex").toInt(), 55);
  }
}

TEST_P(MruMenus, RecentListDropsVanishedFilesAndTheirItemsDoNothing) {
  const QStringList paths = MakeCollections(3);
  WriteList(V().MRUList, {paths[0], Path(Name("gone")), paths[1], paths[2]});
  Open(Form->popMRU);
  EXPECT_EQ(Captions(Form->popMRU), QStringList({Name("c00"), Name("c01"), Name("c02")}));
  EXPECT_EQ(ReadList(V().MRUList), paths);

  // A file that vanishes while the menu is open is not opened.
  ASSERT_TRUE(QFile::remove(paths[1]));
  Form->popMRU->actions()[1]->trigger();
  EXPECT_TRUE(Form->Document().FileName().isEmpty());

  Form->popMRU->actions()[2]->trigger();
  EXPECT_EQ(Form->Document().FileName(), paths[2]);
  Open(Form->popMRU);  // opening a collection put it first; the vanished one is gone
  EXPECT_EQ(Captions(Form->popMRU), QStringList({Name("c02"), Name("c00")}));
}

TEST_P(MruMenus, FavouritesShowTheCommandsThenEveryPathUnpruned) {
  const QStringList paths = MakeCollections(2);
  const QString gone = Path(Name("a&b"));
  WriteList(V().FavMRUList, {paths[0], gone, paths[1]});
  const QStringList stored = ReadList(V().FavMRUList);

  Open(Form->popFavs);
  const QStringList commands = {Form->action("actFavAdd")->text(),
                                Form->action("actFavDelete")->text(), "-",
                                Form->action("actFavManager")->text()};
  EXPECT_EQ(Captions(Form->popFavs),
            commands + QStringList({"-", Name("c00"), Name("a&&b"), Name("c01")}));
  EXPECT_EQ(Form->popFavs->actions()[6]->toolTip(), gone);
  EXPECT_EQ(ReadList(V().FavMRUList), stored);  // nothing pruned or written

  // Opening it again rebuilds rather than appends.
  Open(Form->popFavs);
  EXPECT_EQ(Form->popFavs->actions().size(), 8);

  Form->popFavs->actions()[7]->trigger();
  EXPECT_EQ(Form->Document().FileName(), paths[1]);
  Form->popFavs->actions()[6]->trigger();  // a missing favourite leaves the collection open
  EXPECT_EQ(Form->Document().FileName(), paths[1]);

  WriteList(V().FavMRUList, {});
  Open(Form->popFavs);
  EXPECT_EQ(Captions(Form->popFavs), commands);
}

INSTANTIATE_FOR_EACH_VARIANT(MruMenus);

}  // namespace
