#include "widgets/entrylist.h"

#include "platform/errors.h"
#include "widgets/entrycolors.h"
#include "widgets/entrydelegate.h"
#include "widgets/entryicons.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

// ---------------------------------------------------------------------------------------------
// TListItems

namespace {

// What a reorder, a removal or an update adds to a view's revision: more than any row's
// stamp, so that no change of the rows' stamps can undo it.
constexpr quint64 kStructuralStep = quint64(1) << 32;

}  // namespace

TListItems::TListItems(QObject* parent) : QAbstractTableModel(parent) { SetStore(new TEntryStore(this)); }

void TListItems::SetStore(TEntryStore* store) {
  if (!FRows.empty()) throw EHoardexError(QStringLiteral("The rows' store is set while the view holds rows"));
  if (FStore) disconnect(FStore, nullptr, this, nullptr);
  FStore = store;
  // The view that changed a row repaints it itself; it may show the same row twice (a filter
  // lists an entry once for every matching piece), so it hears of the change as well.
  connect(store, &TEntryStore::RowsChanged, this, &TListItems::SharedRowsChanged);
}

void TListItems::TellStore() {
  if (FStore) FStore->TellRowsChanged();
}

int TListItems::Count() const { return static_cast<int>(FRows.size()); }

void TListItems::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit)
    throw EHoardexError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

quint64 TListItems::Revision() const {
  quint64 revision = FRevision;
  for (const TEntryRef& row : FRows) revision += row.Cell()->Stamp;
  return revision;
}

void TListItems::Removed(const TEntryRef& row) { FRevision += kStructuralStep + row.Cell()->Stamp; }

TListItem& TListItems::operator[](int index) {
  CheckIndex(index, Count());
  // Counted here for this view; the views sharing the row count it when it is said changed,
  // so that reading a row of the all-entries view is no change of the section view's rows.
  ++FRevision;
  FShownRowsReachable = true;
  if (FUpdateDepth > 0) FHandedOut.push_back(FRows[index]);
  return FRows[index].Row();
}

const TListItem& TListItems::operator[](int index) const {
  CheckIndex(index, Count());
  return FRows[index].Row();
}

TEntryRef TListItems::Ref(int index) const {
  CheckIndex(index, Count());
  return FRows[index];
}

TListItem& TListItems::Add() {
  AppendShared(TEntryStore::Make());
  FShownRowsReachable = true;  // handed out to be filled, perhaps after it is shown
  return FRows.back().Row();
}

TListItem& TListItems::Append(TListItem row) {
  AppendShared(TEntryStore::Make(std::move(row)));
  return FRows.back().Row();
}

void TListItems::AppendShared(TEntryRef row) {
  if (FUpdateDepth > 0) {
    FRows.push_back(std::move(row));
    return;
  }
  beginInsertRows(QModelIndex(), Count(), Count());
  FRows.push_back(std::move(row));
  FPublished = Count();
  endInsertRows();
  FShownRowsReachable = true;
}

TListItem& TListItems::Insert(int index) {
  CheckIndex(index, Count() + 1);
  FShownRowsReachable = true;
  TEntryRef row = TEntryStore::Make(TListItem());
  // A row inserted among the rows still waiting for EndUpdate waits with them.
  if (FUpdateDepth > 0 && index > FPublished) return FRows.insert(FRows.begin() + index, std::move(row))->Row();
  beginInsertRows(QModelIndex(), index, index);
  auto it = FRows.insert(FRows.begin() + index, std::move(row));
  ++FPublished;
  endInsertRows();
  return it->Row();
}

void TListItems::Delete(int index) {
  CheckIndex(index, Count());
  Removed(FRows[index]);
  if (index >= FPublished) {
    FRows.erase(FRows.begin() + index);
    return;
  }
  beginRemoveRows(QModelIndex(), index, index);
  FRows.erase(FRows.begin() + index);
  --FPublished;
  endRemoveRows();
}

void TListItems::Clear() {
  FRevision += kStructuralStep;
  for (const TEntryRef& row : FRows) Removed(row);
  beginResetModel();
  FRows.clear();
  FPublished = 0;
  FShownRowsReachable = false;
  endResetModel();
}

void TListItems::BeginUpdate() { ++FUpdateDepth; }

void TListItems::EndUpdate() {
  if (FUpdateDepth == 0) return;
  if (--FUpdateDepth > 0) return;
  // Rows changed in place during the update need no Changed call: repaint every known row once,
  // and count the update as a change, wherever the rows were changed from. Rows only appended
  // since the last clear (a collection loading) cannot have been changed in place.
  FRevision += kStructuralStep;
  for (const TEntryRef& row : FHandedOut) TEntryStore::Touch(*row.Cell());
  FHandedOut.clear();
  if (FPublished > 0 && FShownRowsReachable) {
    emit dataChanged(index(0, 0), index(FPublished - 1, columnCount() - 1));
    TellStore();
  }
  if (Count() > FPublished) {
    beginInsertRows(QModelIndex(), FPublished, Count() - 1);
    FPublished = Count();
    endInsertRows();
  }
}

bool TListItems::Updating() const { return FUpdateDepth > 0; }

void TListItems::Changed(int row) {
  CheckIndex(row, Count());
  TEntryStore::Touch(*FRows[row].Cell());
  TellStore();
  if (FUpdateDepth > 0 || row >= FPublished) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TListItems::AddColumn(const QString& caption, bool centred, bool numeric) {
  const int column = ColumnCount();
  // The model always reports at least one column so rows stay selectable before any is added;
  // the first real column takes that place.
  if (column == 0) {
    FColumns.push_back({caption, centred, numeric});
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    return;
  }
  beginInsertColumns(QModelIndex(), column, column);
  FColumns.push_back({caption, centred, numeric});
  endInsertColumns();
}

namespace {

// The number a cell shows, its group separators and unit ignored, negative when a minus sign
// stands right before its first digit (a picture that cannot be read is "-1px" wide); the
// lowest value for a cell without digits, so such cells sort before every number.
qint64 CellNumber(const QString& text) {
  qint64 value = 0;
  bool digits = false, negative = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!c.isDigit()) continue;
    if (!digits) negative = i > 0 && text[i - 1] == u'-';
    digits = true;
    if (value < (std::numeric_limits<qint64>::max() - 9) / 10) value = value * 10 + c.digitValue();
  }
  if (!digits) return std::numeric_limits<qint64>::min();
  return negative ? -value : value;
}

// Texts as a person reads them: runs of digits compare by their value, so "pic2" comes before
// "pic10"; the texts are already case-folded.
bool NaturalLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      const qsizetype startA = i, startB = j;
      while (i < a.size() && a[i].isDigit()) ++i;
      while (j < b.size() && b[j].isDigit()) ++j;
      QStringView runA = QStringView(a).mid(startA, i - startA);
      QStringView runB = QStringView(b).mid(startB, j - startB);
      while (runA.size() > 1 && runA.front() == u'0') runA = runA.mid(1);
      while (runB.size() > 1 && runB.front() == u'0') runB = runB.mid(1);
      if (runA.size() != runB.size()) return runA.size() < runB.size();
      if (const int cmp = runA.compare(runB); cmp != 0) return cmp < 0;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

}  // namespace

void TListItems::Sort(int column, Qt::SortOrder order) {
  if (FUpdateDepth > 0 || column < 0 || column >= ColumnCount() || Count() < 2) return;
  const int count = Count();
  std::vector<int> byKey(count);
  std::iota(byKey.begin(), byKey.end(), 0);
  const auto text = [this, column](int row) { return CellText(FRows[row].Row(), column).toString(); };
  // Keys are built once per row; comparing them is then cheap enough for 100,000 rows. Either
  // way the sort is stable, so rows with equal texts keep their order.
  const bool descending = order == Qt::DescendingOrder;
  if (FColumns[column].numeric) {
    std::vector<qint64> keys(count);
    for (int row = 0; row < count; ++row) keys[row] = CellNumber(text(row));
    std::stable_sort(byKey.begin(), byKey.end(), [&keys, descending](int a, int b) {
      return descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });
  } else {
    std::vector<QString> keys(count);
    for (int row = 0; row < count; ++row) keys[row] = text(row).toCaseFolded();
    std::stable_sort(byKey.begin(), byKey.end(), [&keys, descending](int a, int b) {
      return descending ? NaturalLess(keys[b], keys[a]) : NaturalLess(keys[a], keys[b]);
    });
  }

  FRevision += kStructuralStep;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::deque<TEntryRef> sorted;
  std::vector<int> newRow(count);
  for (int i = 0; i < count; ++i) {
    sorted.push_back(std::move(FRows[byKey[i]]));
    newRow[byKey[i]] = i;
  }
  FRows.swap(sorted);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& old : before) after << index(newRow[old.row()], old.column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TListItems::ColumnCount() const { return static_cast<int>(FColumns.size()); }

QString TListItems::ColumnCaption(int column) const {
  CheckIndex(column, ColumnCount());
  return FColumns[column].caption;
}

bool TListItems::ColumnNumeric(int column) const {
  return column >= 0 && column < ColumnCount() && FColumns[column].numeric;
}

int TListItems::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FPublished;
}

int TListItems::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(1, ColumnCount());
}

const QString& TListItems::CellString(const TListItem& item, int column) const {
  return column == 0 ? item.FileName() : item.SubItems[column - 1];
}

QVariant TListItems::CellText(const TListItem& item, int column) const { return CellString(item, column); }

void TListItems::FindLongest(int first, int last, std::vector<TLongestCell>& cells) const {
  if (cells.empty() || first > last) return;
  CheckIndex(first, Count());
  CheckIndex(last, Count());
  for (int row = first; row <= last; ++row) {
    const TListItem& item = FRows[row].Row();
    for (TLongestCell& cell : cells) {
      const qsizetype length = CellString(item, cell.Column).size();
      if (length > cell.Length) {
        cell.Length = length;
        cell.Row = row;
      }
    }
  }
}

QVariant TListItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FPublished || index.row() >= Count()) return {};
  const TListItem& item = FRows[index.row()].Row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return CellText(item, column);
    case Qt::TextAlignmentRole: {
      const bool centred = column < ColumnCount() && FColumns[column].centred;
      return QVariant::fromValue(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    case Qt::DecorationRole:
      if (column == 0) return EntryIcon(item.ImageIndex, FShowsStates ? item.StateIndex : -1);
      return {};
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      // A row draws in its own colours only when both names are colours.
      if (item.SubItems.size() <= entryrow::kBackColor) return {};
      if (FEqualColorsUseDefaults &&
          item.ForeColor() == item.BackColor()) {
        // The row's cell is not const: only this accessor is. The two names are not shown in any
        // column, so no view needs telling; the views holding the row count the change.
        auto& names = FRows[index.row()].Row().SubItems;
        TEntryStore::Touch(*FRows[index.row()].Cell());
        names[entryrow::kForeColor] = QStringLiteral("clWindowText");
        names[entryrow::kBackColor] = QStringLiteral("clWindow");
        return {};
      }
      const QColor* fore = EntryColor(item.ForeColor());
      const QColor* back = EntryColor(item.BackColor());
      if (!fore || !back) return {};
      return role == Qt::ForegroundRole ? *fore : *back;
    }
    case ImageIndexRole:
      return item.ImageIndex;
    case StateIndexRole:
      return FShowsStates ? item.StateIndex : -1;
    default:
      return {};
  }
}

QVariant TListItems::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount()) return {};
  if (role == Qt::DisplayRole) return FColumns[section].caption;
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::AlignVCenter |
                               (FColumns[section].centred ? Qt::AlignHCenter : Qt::AlignLeft));
  return {};
}

Qt::ItemFlags TListItems::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// ---------------------------------------------------------------------------------------------
// TEntryListView

TEntryListView::TEntryListView(QWidget* parent) : QTreeView(parent), FItems(new TListItems(this)) {
  setModel(FItems);
  setItemDelegate(new TEntryRowDelegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setSortIndicatorShown(false);
  connect(header(), &QHeaderView::sectionClicked, this, &TEntryListView::HeaderClicked);
  connect(FItems, &QAbstractItemModel::rowsInserted, this, &TEntryListView::ForgetSort);
  connect(FItems, &QAbstractItemModel::modelReset, this, &TEntryListView::ForgetSort);
  connect(FItems, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { FitNumbers(first, last); });
  // One row changed in place; the repaint of every row at the end of an update is left out, as
  // its rows were measured when they arrived.
  connect(FItems, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) {
            if (from.row() == to.row()) FitNumbers(from.row(), to.row());
          });
  connect(FItems, &QAbstractItemModel::modelReset, this, [this] {
    FNumberWidths.clear();
    FNumberLengths.clear();
  });
  connect(header(), &QHeaderView::sectionResized, this,
          [this](int column) { KeepNumbersWhole(column); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit SelectionChanged(); });
  // Another view changed rows this one may share: whatever it shows is drawn afresh.
  connect(FItems, &TListItems::SharedRowsChanged, viewport(), qOverload<>(&QWidget::update));
  // Clearing the rows drops the selection without a selection signal of its own.
  connect(FItems, &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { FSelectionBeforeReset = selectionModel()->hasSelection(); });
  connect(FItems, &QAbstractItemModel::modelReset, this, [this] {
    if (FSelectionBeforeReset) emit SelectionChanged();
    FSelectionBeforeReset = false;
  });
}

TListItems& TEntryListView::Items() { return *FItems; }
const TListItems& TEntryListView::Items() const { return *FItems; }

void TEntryListView::AddColumn(const QString& caption, int width, bool centred, bool numeric) {
  FItems->AddColumn(caption, centred, numeric);
  setColumnWidth(FItems->ColumnCount() - 1, width);
}

int TEntryListView::ColumnCount() const { return FItems->ColumnCount(); }

void TEntryListView::HeaderClicked(int column) {
  if (column < 0 || column >= ColumnCount()) return;
  const Qt::SortOrder order = column == FSortColumn && FSortOrder == Qt::AscendingOrder
                                  ? Qt::DescendingOrder
                                  : Qt::AscendingOrder;
  FItems->Sort(column, order);
  if (FItems->Updating()) return;
  FSortColumn = column;
  FSortOrder = order;
  header()->setSortIndicator(column, order);
  header()->setSortIndicatorShown(true);
  scrollTo(currentIndex());
}

void TEntryListView::FitNumbers(int first, int last) {
  FNumberWidths.resize(ColumnCount(), 0);
  FNumberLengths.resize(ColumnCount(), 0);
  // Digits share one width, so the longest text of a column is the widest; only that one is
  // measured.
  std::vector<TListItems::TLongestCell> longest;
  for (int column = 0; column < ColumnCount(); ++column)
    if (FItems->ColumnNumeric(column)) longest.push_back({column});
  FItems->FindLongest(first, last, longest);
  std::optional<QStyleOptionViewItem> option;
  for (const TListItems::TLongestCell& cell : longest) {
    // A number no longer than one measured before needs no more room: rows added one by one
    // are measured only while they grow.
    if (cell.Row < 0 || cell.Length <= FNumberLengths[cell.Column]) continue;
    FNumberLengths[cell.Column] = cell.Length;
    if (!option) initViewItemOption(&option.emplace());
    const QModelIndex index = FItems->index(cell.Row, cell.Column);
    const int needed = itemDelegate()->sizeHint(*option, index).width();
    FNumberWidths[cell.Column] = std::max(FNumberWidths[cell.Column], needed);
    KeepNumbersWhole(cell.Column);
  }
}

void TEntryListView::KeepNumbersWhole(int column) {
  if (column < 0 || column >= static_cast<int>(FNumberWidths.size())) return;
  if (columnWidth(column) < FNumberWidths[column]) setColumnWidth(column, FNumberWidths[column]);
}

void TEntryListView::ForgetSort() {
  FSortColumn = -1;
  header()->setSortIndicatorShown(false);
}

int TEntryListView::ItemIndex() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TEntryListView::SetItemIndex(int index) {
  if (index < 0) {
    selectionModel()->clear();
    return;
  }
  // A row beyond those the view shows (or still waiting for EndUpdate) changes nothing.
  const QModelIndex target = FItems->index(index, 0);
  if (!target.isValid()) return;
  selectionModel()->setCurrentIndex(
      target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TEntryListView::FirstSelected() const {
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

// The selected rows as ascending, disjoint intervals. The view selects whole rows, so a range of
// the selection stands for its rows; counting through intervals keeps SelCount cheap when a
// command-state refresh asks for it with 100,000 rows selected.
std::vector<std::pair<int, int>> TEntryListView::SelectedIntervals() const {
  std::vector<std::pair<int, int>> spans;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    if (range.isValid()) spans.emplace_back(range.top(), range.bottom());
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& span : spans) {
    if (!merged.empty() && span.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  }
  return merged;
}

bool TEntryListView::Selected(int index) const {
  for (const QItemSelectionRange& range : selectionModel()->selection())
    if (range.isValid() && range.top() <= index && index <= range.bottom()) return true;
  return false;
}

void TEntryListView::SetSelected(int index, bool selected) {
  const QModelIndex target = FItems->index(index, 0);
  if (!target.isValid()) return;
  selectionModel()->select(target, (selected ? QItemSelectionModel::Select
                                             : QItemSelectionModel::Deselect) |
                                       QItemSelectionModel::Rows);
}

int TEntryListView::SelCount() const {
  int count = 0;
  for (const auto& [top, bottom] : SelectedIntervals()) count += bottom - top + 1;
  return count;
}

std::vector<int> TEntryListView::SelectedRows() const {
  std::vector<int> rows;
  for (const auto& [top, bottom] : SelectedIntervals())
    for (int row = top; row <= bottom; ++row) rows.push_back(row);
  return rows;
}

void TEntryListView::SelectAll() {
  const int rows = FItems->rowCount();
  if (rows == 0) return;
  selectionModel()->select(
      QItemSelection(FItems->index(0, 0), FItems->index(rows - 1, FItems->columnCount() - 1)),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TEntryListView::ClearSelection() { clearSelection(); }

int TEntryListView::RowAt(const QPoint& pos) const {
  const QModelIndex index = indexAt(pos);
  return index.isValid() ? index.row() : -1;
}

void TEntryListView::mousePressEvent(QMouseEvent* event) {
  FPressedRow = event->button() == Qt::LeftButton ? RowAt(event->position().toPoint()) : -1;
  QTreeView::mousePressEvent(event);
}

void TEntryListView::mouseReleaseEvent(QMouseEvent* event) {
  const int pressed = FPressedRow;
  FPressedRow = -1;
  QTreeView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || pressed < 0) return;
  if (RowAt(event->position().toPoint()) == pressed) emit Clicked(pressed);
}

void TEntryListView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint());
  QTreeView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && row >= 0) emit DoubleClicked(row);
}

// ---------------------------------------------------------------------------------------------

void SetupEntryColumns(TEntryListView* view) {
  static const struct {
    const char* caption;
    int width;
    bool centred;
    bool numeric;
  } kColumns[] = {
      {"Filename", 250, false, false},   {"Path", 250, false, false},
      {"Size (Bytes)", 100, true, true}, {"Width", 100, true, true},
      {"Height", 100, true, true},       {"MD5 Hash", 250, true, false},
      {"Caption", 150, false, false},    {"Description", 300, false, false},
      {"Tags", 300, false, false},       {"Publisher/Producer", 250, false, false},
      {"Rating", 75, true, true},
  };
  for (const auto& column : kColumns)
    view->AddColumn(QString::fromLatin1(column.caption), column.width, column.centred,
                    column.numeric);
}
