#include "widgets/entrylist.h"

#include "platform/errors.h"
#include "widgets/entrycolors.h"
#include "widgets/entrydelegate.h"
#include "widgets/entryicons.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TListItems

TListItems::TListItems(QObject* parent) : QAbstractTableModel(parent) {}

int TListItems::Count() const { return static_cast<int>(FRows.size()); }

void TListItems::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit)
    throw EHoardexError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

TListItem& TListItems::operator[](int index) {
  CheckIndex(index, Count());
  return FRows[index];
}

const TListItem& TListItems::operator[](int index) const {
  CheckIndex(index, Count());
  return FRows[index];
}

TListItem& TListItems::Add() {
  if (FUpdateDepth > 0) {
    FRows.emplace_back();
    return FRows.back();
  }
  beginInsertRows(QModelIndex(), Count(), Count());
  FRows.emplace_back();
  FPublished = Count();
  endInsertRows();
  return FRows.back();
}

TListItem& TListItems::Insert(int index) {
  CheckIndex(index, Count() + 1);
  // A row inserted among the rows still waiting for EndUpdate waits with them.
  if (FUpdateDepth > 0 && index > FPublished) return *FRows.emplace(FRows.begin() + index);
  beginInsertRows(QModelIndex(), index, index);
  auto it = FRows.emplace(FRows.begin() + index);
  ++FPublished;
  endInsertRows();
  return *it;
}

void TListItems::Delete(int index) {
  CheckIndex(index, Count());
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
  beginResetModel();
  FRows.clear();
  FPublished = 0;
  endResetModel();
}

void TListItems::BeginUpdate() { ++FUpdateDepth; }

void TListItems::EndUpdate() {
  if (FUpdateDepth == 0) return;
  if (--FUpdateDepth > 0) return;
  // Rows changed in place during the update need no Changed call: repaint every known row once.
  if (FPublished > 0)
    emit dataChanged(index(0, 0), index(FPublished - 1, columnCount() - 1));
  if (Count() > FPublished) {
    beginInsertRows(QModelIndex(), FPublished, Count() - 1);
    FPublished = Count();
    endInsertRows();
  }
}

bool TListItems::Updating() const { return FUpdateDepth > 0; }

void TListItems::Changed(int row) {
  CheckIndex(row, Count());
  if (FUpdateDepth > 0 || row >= FPublished) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TListItems::AddColumn(const QString& caption, bool centred) {
  const int column = ColumnCount();
  // The model always reports at least one column so rows stay selectable before any is added;
  // the first real column takes that place.
  if (column == 0) {
    FColumns.push_back({caption, centred});
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    return;
  }
  beginInsertColumns(QModelIndex(), column, column);
  FColumns.push_back({caption, centred});
  endInsertColumns();
}

int TListItems::ColumnCount() const { return static_cast<int>(FColumns.size()); }

QString TListItems::ColumnCaption(int column) const {
  CheckIndex(column, ColumnCount());
  return FColumns[column].caption;
}

int TListItems::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FPublished;
}

int TListItems::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(1, ColumnCount());
}

QVariant TListItems::CellText(const TListItem& item, int column) const {
  if (column == 0) return item.Caption;
  const int sub = column - 1;
  return sub < item.SubItems.size() ? item.SubItems[sub] : QString();
}

QVariant TListItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FPublished || index.row() >= Count()) return {};
  const TListItem& item = FRows[index.row()];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return CellText(item, column);
    case Qt::TextAlignmentRole: {
      const bool centred = column < ColumnCount() && FColumns[column].centred;
      return QVariant::fromValue(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    case Qt::DecorationRole:
      if (column == 0) return EntryIcon(item.ImageIndex, item.StateIndex);
      return {};
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      // A row draws in its own colours only when both names are colours.
      if (item.SubItems.size() <= entryrow::kBackColor) return {};
      const QColor* fore = EntryColor(item.SubItems[entryrow::kForeColor]);
      const QColor* back = EntryColor(item.SubItems[entryrow::kBackColor]);
      if (!fore || !back) return {};
      return role == Qt::ForegroundRole ? *fore : *back;
    }
    case ImageIndexRole:
      return item.ImageIndex;
    case StateIndexRole:
      return item.StateIndex;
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
  header()->setSectionsClickable(false);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit SelectionChanged(); });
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

void TEntryListView::AddColumn(const QString& caption, int width, bool centred) {
  FItems->AddColumn(caption, centred);
  setColumnWidth(FItems->ColumnCount() - 1, width);
}

int TEntryListView::ColumnCount() const { return FItems->ColumnCount(); }

int TEntryListView::ColumnWidth(int column) const {
  if (column < 0 || column >= ColumnCount()) return 0;
  return columnWidth(column);
}

void TEntryListView::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= ColumnCount()) return;
  setColumnWidth(column, std::max(0, width));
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
  const int row = RowAt(event->position().toPoint());
  FPressedRow = event->button() == Qt::LeftButton ? row : -1;
  QTreeView::mousePressEvent(event);
  if (event->button() == Qt::MiddleButton && row >= 0) emit MiddleClicked(row);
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
  } kColumns[] = {
      {"Filename", 250, false},    {"Path", 250, false},         {"Size (Bytes)", 100, true},
      {"Width", 100, true},        {"Height", 100, true},        {"MD5 Hash", 250, true},
      {"Caption", 150, false},     {"Description", 300, false},  {"Tags", 300, false},
      {"Publisher/Producer", 250, false}, {"Rating", 75, true},
  };
  for (const auto& column : kColumns)
    view->AddColumn(QString::fromLatin1(column.caption), column.width, column.centred);
}
