// The favourite collections: a numbered path list in the settings file, which the other
// programs of the suite share, so each command opens the file afresh and lets go at once.
#include <memory>

#include "catalogue/commandcontext.h"
#include "catalogue/fav/handlers.h"
#include "catalogue/options.h"
#include "collection/variant.h"
#include "dialogs/dlgfavmanager.h"
#include "shared/bigini.h"

namespace {

QStringList ReadFavourites(const QString& settingsFile, const QString& listName) {
  QStringList list;
  TBigIniFile ini(settingsFile);
  ini.ReadNumberedList(listName, list);
  return list;
}

void WriteFavourites(const QString& settingsFile, const QString& listName, const QStringList& list) {
  TBigIniFile ini(settingsFile);
  ini.WriteNumberedList(listName, list);
  ini.UpdateFile();
}

}  // namespace

void AddToFavourites(TWindowServices& window, const QString& fileName) {
  window.AddToPathList(window.ProgramVariant().FavMRUList, fileName);
}

void actFavAddExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString fileName = context.Document().FileName();
  if (!fileName.isEmpty()) AddToFavourites(window, fileName);
}

void actFavDeleteExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& settingsFile = window.Options().SettingsFile;
  const QString& listName = window.ProgramVariant().FavMRUList;
  QStringList list = ReadFavourites(settingsFile, listName);
  list.removeAll(context.Document().FileName());
  WriteFavourites(settingsFile, listName, list);
}

void actFavManagerExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& settingsFile = window.Options().SettingsFile;
  const QString& listName = window.ProgramVariant().FavMRUList;
  auto dialog = std::make_unique<TfrmDLGFavManager>(window.ProgramVariant(), window.DialogParent());
  dialog->SetFavs(ReadFavourites(settingsFile, listName));
  // The settings file is opened again for the write: the other programs may have changed it
  // while the dialog was open.
  if (dialog->exec() == QDialog::Accepted) WriteFavourites(settingsFile, listName, dialog->Favs());
}
