// Loading a section's entries into a view, and writing the section view or one row back.
#include <QDir>
#include <QHeaderView>
#include <QScopeGuard>
#include <QSet>
#include <QTreeWidgetItem>

#include <optional>

#include "catalogue/collectionfile.h"
#include "catalogue/longrun.h"
#include "collection/entrykeys.h"
#include "collection/listcollector.h"
#include "collection/sectionnames.h"
#include "catalogue/mainwindow.h"
#include "catalogue/section/section_util.h"
#include "shared/bigini.h"
#include "platform/errors.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

QString PropertiesSection(const QString& section) { return section + ckey::kPropertiesEnding; }

QString ColumnKey(int column) { return ckey::kColumnWidth + QString::number(column); }

// A section's identity is created the first time one of its entries is read or written.
void EnsureSectionId(TBigIniFile& ini, const QString& section) {
  const QString props = PropertiesSection(section);
  if (ini.ReadString(props, ckey::kUniqueID, QString()).isEmpty())
    ini.WriteString(props, ckey::kUniqueID, CreateGUIDString());
}

// Gives a row without a GUID its GUID, so its list key, entry section and "GUID" agree.
bool EnsureRowGuid(TListItem& row) {
  if (!row.GUID().isEmpty()) return false;
  if (row.SubItems.size() <= entryrow::kSection) row.SubItems.resize(entryrow::kSection + 1);
  row.SetGUID(CreateGUIDString());
  return true;
}

// The entries listed under a key other than their GUID (a file name, as older collections
// have them), which the list about to be written names by their GUID: old key by GUID in
// capitals. Their entry sections must move with them, or the keys the row does not hold
// ("Keywords", "Comment", ...) stay behind in a section no list names.
QHash<QString, QString> RenamedEntryKeys(TBigIniFile& ini, const QString& section, const QStringList& guids) {
  QHash<QString, QString> renamed;
  QStringList listed;
  ini.ReadNumberedList(section, listed);
  if (listed == guids) return renamed;
  QSet<QString> written;
  for (const QString& guid : guids) written.insert(AsciiUpper(guid));
  for (const QString& key : listed) {
    if (key.isEmpty() || written.contains(AsciiUpper(key))) continue;
    const QString guid = AsciiUpper(ini.ReadString(section + QLatin1Char('_') + key, ckey::kGUID, QString()));
    if (!guid.isEmpty() && written.contains(guid)) renamed.insert(guid, key);
  }
  return renamed;
}

// The rows of `all` that hold entries of `section`, by GUID in capitals; the first row of a GUID
// listed twice. Found by one pass rather than through the view's index, which a section shown
// while the collection loads would otherwise build for every row of the collection.
QHash<QString, TEntryRef> SectionRowsByGuid(const TListItems& all, const QString& section) {
  QHash<QString, TEntryRef> rows;
  for (int i = 0; i < all.Count(); ++i) {
    const TListItem& row = all[i];
    if (row.Section().size() != section.size() || !SameTextAscii(row.Section(), section)) continue;
    const QString guid = AsciiUpper(row.GUID());
    if (!rows.contains(guid)) rows.insert(guid, all.Ref(i));
  }
  return rows;
}

}  // namespace

QString TfrmMain::CollectionFolder() const {
  const int slash = Document().FileName().lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QDir::currentPath() + QLatin1Char('/') : Document().FileName().left(slash + 1);
}

TGlobalListCollectors TfrmMain::GlobalListCollectors() {
  return {FGlobalTags, FFeaturedList, FKeywordsList, FPublishersList};
}

int TfrmMain::LoadSectionEntries(const QString& section, int mode, TCollectionLoadState* shared) {
  // A section named like the collection's own data ("Sections", "TagCloud", ...) stays in the
  // tree, but that list is the collection's, not entries.
  if (Document().FileName().isEmpty() || IsReservedSectionName(section)) return 0;
  ForgetCurrentItem();
  TCollectionScope file(*this);
  TCollectionIni& ini = file.File();
  const QString props = PropertiesSection(section);
  TEntryListView* const views[] = {lvContents, lvFiltered, lvAll};
  for (int column = 0; column < lvContents->header()->count(); ++column) {
    const int width = ini.ReadInteger(props, ColumnKey(column), lvContents->columnWidth(column));
    for (TEntryListView* view : views) view->setColumnWidth(column, width);
  }

  QStringList keys;
  ini.ReadNumberedList(section, keys);
  const QString folder = CollectionFolder();
  QDir::setCurrent(folder);
  TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop);
  run.SetCount(keys.size());
  run.Pace();

  std::optional<TGlobalListCollectors> ownCollectors;
  std::optional<TStringPool> ownPool;
  TEntryReadOptions options;
  options.CollectionFolder = folder;
  options.MarkMissing = mode != 2;
  if (shared) {
    options.Collect = &shared->Collect;
    options.Pool = &shared->Pool;
    options.Filter = &shared->Filter;
  } else {
    options.Collect = &ownCollectors.emplace(GlobalListCollectors());
    options.Pool = &ownPool.emplace();
  }

  TListItems& items = (mode == 2 ? lvAll : lvContents)->Items();
  // The section view shows the all-entries view's rows, each updated with what the file holds
  // now, so that both follow a file another program changed; an entry the all-entries view
  // does not hold (yet) gets a row of its own.
  QHash<QString, TEntryRef> twins;
  if (mode != 2) twins = SectionRowsByGuid(lvAll->Items(), section);
  bool allChanged = false;
  items.BeginUpdate();
  auto endUpdate = qScopeGuard([&items] { items.EndUpdate(); });
  int unread = 0;
  for (int i = 0; i < keys.size(); ++i) {
    run.Pace(i);
    if (i == 0) EnsureSectionId(ini, section);
    TListItem row;
    try {
      if (!ReadEntryRow(ini, section, keys[i], options, row)) {
        if (!keys[i].isEmpty()) ++unread;
        continue;
      }
    } catch (const EHoardexError&) {
      ++unread;
      continue;  // an entry that cannot be read is left out; the others still load
    }
    // A list naming one entry twice gets a row of its own the second time.
    const auto twin = twins.isEmpty() ? twins.end() : twins.find(AsciiUpper(row.GUID()));
    if (twin != twins.end()) {
      // Written into the cell rather than through the all-entries view's rows: that view is
      // repainted once below instead of at the end of its every later update.
      TEntryRef cell = std::move(*twin);
      twins.erase(twin);
      cell.Row() = std::move(row);
      TEntryStore::Touch(*cell.Cell());
      items.AppendShared(std::move(cell));
      allChanged = true;
    } else {
      items.Append(std::move(row));
    }
    run.Tick();
  }
  endUpdate.dismiss();
  items.EndUpdate();
  // The all-entries view's index stays right: the rows kept their section and GUID.
  if (allChanged) lvAll->viewport()->update();
  if (unread > 0) FUnreadSections.insert(AsciiUpper(section));
  run.Pace();
  return unread;
}

bool TfrmMain::UnchangedUnreadSection(const QString& section) const {
  return FCurrentSection && SameTextAscii(FCurrentSection->text(0), section) &&
         FUnreadSections.contains(AsciiUpper(section)) && lvContents->Items().Revision() == FUnreadShownRevision;
}

void TfrmMain::SaveSectionEntries(const QString& section) {
  if (!FCurrentSection || section.isEmpty() || Document().FileName().isEmpty()) return;
  TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop);
  WriteSectionEntries(section);
  SaveGlobalLists();
  run.Reset();
  run.RunLoop();
}

void TfrmMain::WriteSectionEntries(const QString& section) {
  if (!FCurrentSection || section.isEmpty() || Document().FileName().isEmpty() || IsReservedSectionName(section)) return;
  TCollectionScope file(*this);
  TCollectionIni& ini = file.File();
  // Its list still names entries the view could not show: written from the view, they would
  // be gone from the file.
  if (UnchangedUnreadSection(section)) return;
  TListItems& items = lvContents->Items();
  const QString props = PropertiesSection(section);
  if (RowsInFile(section)) {
    // Only the column widths can have changed; the rows and their list stand in the file.
    for (int column = 0; column < lvContents->header()->count(); ++column)
      ini.WriteInteger(props, ColumnKey(column), lvContents->columnWidth(column));
    if (items.Count() > 0) EnsureSectionId(ini, section);
    NoteRowsInFile(section);
    return;
  }
  QStringList guids;
  guids.reserve(items.Count());
  for (int i = 0; i < items.Count(); ++i) {
    if (EnsureRowGuid(items[i])) items.Changed(i);
    guids << items[i].GUID();
  }
  const QHash<QString, QString> renamed = RenamedEntryKeys(ini, section, guids);
  ini.WriteNumberedList(section, guids);
  // The bar is put back by the caller, once the global lists are written too.
  TLongRun run(*this, TLongRun::kKeepStop);
  run.Say(QStringLiteral("Saving Section [") + section + QLatin1Char(']'));

  for (int column = 0; column < lvContents->header()->count(); ++column)
    ini.WriteInteger(props, ColumnKey(column), lvContents->columnWidth(column));

  TEntryWriteOptions options;
  options.CollectionFolder = CollectionFolder();
  options.SaveRelative = FOptions.SaveRelative;
  options.WriteSection = FVariant.WriteSectionKey;
  TGlobalListCollectors collect = GlobalListCollectors();
  run.SetCount(items.Count());
  for (int i = 0; i < items.Count(); ++i) {
    run.Pace(i);
    if (i == 0) EnsureSectionId(ini, section);
    const TListItem& row = items[i];
    const QString entry = section + QLatin1Char('_') + row.GUID();
    // A moved entry takes its section along first, so that the row's keys then land on its
    // keys in place, as they do in an entry section that stays.
    if (!renamed.isEmpty()) {
      const auto oldKey = renamed.constFind(AsciiUpper(row.GUID()));
      if (oldKey != renamed.cend()) CarryOverEntryKeys(ini, section + QLatin1Char('_') + *oldKey, entry);
    }
    WriteEntryKeys(ini, entry, row, options);
    collect.Tags.AddPieces(row.Tags(), true);
    collect.Keywords.AddPieces(ini.ReadString(entry, ckey::kKeywords, QString()), false);
    collect.Featured.AddPieces(ini.ReadString(entry, ckey::kFeatured, QString()), false);
    collect.Publishers.Add(TrimControl(row.Publisher()));
    run.Tick();
  }
  FUnreadSections.remove(AsciiUpper(section));
  NoteRowsInFile(section);
}

QString TfrmMain::WayOfWritingRows() const {
  return CollectionFolder() + QLatin1Char('\n') + QChar(FOptions.SaveRelative ? u'1' : u'0') +
         QChar(FVariant.WriteSectionKey ? u'1' : u'0');
}

bool TfrmMain::RowsInFile(const QString& section) {
  TCollectionScope file(*this);
  return FRowsInFileSection == section && lvContents->Items().Revision() == FRowsInFileRevision &&
         FRowsInFileWay == WayOfWritingRows() && file.File().Intact(section);
}

void TfrmMain::NoteRowsInFile(const QString& section) {
  TCollectionScope file(*this);
  FRowsInFileSection = section;
  FRowsInFileRevision = lvContents->Items().Revision();
  FRowsInFileWay = WayOfWritingRows();
  file.File().Watch(section);
}

void TfrmMain::SaveEntry(const QString& section, TListItem& row) {
  if (Document().FileName().isEmpty() || section.isEmpty() || !SectionExists(section)) return;
  TCollectionScope file(*this);
  EnsureRowGuid(row);
  TEntryWriteOptions options;
  options.CollectionFolder = CollectionFolder();
  options.SaveRelative = FOptions.SaveRelative;
  options.WriteSection = false;
  WriteEntryKeys(file.File(), section + QLatin1Char('_') + row.GUID(), row, options);
}
