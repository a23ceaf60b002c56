#pragma once
// The filter tree's node codes and its fixed nodes. Every node carries its meaning in its state
// index (a data role of the node, shared with the section tree's nodes).

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class TListItems;

// State indexes of the filter tree's nodes.
enum TFilterCode : int {
  kFilterAll = -1000,        // show the all-entries view
  kFilterFavorites = -4000,  // favourites filter
  kFilterFiltered = -3000,   // show the filtered view
  kFilterSections = -2000,   // root of the section list
  kFilterFeatured = 1000,    // root of the featured values
  kFilterKeywords = 2000,    // root of the keywords
  kFilterPublisher = 3000,   // root of the publishers
  kFilterTags = 4000,        // root of the tags
  kFilterRating = 5000,      // root of the rating bands
  kFilterRatingLow = 5001,
  kFilterRatingMedium = 5002,
  kFilterRatingHigh = 5003,
  kFilterRatingUnrated = 5004,
  kFilterValue = -1,  // a featured value, keyword, publisher or tag
};

// Images of the tree's image list that the value nodes carry.
enum TFilterImage : int {
  kFilterImageFeatured = 15,
  kFilterImageKeywords = 14,
  kFilterImagePublisher = 16,
  kFilterImageTags = 13,
};

// The five roots whose children a build replaces, in the order a build fills them.
inline constexpr int kFilterListRoots[] = {kFilterSections, kFilterFeatured, kFilterKeywords,
                                           kFilterPublisher, kFilterTags};

// Fills an empty tree with the fixed nodes, "Rating" expanded.
void AddFixedFilterNodes(QTreeWidget* tree);
// A node with its text, image (also its selected image) and state index.
QTreeWidgetItem* NewFilterNode(const QString& text, int image, int stateIndex);

// The first node of the whole tree, parents before their children, whose state index is `code`.
QTreeWidgetItem* FindFilterNode(const QTreeWidget* tree, int code);
// The node at this position of the whole tree, counted the same way; nullptr beyond the end.
QTreeWidgetItem* FilterNodeAt(const QTreeWidget* tree, int position);

// Holds a view's notifications while a filter or a search appends its rows, so that the view
// takes them in one batch, also when the appending ends with an error.
class TRowBatch {
 public:
  explicit TRowBatch(TListItems& items);
  ~TRowBatch();
  TRowBatch(const TRowBatch&) = delete;
  TRowBatch& operator=(const TRowBatch&) = delete;

 private:
  TListItems& FItems;
};
