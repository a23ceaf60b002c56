// The favourite collections: a numbered path list in the settings file, which the other
// programs of the suite share, so each command opens the file afresh and lets go at once.
#include <memory>

#include "catalogue/mainwindow.h"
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

void TfrmMain::AddToFavourites(const QString& fileName) {
  AddToPathList(FVariant.FavMRUList, fileName);
}

void TfrmMain::actFavAddExecute() {
  if (!Document().FileName().isEmpty()) AddToFavourites(Document().FileName());
}

void TfrmMain::actFavDeleteExecute() {
  QStringList list = ReadFavourites(FOptions.SettingsFile, FVariant.FavMRUList);
  list.removeAll(Document().FileName());
  WriteFavourites(FOptions.SettingsFile, FVariant.FavMRUList, list);
}

void TfrmMain::actFavManagerExecute() {
  auto dialog = std::make_unique<TfrmDLGFavManager>(FVariant, this);
  dialog->SetFavs(ReadFavourites(FOptions.SettingsFile, FVariant.FavMRUList));
  // The settings file is opened again for the write: the other programs may have changed it
  // while the dialog was open.
  if (dialog->exec() == QDialog::Accepted)
    WriteFavourites(FOptions.SettingsFile, FVariant.FavMRUList, dialog->Favs());
}
