#pragma once
// The filter pane: the filter tree, the label over the filtered view and the find box. It lists
// what the open collection holds under the tree's fixed nodes, shows the entries of a clicked
// node or of a search in the filtered view, and reaches the window only through its services.
// The window makes one and keeps it for its lifetime.

#include <QString>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TCatalogueDocument;
class TWindowServices;
struct TFilterValues;

class TFilterPane {
 public:
  // Fills the tree's fixed nodes and connects the tree's clicks and the find box.
  TFilterPane(QTreeWidget* tree, QLabel* label, QLineEdit* findBox, TWindowServices& window);
  TFilterPane(const TFilterPane&) = delete;
  TFilterPane& operator=(const TFilterPane&) = delete;

  // The first node of the filter tree, parents before children, whose state index is `code`.
  QTreeWidgetItem* FindFilterRoot(int code) const;
  void ClearFilter();
  // `gathered`: the values of every row of the all-entries view, collected while they were
  // loaded; nullptr collects them from the rows and the file.
  void BuildFilter(const TFilterValues* gathered = nullptr);
  TFilterValues& GatherFilterValues(TFilterValues& values);
  // The tree built again when automatic rebuilding is switched on.
  void AutoRebuildFilter();
  // AutoRebuildFilter for a command that changes only the order or set of sections, none of the values
  // the other roots list: the sections' nodes alone are made again.
  void AutoRebuildFilterSections();
  // Appends one child per section node, in tree order, to the filter's sections root.
  void FillFilterSections(QTreeWidgetItem* sections);

  void tvFilterClick();
  // Offers to show the entries just added, which the filtered view holds.
  void ShowRecentlyAdded();
  void txtFindButtonClick();
  void txtFindKeyPress(QChar key);

 private:
  void SetupFilterTree();
  void SetupFindBox();
  TCatalogueDocument& Document() const;

  QTreeWidget* const tvFilter;
  QLabel* const lblFilter;
  QLineEdit* const txtFind;
  TWindowServices& FWindow;
};
