/*
 * Turns an entry's keys in the collection file into a list row, and a row back into keys.
 * ReadEntryRow resolves the stored path to a full folder, adds units to the numbers and appends
 * the cells in the fixed order the column indexes rely on. WriteEntryKeys takes the units off and
 * turns the folder back into its stored form. A string pool, when given, lets rows share repeated
 * texts. Reading can also change the file: an entry without a GUID gets one.
 */
#include "catalogue/entrykeys.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>

#include "catalogue/listcollector.h"
#include "catalogue/textunits.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

using namespace entryrow;

namespace {

// Without a "/" lastIndexOf gives -1, so this returns the whole text, while FolderPart returns "".
QString FileNamePart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString FolderPart(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The key without its extension: a dot counts only after the last "/".
QString WithoutExtension(const QString& key) {
  // In "a.b/c" the dot at 1 lies before the "/" at 3, so the key stays whole; "pics/a.jpg" gives
  // "pics/a".
  const int dot = key.lastIndexOf(QLatin1Char('.'));
  return dot > key.lastIndexOf(QLatin1Char('/')) ? key.left(dot) : key;
}

QString Pooled(TStringPool* pool, const QString& text) { return pool ? pool->Intern(text) : text; }

// SubItem returns a reference, so its empty answer needs a text that outlives the call.
const QString& Blank() {
  static const QString blank;
  return blank;
}

}  // namespace

QString TStringPool::Intern(const QString& text) {
  const auto found = FTexts.constFind(text);
  if (found != FTexts.constEnd()) return *found;
  FTexts.insert(text);
  return text;
}

const QString& SubItem(const TListItem& row, int index) {
  return index < row.SubItems.size() ? row.SubItems[index] : Blank();
}

// `collectionFolder` must end in "/", as it is joined directly. With path "../pics/", key "k" and
// folder "/c/set/", "/c/set/../pics/k" cleans to "/c/pics/k", and the result is "/c/pics/".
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
  // `folder` must end in "/" here. "/c/set/pics/" with "a.jpg" against "/c/set" gives
  // "pics/a.jpg", stored as "pics/"; a file directly in the collection's folder gives "".
  return FolderPart(QDir(collectionFolder).relativeFilePath(folder + fileName));
}

namespace {

const QString kFilenameKey = QStringLiteral("Filename");
const QString kPathKey = QStringLiteral("Path");
const QString kSizeKey = QStringLiteral("Size");
const QString kWidthKey = QStringLiteral("Width");
const QString kHeightKey = QStringLiteral("Height");
const QString kMD5Key = QStringLiteral("MD5");
const QString kCaptionKey = QStringLiteral("Caption");
const QString kDescriptionKey = QStringLiteral("Description");
const QString kTagsKey = QStringLiteral("Tags");
const QString kKeywordsKey = QStringLiteral("Keywords");
const QString kFeaturedKey = QStringLiteral("Featured");
const QString kPublisherKey = QStringLiteral("Publisher");
const QString kRatingKey = QStringLiteral("Rating");
const QString kStateIndexKey = QStringLiteral("StateIndex");
const QString kIndexKey = QStringLiteral("Index");
const QString kForeColorKey = QStringLiteral("ForeColor");
const QString kBackColorKey = QStringLiteral("BackColor");
const QString kGUIDKey = QStringLiteral("GUID");
const QString kZero = QStringLiteral("0");
const QString kWindowText = QStringLiteral("clWindowText");
const QString kWindow = QStringLiteral("clWindow");

enum { kFolderMemo, kPixelsMemo };

QString PixelsText(const QString& stored) { return FormatThousandsStr(stored) + QStringLiteral("px"); }

// The entry key takes part in resolving the folder only when it could change it.
bool KeyIsPlainName(const QString& key) {
  // A "/" in the key adds folders, and cleanPath resolves dots: ".." under "/c/pics/" gives "/c",
  // whose folder part is "/".
  return !key.contains(QLatin1Char('/')) && key != QLatin1String(".") && key != QLatin1String("..");
}

}  // namespace

bool ReadEntryRow(TBigIniFile& ini, const QString& section, const QString& key,
                  const TEntryReadOptions& options, TListItem& row) {
  const QString entry = section + QLatin1Char('_') + key;
  TStringPool* pool = options.Pool;
  auto read = [&](const QString& ident, const QString& def = QString()) { return ini.ReadString(entry, ident, def); };

  const QString& base = options.CollectionFolder;
  const QString path = read(kPathKey, base);
  // A plain key never alters the folder, so "k" stands in for it and one result serves every such
  // entry with the same path. The memo is looked up by path alone, so a pool must not be shared
  // between different collection folders.
  const QString folder =
      pool && KeyIsPlainName(key)
          ? pool->Derived(kFolderMemo, path, [&](const QString& p) { return ResolveEntryFolder(p, QStringLiteral("k"), base); })
          : Pooled(pool, ResolveEntryFolder(path, key, base));
  auto pixels = [&](const QString& ident) {
    const QString stored = read(ident, kZero);
    return pool ? pool->Derived(kPixelsMemo, stored, PixelsText) : PixelsText(stored);
  };
  const QString fileName = read(kFilenameKey);
  row.Caption = FileNamePart(fileName);
  // The cells are appended by position, so a reused row has to start empty.
  row.SubItems.clear();
  row.SubItems.reserve(kLoadedCount);
  // Built in one exact allocation: 100,000 rows each keep this text.
  row.SubItems << folder << QString(FormatThousandsStr(read(kSizeKey, kZero)) % QLatin1String(" bytes"))
               << pixels(kWidthKey) << pixels(kHeightKey) << read(kMD5Key) << read(kCaptionKey, WithoutExtension(key))
               << read(kDescriptionKey) << read(kTagsKey);

  TGlobalListCollectors* collect = options.Collect;
  const QString publisher = Pooled(pool, read(kPublisherKey));
  if (collect) {
    collect->Tags.AddPieces(row.SubItems[kTags], true);
    // Keywords and Featured are read for the collectors alone; the row does not take them.
    collect->Keywords.AddPieces(read(kKeywordsKey), false);
    collect->Featured.AddPieces(read(kFeaturedKey), false);
    collect->Publishers.Add(publisher);
  }
  row.SubItems << publisher << Pooled(pool, read(kRatingKey, kZero));

  if (!options.MarkMissing) {
    row.StateIndex = -1;
  } else {
    // A missing file shows state 4 whatever the stored StateIndex says; the disk is asked only
    // under MarkMissing.
    row.StateIndex = QFileInfo(folder + fileName).isFile() ? ini.ReadInteger(entry, kStateIndexKey, -1) : 4;
  }
  row.ImageIndex = ini.ReadInteger(entry, kIndexKey, 1);

  row.SubItems << Pooled(pool, read(kForeColorKey, kWindowText)) << Pooled(pool, read(kBackColorKey, kWindow));

  QString guid = read(kGUIDKey);
  if (guid == key) guid = key;  // one shared text for the list key and the row
  bool wrote = false;
  if (guid.isEmpty()) {
    guid = CreateGUIDString();
    // Written back at once so that the next read finds the same GUID; the true result tells the
    // caller that `ini` was changed.
    ini.WriteString(entry, kGUIDKey, guid);
    wrote = true;
  }
  row.SubItems << guid << section;
  row.SubItems.resize(kLoadedCount);
  return wrote;
}

void WriteEntryKeys(TBigIniFile& ini, const QString& entrySection, const TListItem& row,
                    const TEntryWriteOptions& options) {
  auto write = [&](const char* ident, const QString& value) {
    ini.WriteString(entrySection, QLatin1String(ident), value);
  };
  write("Filename", row.Caption);
  write("Path", StoredEntryPath(SubItem(row, kFolder), row.Caption, options.CollectionFolder,
                                options.SaveRelative));
  // The units are for display: left in, " bytes" would be added again at the next read.
  write("Size", StripUnits(SubItem(row, kSize)));
  write("Width", StripUnits(SubItem(row, kWidth)));
  write("Height", StripUnits(SubItem(row, kHeight)));
  write("MD5", SubItem(row, kMD5));
  write("Caption", SubItem(row, kCaption));
  write("Description", SubItem(row, kDescription));
  write("Tags", SubItem(row, kTags));
  write("Publisher", SubItem(row, kPublisher));
  write("Rating", SubItem(row, kRating));
  if (options.WriteSection) write("Section", SubItem(row, kSection));
  write("ForeColor", SubItem(row, kForeColor));
  write("BackColor", SubItem(row, kBackColor));
  write("GUID", SubItem(row, kGUID));
  ini.WriteInteger(entrySection, QStringLiteral("Index"), row.ImageIndex);
  ini.WriteInteger(entrySection, QStringLiteral("StateIndex"), row.StateIndex);
}
