// Renaming a section: its properties, notes and every entry move to INI sections of the new
// name, in the one write that ends the command.
#include <QHash>
#include <QHeaderView>
#include <QProgressBar>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"
#include "catalogue/section/namebox.h"
#include "catalogue/section/sectionrows.h"
#include "catalogue/section/sectionutil.h"
#include "collection/entrykeys.h"
#include "collection/messageloop.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

const char* const kCopiedProperties[] = {"Category", "UniqueID",     "Sub-Category", "Summary",
                                         "Subject",  "SubjectURL",   "Tags",         "SubjectNotes",
                                         "SubjectBio", "AssociatedDir"};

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

void TfrmMain::actSectionRenameExecute() {
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node || FFileName.isEmpty()) return;
  // The rows renamed below are those of the view, so the view must show this section.
  if (FCurrentSection != node) {
    tvSectionsClick();
  } else {
    WriteBackQuickEditor();
    SaveSectionEntries(node->text(0));
  }
  const QString oldName = node->text(0);
  const QString newName =
      InputSectionName(this, FVariant.Title, QStringLiteral("Rename Section"), oldName);
  if (newName.isEmpty() || AsciiUpper(oldName.trimmed()) == AsciiUpper(newName)) {
    AutoRebuildFilter();
    return;
  }
  // Two sections of one name would share their entries' keys: refused, and said so.
  if (SectionExists(newName)) {
    ShowWarning(FVariant.Title, QStringLiteral("You cannot have two section names the same!"));
    AutoRebuildFilter();
    return;
  }
  if (const QString problem = SectionNameProblem(newName); !problem.isEmpty()) {
    ShowWarning(FVariant.Title, problem);
    AutoRebuildFilter();
    return;
  }
  {
    TBusyScope busy(*this);
    pcProject->setCurrentIndex(0);
    ClearQuickEditor();
    FCurrentItemIndex = -1;
    FCurrentSection = nullptr;
    TCollectionScope file(*this);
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
        const QString guid = ini.ReadString(entry, QStringLiteral("GUID"), QString());
        if (!guid.isEmpty() && !SameTextAscii(entry.mid(prefix.size()), guid))
          keyedSections.insert(AsciiUpper(guid), entry);
      }
    }

    const QString oldProps = oldName + QStringLiteral("_Properties");
    const QString newProps = newName + QStringLiteral("_Properties");
    ini.WriteInteger(newProps, QStringLiteral("ImageIndex"), NodeImageIndex(node));
    ini.WriteInteger(newProps, QStringLiteral("StateIndex"), NodeStateIndex(node));
    for (const char* key : kCopiedProperties) {
      const QString ident = QString::fromLatin1(key);
      ini.WriteString(newProps, ident, ini.ReadString(oldProps, ident, QString()));
    }
    ini.WriteInteger(newProps, QStringLiteral("Rating"),
                     ini.ReadInteger(oldProps, QStringLiteral("Rating"), 0));
    for (int column = 0; column < lvContents->header()->count(); ++column) {
      const QString ident = QStringLiteral("Col") + QString::number(column);
      ini.WriteInteger(newProps, ident, ini.ReadInteger(oldProps, ident, lvContents->columnWidth(column)));
    }
    // Keys the section may carry beyond those (a favourite mark, ...) come along as they are.
    CopyMissingKeys(ini, oldProps, newProps);
    QStringList notes;
    ini.ReadNumberedList(oldName + QStringLiteral("_Properties_Notes"), notes);
    ini.EraseSection(newName + QStringLiteral("_Properties_Notes"));
    if (!notes.isEmpty()) ini.WriteNumberedList(newName + QStringLiteral("_Properties_Notes"), notes);
    ini.EraseSection(oldProps);
    ini.EraseSection(oldName + QStringLiteral("_Properties_Notes"));

    TEntryWriteOptions options;
    options.CollectionFolder = CollectionFolder();
    options.SaveRelative = FOptions.SaveRelative;
    options.WriteSection = FVariant.WriteSectionKey;
    // "Section" names the old section; it is written anew (or left out) with the row's keys.
    const QSet<QString> rewritten{QStringLiteral("SECTION")};
    TListItems& rows = lvContents->Items();
    pbarCont->setMaximum(qMax(0, rows.Count() - 1));
    for (int i = 0; i < rows.Count(); ++i) {
      TListItem& row = rows[i];
      if (row.SubItems.size() <= entryrow::kSection) row.SubItems.resize(entryrow::kSection + 1);
      if (row.GUID().isEmpty()) row.SetGUID(CreateGUIDString());
      const QString guid = row.GUID();
      const QString oldEntry = oldName + QLatin1Char('_') + guid;
      const QString newEntry = newName + QLatin1Char('_') + guid;
      if (MessageLoopDue()) {
        pbarCont->setValue(i);
        SetStatus(QStringLiteral("Renaming the section contents... [") + oldEntry +
                  QStringLiteral("] to [") + newEntry + QLatin1Char(']'));
        RunMessageLoop();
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
      file.Holder().Tick();
    }
    SetStatus(QStringLiteral("Erasing old section contents..."));
    ini.EraseSection(oldName);
    SetStatus(QStringLiteral("Writing section to collection..."));

    SetStatus(QStringLiteral("Save and Load..."));
    node->setText(0, newName);
    RenameSectionRows(lvAll, oldName, newName);
    RenameSectionRows(lvFiltered, oldName, newName);
    FCurrentSection = node;
    tvSectionsClick();
    SaveSectionList();
    SetStatus(QStringLiteral("Renaming complete!"));
    pbarCont->setValue(0);
  }
  AutoRebuildFilter();
}
