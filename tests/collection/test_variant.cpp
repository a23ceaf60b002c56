// The two programs' columns: where they must differ, and the texts that must stay alike.
#include <gtest/gtest.h>

#include "collection/variant.h"

#include <QStringList>

namespace {

// One expected pair of texts. The pointer to member names a field without naming an object, so a
// single loop can read the same field from both variants.
struct Row {
  const char* what;
  QString Variant::*member;
  const char* image;
  const char* movie;
};

TEST(Variant, ColumnsHoldEachProgramsOwnValues) {
  const Row rows[] = {
      {"title", &Variant::Title, "Hoardex :: Pictavo", "Hoardex :: Filmavo"},
      {"collection extension", &Variant::CollectionExt, ".Pictavo", ".Filmavo"},
      {"archive extension", &Variant::ArchiveExtLower, ".pvarchive", ".fvarchive"},
      {"settings section", &Variant::OptionsSection, "pvOptions", "fvOptions"},
      {"recent list", &Variant::MRUList, "PictavoMRU", "FilmavoMRU"},
      {"favourites list", &Variant::FavMRUList, "PictavoFavMRU", "FilmavoFavMRU"},
      {"scratch pad", &Variant::ScratchPadFileName, "Scratchpad.txt", "fvScratchpad.txt"},
      {"collection filter", &Variant::CollectionFilter, "Hoardex Collections (*.Pictavo)",
       "Filmavo Collections (*.Filmavo)"},
      {"import filter", &Variant::ImportListFilter, "Image List Files (*.qvList)",
       "M3U Playlists (*.m3u)"},
      {"archive filter", &Variant::ArchiveFilter, "Hoardex Image Collection Archive (*.pvArchive)",
       "Hoardex Movie Collection Archive (*.fvArchive)"},
      {"header total", &Variant::CollectionTotalSuffix, " : Images", " : Movies"},
      {"new copyright", &Variant::NewCopyright, "Copyright \u00A9 2023, <Your name here>",
       "Copyright \u00A9 2023, <Owner name here>"},
      {"list export", &Variant::ListExportActionCaption, "Save Content as QVList File",
       "Save Content as Playlist File"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(kImageVariant.*row.member, QString::fromUtf8(row.image)) << row.what;
    EXPECT_EQ(kMovieVariant.*row.member, QString::fromUtf8(row.movie)) << row.what;
  }
}

// A movie type that a folder scan adds can also be picked in the add dialog.
TEST(Variant, MovieAddFilterOffersEveryTypeAFolderScanAdds) {
  // The character after the extension is part of the search, a space or the closing bracket, so
  // that a longer one does not count: "*.mp4" would not satisfy ".mp". Empty pieces are skipped,
  // as they are no file type.
  for (const QString& ext : kMovieVariant.FileTypes.split(' ', Qt::SkipEmptyParts))
    EXPECT_TRUE(kMovieVariant.AddFilter.contains("*" + ext + " ") || kMovieVariant.AddFilter.contains("*" + ext + ")"))
        << ext.toStdString();
}

TEST(Variant, BehaviourSwitchesDiffer) {
  // Each switch is pinned for both programs, so a value copied from one column to the other fails
  // here.
  EXPECT_TRUE(kImageVariant.ScanPropertiesDefault);
  EXPECT_FALSE(kMovieVariant.ScanPropertiesDefault);
  EXPECT_EQ(kImageVariant.ScratchZipAskFrom, 50);
  EXPECT_EQ(kMovieVariant.ScratchZipAskFrom, 20);
  EXPECT_TRUE(kMovieVariant.DuplicateByName && !kImageVariant.DuplicateByName);
  EXPECT_TRUE(kImageVariant.ListViewerMode && !kMovieVariant.ListViewerMode);
  EXPECT_TRUE(kImageVariant.ListImportMenuItems && !kMovieVariant.ListImportMenuItems);
}

// Shared dialogs name the image program in both builds.
TEST(Variant, SharedTextsAreAlike) {
  const QString Variant::*shared[] = {
      &Variant::DialogTitle, &Variant::WizardCaption,
      &Variant::WizardFilter, &Variant::SectionPropertiesCaption, &Variant::FavManagerFilter,
      &Variant::NewSubject, &Variant::PropertiesDefaultCopyright,
      &Variant::ArchiveQuestionSecondLine};
  for (const auto member : shared) {
    // Two empty texts would also be equal, so each must hold something before the comparison means
    // anything.
    EXPECT_FALSE((kImageVariant.*member).isEmpty());
    EXPECT_EQ(kImageVariant.*member, kMovieVariant.*member);
  }
  // Equality alone would still hold if both columns changed together; this fixes the actual
  // wording, with the image program's name in the movie program's column.
  EXPECT_EQ(kMovieVariant.WizardCaption, "Pictavo :: New File Wizard");
}

}  // namespace
