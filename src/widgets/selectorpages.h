#pragma once
// The shape of the dialogs with many pages: a read-only tree tvSelector on the left whose nodes
// pick the page of the notebook nbSelector shown on the right. Each node carries the number of
// its page as its state index; a click on a node (or moving onto it with the keys) shows that
// page. A page may also be added with no node leading to it.

#include <QWidget>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TSelectorPages : public QWidget {
  Q_OBJECT
 public:
  explicit TSelectorPages(QWidget* parent = nullptr);

  // Adds `page` to the notebook and, unless `caption` is null, a node showing it: at the top level
  // or under `parentNode`. Returns the node (nullptr for a page without one).
  QTreeWidgetItem* AddPage(const QString& caption, QWidget* page,
                           QTreeWidgetItem* parentNode = nullptr);
  // The page number a node carries.
  static int StateIndex(const QTreeWidgetItem* node);
  // Selects the node and shows its page, as a click does.
  void SelectNode(QTreeWidgetItem* node);
  // The node at this position in tree order (children after their parent), or nullptr.
  QTreeWidgetItem* Node(int index) const;
  // The page shown now.
  QWidget* CurrentPage() const;
  // For a dialog that names the tree and the notebook after itself.
  void NameControls(const QString& tree, const QString& book);
  // Rows light up under the mouse.
  void SetHotTrack(bool on);

 signals:
  // A node was clicked or selected and its page shown.
  void NodeClicked(QTreeWidgetItem* node, int page);

 private:
  void ShowNodePage(QTreeWidgetItem* node);

  QTreeWidget* tvSelector = nullptr;
  QStackedWidget* nbSelector = nullptr;
};
