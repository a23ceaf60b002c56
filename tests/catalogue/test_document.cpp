// The open collection's document: which changes ask for a save, and what it tells its listeners.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "catalogue/document.h"

namespace {

// Drives TCatalogueDocument through tables of small calls and checks its modified flag, its
// signals and the values it gives back. One test walks the table of changes, one listens to the
// signals of entries and sections and reads properties back, and one runs section operations on a
// loaded list. The tables make a fresh document for each row, so no row depends on an earlier one,
// and a new operation can be covered by adding a row with the outcome it must have.
struct TChange {
  const char* name;
  std::function<void(TCatalogueDocument&)> make;
  bool marks;
};

const std::vector<TChange>& Changes() {
  // Built on the first call and kept until the program ends, so the reference handed back stays
  // valid.
  static const std::vector<TChange> changes = {
      {"entry changed", [](TCatalogueDocument& d) { d.NoteEntryChanged("Trips", "{G}"); }, true},
      {"entries changed", [](TCatalogueDocument& d) { d.NoteEntryChanged(); }, true},
      {"entries added", [](TCatalogueDocument& d) { d.NoteEntriesAdded("Trips", 3); }, true},
      {"entries removed", [](TCatalogueDocument& d) { d.NoteEntriesRemoved("Trips"); }, true},
      {"section added", [](TCatalogueDocument& d) { d.AddSection("Trips"); }, true},
      {"properties edited",
       [](TCatalogueDocument& d) {
         rProperties p = d.Properties();
         p.Title = "Edited";
         d.SetProperties(p);
       },
       true},
      // The file holds these already, or they only ride along with the next save.
      {"entry written", [](TCatalogueDocument& d) { d.NoteEntryWritten("Trips", "{G}"); }, false},
      {"entries erased", [](TCatalogueDocument& d) { d.NoteEntriesErased("Trips"); }, false},
      {"properties loaded", [](TCatalogueDocument& d) { d.LoadProperties(rProperties{}); }, false},
      {"scan options", [](TCatalogueDocument& d) { d.SetScanOptions(rProjectOptions{}); }, false},
      {"scan folder", [](TCatalogueDocument& d) { d.SetScanFolder("/pics/"); }, false},
      {"tag cloud", [](TCatalogueDocument& d) { d.SetTagCloud({"SEA"}); }, false},
      {"file name", [](TCatalogueDocument& d) { d.SetFileName("/c/a.Pictavo"); }, false},
  };
  return changes;
}

}  // namespace

TEST(CatalogueDocument, ChangesTheFileDoesNotHoldMarkItModifiedOnce) {
  for (const TChange& c : Changes()) {
    SCOPED_TRACE(c.name);
    TCatalogueDocument doc;
    std::vector<bool> told;
    // Connected before the change is made, so told holds the full sequence of signals from a new
    // document on.
    QObject::connect(&doc, &TCatalogueDocument::ModifiedChanged,
                     [&](bool modified) { told.push_back(modified); });
    c.make(doc);
    // The second call finds the document already marked and must stay silent: "entry changed"
    // leaves told as {true}, not {true, true}.
    c.make(doc);
    EXPECT_EQ(doc.Modified(), c.marks);
    EXPECT_EQ(told, c.marks ? std::vector<bool>{true} : std::vector<bool>{});
    // On a row that never marked the document this must send nothing either, so told stays empty
    // there.
    doc.MarkUnmodified();
    EXPECT_FALSE(doc.Modified());
    // The parentheses keep the comma in {true, false} from splitting the macro's arguments.
    EXPECT_EQ(told, c.marks ? (std::vector<bool>{true, false}) : std::vector<bool>{});
  }
}

TEST(CatalogueDocument, ChangesNameWhatChangedAndKeepTheValues) {
  TCatalogueDocument doc;
  // All four listeners append to one list, so the comparison below also checks the order across
  // signals and that none of them fires twice.
  QStringList heard;
  QObject::connect(&doc, &TCatalogueDocument::EntryChanged,
                   [&](const QString& s, const QString& g) { heard << "entry " + s + " " + g; });
  QObject::connect(&doc, &TCatalogueDocument::EntriesAdded,
                   [&](const QString& s, int n) { heard << "added " + s + " " + QString::number(n); });
  QObject::connect(&doc, &TCatalogueDocument::EntriesRemoved,
                   [&](const QString& s) { heard << "removed " + s; });
  QObject::connect(&doc, &TCatalogueDocument::SectionsChanged, [&] { heard << "sections"; });
  doc.NoteEntryChanged("Trips", "{A}");
  // A written entry is heard as EntryChanged and an erased section as EntriesRemoved: listeners
  // are told even when the change leaves the document unmarked.
  doc.NoteEntryWritten("Home", "{B}");
  doc.NoteEntriesAdded("Trips", 2);
  doc.NoteEntriesRemoved("Home");
  doc.NoteEntriesErased("Trips");
  doc.AddSection("Beach");
  EXPECT_EQ(heard, (QStringList{"entry Trips {A}", "entry Home {B}", "added Trips 2", "removed Home",
                                "removed Trips", "sections"}));

  rProperties p;
  p.Title = "Trip photos";
  p.Options.FileTypes = ".png";
  // Loaded before the folder is set, so there is a title and a file type that SetScanFolder could
  // lose.
  doc.LoadProperties(p);
  doc.SetScanFolder("/pics/");
  EXPECT_EQ(doc.Properties().Title, "Trip photos");
  EXPECT_EQ(doc.Properties().Options.FileTypes, ".png");  // the folder alone changed
  EXPECT_EQ(doc.Properties().Options.DirScanFrom, "/pics/");
}

TEST(CatalogueDocument, SectionChangesGiveTheListAndSayWhetherTheFileHoldsThem) {
  // The capitals are mixed on purpose: a sort that minded case would put "beach" after "Trips".
  // Home alone carries 7 and 3, which shows whether its values travel with it.
  const QList<TSectionInfo> loaded = {{"Trips", 2, -1}, {"Home", 7, 3}, {"beach", 1, -1}};
  const struct {
    const char* name;
    // make returns nothing, so the rows for MoveSection check its result inside their own lambdas.
    std::function<void(TCatalogueDocument&)> make;
    QStringList names;
    bool marks;
    int told;  // SectionsChanged heard
  } cases[] = {
      {"loaded again", [&](TCatalogueDocument& d) { d.LoadSections(loaded); }, {"Trips", "Home", "beach"}, false, 1},
      {"added", [](TCatalogueDocument& d) { d.AddSection("Zoo"); }, {"Trips", "Home", "beach", "Zoo"}, true, 1},
      {"removed, ignoring case", [](TCatalogueDocument& d) { d.RemoveSection("HOME"); }, {"Trips", "beach"}, true, 1},
      {"removed, none such", [](TCatalogueDocument& d) { d.RemoveSection("Zoo"); }, {"Trips", "Home", "beach"}, false, 0},
      {"moved up", [](TCatalogueDocument& d) { EXPECT_TRUE(d.MoveSection("home", -1)); }, {"Home", "Trips", "beach"}, true, 1},
      {"moved down", [](TCatalogueDocument& d) { EXPECT_TRUE(d.MoveSection("Trips", 1)); }, {"Home", "Trips", "beach"}, true, 1},
      {"first moved up", [](TCatalogueDocument& d) { EXPECT_FALSE(d.MoveSection("Trips", -1)); }, {"Trips", "Home", "beach"}, false, 0},
      {"last moved down", [](TCatalogueDocument& d) { EXPECT_FALSE(d.MoveSection("beach", 1)); }, {"Trips", "Home", "beach"}, false, 0},
      {"none such moved", [](TCatalogueDocument& d) { EXPECT_FALSE(d.MoveSection("Zoo", 1)); }, {"Trips", "Home", "beach"}, false, 0},
      {"sorted ignoring case", [](TCatalogueDocument& d) { d.SortSections(); }, {"beach", "Home", "Trips"}, true, 1},
      {"marked", [](TCatalogueDocument& d) { d.SetSectionImage("trips", 7); }, {"Trips", "Home", "beach"}, true, 1},
      // The rename command writes the new name into the file at once.
      {"renamed", [](TCatalogueDocument& d) { d.RenameSection("home", "House"); }, {"Trips", "House", "beach"}, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCatalogueDocument doc;
    doc.LoadSections(loaded);
    EXPECT_FALSE(doc.Modified());
    int told = 0;
    // Connected after LoadSections, so the first load is not counted; "loaded again" expects 1 for
    // its own load alone.
    QObject::connect(&doc, &TCatalogueDocument::SectionsChanged, [&] { ++told; });
    c.make(doc);
    EXPECT_EQ(doc.SectionNames(), c.names);
    EXPECT_EQ(doc.Modified(), c.marks);
    EXPECT_EQ(told, c.told);
  }

  // Each section keeps its marks wherever it goes; a new one is plain.
  TCatalogueDocument doc;
  // The sort gives beach, Home, Trips, and Zoo goes to the end. Trips then changes its image from
  // 2 to 7, and Home becomes House in place, keeping 7 and 3; the list is not sorted again.
  doc.LoadSections(loaded);
  doc.SortSections();
  doc.AddSection("Zoo");
  doc.SetSectionImage("TRIPS", kSectionImageFavourite);
  doc.RenameSection("home", "House");
  EXPECT_EQ(doc.Sections(), (QList<TSectionInfo>{{"beach", 1, -1}, {"House", 7, 3}, {"Trips", 7, -1}, {"Zoo", 2, -1}}));
  EXPECT_EQ(doc.SectionIndex("TRIPS"), 2);
  // The old name is no longer found after the rename, and a name that is not there gives -1.
  EXPECT_EQ(doc.SectionIndex("Home"), -1);
  EXPECT_EQ(doc.SectionInfo("zoo"), (TSectionInfo{"Zoo", 2, -1}));
}
