#pragma once
// What each node of the filter tree means. Every node carries its code in its state index (a
// data role of the node, shared with the section tree's nodes); the filter's tests on a row
// take the same codes.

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
