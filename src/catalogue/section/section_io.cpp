// Loading a section's entries into a view, and writing the section view or one row back.
#include <QDir>
#include <QHeaderView>
#include <QScopeGuard>
#include <QSet>
#include <QTreeWidgetItem>

#include <optional>
#include <vector>

#include "catalogue/collectionfile.h"
#include "catalogue/document.h"
#include "catalogue/longrun.h"
#include "catalogue/options.h"
#include "catalogue/windowservices.h"
#include "collection/entrykeys.h"
#include "collection/listcollector.h"
#include "collection/sectionnamecheck.h"
#include "collection/sectionnames.h"
#include "collection/variant.h"
#include "catalogue/section/section_io.h"
#include "catalogue/section/section_util.h"
#include "shared/bigini.h"
#include "platform/errors.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

// The positions of the entries a section load has read, found by GUID, letter case ignored as
// in section names. An open table of hashes sized once for the section: 100,000 entries cost no
// copy, no upper-casing and no allocation each; a hash found is checked against the row there.
class TLoadedGuids {
 public:
  explicit TLoadedGuids(qsizetype count) {
    std::size_t size = 16;
    while (size < static_cast<std::size_t>(count) * 2) size *= 2;
    FSlots.assign(size, {0, -1});
  }
  // The position of the row with `guid` among `items`, or -1; else `guid` is noted at `position`.
  int FindOrAdd(const TListItems& items, QStringView guid, int position) {
    const std::size_t mask = FSlots.size() - 1;
    const std::size_t hash = Hash(guid);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      TSlot& slot = FSlots[i];
      if (slot.Position < 0) {
        slot = {hash, position};
        return -1;
      }
      if (slot.Hash == hash && QStringView(items[slot.Position].GUID()).compare(guid, Qt::CaseInsensitive) == 0)
        return slot.Position;
    }
  }

 private:
  struct TSlot {
    std::size_t Hash;
    int Position;
  };
  static std::size_t Hash(QStringView guid) {
    std::size_t hash = 14695981039346656037u;
    for (const QChar c : guid) {
      const char16_t u = c.unicode();
      hash = (hash ^ (u >= u'a' && u <= u'z' ? u - 32 : u)) * 1099511628211u;
    }
    return hash;
  }
  std::vector<TSlot> FSlots;
};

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

// What decides how a row's keys are written besides the row itself.
QString WayOfWritingRows(TWindowServices& window) {
  return window.CollectionFolder() + QLatin1Char('\n') + QChar(window.Options().SaveRelative ? u'1' : u'0') +
         QChar(window.ProgramVariant().WriteSectionKey ? u'1' : u'0');
}

// Its list still names entries the view could not show: written from the view, they would be
// gone from the file, until the user changed the rows.
bool UnchangedUnreadSection(TWindowServices& window, const QString& section) {
  const TSectionRows& state = window.SectionRows();
  const QTreeWidgetItem* shown = window.SectionViewNode();
  return shown && SameTextAscii(shown->text(0), section) && state.UnreadSections.contains(AsciiUpper(section)) &&
         window.SectionView()->Items().Revision() == state.UnreadShownRevision;
}

}  // namespace

QString CollectionFolderOf(const QString& fileName) {
  const int slash = fileName.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QDir::currentPath() + QLatin1Char('/') : fileName.left(slash + 1);
}

TGlobalListCollectors GlobalListCollectors(TWindowServices& window) {
  return {window.ManagedList(TManagedList::Tags), window.ManagedList(TManagedList::Featured),
          window.ManagedList(TManagedList::Keywords), window.ManagedList(TManagedList::Publishers)};
}

int LoadSectionEntries(TWindowServices& window, const QString& section, int mode, TCollectionLoadState* shared) {
  // A section named like the collection's own data ("Sections", "TagCloud", ...) stays in the
  // tree, but that list is the collection's, not entries.
  if (window.Document().FileName().isEmpty() || IsReservedSectionName(section)) return 0;
  window.ForgetCurrentItem();
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  const QString props = PropertiesSection(section);
  TEntryListView* const shown = window.SectionView();
  TEntryListView* const all = window.AllView();
  TEntryListView* const views[] = {shown, window.FilteredView(), all};
  for (int column = 0; column < shown->header()->count(); ++column) {
    const int width = ini.ReadInteger(props, ColumnKey(column), shown->columnWidth(column));
    for (TEntryListView* view : views) view->setColumnWidth(column, width);
  }

  QStringList keys;
  ini.ReadNumberedList(section, keys);
  const QString folder = window.CollectionFolder();
  QDir::setCurrent(folder);
  TLongRun run(window, TLongRun::kEntries | TLongRun::kKeepStop);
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
    options.Collect = &ownCollectors.emplace(GlobalListCollectors(window));
    options.Pool = &ownPool.emplace();
  }

  TListItems& items = (mode == 2 ? all : shown)->Items();
  // The section view shows the all-entries view's rows, each updated with what the file holds
  // now, so that both follow a file another program changed; an entry the all-entries view
  // does not hold (yet) gets a row of its own.
  QHash<QString, TEntryRef> twins;
  if (mode != 2) twins = SectionRowsByGuid(all->Items(), section);
  bool allChanged = false;
  items.BeginUpdate();
  auto endUpdate = qScopeGuard([&items] { items.EndUpdate(); });
  int unread = 0;
  // Entries the list names by file name are listed by their GUID from now on; a key listed
  // twice moves once.
  QHash<QString, QString> listedAs;
  bool relisted = false;
  // The position each entry loaded so far went to, by its GUID as the loaded row holds it.
  TLoadedGuids loadedAt(keys.size());
  for (int i = 0; i < keys.size(); ++i) {
    run.Pace(i);
    if (i == 0) EnsureSectionId(ini, section);
    TListItem row;
    try {
      if (!keys[i].isEmpty() && !IsGuidText(keys[i])) {
        QString& guid = listedAs[AsciiUpper(keys[i])];
        if (guid.isEmpty()) guid = ListEntryUnderItsGuid(ini, section, keys[i], folder);
        relisted = relisted || guid != keys[i];
        keys[i] = guid;
      }
      if (!ReadEntryRow(ini, section, keys[i], options, row)) {
        if (!keys[i].isEmpty()) ++unread;
        continue;
      }
    } catch (const EHoardexError&) {
      ++unread;
      continue;  // an entry that cannot be read is left out; the others still load
    }
    // A list naming one entry twice shows the one entry at both places, so that an edit made
    // through either is what the other shows (the entry section is one).
    const int position = items.Count();
    if (const int first = row.GUID().isEmpty() ? -1 : loadedAt.FindOrAdd(items, row.GUID(), position); first >= 0) {
      items.AppendShared(items.Ref(first));
      run.Tick();
      continue;
    }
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
  if (relisted) ini.WriteNumberedList(section, keys);
  // The all-entries view's index stays right: the rows kept their section and GUID.
  if (allChanged) all->viewport()->update();
  if (unread > 0) window.SectionRows().UnreadSections.insert(AsciiUpper(section));
  run.Pace();
  return unread;
}

void SaveSectionEntries(TWindowServices& window, const QString& section) {
  if (!window.SectionViewNode() || section.isEmpty() || window.Document().FileName().isEmpty()) return;
  TLongRun run(window, TLongRun::kEntries | TLongRun::kKeepStop);
  WriteSectionEntries(window, section);
  window.SaveGlobalLists();
  run.Reset();
  run.RunLoop();
}

void WriteSectionEntries(TWindowServices& window, const QString& section) {
  if (!window.SectionViewNode() || section.isEmpty() || window.Document().FileName().isEmpty() ||
      IsReservedSectionName(section))
    return;
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  // Its list still names entries the view could not show: written from the view, they would
  // be gone from the file.
  if (UnchangedUnreadSection(window, section)) return;
  TEntryListView* const shown = window.SectionView();
  TListItems& items = shown->Items();
  const QString props = PropertiesSection(section);
  if (RowsInFile(window, section)) {
    // Only the column widths can have changed; the rows and their list stand in the file.
    for (int column = 0; column < shown->header()->count(); ++column)
      ini.WriteInteger(props, ColumnKey(column), shown->columnWidth(column));
    if (items.Count() > 0) EnsureSectionId(ini, section);
    NoteRowsInFile(window, section);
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
  // A list may name one entry twice, each time with a row of its own; the entry section is
  // one, and takes the row changed last, or the row left as it was would undo the edit.
  QHash<QString, int> newest;
  newest.reserve(items.Count());
  for (int i = 0; i < items.Count(); ++i) {
    const QString key = AsciiUpper(guids[i]);
    const auto at = newest.constFind(key);
    if (at == newest.cend() || items.Ref(i).Cell()->Stamp > items.Ref(*at).Cell()->Stamp) newest.insert(key, i);
  }
  if (newest.size() == items.Count()) newest.clear();  // each entry listed once
  // The bar is put back by the caller, once the global lists are written too.
  TLongRun run(window, TLongRun::kKeepStop);
  run.Say(QStringLiteral("Saving Section [") + section + QLatin1Char(']'));

  for (int column = 0; column < shown->header()->count(); ++column)
    ini.WriteInteger(props, ColumnKey(column), shown->columnWidth(column));

  TEntryWriteOptions options;
  options.CollectionFolder = window.CollectionFolder();
  options.SaveRelative = window.Options().SaveRelative;
  options.WriteSection = window.ProgramVariant().WriteSectionKey;
  TGlobalListCollectors collect = GlobalListCollectors(window);
  run.SetCount(items.Count());
  for (int i = 0; i < items.Count(); ++i) {
    run.Pace(i);
    if (i == 0) EnsureSectionId(ini, section);
    if (!newest.isEmpty() && newest.value(AsciiUpper(guids[i])) != i) continue;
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
  window.SectionRows().UnreadSections.remove(AsciiUpper(section));
  NoteRowsInFile(window, section);
}

bool RowsInFile(TWindowServices& window, const QString& section) {
  TCollectionScope file(window);
  const TSectionRows& state = window.SectionRows();
  return state.RowsInFileSection == section && window.SectionView()->Items().Revision() == state.RowsInFileRevision &&
         state.RowsInFileWay == WayOfWritingRows(window) && file.File().Intact(section);
}

void NoteRowsInFile(TWindowServices& window, const QString& section) {
  TCollectionScope file(window);
  TSectionRows& state = window.SectionRows();
  state.RowsInFileSection = section;
  state.RowsInFileRevision = window.SectionView()->Items().Revision();
  state.RowsInFileWay = WayOfWritingRows(window);
  file.File().Watch(section);
}

void SaveEntry(TWindowServices& window, const QString& section, TListItem& row) {
  if (window.Document().FileName().isEmpty() || section.isEmpty() || !window.SectionExists(section)) return;
  TCollectionScope file(window);
  EnsureRowGuid(row);
  TEntryWriteOptions options;
  options.CollectionFolder = window.CollectionFolder();
  options.SaveRelative = window.Options().SaveRelative;
  options.WriteSection = false;
  WriteEntryKeys(file.File(), section + QLatin1Char('_') + row.GUID(), row, options);
}
