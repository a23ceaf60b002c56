#include "collection/entrykeys.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringBuilder>

#include "collection/listcollector.h"
#include "collection/sectionnamecheck.h"
#include "collection/textunits.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "shared/strtoint.h"
#include "shared/textutils.h"
#include "collection/collectionkeys.h"

using namespace entryrow;

namespace {

QString FileNamePart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString FolderPart(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

// A path that cleaning leaves as it is: no empty, "." or ".." part ("//", "/./", "/../", or
// "/." or "/.." at its end), found in one pass over its "/" (every save of an entry asks).
bool IsPlainPath(const QString& path) {
  const QStringView text(path);
  const qsizetype size = text.size();
  for (qsizetype at = text.indexOf(u'/'); at >= 0; at = text.indexOf(u'/', at + 1)) {
    const qsizetype left = size - at - 1;  // what follows this "/"
    const QStringView rest = text.sliced(at + 1);
    if (left == 0) continue;
    if (rest[0] == u'/') return false;
    if (rest[0] != u'.') continue;
    if (left == 1 || rest[1] == u'/') return false;
    if (rest[1] == u'.' && (left == 2 || rest[2] == u'/')) return false;
  }
  return true;
}

// The key without its extension: a dot counts only after the last "/".
QString WithoutExtension(const QString& key) {
  const int dot = key.lastIndexOf(QLatin1Char('.'));
  return dot > key.lastIndexOf(QLatin1Char('/')) ? key.left(dot) : key;
}

}  // namespace

void TCollectionLoadState::CollectIntoGlobalLists() {
  for (const QString& tag : Filter.Tags.Values()) Collect.Tags.Add(tag, true);
  for (const QString& keyword : Filter.Keywords.Values()) Collect.Keywords.Add(keyword);
  for (const QString& featured : Filter.Featured.Values()) Collect.Featured.Add(featured);
}


QString ResolveEntryFolder(const QString& path, const QString& key, const QString& collectionFolder) {
  const QString joined = AppendBackslash(path) + key;
  QString full = QDir::cleanPath(QDir::isAbsolutePath(joined) ? joined : collectionFolder + joined);
  // cleanPath drops a trailing "/", which would turn the last folder into a file name.
  if (joined.endsWith(QLatin1Char('/')) && !full.endsWith(QLatin1Char('/'))) full += QLatin1Char('/');
  return FolderPart(full);
}

QString StoredEntryPath(const QString& folder, const QString& fileName, const QString& collectionFolder,
                        bool saveRelative) {
  if (!saveRelative) return AppendBackslash(folder);
  // A folder below the collection's, both plain absolute paths (the usual case), is the rest of
  // its path; anything else is worked out in full.
  if (collectionFolder.startsWith(QLatin1Char('/')) && collectionFolder.endsWith(QLatin1Char('/')) &&
      folder.endsWith(QLatin1Char('/')) && folder.startsWith(collectionFolder) && !fileName.contains(QLatin1Char('/')) &&
      IsPlainPath(collectionFolder) && IsPlainPath(folder))
    return folder.mid(collectionFolder.size());
  return FolderPart(QDir(collectionFolder).relativeFilePath(folder + fileName));
}

namespace {

const QString kZero = QStringLiteral("0");

enum { kFolderMemo, kPixelsMemo };

// The keys a row is made of, read in one pass over the entry section.
enum TEntryValue {
  vPath, vFilename, vSize, vWidth, vHeight, vMD5, vCaption, vDescription, vTags, vPublisher,
  vRating, vForeColor, vBackColor, vGUID, vIndex, vStateIndex, vFeatured, vKeywords, kEntryValues
};

const TIniKeySet& EntryKeys() {
  static const TIniKeySet keys{"Path",   "Filename",  "Size",      "Width",     "Height", "MD5",
                               "Caption", "Description", "Tags",   "Publisher", "Rating", "ForeColor",
                               "BackColor", "GUID",    "Index",     "StateIndex", "Featured", "Keywords"};
  return keys;
}

QString PixelsText(const QString& stored) { return FormatThousandsStr(stored) + QStringLiteral("px"); }

// Stored bytes that read as exactly `text`, all of it plain ASCII.
bool SameAsciiText(QByteArrayView bytes, QStringView text) {
  if (bytes.isNull() || bytes.size() != text.size()) return false;
  for (qsizetype i = 0; i < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) >= 0x80 || char16_t(static_cast<unsigned char>(bytes[i])) != text[i].unicode())
      return false;
  return true;
}

// The entry key takes part in resolving the folder only when it could change it.
bool KeyIsPlainName(const QString& key) {
  return !key.contains(QLatin1Char('/')) && key != QLatin1String(".") && key != QLatin1String("..");
}

}  // namespace

bool ReadEntryRow(TBigIniFile& ini, const QString& section, const QString& key,
                  const TEntryReadOptions& options, TListItem& row) {
  // An empty list item or a key without its entry section is no entry: a damaged or cut-off
  // list must not give rows (and entry sections) that never were.
  if (key.isEmpty()) return false;
  const QString entry = section + QLatin1Char('_') + key;
  TStringPool ownPool;
  TStringPool& pool = options.Pool ? *options.Pool : ownPool;
  // Views into the file's text: all are turned into texts before anything is written.
  QByteArrayView values[kEntryValues];
  if (!ini.ReadRawValues(entry, EntryKeys(), values)) return false;
  auto stored = [&](TEntryValue value, QByteArrayView def) { return values[value].isNull() ? def : values[value]; };
  auto read = [&](TEntryValue value, const QString& def = QString()) {
    return values[value].isNull() ? def : IniText(values[value]);
  };
  // What ReadInteger gives: the default for a missing key or a value that is no integer.
  auto readInteger = [&](TEntryValue value, int def) {
    int number = def;
    return !values[value].isNull() && TryStrToInt(IniText(values[value]), number) ? number : def;
  };

  const QString& base = options.CollectionFolder;
  // Entries of one folder share their stored "Path" and so their folder, unless the entry key
  // itself takes part in resolving it.
  const QString folder =
      !values[vPath].isNull() && KeyIsPlainName(key)
          ? pool.Derived(kFolderMemo, values[vPath], [&](const QString& p) { return ResolveEntryFolder(p, QStringLiteral("k"), base); })
          : pool.Intern(ResolveEntryFolder(read(vPath, base), key, base));
  auto pixels = [&](TEntryValue value) { return pool.Derived(kPixelsMemo, stored(value, "0"), PixelsText); };
  const QString fileName = read(vFilename);
  row.SubItems.clear();
  row.SetFileName(FileNamePart(fileName));
  row.SetFolder(folder);
  // Built in one exact allocation: 100,000 rows each keep this text.
  row.SetSize(QString(FormatThousandsStr(read(vSize, kZero)) % QLatin1String(" bytes")));
  row.SetWidth(pixels(vWidth));
  row.SetHeight(pixels(vHeight));
  row.SetMD5(read(vMD5));
  row.SetEntryCaption(values[vCaption].isNull() ? WithoutExtension(key) : IniText(values[vCaption]));
  row.SetDescription(read(vDescription));
  row.SetTags(read(vTags));

  const QString publisher = pool.Text(stored(vPublisher, ""));
  if (options.Filter) {
    // The tags, keywords and featured values reach the global lists from the filter's values
    // once the whole collection is in.
    options.Filter->AddEntry(read(vFeatured), read(vKeywords), publisher, row.Tags());
    if (options.Collect) options.Collect->Publishers.Add(publisher);
  } else if (TGlobalListCollectors* collect = options.Collect) {
    collect->Tags.AddPieces(row.Tags(), true);
    collect->Keywords.AddPieces(read(vKeywords), false);
    collect->Featured.AddPieces(read(vFeatured), false);
    collect->Publishers.Add(publisher);
  }
  row.SetPublisher(publisher);
  row.SetRating(pool.Text(stored(vRating, "0")));

  if (!options.MarkMissing) {
    row.StateIndex = -1;
  } else {
    // A stored 4 is the missing mark older saves wrote over the entry's state, never a state.
    const int stored = readInteger(vStateIndex, -1);
    row.StateIndex = !QFileInfo(folder + fileName).isFile() ? kEntryStateMissing
                     : stored == kEntryStateMissing     ? -1
                                                        : stored;
  }
  row.ImageIndex = readInteger(vIndex, 1);

  row.SetForeColor(pool.Text(stored(vForeColor, "clWindowText")));
  row.SetBackColor(pool.Text(stored(vBackColor, "clWindow")));

  // One shared text for the list key and the row when they are the same.
  QString guid = SameAsciiText(values[vGUID], key) ? key : read(vGUID);
  // Every later write of the entry goes to the section its GUID names: a key shaped like a
  // GUID is the entry's own, or its edits would land where no list looks (a missing "GUID"),
  // or on the entry whose section was copied to make this one (another entry's GUID).
  if (guid.isEmpty() || (guid != key && IsGuidText(key))) {
    guid = IsGuidText(key) ? key : CreateGUIDString();
    ini.WriteString(entry, ckey::kGUID, guid);
  }
  row.SetGUID(std::move(guid));
  row.SetSection(section);
  row.SubItems.resize(kLoadedCount);
  return true;
}

namespace {

// The keys a row is written as, in their fixed order.
enum TWrittenValue {
  wFilename, wPath, wSize, wWidth, wHeight, wMD5, wCaption, wDescription, wTags, wPublisher, wRating,
  wSection, wForeColor, wBackColor, wGUID, wIndex, wStateIndex, kWrittenValues
};

const TIniKeySet& WrittenKeys() {
  static const TIniKeySet keys{"Filename", "Path",    "Size",      "Width",     "Height", "MD5",
                               "Caption",  "Description", "Tags",  "Publisher", "Rating", "Section",
                               "ForeColor", "BackColor", "GUID",   "Index",     "StateIndex"};
  return keys;
}

}  // namespace

void WriteEntryKeys(TBigIniFile& ini, const QString& entrySection, const TListItem& row,
                    const TEntryWriteOptions& options) {
  const QString path =
      StoredEntryPath(row.Folder(), row.FileName(), options.CollectionFolder, options.SaveRelative);
  const QString size = StripUnits(row.Size());
  const QString width = StripUnits(row.Width());
  const QString height = StripUnits(row.Height());
  const QString index = QString::number(row.ImageIndex);
  // The missing mark is worked out from the disk each time a section is shown; it is never
  // stored over the entry's own state (an unplugged drive would mark its entries for good).
  // The other keys' writes leave this key's line as it is, so it may be read before them.
  QString state;
  if (row.StateIndex != kEntryStateMissing)
    state = QString::number(row.StateIndex);
  else if (ini.ReadString(entrySection, ckey::kStateIndex, QString()).isEmpty())
    state = QString::number(-1);
  const QString* const values[kWrittenValues] = {
      &row.FileName(),    &path,        &size,
      &width,             &height,      &row.MD5(),
      &row.EntryCaption(), &row.Description(), &row.Tags(),
      &row.Publisher(),   &row.Rating(), options.WriteSection ? &row.Section() : nullptr,
      &row.ForeColor(),   &row.BackColor(), &row.GUID(),
      &index,             state.isNull() ? nullptr : &state,
  };
  // Most keys of a row written back already stand so in the file: one pass finds them.
  ini.WriteStrings(entrySection, WrittenKeys(), values);
}

QString ListEntryUnderItsGuid(TBigIniFile& ini, const QString& section, const QString& key,
                              const QString& collectionFolder) {
  if (key.isEmpty() || IsGuidText(key)) return key;
  const QString entry = section + QLatin1Char('_') + key;
  static const TIniKeySet kKeys{"GUID", "Caption", "Path"};
  QByteArrayView values[3];
  if (!ini.ReadRawValues(entry, kKeys, values)) return key;
  // Turned into texts now: the views end with the first write.
  QString guid = IniText(values[0]);
  const bool hasCaption = !values[1].isNull();
  const QString path = values[2].isNull() ? collectionFolder : IniText(values[2]);
  const bool relative = values[2].isNull() || !QDir::isAbsolutePath(path);
  if (guid.isEmpty()) {
    guid = CreateGUIDString();
    ini.WriteString(entry, ckey::kGUID, guid);
  }
  if (SameTextAscii(guid, key)) return key;
  if (!hasCaption) ini.WriteString(entry, ckey::kCaption, WithoutExtension(key));
  const QString folder = ResolveEntryFolder(path, key, collectionFolder);
  // A folder the entry gave relative to the collection stays relative, so that the collection
  // still finds it when moved together with its pictures.
  if (folder != ResolveEntryFolder(path, guid, collectionFolder))
    ini.WriteString(entry, ckey::kPath,
                    relative ? StoredEntryPath(folder, FileNamePart(key), collectionFolder, true) : folder);
  CarryOverEntryKeys(ini, entry, section + QLatin1Char('_') + guid);
  return guid;
}

void CarryOverEntryKeys(TBigIniFile& ini, const QString& from, const QString& to) {
  QStringList keys;
  ini.ReadSection(from, keys);
  QStringList present;
  ini.ReadSection(to, present);
  QSet<QString> have;
  for (const QString& key : present) have.insert(AsciiUpper(key));
  for (const QString& key : keys) {
    if (key.isEmpty() || have.contains(AsciiUpper(key))) continue;
    have.insert(AsciiUpper(key));
    ini.WriteString(to, key, ini.ReadString(from, key, QString()));
  }
  ini.EraseSection(from);
}
