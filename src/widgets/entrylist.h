#pragma once
// Entry views: rows held in a model (caption, sub-items, image and state index) and shown by a
// Qt item view, so 100,000 rows load and scroll without delay. The API reads like the list
// views the commands were written for: view->Items()[i].SubItems[12].

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include "collection/entryrow.h"
#include "collection/entrystore.h"

#include <QPointer>

#include <deque>
#include <utility>
#include <vector>


// Model roles beyond Qt's own: the row's indexes, readable at any column of the row.
enum TEntryRole {
  ImageIndexRole = Qt::UserRole + 1,
  StateIndexRole = Qt::UserRole + 2,
};

// The rows of one view: handles to rows of an entry store (collection/entrystore.h), which
// other views of the same store may hold too. Changing a row in place through operator[] must
// be followed by Changed(i) (or happen between BeginUpdate and EndUpdate) so the view repaints
// it; the other views of the store repaint with it and count it as a change of their rows. Each row lives in a cell of its own, so a
// reference returned by Add stays valid while the view holds the row. A row index out of range
// raises EHoardexError.
class TListItems : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TListItems(QObject* parent = nullptr);
  int Count() const;
  TListItem& operator[](int index);
  const TListItem& operator[](int index) const;
  TListItem& Add();                  // appends an empty row and returns it
  // Appends a filled row: the views learn of it once, with its texts, and need no Changed.
  // The row returned is for reading; a row is changed through operator[].
  TListItem& Append(TListItem row);
  // Appends a row another view holds: both show the one row from then on.
  void AppendShared(TEntryRef row);
  TEntryRef Ref(int index) const;    // the row at `index`, to be shared with another view
  TListItem& Insert(int index);      // inserts an empty row before `index`
  void Delete(int index);
  void Clear();
  void BeginUpdate();                // batches notifications; nests
  void EndUpdate();
  bool Updating() const;
  void Changed(int index);
  // Counts the chances the rows had to change: every mutable row access, insert, removal,
  // reorder and Changed, through this view or through another view holding the same row.
  // While it stays the same, the rows are the ones they were.
  quint64 Revision() const;
  // Reorders the rows by a column's texts, rows with equal texts keeping their order; selection
  // and focus move with their rows. Nothing happens while an update is open.
  void Sort(int column, Qt::SortOrder order);

  // Columns: column 0 shows the caption, column c the sub-item c - 1. A numeric column sorts by
  // the number its texts hold ("1,234 bytes", "640px"), the others by their text.
  void AddColumn(const QString& caption, bool centred = false, bool numeric = false);
  int ColumnCount() const;           // columns added so far
  QString ColumnCaption(int column) const;
  bool ColumnNumeric(int column) const;
  // For each of `cells`, the row from `first` to `last` whose text in that column is the longest,
  // and its length in characters (the first such row; none when all are empty). One pass over
  // the rows, reading the lengths without copying the texts.
  struct TLongestCell {
    int Column;
    qsizetype Length = 0;
    int Row = -1;
  };
  void FindLongest(int first, int last, std::vector<TLongestCell>& cells) const;

  // Rows whose fore and back colour names are equal (a row that could not be read) are drawn
  // in the default colours, and the row takes the names "clWindowText" and "clWindow" when it
  // is drawn, so they reach the file when it is next written back. Off by default.
  void SetEqualColorsUseDefaults(bool on) { FEqualColorsUseDefaults = on; }

  // The store whose rows this view shares; a view starts with a store of its own. Set while
  // the view holds no rows.
  void SetStore(TEntryStore* store);
  // Whether the view draws its rows' state marks (a missing file). A view that does not shows
  // none, though another view of the same row does.
  void SetShowsStates(bool on) { FShowsStates = on; }
  bool ShowsStates() const { return FShowsStates; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // A view of the store changed rows in place, rows this view may show (again).
  void SharedRowsChanged();

 private:
  struct Column {
    QString caption;
    bool centred = false;
    bool numeric = false;
  };
  void CheckIndex(int index, int limit) const;
  void Removed(const TEntryRef& row);
  void TellStore();
  QVariant CellText(const TListItem& item, int column) const;
  const QString& CellString(const TListItem& item, int column) const;

  std::deque<TEntryRef> FRows;
  QPointer<TEntryStore> FStore;
  std::vector<Column> FColumns;
  // Rows the attached views know about. While an update is open, appended rows wait beyond
  // this count and reach the views in one batch at EndUpdate.
  int FPublished = 0;
  int FUpdateDepth = 0;
  bool FEqualColorsUseDefaults = false;
  bool FShowsStates = true;
  // The part of the revision the rows' stamps do not carry: mutable accesses, reorders,
  // removals (with the stamps of the rows removed, so the revision never goes back) and updates.
  quint64 FRevision = 0;
  // Rows handed out to be changed while an update is open: they are marked changed for every
  // view holding them when it ends.
  std::vector<TEntryRef> FHandedOut;
  // A reference to a row the views show was handed out since the rows were last cleared: it
  // may be written through at any time, so every update ends with a repaint of the shown rows.
  bool FShownRowsReachable = false;
};

class TEntryListView : public QTreeView {
  Q_OBJECT
 public:
  explicit TEntryListView(QWidget* parent = nullptr);
  TListItems& Items();
  const TListItems& Items() const;
  void AddColumn(const QString& caption, int width, bool centred = false, bool numeric = false);
  int ColumnCount() const;
  int ItemIndex() const;             // the focused row, -1 none
  void SetItemIndex(int index);      // focuses and selects only that row; -1 clears both
  int FirstSelected() const;         // the lowest selected row, -1 none
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  std::vector<int> SelectedRows() const;  // ascending
  void SelectAll();
  void ClearSelection();

 signals:
  void Clicked(int row);             // left button pressed and released on the same row
  void DoubleClicked(int row);       // left double click on a row
  void SelectionChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int RowAt(const QPoint& pos) const;
  std::vector<std::pair<int, int>> SelectedIntervals() const;
  // A header click sorts by that column, ascending first, then flipping on each further click.
  void HeaderClicked(int column);
  void ForgetSort();  // rows came or went: the view no longer shows a sorted order
  // A number cut short is no number: numeric columns stay as wide as the widest text of the
  // given rows needs.
  void FitNumbers(int first, int last);
  void KeepNumbersWhole(int column);

  TListItems* FItems;
  int FSortColumn = -1;
  Qt::SortOrder FSortOrder = Qt::AscendingOrder;
  std::vector<int> FNumberWidths;  // by column: what its widest number needs, 0 none
  std::vector<qsizetype> FNumberLengths;  // by column: the longest number measured
  int FPressedRow = -1;
  bool FSelectionBeforeReset = false;
};

// The eleven columns every entry view shows, with their captions, widths and alignment.
void SetupEntryColumns(TEntryListView* view);
