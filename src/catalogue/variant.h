#pragma once
// Everything that differs between the image and the movie catalogue program. Each program is
// built with one constant instance; nothing switches at run time.

#include <QString>

struct Variant {
  // Names, files and settings
  QString FormCaption;          // "Pictavo"
  QString Title;                // "Hoardex :: Pictavo": messages and the window caption
  QString CollectionExt;        // ".Pictavo"
  QString CollectionExtLower;   // ".pictavo" (command line)
  QString ArchiveExt;           // ".pvArchive"
  QString ArchiveExtLower;      // ".pvarchive"
  QString ArchiveCopyExt;       // ".Pictavo"
  QString OptionsSection;       // "pvOptions"
  QString MRUList;              // "PictavoMRU"
  QString FavMRUList;           // "PictavoFavMRU"
  QString ScratchPadFileName;   // "Scratchpad.txt"
  QString VersionComment;       // "Hoardex -Pictavo Module"
  QString VersionDescription;   // "Pictavo.exe"
  QString VersionFile;          // "1.0.1.344"
  // (file types and dialog filters; defaults, limits and behaviour; texts: the implementer's)
};

extern const Variant kImageVariant;
extern const Variant kMovieVariant;
