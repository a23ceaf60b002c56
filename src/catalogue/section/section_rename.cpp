// Renaming a section: its properties, notes and every entry move to INI sections of the new
// name, in the one write that ends the command.
#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/longrun.h"
#include "catalogue/commandcontext.h"
#include "catalogue/options.h"
#include "catalogue/section/handlers.h"
#include "catalogue/section/name_box.h"
#include "catalogue/section/section_rows.h"
#include "collection/entrykeys.h"
#include "collection/variant.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

const QString* const kCopiedProperties[] = {
    &ckey::kCategory,  &ckey::kUniqueID,   &ckey::kSectionSubCategory, &ckey::kSummary,
    &ckey::kSubject,   &ckey::kSubjectURL, &ckey::kTags,               &ckey::kSubjectNotes,
    &ckey::kSubjectBio, &ckey::kAssociatedDir};

// Every key of `from` that `to` does not hold yet, copied unchanged.
void CopyMissingKeys(TBigIniFile& ini, const QString& from, const QString& to,
                     const QSet<QString>& skip = {}) {
  QStringList keys;
  ini.ReadSection(from, keys);
  const QString absent = QStringLiteral("\x01");
  for (const QString& key : keys) {
    if (skip.contains(AsciiUpper(key))) continue;
    if (ini.ReadString(to, key, absent) != absent) continue;
    ini.WriteString(to, key, ini.ReadString(from, key, QString()));
  }
}

}  // namespace

void actSectionRenameExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& title = window.ProgramVariant().Title;
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node || context.Document().FileName().isEmpty()) return;
  // The rows renamed below are those of the view, so the view must show this section.
  if (window.SectionViewNode() != node) {
    window.ClickSelectedSection();
  } else {
    window.WriteBackQuickEditor();
    window.SaveSectionEntries(node->text(0));
  }
  const QString oldName = node->text(0);
  const QString newName =
      InputSectionName(window.DialogParent(), title, QStringLiteral("Rename Section"), oldName);
  if (newName.isEmpty() || AsciiUpper(oldName.trimmed()) == AsciiUpper(newName)) {
    window.AutoRebuildFilter();
    return;
  }
  // Two sections of one name would share their entries' keys: refused, and said so.
  if (window.SectionExists(newName)) {
    ShowWarning(title, QStringLiteral("You cannot have two section names the same!"));
    window.AutoRebuildFilter();
    return;
  }
  if (const QString problem = window.SectionNameProblem(newName); !problem.isEmpty()) {
    ShowWarning(title, problem);
    window.AutoRebuildFilter();
    return;
  }
  {
    TBusyScope busy(window);
    window.ShowCollectionPage();
    window.ClearShownEntry();
    window.SetSectionViewNode(nullptr);
    TCollectionScope file(window);
    TCollectionIni& ini = file.File();
    // Entries that older files list under another key than their GUID keep, in the section of
    // that key, the keys a write-back does not carry: found by the GUID they hold, they move
    // with the rest.
    QHash<QString, QString> keyedSections;
    {
      QStringList sections;
      ini.ReadSections(sections);
      const QString prefix = oldName + QLatin1Char('_');
      for (const QString& entry : sections) {
        if (!entry.startsWith(prefix, Qt::CaseInsensitive)) continue;
        const QString guid = ini.ReadString(entry, ckey::kGUID, QString());
        if (!guid.isEmpty() && !SameTextAscii(entry.mid(prefix.size()), guid))
          keyedSections.insert(AsciiUpper(guid), entry);
      }
    }

    const QString oldProps = oldName + ckey::kPropertiesEnding;
    const QString newProps = newName + ckey::kPropertiesEnding;
    const TSectionInfo marks = context.Document().SectionInfo(oldName);
    ini.WriteInteger(newProps, ckey::kImageIndex, marks.ImageIndex);
    ini.WriteInteger(newProps, ckey::kStateIndex, marks.StateIndex);
    for (const QString* key : kCopiedProperties)
      ini.WriteString(newProps, *key, ini.ReadString(oldProps, *key, QString()));
    ini.WriteInteger(newProps, ckey::kRating,
                     ini.ReadInteger(oldProps, ckey::kRating, 0));
    TEntryListView* view = window.SectionView();
    for (int column = 0; column < view->header()->count(); ++column) {
      const QString ident = ckey::kColumnWidth + QString::number(column);
      ini.WriteInteger(newProps, ident, ini.ReadInteger(oldProps, ident, view->columnWidth(column)));
    }
    // Keys the section may carry beyond those (a favourite mark, ...) come along as they are.
    CopyMissingKeys(ini, oldProps, newProps);
    QStringList notes;
    ini.ReadNumberedList(oldName + ckey::kPropertiesNotesEnding, notes);
    ini.EraseSection(newName + ckey::kPropertiesNotesEnding);
    if (!notes.isEmpty()) ini.WriteNumberedList(newName + ckey::kPropertiesNotesEnding, notes);
    ini.EraseSection(oldProps);
    ini.EraseSection(oldName + ckey::kPropertiesNotesEnding);

    TEntryWriteOptions options;
    options.CollectionFolder = window.CollectionFolder();
    options.SaveRelative = window.Options().SaveRelative;
    options.WriteSection = window.ProgramVariant().WriteSectionKey;
    // "Section" names the old section; it is written anew (or left out) with the row's keys.
    const QSet<QString> rewritten{QStringLiteral("SECTION")};
    TListItems& rows = view->Items();
    TLongRun run(context, TLongRun::kEntries | TLongRun::kKeepStop);
    run.SetCount(rows.Count());
    for (int i = 0; i < rows.Count(); ++i) {
      TListItem& row = rows[i];
      if (row.SubItems.size() <= entryrow::kSection) row.SubItems.resize(entryrow::kSection + 1);
      if (row.GUID().isEmpty()) row.SetGUID(CreateGUIDString());
      const QString guid = row.GUID();
      const QString oldEntry = oldName + QLatin1Char('_') + guid;
      const QString newEntry = newName + QLatin1Char('_') + guid;
      if (run.Due()) {
        run.Show(i);
        run.Status(QStringLiteral("Renaming the section contents... [") + oldEntry +
                   QStringLiteral("] to [") + newEntry + QLatin1Char(']'));
        run.RunLoop();
      }
      row.SetSection(newName);
      rows.Changed(i);
      WriteEntryKeys(ini, newEntry, row, options);
      CopyMissingKeys(ini, oldEntry, newEntry, rewritten);
      ini.EraseSection(oldEntry);
      if (const QString keyed = keyedSections.value(AsciiUpper(guid)); !keyed.isEmpty()) {
        CopyMissingKeys(ini, keyed, newEntry, rewritten);
        ini.EraseSection(keyed);
      }
      run.Tick();
    }
    window.SetStatus(QStringLiteral("Erasing old section contents..."));
    ini.EraseSection(oldName);
    window.SetStatus(QStringLiteral("Writing section to collection..."));

    window.SetStatus(QStringLiteral("Save and Load..."));
    context.Document().RenameSection(oldName, newName);
    RenameSectionRows(window.AllView(), oldName, newName);
    RenameSectionRows(window.FilteredView(), oldName, newName);
    // The tree keeps its selection by name: the renamed section is selected and shown again.
    node = window.FindSectionNode(newName);
    window.SectionTree()->setCurrentItem(node);
    window.SetSectionViewNode(node);
    window.ClickSelectedSection();
    window.SaveSectionList();
    window.SetStatus(QStringLiteral("Renaming complete!"));
    run.Reset();
  }
  window.AutoRebuildFilter();
}
