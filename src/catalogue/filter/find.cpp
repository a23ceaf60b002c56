// The find box: searches the shown section or all entries and lists the hits in the filtered view.
#include <QAction>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <vector>

#include "catalogue/busyscope.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/filter/filter_tree.h"
#include "catalogue/longrun.h"
#include "collection/filtervalues.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

// Shows these rows (ascending) selected, in one step: runs of neighbouring rows become one range
// spanning every column, so the view hears of the change once instead of once a row. The
// selection only lasts while the view is painted once, so only the rows it can show take part;
// a search over 100,000 rows would otherwise build and drop thousands of ranges nobody sees. The
// ranges are whole rows already; asking the selection model to widen them to rows would merge
// each one into all before it.
void ShowRowsSelected(TEntryListView* view, const std::vector<int>& rows) {
  const QAbstractItemModel* model = view->model();
  const QModelIndex top = view->indexAt(QPoint(0, 0));
  if (!view->isVisible() || !top.isValid()) return;
  const QModelIndex bottom = view->indexAt(QPoint(0, view->viewport()->height() - 1));
  const int firstShown = top.row();
  const int lastShown = bottom.isValid() ? bottom.row() : model->rowCount() - 1;
  const int lastColumn = std::max(0, model->columnCount() - 1);
  QItemSelection selection;
  auto it = std::lower_bound(rows.begin(), rows.end(), firstShown);
  while (it != rows.end() && *it <= lastShown) {
    auto last = it;
    while (last + 1 != rows.end() && *(last + 1) == *last + 1 && *(last + 1) <= lastShown) ++last;
    selection.select(model->index(*it, 0), model->index(*last, lastColumn));
    it = last + 1;
  }
  view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

}  // namespace

void TFilterPane::SetupFindBox() {
  QAction* button = txtFind->addAction(txtFind->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                       QLineEdit::TrailingPosition);
  button->setObjectName(QStringLiteral("txtFindButton"));
  // Like every entry point the user starts work from, these wait for no running command: they
  // are refused while one runs.
  QObject::connect(button, &QAction::triggered, txtFind,
                   [this] { FWindow.RunControlCommand([this] { txtFindButtonClick(); }); });
  QObject::connect(txtFind, &QLineEdit::returnPressed, txtFind,
                   [this] { FWindow.RunControlCommand([this] { txtFindKeyPress(QChar(13)); }); });
}

void TFilterPane::txtFindKeyPress(QChar key) {
  if (key.unicode() == 13) txtFindButtonClick();
}

void TFilterPane::txtFindButtonClick() {
  TEntryListView* const lvFiltered = FWindow.FilteredView();
  TEntryListView* view = FWindow.CurrentListView();
  if (view == lvFiltered) {
    ShowWarning(FWindow.ProgramVariant().Title,
                QStringLiteral("At this time you can't search filtered results!"));
    return;
  }
  const QString text = txtFind->text();
  if (text.isEmpty()) return;

  view->ClearSelection();
  TBusyScope busy(FWindow);
  lvFiltered->Items().Clear();
  const TListItems& rows = view->Items();
  const int lastRow = std::max(0, rows.Count() - 1);
  // The bar stays full once the search is done.
  TLongRun run(FWindow, TLongRun::kKeepStop);
  run.SetMaximum(lastRow);
  const QString needle = AsciiUpper(text);
  std::vector<int> hits;
  // The texts of the rows a little ahead are fetched while this row is searched, in two steps:
  // a row's list of sub-items must be in before the texts it points to can be asked for.
  constexpr int kListsAhead = 8, kTextsAhead = 4;
  for (int i = 0; i < rows.Count(); ++i) {
    if (i + kListsAhead < rows.Count()) PrefetchFindText(rows[i + kListsAhead], false);
    if (i + kTextsAhead < rows.Count()) PrefetchFindText(rows[i + kTextsAhead], true);
    // The clock is looked at every 256 rows rather than for each one.
    if ((i & 255) == 0) run.Pace(i);
    if (FindMatchesRow(rows[i], needle)) hits.push_back(i);
  }
  run.Show(lastRow);

  // The hits show selected while they are copied into the filtered view, then the view is left
  // without a selection.
  ShowRowsSelected(view, hits);
  run.RunLoop();
  {
    TRowBatch batch(lvFiltered->Items());
    for (int row : hits) lvFiltered->Items().AppendShared(rows.Ref(row));
  }
  view->ClearSelection();

  if (lvFiltered->Items().Count() > 0) {
    FWindow.ShowListView(lvFiltered);
    lblFilter->setText(QStringLiteral("Filter: Search: (") + text + u')');
    // A "Nothing Found" of an earlier search must not stand beside the hits.
    FWindow.SetStatus(QString());
    return;
  }
  // The shown view stays, but the filtered view behind it is empty now: its label must not name
  // the last search that filled it.
  const QString nothing = QStringLiteral("Nothing Found for Search: (") + text + u')';
  lblFilter->setText(nothing);
  FWindow.SetStatus(nothing);
}
