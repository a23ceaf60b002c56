#pragma once
// What the quick editor does: which entry it shows, filling it from that entry's row and entry
// section, writing it back there, and the clicks on the rows, the preview and the pane's buttons.
// The pane widget (quickeditor.h) knows nothing of rows or files; this works it through the
// window's services and the document, and follows the document when entries go.

#include <QObject>
#include <QString>

#include "catalogue/views/quickeditor.h"

class TCatalogueDocument;
class TEntryListView;
class TListItem;
class TWindowServices;

class TQuickEditorPane : public QObject {
  Q_OBJECT
 public:
  TQuickEditorPane(TWindowServices& window, TCatalogueDocument& document, TQuickEditor& editor,
                   QObject* parent = nullptr);

  // --- The entry shown (quickeditorio.cpp) ---
  void ClearQuickEditor();
  // The selected row of the view the user works in, after emptying the editor.
  void ShowInQuickEditor();
  // Writes the quick editor into row `index` of `view`, into its entry section and into the tag
  // and global lists; nothing when `view` is null or `index` is not a row. True when it changed
  // a value the filter tree lists (featured values, keywords, publisher, tags).
  bool SaveQuickEditor(TEntryListView* view, int index);
  // What was typed into the quick editor since it was filled or last wrote, written back into
  // the entry it shows, wherever that entry's row is now (Save, auto save, leaving the section,
  // closing, the commands); the values left as they were are not written. True when it changed
  // a value the filter tree lists.
  bool WriteBackQuickEditor();
  // After rows went: the quick editor follows its entry to the row it moved to, and is cleared
  // when the entry is gone.
  void FollowQuickEditorEntry();
  // True when the quick editor shows the selected row of `view`, or no row is selected there.
  bool ShowsSelectedRow(const TEntryListView* view) const;

  // The row the last click showed; -1 once a command reset it. The write-back goes by the entry
  // shown, never by this position: a command that changes that entry's values behind the
  // editor's back empties the editor (ClearQuickEditor) or fills it again.
  int CurrentItemIndex() const { return FCurrentItemIndex; }
  void ForgetCurrentItem() { FCurrentItemIndex = -1; }
  // The shown entry's GUID as its row held it when shown; "" while none is shown.
  const QString& ShownGuid() const { return FQEditGuid; }
  // The pane widget it works.
  TQuickEditor& Editor() const { return FEditor; }

  // --- The pane's buttons (quickeditorio.cpp, quickeditorfav.cpp, tagbox.cpp) ---
  void btnQSaveClick();
  void btnFavToggleClick();
  void btnGetGUIDClick();
  void btnCalcOrientationClick();
  void btnAddClick();
  void btnDeleteClick();
  void btnEditClick();
  void txtTagButtonClick();
  void btnEditTagsClick();
  void btEditGlobalTagsClick();

  // --- Rows and preview (rowclick.cpp) ---
  void lvContentsClick();
  void lvContentsDblClick();
  void imgPreviewDblClick();
  void imgPreviewMouseDown(Qt::MouseButton button);

 private:
  // Writes the editor into the entry it was filled from, if it shows one; with `onlyEdits`, only
  // the values that differ from what it was filled with or last wrote.
  bool SaveIntoShownEntry(bool onlyEdits = false);
  // SaveQuickEditor, given what the editor was filled with (`unchanged`): then only the values
  // that differ from it are written.
  bool WriteEditor(TEntryListView* view, int index, const TQuickEditData* unchanged);
  // What a row click writes back into the entry it leaves.
  bool WriteBackOnRowClick();
  // The row of the entry shown and the view it is found in (that of the click, else the
  // all-entries view); -1 when none is shown or the collection no longer holds it.
  int ShownEntryRow(TEntryListView*& view) const;
  // What the editor holds differs from what it was filled with or last wrote.
  bool EditPending() const;
  bool PreviewShown() const;
  // The favourite button shows whether `row` is a favourite.
  void ShowFavouriteMark(const TListItem& row);
  void FollowEntryChange(const QString& section, const QString& guid);

  TWindowServices& FWindow;
  TCatalogueDocument& FDocument;
  TQuickEditor& FEditor;
  // The entry shown, by identity rather than by row position: rows move when views are
  // switched, filtered, searched or rows are deleted, and a position would then name another
  // entry.
  TEntryListView* FQEditView = nullptr;
  QString FQEditSection;
  QString FQEditGuid;
  int FCurrentItemIndex = -1;
  // The editor's values as filled or last written: an edit is what differs from them.
  TQuickEditData FFilled;
};
