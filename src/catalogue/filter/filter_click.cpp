// What a click on the filter tree shows, and the offer to show the entries just added.
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "collection/entrykeys.h"
#include "catalogue/collectionfile.h"
#include "catalogue/filter/filter_tree.h"
#include "collection/filtervalues.h"
#include "catalogue/mainwindow.h"
#include "collection/entryrow.h"
#include "catalogue/section/section_util.h"
#include "shared/boxes/boxes.h"
#include "shared/strtoint.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

constexpr int kSectionPage = 0;
constexpr int kFilteredPage = 1;
constexpr int kAllPage = 2;

// The page of the project pane that holds the filter tree ("Search/Filter").
void ShowFilterTab(TfrmMain& form) {
  for (int i = 0; i < form.pcProject->count(); ++i) {
    if (form.pcProject->widget(i)->isAncestorOf(form.tvFilter)) {
      form.pcProject->setCurrentIndex(i);
      return;
    }
  }
}

// Appends every row of the all-entries view to the filtered view as many times as `times` says,
// in order; a negative answer stops there. The filtered view takes the rows in one batch.
template <typename F>
void AppendFromAllView(TfrmMain& form, F&& times) {
  const TListItems& rows = form.lvAll->Items();
  TRowBatch batch(form.lvFiltered->Items());
  for (int i = 0; i < rows.Count(); ++i) {
    const int n = times(rows[i]);
    if (n < 0) break;
    for (int k = 0; k < n; ++k) form.AddToFilteredView(rows.Ref(i));
  }
}

}  // namespace

void TfrmMain::tvFilterClick() {
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) view->ClearSelection();
  QTreeWidgetItem* node = tvFilter->currentItem();
  if (!node || !node->isSelected() || Document().FileName().isEmpty()) return;
  // An edit waiting in the quick editor belongs to its entry: it is written back before the
  // editor is emptied, as a section click does, instead of being dropped without a word.
  WriteBackQuickEditor();
  ForgetCurrentItem();
  ClearQuickEditor();

  auto selectAll = [this] { tvFilter->setCurrentItem(FilterNodeAt(tvFilter, 0)); };
  QTreeWidgetItem* parent = node->parent();
  if (!parent) {
    switch (NodeStateIndex(node)) {
      case kFilterAll: nbList->setCurrentIndex(kAllPage); break;
      case kFilterSections: nbList->setCurrentIndex(kSectionPage); break;
      case kFilterFiltered: nbList->setCurrentIndex(kFilteredPage); break;
      case kFilterFavorites:
        lvFiltered->Items().Clear();
        AppendFromAllView(
            *this, [](const TListItem& row) { return row.ImageIndex == kEntryImageFavourite ? 1 : 0; });
        if (lvFiltered->Items().Count() > 0) nbList->setCurrentIndex(kFilteredPage);
        lblFilter->setText(FVariant.FavoritesFilterCaption);
        break;
      default:  // the list roots and "Rating" filter nothing themselves
        nbList->setCurrentIndex(kAllPage);
        selectAll();
    }
  } else {
    lvFiltered->Items().Clear();
    const QString value = node->text(0);
    const int parentCode = NodeStateIndex(parent);
    if (parentCode == kFilterSections) {
      tvSections->setCurrentItem(FindSectionNode(value));
      if (SelectedSectionNode()) {
        tvSectionsClick();
        nbList->setCurrentIndex(kSectionPage);
        ShowFilterTab(*this);
      }
    } else {
      bool stopped = false;  // at a rating that is not a whole number
      QString badRating;
      switch (parentCode) {
        case kFilterFeatured:
        case kFilterKeywords: {
          // Only these two read the file: every other list comes from the rows in memory.
          const bool featured = parentCode == kFilterFeatured;
          const QString key = featured ? ckey::kFeatured : ckey::kKeywords;
          lblFilter->setText(
              (featured ? QStringLiteral("Filter : Featured (") : QStringLiteral("Filter : Keywords (")) +
              value + u')');
          TCollectionScope file(*this);
          TCollectionIni& ini = file.File();
          AppendFromAllView(*this, [&](const TListItem& row) {
            return CountMatchingPieces(ini.ReadString(EntrySectionName(row), key, QString()), value, false);
          });
          break;
        }
        case kFilterPublisher:
          lblFilter->setText(QStringLiteral("Filter : Publisher (") + value + u')');
          AppendFromAllView(*this, [&](const TListItem& row) {
            return row.Publisher().contains(value) ? 1 : 0;
          });
          break;
        case kFilterTags:
          lblFilter->setText(QStringLiteral("Filter : Tag (") + value + u')');
          AppendFromAllView(*this, [&](const TListItem& row) {
            return CountMatchingPieces(row.Tags(), value, true);
          });
          break;
        case kFilterRating: {
          const int band = NodeStateIndex(node);
          const QString caption = RatingBandCaption(band);
          if (caption.isEmpty()) break;
          lblFilter->setText(caption);
          AppendFromAllView(*this, [&](const TListItem& row) {
            int rating = 0;
            const QString& text = row.Rating();
            if (!TryStrToInt(text, rating)) {
              stopped = true;
              badRating = text;
              return -1;
            }
            return RatingInBand(band, rating) ? 1 : 0;
          });
          break;
        }
        default: break;
      }
      if (stopped) {
        // The rows found before the bad one stay where they are.
        ShowWarning(FVariant.Title, u'"' + badRating + QStringLiteral("\" is an invalid integer"));
      } else if (lvFiltered->Items().Count() > 0) {
        nbList->setCurrentIndex(kFilteredPage);
      } else {
        ShowWarning(FVariant.Title, QStringLiteral("Your Filter Yielded No Results"));
        nbList->setCurrentIndex(kAllPage);
        selectAll();
      }
    }
  }
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) view->viewport()->update();
}

void TfrmMain::ShowRecentlyAdded() {
  if (Ask(QStringLiteral("View newly added files?")) != 6) return;
  if (QTreeWidgetItem* filtered = FilterNodeAt(tvFilter, 2)) tvFilter->setCurrentItem(filtered);
  nbList->setCurrentIndex(kFilteredPage);
  lblFilter->setText(QStringLiteral("Filter : Recently Added Items"));
  ShowFilterTab(*this);
}
