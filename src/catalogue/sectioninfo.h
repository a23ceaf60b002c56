#pragma once
// One section of the open collection as the document holds it: its name and the marks the
// section tree draws and the collection file keeps in "<name>_Properties".

#include <QList>
#include <QString>

// The pictures a section shows: a plain folder, or the favourite star.
inline constexpr int kSectionImageNormal = 2;
inline constexpr int kSectionImageFavourite = 7;

struct TSectionInfo {
  QString Name;
  int ImageIndex = kSectionImageNormal;
  int StateIndex = -1;  // no state mark

  bool operator==(const TSectionInfo&) const = default;
};

