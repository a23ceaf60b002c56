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
#include "collection/collectionkeys.h"
#include "collection/entryextras.h"
#include "collection/entrykeys.h"
#include "collection/filtervalues.h"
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
  if (!Document().FileName().isEmpty()) {
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    const QString key = EntrySectionName(row);
    const QString guid = row.GUID();
    data.GUID = ini.ReadString(key, ckey::kGUID, QString());
    if (data.GUID.isEmpty() && !guid.isEmpty()) {
      // The entry's identity is the GUID its section is named by; a fresh one would disagree
      // with the name and be overwritten by the next save of the row.
      ini.WriteString(key, ckey::kGUID, guid);
      data.GUID = ini.ReadString(key, ckey::kGUID, QString());
    }
    static_cast<TEntryExtras&>(data) = ReadEntryExtras(ini, key);
    stored = data.Orientation;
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
  QStringList tagCloud = Document().TagCloud();
  TListCollector cloud(tagCloud);
  for (const QString& tag : data.Tags) cloud.Add(AsciiUpper(tag));
  Document().SetTagCloud(tagCloud);
  const QString tags = data.Tags.join(QLatin1Char(','));
  SetSub(row, entryrow::kTags, tags);
  view->Items().Changed(index);

  if (!Document().FileName().isEmpty()) {
    // The keys land in the same order as if each step flushed on its own.
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    const TEntryExtras stored = ReadEntryExtras(ini, entry);
    featured[0] = stored.Featured;
    keywords[0] = stored.Keywords;
    ini.WriteNumberedList(ckey::kTagCloud, Document().TagCloud());
    WriteEntryExtras(ini, entry, data);
    cloud.AddPieces(tags, true);
    Document().SetTagCloud(tagCloud);
    ini.WriteNumberedList(ckey::kTagsSection, Document().TagCloud());
    TListCollector(FGlobalTags).AddPieces(tags, true);
    // As stored: the file takes no line breaks.
    const TEntryExtras written = ReadEntryExtras(ini, entry);
    keywords[1] = written.Keywords;
    featured[1] = written.Featured;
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

namespace {

// Writes the quick editor into the entry it was filled from, if it shows one.
bool SaveIntoShownEntry(TfrmMain& form) {
  if (!form.FQEditView) return false;
  TEntryListView* view = form.FQEditView;
  int index = TfrmMain::FindEntryRow(view, form.FQEditSection, form.FQEditGuid);
  // The view it came from may have been rebuilt without it (a new filter or search result);
  // the entry itself still lives in the all-entries view.
  if (index < 0 && view != form.lvAll) {
    view = form.lvAll;
    index = TfrmMain::FindEntryRow(view, form.FQEditSection, form.FQEditGuid);
  }
  return index >= 0 && form.SaveQuickEditor(view, index);
}

}  // namespace

bool TfrmMain::WriteBackQuickEditor() {
  return FCurrentItemIndex != -1 && SaveIntoShownEntry(*this);
}

// Also when nothing is remembered for the next click: the entry editor fills the quick editor
// again and leaves it so, and what is typed there then must still be saved by the button.
void TfrmMain::btnQSaveClick() { SaveIntoShownEntry(*this); }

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
