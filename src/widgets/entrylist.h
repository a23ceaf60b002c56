#pragma once
// Entry views: rows held in a model (caption, sub-items, image and state index) and shown by a
// Qt item view, so 100,000 rows load and scroll without delay. The API reads like the list
// views the commands were written for: view->Items()[i].SubItems[12].

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include <vector>

struct TListItem {
  QString Caption;
  QStringList SubItems;
  int ImageIndex = -1;
  int StateIndex = -1;
};

// The rows of one view. Changing a row in place through operator[] must be followed by
// Changed(i) (or happen between BeginUpdate and EndUpdate) so the view repaints it.
class TListItems : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TListItems(QObject* parent = nullptr);
  int Count() const;
  TListItem& operator[](int index);
  const TListItem& operator[](int index) const;
  TListItem& Add();                  // appends an empty row and returns it
  TListItem& Insert(int index);      // inserts an empty row before `index`
  void Delete(int index);
  void Clear();
  void BeginUpdate();                // batches notifications; nests
  void EndUpdate();
  void Changed(int index);
  // (column captions and widths, Qt model overrides and storage are the implementer's)
};

class TEntryListView : public QTreeView {
  Q_OBJECT
 public:
  explicit TEntryListView(QWidget* parent = nullptr);
  TListItems& Items();
  void AddColumn(const QString& caption, int width);
  int ItemIndex() const;             // the focused row, -1 none
  void SetItemIndex(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  std::vector<int> SelectedRows() const;  // ascending
  void SelectAll();
  void ClearSelection();
  // (signals for click, double click, middle click and custom row colours are the implementer's)
};
