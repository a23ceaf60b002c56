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
  // Same file name and same folder, letter case ignored; the file's contents are not read.
  bool IsFileInSection(const QString& fileName) override;
  TDuplicateKey DuplicateKey(const TListItem& row) const override;
  // Adds one movie file to the shown section, or does nothing: no collection or section, a
  // duplicate, a missing, locked or nameless file. The file is read only with property
  // scanning on, once, for its MD5.
  void AddFile(const QString& fileName) override;
  // The selected rows' paths as a playlist: the dialog opens in the last import folder, which
  // then follows the playlist written, and the playlist may be opened in its player.
  void ExportSelectedAsList() override;
};
