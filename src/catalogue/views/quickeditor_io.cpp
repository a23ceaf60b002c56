// Filling the quick editor from an entry row and its entry section, and writing it back.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/collectionfile.h"
#include "collection/entrykeys.h"
#include "collection/filter_values.h"
#include "collection/listcollector.h"
#include "collection/tagpieces.h"
#include "catalogue/mainwindow.h"
#include "catalogue/views/quickeditor.h"
#include "collection/imageinfo.h"
#include "collection/entryrow.h"
#include "collection/textunits.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

void SetSub(TListItem& row, int index, const QString& text) {
  while (row.SubItems.size() <= index) row.SubItems.append(QString());
  row.SubItems[index] = text;
}

bool SameFilterValues(const TFilterValues& a, const TFilterValues& b) {
  return a.Featured.Values() == b.Featured.Values() && a.Keywords.Values() == b.Keywords.Values() &&
         a.Publishers.Values() == b.Publishers.Values() && a.Tags.Values() == b.Tags.Values();
}

// Holds the wait cursor and the disabled pane for one scope, so a picture that fails to load
// cannot leave the window stuck in either.
class TPreviewLoading {
 public:
  explicit TPreviewLoading(QWidget* pane) : FPane(pane) {
    FPane->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TPreviewLoading() {
    QApplication::restoreOverrideCursor();
    FPane->setEnabled(true);
  }
  TPreviewLoading(const TPreviewLoading&) = delete;
  TPreviewLoading& operator=(const TPreviewLoading&) = delete;

 private:
  QWidget* FPane;
};

}  // namespace

int TfrmMain::SelectedRow(const TEntryListView* view) {
  if (!view) return -1;
  const int focused = view->ItemIndex();
  if (focused >= 0 && view->Selected(focused)) return focused;
  return view->FirstSelected();
}

void TfrmMain::ClearQuickEditor() {
  FQuickEditor->Clear(FVariant.PicturePreview && FOptions.LoadPreview);
  // Nothing is shown now: whatever the controls hold must never be written into an entry.
  FQuickEditor->pcQEdit->setEnabled(false);
  FQEditView = nullptr;
  FQEditSection.clear();
  FQEditGuid.clear();
}

void TfrmMain::ShowInQuickEditor() {
  ClearQuickEditor();
  TEntryListView* view = CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  const TListItem row = view->Items()[index];
  FQuickEditor->SetFavouriteImage(row.ImageIndex == kEntryImageFavourite ? 6 : 7);

  if (FVariant.PicturePreview && FOptions.LoadPreview) {
    TPreviewLoading loading(pnlQEdit);
    const QString path = EntryFilePath(row);
    if (IsExistingFile(path)) {
      const QImage bitmap = LoadPictureOrEmpty(path);
      if (!bitmap.isNull()) FQuickEditor->imgPreview->SetPicture(bitmap);
    }
  }

  TQuickEditData data;
  data.Caption = row.EntryCaption();
  data.Publisher = row.Publisher();
  data.Description = row.Description();
  const QString rating = row.Rating().trimmed();
  data.Rating = rating.isEmpty() ? 0 : rating.toInt();  // not a whole number: 0
  data.Tags = CommaPieces(row.Tags());

  int stored = -1;
  if (!FFileName.isEmpty()) {
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    const QString key = EntrySectionName(row);
    const QString guid = row.GUID();
    data.GUID = ini.ReadString(key, QStringLiteral("GUID"), QString());
    if (data.GUID.isEmpty() && !guid.isEmpty()) {
      // The entry's identity is the GUID its section is named by; a fresh one would disagree
      // with the name and be overwritten by the next save of the row.
      ini.WriteString(key, QStringLiteral("GUID"), guid);
      data.GUID = ini.ReadString(key, QStringLiteral("GUID"), QString());
    }
    data.Featured = ini.ReadString(key, QStringLiteral("Featured"), QString());
    data.ColorKey = ini.ReadString(key, QStringLiteral("ColorKey"), QString());
    data.Keywords = ini.ReadString(key, QStringLiteral("Keywords"), QString());
    data.Comment = ini.ReadString(key, QStringLiteral("Comment"), QString());
    stored = ini.ReadInteger(key, QStringLiteral("Orientation"), -1);
    data.StyleOveride = ini.ReadBool(key, QStringLiteral("Muravo_Overide"), false);
    data.ForceMode = ini.ReadInteger(key, QStringLiteral("Muravo_Style"), 0);
  }
  data.Orientation = stored == -1 ? 0 : stored;  // cleared state until computed below
  FQuickEditor->Fill(data);
  if (stored == -1) btnCalcOrientationClick();

  FQuickEditor->pcQEdit->setEnabled(true);
  FQEditView = view;
  FQEditSection = row.Section();
  FQEditGuid = row.GUID();
}

bool TfrmMain::SaveQuickEditor(TEntryListView* view, int index) {
  if (!view || index < 0 || index >= view->Items().Count()) return false;
  TListItem& row = view->Items()[index];
  if (row.GUID().isEmpty()) SetSub(row, entryrow::kGUID, CreateGUIDString());
  const QString section = row.Section();
  const QString guid = row.GUID();
  const QString entry = section + QLatin1Char('_') + guid;
  const TQuickEditData data = FQuickEditor->Read();
  // What the filter tree lists of this entry before the write-back and after it.
  QString featured[2], keywords[2];
  const QString publisher[2] = {row.Publisher(), data.Publisher};
  const QString oldTags = row.Tags();

  SetSub(row, entryrow::kCaption, data.Caption);
  SetSub(row, entryrow::kPublisher, data.Publisher);
  SetSub(row, entryrow::kDescription, data.Description);
  SetSub(row, entryrow::kRating, QString::number(data.Rating));

  // The list files are written again only when the write-back added to a list.
  const QStringList listsBefore[] = {FGlobalTags, FFeaturedList, FKeywordsList, FPublishersList};
  TListCollector cloud(FTagCloud);
  for (const QString& tag : data.Tags) cloud.Add(AsciiUpper(tag));
  const QString tags = data.Tags.join(QLatin1Char(','));
  SetSub(row, entryrow::kTags, tags);
  view->Items().Changed(index);

  // The row is now the entry's newest state: every other copy follows it, whichever page is
  // shown, so a later click there cannot write an older copy back. A filter lists an entry once
  // for every matching piece, so the filtered view may hold it in several rows.
  for (TEntryListView* other : {lvContents, lvAll})
    if (other != view) CopyOntoTwin(other, row, section, guid);
  TListItems& filtered = lvFiltered->Items();
  for (int i = 0; i < filtered.Count(); ++i) {
    if (view == lvFiltered && i == index) continue;
    const TListItem& copy = filtered[i];
    if (SameTextAscii(copy.GUID(), guid) &&
        SameTextAscii(copy.Section(), section)) {
      filtered[i] = row;
      filtered.Changed(i);
    }
  }

  if (!FFileName.isEmpty()) {
    // The keys land in the same order as if each step flushed on its own.
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    featured[0] = ini.ReadString(entry, QStringLiteral("Featured"), QString());
    keywords[0] = ini.ReadString(entry, QStringLiteral("Keywords"), QString());
    ini.WriteNumberedList(QStringLiteral("TagCloud"), FTagCloud);
    ini.WriteString(entry, QStringLiteral("Featured"), data.Featured);
    ini.WriteString(entry, QStringLiteral("ColorKey"), data.ColorKey);
    ini.WriteString(entry, QStringLiteral("Keywords"), data.Keywords);
    ini.WriteString(entry, QStringLiteral("Comment"), data.Comment);
    ini.WriteInteger(entry, QStringLiteral("Orientation"), data.Orientation);
    ini.WriteBool(entry, QStringLiteral("Muravo_Overide"), data.StyleOveride);
    ini.WriteInteger(entry, QStringLiteral("Muravo_Style"), data.ForceMode);
    cloud.AddPieces(tags, true);
    ini.WriteNumberedList(QStringLiteral("Tags"), FTagCloud);
    TListCollector(FGlobalTags).AddPieces(tags, true);
    keywords[1] = ini.ReadString(entry, QStringLiteral("Keywords"), QString());
    featured[1] = ini.ReadString(entry, QStringLiteral("Featured"), QString());
    TListCollector(FKeywordsList).AddPieces(keywords[1], false);
    TListCollector(FFeaturedList).AddPieces(featured[1], false);
    TListCollector(FPublishersList).Add(TrimControl(row.Publisher()));
    SaveEntry(section, row);
  }
  const QStringList* listsAfter[] = {&FGlobalTags, &FFeaturedList, &FKeywordsList, &FPublishersList};
  for (std::size_t i = 0; i < std::size(listsBefore); ++i) {
    if (listsBefore[i] != *listsAfter[i]) {
      SaveGlobalLists();
      break;
    }
  }
  TFilterValues before, after;
  before.AddEntry(featured[0], keywords[0], publisher[0], oldTags);
  after.AddEntry(featured[1], keywords[1], publisher[1], tags);
  return !SameFilterValues(before, after);
}

bool TfrmMain::WriteBackQuickEditor() {
  if (FCurrentItemIndex == -1 || !FQEditView) return false;
  TEntryListView* view = FQEditView;
  int index = FindEntryRow(view, FQEditSection, FQEditGuid);
  // The view it came from may have been rebuilt without it (a new filter or search result);
  // the entry itself still lives in the all-entries view.
  if (index < 0 && view != lvAll) {
    view = lvAll;
    index = FindEntryRow(view, FQEditSection, FQEditGuid);
  }
  return index >= 0 && SaveQuickEditor(view, index);
}

void TfrmMain::btnQSaveClick() { WriteBackQuickEditor(); }

void TfrmMain::btnGetGUIDClick() {
  const QString guid = FQuickEditor->txtGUID->text();
  if (guid.isEmpty()) return;
  QGuiApplication::clipboard()->setText(guid);
  QMessageBox::information(this, FVariant.FormCaption, QStringLiteral("ID copied to clipboard!"));
}

void TfrmMain::btnCalcOrientationClick() {
  // Movie rows carry no picture size (always 0 x 0): there is nothing to calculate from.
  if (!FVariant.PictureFacts) return;
  TEntryListView* view = CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  int orientation = 0;
  if (ComputeOrientation(view->Items()[index], orientation))
    FQuickEditor->cboOrientation->setCurrentIndex(orientation);
  else
    ShowWarning(QStringLiteral("Pictavo"),
                QStringLiteral("Unable to make this calculation due to error!\r\nThe entry may be corrupt."));
}
