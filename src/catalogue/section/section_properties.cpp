// The section properties command: the dialog filled from the section's properties section and
// notes, written back on OK with the tag cloud, the global tags and the category list.
#include <QDir>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"
#include "collection/categorymru.h"
#include "dialogs/dlgsectionproperties.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"

namespace {

const QString kCategoryMRU = QStringLiteral("CategoryMRU");

bool HoldsIgnoringCase(const QStringList& list, const QString& text) {
  for (const QString& item : list)
    if (SameTextAscii(item, text)) return true;
  return false;
}

}  // namespace

void TfrmMain::actSectionPropertiesExecute() {
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node || Document().FileName().isEmpty()) return;
  const QString section = node->text(0);
  const QString props = section + QStringLiteral("_Properties");
  const QString notesList = section + QStringLiteral("_Properties_Notes");
  TBusyScope busy(*this);
  TCollectionScope file(*this);
  TCollectionIni& ini = file.File();
  pcProject->setCurrentIndex(0);

  TSectionProperties v;
  {
    TBigIniFile settings(FOptions.SettingsFile);
    settings.ReadNumberedList(kCategoryMRU, v.CategoryRows);
  }
  const auto read = [&](const char* key) {
    return ini.ReadString(props, QString::fromLatin1(key), QString());
  };
  v.Title = section;
  v.Category = read("Category");
  v.SubCategory = read("Sub-Category");
  v.Summary = read("Summary");
  v.Subject = read("Subject");
  v.SubjectURL = read("SubjectURL");
  v.Rating = qBound(0, ini.ReadInteger(props, QStringLiteral("Rating"), 0), 10);
  v.SubjectNotes = read("SubjectNotes");
  v.SubjectBio = read("SubjectBio");
  v.AssociatedDir = AppendBackslash(
      ini.ReadString(props, QStringLiteral("AssociatedDir"), CollectionFolder() + section + '/'));
  if (!QDir(v.AssociatedDir).exists()) v.AssociatedDir.clear();
  SplitToList(v.Tags, read("Tags"), QLatin1Char(','));
  ini.ReadNumberedList(notesList, v.Notes);
  v.TagCloud = Document().TagCloud();
  v.GlobalTags = FGlobalTags;

  TfrmDLGNewSectionProperties dialog(FVariant, this);
  dialog.SetValues(v);
  // The properties command is running: the global tags command's action would be refused as a
  // second command, so its handler is called directly.
  dialog.SetGlobalTagsCommand([this, &dialog] {
    actApplicationTagsExecute();
    dialog.SetGlobalTags(FGlobalTags);
  });
  if (dialog.exec() == QDialog::Accepted) {
    v = dialog.Values();
    ini.WriteString(props, QStringLiteral("Category"), v.Category);
    ini.WriteString(props, QStringLiteral("Sub-Category"), v.SubCategory);
    ini.WriteString(props, QStringLiteral("Summary"), v.Summary);
    ini.WriteString(props, QStringLiteral("Subject"), v.Subject);
    ini.WriteString(props, QStringLiteral("SubjectURL"), v.SubjectURL);
    ini.WriteString(props, QStringLiteral("SubjectNotes"), v.SubjectNotes);
    ini.WriteString(props, QStringLiteral("SubjectBio"), v.SubjectBio);
    ini.WriteString(props, QStringLiteral("AssociatedDir"), AppendBackslash(v.AssociatedDir.trimmed()));
    ini.WriteInteger(props, QStringLiteral("Rating"), v.Rating);
    ini.WriteString(props, QStringLiteral("Tags"), v.Tags.join(QLatin1Char(',')));
    QStringList tagCloud = Document().TagCloud();
    for (const QString& tag : v.Tags) {
      const QString upper = AsciiUpper(tag);
      if (!HoldsIgnoringCase(tagCloud, upper)) tagCloud << upper;
    }
    Document().SetTagCloud(tagCloud);
    ini.WriteNumberedList(QStringLiteral("TagCloud"), Document().TagCloud());
    // Emptied notes stay a list of none ("Count=0"), and other keys of its section stay.
    ini.WriteNumberedList(notesList, v.Notes);
    for (const QString& tag : v.Tags) {
      const QString upper = AsciiUpper(tag);
      if (!upper.trimmed().isEmpty() && !HoldsIgnoringCase(FGlobalTags, upper)) FGlobalTags << upper;
    }
    TBigIniFile settings(FOptions.SettingsFile);
    settings.WriteNumberedList(kCategoryMRU,
                               MergeCategoryMRU(v.CategoryRows, v.Category, v.SubCategory));
    settings.UpdateFile();
  }
  SaveGlobalLists();
}
