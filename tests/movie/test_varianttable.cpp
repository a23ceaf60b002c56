// The variant table, row by row, as each program shows or writes it: the image program's
// window and the movie program's window are asked the same thing, and each must give its own
// column's value.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <functional>

#include "movie/movie_fixture.h"
#include "collection/entryrow.h"
#include "shared/bigini.h"
#include "shared/versioninfo.h"
#include "widgets/entrylist.h"
#include "widgets/headercontrol.h"

namespace {

using namespace windowtest;
using movietest::BothWindows;

class VariantTable : public BothWindows {
 public:
  // The probes of the table below work on the fixture from outside it.
  using BothWindows::V;
  using WindowTest::Dir;
  using WindowTest::FileName;
  using WindowTest::Form;
  using WindowTest::OpenCollection;
  using WindowTest::Picture;
  // The section Alpha of a fresh collection with the file clip.mp4 added to it, scanning as
  // told; `picture` makes the file an 8 x 6 picture.
  const TListItem& AddedRow(bool scan, bool picture = false) {
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
    Form->FProperties.Options.ScanProperties = scan;
    const QString file = Dir + "clip.mp4";
    if (picture)
      Picture("clip.mp4", 0, Dir.chopped(1));
    else
      WriteBytes(file, QByteArray(2048, 'c'));
    Form->RunAddLoop({file}, ") Item [", false);
    EXPECT_EQ(Form->lvContents->Items().Count(), 1);
    return Form->lvContents->Items()[0];
  }
  QByteArray Settings() const { return ReadBytes(Form->FOptions.SettingsFile); }
  QString Program() const {
    return QCoreApplication::applicationDirPath() + "/../apps/" +
           (&V() == &kMovieVariant ? "filmavo/filmavo" : "pictavo/pictavo");
  }
};

struct Row {
  const char* what;
  const char* image;
  const char* movie;
  std::function<QString(VariantTable&)> probe;
};

QString Filters(QFileDialog* dialog) { return dialog ? dialog->nameFilters().join("|") : "none"; }
QString Has(const QByteArray& bytes, const char* text) { return bytes.contains(text) ? text : ""; }

TEST_P(VariantTable, EachProgramShowsAndWritesItsOwnColumn) {
  const Row rows[] = {
      {"main form object", "frmMain", "frmMovie", [](VariantTable& t) { return t.Form->objectName(); }},
      {"caption in the form", "Pictavo", "Filmavo",
       [](VariantTable& t) { return t.Form->windowTitle(); }},
      {"title of the window", "Hoardex :: Pictavo", "Hoardex :: Filmavo",
       [](VariantTable& t) {
         t.Form->tmrUpdateTimer();
         return t.Form->windowTitle();
       }},
      {"collection open filter", "Hoardex Collections (*.Pictavo)", "Filmavo Collections (*.Filmavo)",
       [](VariantTable& t) { return Filters(t.Form->dlgOpen); }},
      {"collection save extension", "Pictavo", "Filmavo",
       [](VariantTable& t) { return t.Form->dlgSave->defaultSuffix(); }},
      {"add filter", "Known Image Types (*.jpg *.jpeg *.png *.webp *.bmp *.jpe *.xbm)",
       "Known Movie Types (*.mpg *.mpeg *.mp4 *.avi *.wmv *.flv)",
       [](VariantTable& t) { return Filters(t.Form->dlgAdd); }},
      {"list import filter", "Image List Files (*.qvList)", "M3U Playlists (*.m3u)",
       [](VariantTable& t) { return Filters(t.Form->dlgImportQVList); }},
      {"list export caption", "Save Content as QVList File", "Save Content as Playlist File",
       [](VariantTable& t) { return t.Form->action("actContentSaveAsQVList")->text(); }},
      {"scratch pad file", "Scratchpad.txt", "fvScratchpad.txt",
       [](VariantTable& t) {
         const QFileInfo pad(t.Form->FOptions.ScratchPadFile);
         return pad.exists() ? pad.fileName() : "missing";
       }},
      {"property scanning without a stored key", "1", "0",
       [](VariantTable& t) { return QString::number(t.Form->FOptions.ScanProperties); }},
      {"own settings section", "[pvOptions]", "[fvOptions]",
       [](VariantTable& t) {
         t.Form->FormClose();
         return Has(t.Settings(), "[pvOptions]") + Has(t.Settings(), "[fvOptions]");
       }},
      {"recent and favourite lists", "[PictavoMRU][PictavoFavMRU]", "[FilmavoMRU][FilmavoFavMRU]",
       [](VariantTable& t) {
         WriteBytes(t.FileName, kTwoSections);
         t.Form->AddToRecentFiles(t.FileName);
         t.Form->AddToFavourites(t.FileName);
         const QByteArray s = t.Settings();
         return Has(s, "[PictavoMRU]") + Has(s, "[PictavoFavMRU]") + Has(s, "[FilmavoMRU]") +
                Has(s, "[FilmavoFavMRU]");
       }},
      {"new collection: file types", " .png .jpg .jpeg .gif .jpe .bmp .gif .tif .tiff .jfif .webp ",
       " .mpg .avi .wmv .divx .mp4 .mpeg .flv .mkv ",
       [](VariantTable& t) {
         t.Form->actFileNewExecute();
         return t.Form->FProperties.Options.FileTypes;
       }},
      {"new collection: copyright", "Copyright \u00A9 2023, <Your name here>",
       "Copyright \u00A9 2023, <Owner name here>",
       [](VariantTable& t) {
         t.Form->actFileNewExecute();
         return t.Form->FProperties.Copyright;
       }},
      {"collection total", "0 : Images", "0 : Movies",
       [](VariantTable& t) {
         t.OpenCollection(kTwoSections);
         t.Form->UpdateCollectionHeader();
         return t.Form->hdrCollection->SectionText(1);
       }},
      {"facts of an added picture, scanning on", "8px|6px|md5", "0px|0px|md5",
       [](VariantTable& t) {
         const TListItem& row = t.AddedRow(true, true);
         QStringList facts = row.SubItems.mid(entryrow::kWidth, 2);
         facts << (row.SubItems.value(entryrow::kMD5).size() == 32 ? "md5" : "no md5");
         return facts.join("|");
       }},
      {"facts of an added file, scanning off", "0 bytes|0px|0px|md5", "0 bytes|0px|0px|",
       [](VariantTable& t) {
         const TListItem& row = t.AddedRow(false);
         QStringList facts = row.SubItems.mid(entryrow::kSize, 3);
         const QString md5 = row.SubItems.value(entryrow::kMD5);
         facts << (md5.size() == 32 ? "md5" : md5);
         return facts.join("|");
       }},
      {"duplicate test", "copy skipped|other case added", "copy added|other case skipped",
       [](VariantTable& t) {
         t.AddedRow(false);
         WriteBytes(t.Dir + "copy.mp4", QByteArray(2048, 'c'));
         WriteBytes(t.Dir + "CLIP.MP4", "another file");
         t.Form->RunAddLoop({t.Dir + "copy.mp4", t.Dir + "CLIP.MP4"}, ") Item [", false);
         const QStringList names = Captions(t.Form->lvContents);
         return QString(names.contains("copy.mp4") ? "copy added" : "copy skipped") + "|" +
                (names.contains("CLIP.MP4") ? "other case added" : "other case skipped");
       }},
      {"entry key Section written back", "Section=Alpha", "",
       [](VariantTable& t) {
         const QString guid = t.AddedRow(false).SubItems.value(entryrow::kGUID);
         t.Form->SaveSectionEntries("Alpha");
         return Has(SectionBlock(ReadBytes(t.FileName), "Alpha_" + guid), "Section=Alpha");
       }},
      {"equal colour names", "clRed/clRed", "clWindowText/clWindow",
       [](VariantTable& t) {
         t.AddedRow(false);
         TListItems& rows = t.Form->lvContents->Items();
         rows[0].SubItems[entryrow::kForeColor] = "clRed";
         rows[0].SubItems[entryrow::kBackColor] = "clRed";
         rows.data(rows.index(0, 0), Qt::BackgroundRole);
         return rows[0].SubItems[entryrow::kForeColor] + "/" + rows[0].SubItems[entryrow::kBackColor];
       }},
      {"version block", "Hoardex -Pictavo Module|Pictavo.exe|Pictavo.exe|1.0.1.344",
       "Hoardex -Filmavo Module|Filmavo.exe|Filmavo.exe|1.0.1.28",
       [](VariantTable& t) {
         const TVersionInfo info(t.Program());
         return QStringList{info.StringValue("Comments"), info.StringValue("FileDescription"),
                            info.StringValue("InternalName"), info.FileVersionString()}
             .join("|");
       }},
  };
  for (const Row& row : rows) {
    NewWindow();
    const char* expected = &V() == &kMovieVariant ? row.movie : row.image;
    EXPECT_EQ(row.probe(*this), QString::fromUtf8(expected)) << row.what;
  }
}

INSTANTIATE_FOR_EACH_VARIANT(VariantTable);

}  // namespace
