#pragma once
// Filmavo's main window: the catalogue window built with the movie column of the variant
// table, reading movie files by size and digest only and testing duplicates by file name and
// folder.

#include "catalogue/mainwindow.h"
#include "collection/variant.h"

class TfrmMovie : public TfrmMain {
  Q_OBJECT
 public:
  explicit TfrmMovie(QWidget* parent = nullptr);

  // Size and MD5 of a movie file (width and height 0); never raises. A large file is hashed
  // with its progress shown, and Stop gives it up half-way (the MD5 is then "").
  void GetMovieInfo(const QString& fileName, FImageProperty& prop);
  // The property scan and the missing-or-wrong report read movie files through GetMovieInfo;
  // a digest the caller has just computed is taken as it is.
  void GetImageInfo(const QString& fileName, FImageProperty& prop,
                    const QString* knownMD5 = nullptr) override;
  // Same file name and same folder (moviefacts.h); the file's contents are not read.
  bool IsFileInSection(const QString& fileName) override;
  TDuplicateKey DuplicateKey(const TListItem& row) const override;
  // Movie files are added and exported their own way (movieadding.h).
  void AddFile(const QString& fileName) override;
  void ExportSelectedAsList() override;
};
