// The open collection's document: which changes ask for a save, and what it tells its listeners.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "catalogue/document.h"

namespace {

struct TChange {
  const char* name;
  std::function<void(TCatalogueDocument&)> make;
  bool marks;
};

const std::vector<TChange>& Changes() {
  static const std::vector<TChange> changes = {
      {"entry changed", [](TCatalogueDocument& d) { d.NoteEntryChanged("Trips", "{G}"); }, true},
      {"entries changed", [](TCatalogueDocument& d) { d.NoteEntryChanged(); }, true},
      {"entries added", [](TCatalogueDocument& d) { d.NoteEntriesAdded("Trips", 3); }, true},
      {"entries removed", [](TCatalogueDocument& d) { d.NoteEntriesRemoved("Trips"); }, true},
      {"sections changed", [](TCatalogueDocument& d) { d.NoteSectionsChanged(); }, true},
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
    QObject::connect(&doc, &TCatalogueDocument::ModifiedChanged,
                     [&](bool modified) { told.push_back(modified); });
    c.make(doc);
    c.make(doc);
    EXPECT_EQ(doc.Modified(), c.marks);
    EXPECT_EQ(told, c.marks ? std::vector<bool>{true} : std::vector<bool>{});
    doc.MarkUnmodified();
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(told, c.marks ? (std::vector<bool>{true, false}) : std::vector<bool>{});
  }
}

TEST(CatalogueDocument, ChangesNameWhatChangedAndKeepTheValues) {
  TCatalogueDocument doc;
  QStringList heard;
  QObject::connect(&doc, &TCatalogueDocument::EntryChanged,
                   [&](const QString& s, const QString& g) { heard << "entry " + s + " " + g; });
  QObject::connect(&doc, &TCatalogueDocument::EntriesAdded,
                   [&](const QString& s, int n) { heard << "added " + s + " " + QString::number(n); });
  QObject::connect(&doc, &TCatalogueDocument::EntriesRemoved,
                   [&](const QString& s) { heard << "removed " + s; });
  QObject::connect(&doc, &TCatalogueDocument::SectionsChanged, [&] { heard << "sections"; });
  doc.NoteEntryChanged("Trips", "{A}");
  doc.NoteEntryWritten("Home", "{B}");
  doc.NoteEntriesAdded("Trips", 2);
  doc.NoteEntriesRemoved("Home");
  doc.NoteEntriesErased("Trips");
  doc.NoteSectionsChanged();
  EXPECT_EQ(heard, (QStringList{"entry Trips {A}", "entry Home {B}", "added Trips 2", "removed Home",
                                "removed Trips", "sections"}));

  rProperties p;
  p.Title = "Trip photos";
  p.Options.FileTypes = ".png";
  doc.LoadProperties(p);
  doc.SetScanFolder("/pics/");
  EXPECT_EQ(doc.Properties().Title, "Trip photos");
  EXPECT_EQ(doc.Properties().Options.FileTypes, ".png");  // the folder alone changed
  EXPECT_EQ(doc.Properties().Options.DirScanFrom, "/pics/");
}
