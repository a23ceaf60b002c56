// The filter tree and the find box on a collection of 100,000 entries: building the tree, a tag
// click that lists 10,000 entries, and a search that finds 10,000, each against loading the
// collection file into a TBigIniFile.
#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

#include "catalogue/filter/filter_pane.h"
#include "catalogue/filter/filter_tree.h"
#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/bigini.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

// Reading and writing a volatile are observable effects, so a load whose result is added here
// can't be optimised away.
volatile std::size_t gSink = 0;

// Every tenth entry also carries this tag, so that one tag node lists 10,000 entries, and this
// word in its description, so that a search finds 10,000 entries.
const QString kCommonTag = QStringLiteral("COMMON");
// The leading blank keeps the word apart from the description text it is appended to.
const QString kCommonWord = QStringLiteral(" Zebra");

// Adds the common tag to a comma-separated list. "BEACH,SUN" becomes "BEACH,SUN,COMMON", while an
// empty list becomes just "COMMON", without a leading comma that would make an empty first tag.
QString Tagged(const QString& tags, bool common) {
  if (!common) return tags;
  return tags.isEmpty() ? kCommonTag : tags + u',' + kCommonTag;
}

// The all-entries view and the section tree as a load leaves them, filled straight from the file
// so that the benchmark depends on nothing but the routines it times.
void FillWindow(TfrmMain& form, const GeneratedCollection& collection, const CollectionOptions& options) {
  TBigIniFile ini(collection.FileName);
  TListItems& rows = form.lvAll->Items();
  rows.BeginUpdate();
  // Runs on across the sections and is never reset, so entries 0, 10, 20 and so on get the common
  // tag and word whatever the section size: 10,000 out of 100,000.
  int n = 0;
  QList<TSectionInfo> sections;
  for (int s = 0; s < options.Sections; ++s) {
    const QString section = BenchSectionName(s);
    sections.append(TSectionInfo{section});
    for (int e = 0; e < options.EntriesPerSection; ++e, ++n) {
      const QString guid = BenchEntryGuid(options, s, e);
      // Each entry has an INI section of its own, named after its collection section and its GUID
      // with an underscore between them.
      const QString key = section + u'_' + guid;
      auto read = [&](const char* name) { return ini.ReadString(key, QLatin1String(name), QString()); };
      TListItem& row = rows.Add();
      row.SetFileName(read("Filename"));
      // The sub-items are found by position, so this order must stay the same as the one the views
      // and the filter expect. The file name is not among them, as the row holds it separately.
      row.SubItems = {read("Path"),
                      read("Size") + " bytes",
                      read("Width") + "px",
                      read("Height") + "px",
                      read("MD5"),
                      read("Caption"),
                      read("Description") + (n % 10 == 0 ? kCommonWord : QString()),
                      Tagged(read("Tags"), n % 10 == 0),
                      read("Publisher"),
                      read("Rating"),
                      read("ForeColor"),
                      read("BackColor"),
                      guid,
                      section};
      // Brings the row to 44 sub-items, 14 filled and 30 empty, the same shape as the rows in the
      // entry list benchmark.
      for (int i = 0; i < 30; ++i) row.SubItems.append(QString());
      // A missing or non-numeric value gives 0.
      row.ImageIndex = read("Index").toInt();
    }
  }
  rows.EndUpdate();
  form.Document().LoadSections(sections);
}

// Compares the exact text of the direct children of the tags root, so the filter tree has to be
// built first. A missing tag ends the program, since there would be no node to click.
QTreeWidgetItem* TagNode(TfrmMain& form, const QString& tag) {
  QTreeWidgetItem* root = form.FilterPane().FindFilterRoot(kFilterTags);
  for (int i = 0; i < root->childCount(); ++i)
    if (root->child(i)->text(0) == tag) return root->child(i);
  std::fprintf(stderr, "no tag node %s\n", qPrintable(tag));
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
  // Offscreen lets the window be shown without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 5);

  const CollectionOptions options;
  const GeneratedCollection collection = GenerateCollection(options);
  const double megabytes = static_cast<double>(collection.Bytes) / 1e6;
  std::printf("collection %s: %.1f MB, %d entries in %d sections\n", qPrintable(collection.FileName),
              megabytes, options.Sections * options.EntriesPerSection, options.Sections);

  TfrmMain form(kImageVariant);
  form.Document().SetFileName(collection.FileName);
  FillWindow(form, collection, options);
  form.show();
  // Handles the events that showing the window has queued, so that they don't land in the first
  // timing.
  QApplication::processEvents();

  const double load = BestOf(repetitions, [&] {
    TBigIniFile ini(collection.FileName);
    gSink = gSink + ini.Modified();
  });

  const double build = BestOf(repetitions, [&] { form.FilterPane().BuildFilter(); });
  std::printf(
      "filter tree: %d featured, %d keywords, %d publishers, %d tags\n",
      form.FilterPane().FindFilterRoot(kFilterFeatured)->childCount(), form.FilterPane().FindFilterRoot(kFilterKeywords)->childCount(),
      form.FilterPane().FindFilterRoot(kFilterPublisher)->childCount(), form.FilterPane().FindFilterRoot(kFilterTags)->childCount());

  // Looked up after the timed builds, so that no node pointer is held across a rebuild of the
  // tree.
  QTreeWidgetItem* common = TagNode(form, kCommonTag);
  const double click = BestOf(repetitions, [&] {
    // Selecting the node is part of the timed work. The click handler is then called directly,
    // with no mouse event involved.
    form.tvFilter->setCurrentItem(common);
    form.FilterPane().tvFilterClick();
  });
  std::printf("tag click listed %d entries\n", form.lvFiltered->Items().Count());

  form.txtFind->setText(QStringLiteral("zebra"));
  const double find = BestOf(repetitions, [&] {
    form.nbList->setCurrentIndex(2);
    form.FilterPane().txtFindButtonClick();
  });
  std::printf("search found %d entries\n", form.lvFiltered->Items().Count());

  // All three share the load time as their baseline, so a change in loading speed shifts every
  // ratio even when the filter code is untouched.
  RatioReport report;
  report.Add("filter-build", build, load, 3, megabytes);
  report.Add("filter-click", click, load, 1, megabytes);
  report.Add("find", find, load, 0.5, megabytes);
  return report.Print();
}
