// The section properties command: the dialog filled from the section's properties section and
// notes, written back on OK with the tag cloud, the global tags and the category list.
#include <QDir>
#include <QTreeWidgetItem>

#include "catalogue/application/handlers.h"
#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/options.h"
#include "catalogue/section/handlers.h"
#include "collection/categorymru.h"
#include "collection/variant.h"
#include "dialogs/dlgsectionproperties.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "collection/collectionkeys.h"

namespace {

// Names a numbered list in the settings file, not in the collection, so the recent categories
// don't depend on which collection is open.
const QString kCategoryMRU = QStringLiteral("CategoryMRU");

// Scans the whole list, so its items may be in any letter case: "Jazz" in the list matches "JAZZ".
bool HoldsIgnoringCase(const QStringList& list, const QString& text) {
  for (const QString& item : list)
    if (SameTextAscii(item, text)) return true;
  return false;
}

}  // namespace

void actSectionPropertiesExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node || document.FileName().isEmpty()) return;
  const QString section = node->text(0);
  const QString props = section + ckey::kPropertiesEnding;
  const QString notesList = section + ckey::kPropertiesNotesEnding;
  TBusyScope busy(window);
  // Stays in scope until the command returns, so the reads before the dialog and the writes after
  // it go through the same `ini`.
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  window.ShowCollectionPage();

  TSectionProperties v;
  {
    // This object ends with the block, before the dialog opens; the write after OK opens the
    // settings file again.
    TBigIniFile settings(window.Options().SettingsFile);
    settings.ReadNumberedList(kCategoryMRU, v.CategoryRows);
  }
  const auto read = [&](const QString& key) { return ini.ReadString(props, key, QString()); };
  v.Title = section;
  v.Category = read(ckey::kCategory);
  v.SubCategory = read(ckey::kSectionSubCategory);
  v.Summary = read(ckey::kSummary);
  v.Subject = read(ckey::kSubject);
  v.SubjectURL = read(ckey::kSubjectURL);
  // A stored rating outside 0 to 10 is pulled to the nearer end: 14 becomes 10, -3 becomes 0, and
  // a missing key gives 0.
  v.Rating = qBound(0, ini.ReadInteger(props, ckey::kRating, 0), 10);
  v.SubjectNotes = read(ckey::kSubjectNotes);
  v.SubjectBio = read(ckey::kSubjectBio);
  v.AssociatedDir = AppendBackslash(
      ini.ReadString(props, ckey::kAssociatedDir, window.CollectionFolder() + section + '/'));
  // The stored folder, or the default one named after the section, is offered only if it exists on
  // disk.
  if (!QDir(v.AssociatedDir).exists()) v.AssociatedDir.clear();
  SplitToList(v.Tags, read(ckey::kTags), QLatin1Char(','));
  ini.ReadNumberedList(notesList, v.Notes);
  v.TagCloud = document.TagCloud();
  // A reference to the window's own list: tags appended below land in it directly, while the
  // dialog gets a copy.
  QStringList& globalTags = window.ManagedList(TManagedList::Tags);
  v.GlobalTags = globalTags;

  TfrmDLGNewSectionProperties dialog(window.ProgramVariant(), window.DialogParent());
  dialog.SetValues(v);
  // The properties command is running: the global tags command's action would be refused as a
  // second command, so its handler is called directly.
  dialog.SetGlobalTagsCommand([&context, &globalTags, &dialog] {
    actApplicationTagsExecute(context);
    // The dialog's copy doesn't follow the window's list, so it is handed over again once the
    // handler returns.
    dialog.SetGlobalTags(globalTags);
  });
  if (dialog.exec() == QDialog::Accepted) {
    // Replaces `v` whole, so the category rows merged below are those the dialog hands back.
    v = dialog.Values();
    ini.WriteString(props, ckey::kCategory, v.Category);
    ini.WriteString(props, ckey::kSectionSubCategory, v.SubCategory);
    ini.WriteString(props, ckey::kSummary, v.Summary);
    ini.WriteString(props, ckey::kSubject, v.Subject);
    ini.WriteString(props, ckey::kSubjectURL, v.SubjectURL);
    ini.WriteString(props, ckey::kSubjectNotes, v.SubjectNotes);
    ini.WriteString(props, ckey::kSubjectBio, v.SubjectBio);
    ini.WriteString(props, ckey::kAssociatedDir, AppendBackslash(v.AssociatedDir.trimmed()));
    ini.WriteInteger(props, ckey::kRating, v.Rating);
    ini.WriteString(props, ckey::kTags, v.Tags.join(QLatin1Char(',')));
    QStringList tagCloud = document.TagCloud();
    for (const QString& tag : v.Tags) {
      const QString upper = AsciiUpper(tag);
      // Checked against the growing copy, so a repeated tag is added once: with "Jazz" in the
      // cloud, the tags "jazz" and "Blues" add only "BLUES".
      if (!HoldsIgnoringCase(tagCloud, upper)) tagCloud << upper;
    }
    document.SetTagCloud(tagCloud);
    ini.WriteNumberedList(ckey::kTagCloud, document.TagCloud());
    // Emptied notes stay a list of none ("Count=0"), and other keys of its section stay.
    ini.WriteNumberedList(notesList, v.Notes);
    for (const QString& tag : v.Tags) {
      const QString upper = AsciiUpper(tag);
      // A tag of blanks alone is passed over here.
      if (!upper.trimmed().isEmpty() && !HoldsIgnoringCase(globalTags, upper)) globalTags << upper;
    }
    TBigIniFile settings(window.Options().SettingsFile);
    settings.WriteNumberedList(kCategoryMRU,
                               MergeCategoryMRU(v.CategoryRows, v.Category, v.SubCategory));
    settings.UpdateFile();
  }
  // Runs after Cancel too, since the global tags command may have changed the list while the
  // dialog was open.
  window.SaveGlobalLists();
}
