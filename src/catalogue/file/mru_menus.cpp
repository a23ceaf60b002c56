// The drop-downs of recent and favourite collections on the ribbon, rebuilt each time they
// open from the lists in the settings file (another program of the suite may have changed them).
#include "catalogue/file/mru_menus.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>

#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "catalogue/file/path_lists.h"
#include "catalogue/options.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"
#include "shared/bigini.h"

namespace {

constexpr int kCollectionImage = 55;

// One item per collection path: the file name as caption, the full path as hint.
void AddPathItems(TWindowServices& window, QMenu* menu, const QStringList& paths,
                  void (*click)(TCommandContext&, const QString&)) {
  const QIcon icon = menu->style()->standardIcon(QStyle::SP_FileIcon);
  for (const QString& path : paths) {
    QString caption = QFileInfo(path).fileName();
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name, not a mnemonic
    QAction* item = menu->addAction(icon, caption);
    item->setToolTip(path);
    item->setStatusTip(path);
    item->setProperty("ImageIndex", kCollectionImage);
    QObject::connect(item, &QAction::triggered, menu, [&window, path, click] {
      window.RunControlCommand([&window, &path, click] {
        TCommandContext context(window);
        click(context, path);
      });
    });
  }
}

}  // namespace

void popMRUPopup(TWindowServices& window, QMenu* menu) {
  menu->clear();
  menu->setToolTipsVisible(true);
  const QString& settingsFile = window.Options().SettingsFile;
  if (settingsFile.isEmpty()) return;
  const QString& listName = window.ProgramVariant().MRUList;
  QStringList paths;
  {
    TBigIniFile ini(settingsFile);
    paths = PrunePathList(ini, listName);
    if (CutRecentList(paths)) ini.WriteNumberedList(listName, paths);
    ini.UpdateFile();
  }
  AddPathItems(window, menu, paths, &OpenRecentCollection);
}

void popFavsPopup(TWindowServices& window, QMenu* menu) {
  QStringList paths;
  const QString& settingsFile = window.Options().SettingsFile;
  if (!settingsFile.isEmpty()) {
    TBigIniFile ini(settingsFile);
    ini.ReadNumberedList(window.ProgramVariant().FavMRUList, paths);
  }
  menu->clear();
  menu->setToolTipsVisible(true);
  menu->addAction(window.action(QStringLiteral("actFavAdd")));
  menu->addAction(window.action(QStringLiteral("actFavDelete")));
  menu->addSeparator();
  menu->addAction(window.action(QStringLiteral("actFavManager")));
  if (paths.isEmpty()) return;
  menu->addSeparator();
  AddPathItems(window, menu, paths, &OpenFavouriteCollection);
}
