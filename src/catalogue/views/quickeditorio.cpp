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
#include "catalogue/document.h"
#include "catalogue/options.h"
#include "catalogue/views/entryrows.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"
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

TQuickEditorPane::TQuickEditorPane(TWindowServices& window, TCatalogueDocument& document,
                                   TQuickEditor& editor, QObject* parent)
    : QObject(parent), FWindow(window), FDocument(document), FEditor(editor) {
  // Entries that went, by any command: the editor follows its entry, or lets go of it.
  connect(&FDocument, &TCatalogueDocument::EntriesRemoved, this, [this] { FollowQuickEditorEntry(); });
  // The shown entry changed by a command (Toggle Favorite from the menu, ...): its mark follows.
  connect(&FDocument, &TCatalogueDocument::EntryChanged, this, &TQuickEditorPane::FollowEntryChange);
  // A section that went took its entries along: the editor lets go of one it showed.
  connect(&FDocument, &TCatalogueDocument::SectionsChanged, this, [this] {
    TEntryListView* view = nullptr;
    if (FQEditView && ShownEntryRow(view) < 0) {
      ClearQuickEditor();
      ForgetCurrentItem();
    }
  });
}

void TQuickEditorPane::ShowFavouriteMark(const TListItem& row) {
  FEditor.SetFavouriteImage(row.ImageIndex == kEntryImageFavourite ? 6 : 7);
}

void TQuickEditorPane::FollowEntryChange(const QString& section, const QString& guid) {
  if (!FQEditView || guid.isEmpty() || !SameTextAscii(guid, FQEditGuid) || !SameTextAscii(section, FQEditSection))
    return;
  const int index = FindEntryRow(FQEditView, FQEditSection, FQEditGuid);
  if (index >= 0) ShowFavouriteMark(FQEditView->Items()[index]);
}

bool TQuickEditorPane::PreviewShown() const {
  return FWindow.ProgramVariant().PicturePreview && FWindow.Options().LoadPreview;
}

void TQuickEditorPane::ClearQuickEditor() {
  FEditor.Clear(PreviewShown());
  // Nothing is shown now: whatever the controls hold must never be written into an entry.
  FEditor.pcQEdit->setEnabled(false);
  FQEditView = nullptr;
  FQEditSection.clear();
  FQEditGuid.clear();
}

void TQuickEditorPane::ShowInQuickEditor() {
  ClearQuickEditor();
  TEntryListView* view = FWindow.CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  const TListItem row = view->Items()[index];
  ShowFavouriteMark(row);

  if (PreviewShown()) {
    TPreviewLoading loading(&FEditor);
    const QString path = EntryFilePath(row);
    if (IsExistingFile(path)) {
      const QImage bitmap = LoadPictureOrEmpty(path);
      if (!bitmap.isNull()) FEditor.imgPreview->SetPicture(bitmap);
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
  if (!FDocument.FileName().isEmpty()) {
    TCollectionScope file(FWindow);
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
  FEditor.Fill(data);
  if (stored == -1) btnCalcOrientationClick();

  FEditor.pcQEdit->setEnabled(true);
  FFilled = FEditor.Read();
  FQEditView = view;
  FQEditSection = row.Section();
  FQEditGuid = row.GUID();
}

bool TQuickEditorPane::SaveQuickEditor(TEntryListView* view, int index) { return WriteEditor(view, index, nullptr); }

bool TQuickEditorPane::WriteEditor(TEntryListView* view, int index, const TQuickEditData* unchanged) {
  if (!view || index < 0 || index >= view->Items().Count()) return false;
  TListItem& row = view->Items()[index];
  if (row.GUID().isEmpty()) SetSub(row, entryrow::kGUID, CreateGUIDString());
  const QString section = row.Section();
  const QString guid = row.GUID();
  const QString entry = section + QLatin1Char('_') + guid;
  const TQuickEditData data = FEditor.Read();
  // What the filter tree lists of this entry before the write-back and after it.
  QString featured[2], keywords[2], publisher[2];
  publisher[0] = row.Publisher();
  const QString oldTags = row.Tags();

  // Given what the editor was filled with, a value left as it was keeps what the entry holds.
  const bool all = !unchanged;
  if (all || data.Caption != unchanged->Caption) SetSub(row, entryrow::kCaption, data.Caption);
  if (all || data.Publisher != unchanged->Publisher) SetSub(row, entryrow::kPublisher, data.Publisher);
  if (all || data.Description != unchanged->Description) SetSub(row, entryrow::kDescription, data.Description);
  if (all || data.Rating != unchanged->Rating) SetSub(row, entryrow::kRating, QString::number(data.Rating));
  publisher[1] = row.Publisher();

  // The list files are written again only when the write-back added to a list.
  QStringList& globalTags = FWindow.ManagedList(TManagedList::Tags);
  QStringList& featuredList = FWindow.ManagedList(TManagedList::Featured);
  QStringList& keywordsList = FWindow.ManagedList(TManagedList::Keywords);
  QStringList& publishersList = FWindow.ManagedList(TManagedList::Publishers);
  const QStringList listsBefore[] = {globalTags, featuredList, keywordsList, publishersList};
  QStringList tagCloud = FDocument.TagCloud();
  TListCollector cloud(tagCloud);
  for (const QString& tag : data.Tags) cloud.Add(AsciiUpper(tag));
  FDocument.SetTagCloud(tagCloud);
  const bool tagsEdited = all || data.Tags != unchanged->Tags;
  const QString tags = tagsEdited ? data.Tags.join(QLatin1Char(',')) : oldTags;
  if (tagsEdited) SetSub(row, entryrow::kTags, tags);
  view->Items().Changed(index);

  if (!FDocument.FileName().isEmpty()) {
    // The keys land in the same order as if each step flushed on its own.
    TCollectionScope file(FWindow);
    TCollectionIni& ini = file.File();
    const TEntryExtras stored = ReadEntryExtras(ini, entry);
    featured[0] = stored.Featured;
    keywords[0] = stored.Keywords;
    ini.WriteNumberedList(ckey::kTagCloud, FDocument.TagCloud());
    if (unchanged)
      WriteEntryExtras(ini, entry, data, *unchanged);
    else
      WriteEntryExtras(ini, entry, data);
    cloud.AddPieces(tags, true);
    FDocument.SetTagCloud(tagCloud);
    ini.WriteNumberedList(ckey::kTagsSection, FDocument.TagCloud());
    TListCollector(globalTags).AddPieces(tags, true);
    // As stored: the file takes no line breaks.
    const TEntryExtras written = ReadEntryExtras(ini, entry);
    keywords[1] = written.Keywords;
    featured[1] = written.Featured;
    TListCollector(keywordsList).AddPieces(keywords[1], false);
    TListCollector(featuredList).AddPieces(featured[1], false);
    TListCollector(publishersList).Add(TrimControl(row.Publisher()));
    FWindow.SaveEntry(section, row);
  }
  const QStringList* listsAfter[] = {&globalTags, &featuredList, &keywordsList, &publishersList};
  for (std::size_t i = 0; i < std::size(listsBefore); ++i) {
    if (listsBefore[i] != *listsAfter[i]) {
      FWindow.SaveGlobalLists();
      break;
    }
  }
  TFilterValues before, after;
  before.AddEntry(featured[0], keywords[0], publisher[0], oldTags);
  after.AddEntry(featured[1], keywords[1], publisher[1], tags);
  return !SameFilterValues(before, after);
}

int TQuickEditorPane::ShownEntryRow(TEntryListView*& view) const {
  view = FQEditView;
  if (!view) return -1;
  int index = FindEntryRow(view, FQEditSection, FQEditGuid);
  // The view it came from may have been rebuilt without it (a new filter or search result);
  // the entry itself still lives in the all-entries view.
  TEntryListView* all = FWindow.AllView();
  if (index < 0 && view != all) {
    view = all;
    index = FindEntryRow(view, FQEditSection, FQEditGuid);
  }
  return index;
}

// Writes the quick editor into the entry it was filled from, if it shows one.
bool TQuickEditorPane::SaveIntoShownEntry(bool onlyEdits) {
  TEntryListView* view = nullptr;
  const int index = ShownEntryRow(view);
  if (index < 0) return false;
  const bool listed = WriteEditor(view, index, onlyEdits ? &FFilled : nullptr);
  FFilled = FEditor.Read();  // the entry holds it now
  return listed;
}

// The entry already holds what the editor was filled with: only the values typed since are
// written, so that an entry gains none of the keys the editor was merely filled with (an
// orientation taken from the row's sizes among them).
bool TQuickEditorPane::WriteBackQuickEditor() {
  if (!FQEditView || !EditPending()) return false;
  return SaveIntoShownEntry(true);
}

// The row left by a click takes the editor's content whether or not anything was typed; once
// a command reset the row position, only what was typed since.
bool TQuickEditorPane::WriteBackOnRowClick() {
  if (FCurrentItemIndex == -1) return WriteBackQuickEditor();
  return SaveIntoShownEntry();
}

bool TQuickEditorPane::EditPending() const { return !(FEditor.Read() == FFilled); }

void TQuickEditorPane::FollowQuickEditorEntry() {
  FCurrentItemIndex = FQEditView ? FindEntryRow(FQEditView, FQEditSection, FQEditGuid) : -1;
  if (FCurrentItemIndex < 0) ClearQuickEditor();
}

bool TQuickEditorPane::ShowsSelectedRow(const TEntryListView* view) const {
  const int selected = SelectedRow(view);
  if (selected < 0) return true;  // nothing to show
  return FQEditView == view && FindEntryRow(FQEditView, FQEditSection, FQEditGuid) == selected;
}

// Also when nothing is remembered for the next click: the entry editor fills the quick editor
// again and leaves it so, and what is typed there then must still be saved by the button.
void TQuickEditorPane::btnQSaveClick() { SaveIntoShownEntry(); }

void TQuickEditorPane::btnGetGUIDClick() {
  const QString guid = FEditor.txtGUID->text();
  if (guid.isEmpty()) return;
  QGuiApplication::clipboard()->setText(guid);
  QMessageBox::information(FWindow.DialogParent(), FWindow.ProgramVariant().FormCaption,
                           QStringLiteral("ID copied to clipboard!"));
}

void TQuickEditorPane::btnCalcOrientationClick() {
  // Movie rows carry no picture size (always 0 x 0): there is nothing to calculate from.
  if (!FWindow.ProgramVariant().PictureFacts) return;
  TEntryListView* view = FWindow.CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  int orientation = 0;
  if (ComputeOrientation(view->Items()[index], orientation))
    FEditor.cboOrientation->setCurrentIndex(orientation);
  else
    ShowWarning(QStringLiteral("Pictavo"),
                QStringLiteral("Unable to make this calculation due to error!\r\nThe entry may be corrupt."));
}
