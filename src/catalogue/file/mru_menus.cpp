// The drop-downs of recent and favourite collections on the ribbon, rebuilt each time they
// open from the lists in the settings file (another program of the suite may have changed them).
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>

#include "widgets/guard.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "catalogue/mainwindow.h"
#include "collection/entryrow.h"
#include "shared/bigini.h"

namespace {

constexpr int kCollectionImage = 55;

// One item per collection path: the file name as caption, the full path as hint.
void AddPathItems(TfrmMain& form, QMenu* menu, const QStringList& paths,
                  void (*click)(TCommandContext&, const QString&)) {
  const QIcon icon = form.style()->standardIcon(QStyle::SP_FileIcon);
  for (const QString& path : paths) {
    QString caption = QFileInfo(path).fileName();
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name, not a mnemonic
    QAction* item = menu->addAction(icon, caption);
    item->setToolTip(path);
    item->setStatusTip(path);
    item->setProperty("ImageIndex", kCollectionImage);
    QObject::connect(item, &QAction::triggered, &form, [&form, path, click] {
      RunGuarded(form.variant().Title, [&form, &path, click] {
        form.RunCommand([&form, &path, click] {
          TCommandContext context(form);
          click(context, path);
        });
      });
    });
  }
}

}  // namespace

void TfrmMain::popMRUPopup() {
  popMRU->clear();
  popMRU->setToolTipsVisible(true);
  if (FOptions.SettingsFile.isEmpty()) return;
  QStringList paths;
  {
    TBigIniFile ini(FOptions.SettingsFile);
    paths = PrunePathList(ini, FVariant.MRUList);
    if (CutRecentList(paths)) ini.WriteNumberedList(FVariant.MRUList, paths);
    ini.UpdateFile();
  }
  AddPathItems(*this, popMRU, paths, &OpenRecentCollection);
}


void TfrmMain::popFavsPopup() {
  QStringList paths;
  if (!FOptions.SettingsFile.isEmpty()) {
    TBigIniFile ini(FOptions.SettingsFile);
    ini.ReadNumberedList(FVariant.FavMRUList, paths);
  }
  popFavs->clear();
  popFavs->setToolTipsVisible(true);
  popFavs->addAction(action(QStringLiteral("actFavAdd")));
  popFavs->addAction(action(QStringLiteral("actFavDelete")));
  popFavs->addSeparator();
  popFavs->addAction(action(QStringLiteral("actFavManager")));
  if (paths.isEmpty()) return;
  popFavs->addSeparator();
  AddPathItems(*this, popFavs, paths, &OpenFavouriteCollection);
}
