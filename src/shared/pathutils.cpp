#include "shared/pathutils.h"

#include "shared/textutils.h"

#include <QFile>
#include <QUtf8StringView>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The last component of an entry's path, without building a path for it.
std::string_view NameView(const fs::directory_entry& entry) {
  const std::string& full = entry.path().native();
  const std::size_t slash = full.rfind('/');
  return std::string_view(full).substr(slash == std::string::npos ? 0 : slash + 1);
}

// Hidden entries on this platform are the names starting with a dot ("." and ".." included).
bool IsHidden(std::string_view name) { return !name.empty() && name[0] == '.'; }

fs::path NativePath(const QString& folder) { return fs::path(QFile::encodeName(folder).toStdString()); }

// A name the catalogue can hold and find again: valid UTF-8 (so the text written is the name on
// disk) on one line (a collection value is one line).
bool IsStorableName(std::string_view name) {
  return name.find_first_of("\r\n") == std::string_view::npos &&
         QUtf8StringView(name.data(), qsizetype(name.size())).isValidUtf8();
}

QString NameOf(const fs::directory_entry& entry) {
  const std::string_view name = NameView(entry);
  return QFile::decodeName(QByteArray::fromRawData(name.data(), qsizetype(name.size())));
}

enum class Kind { Other, Folder, File };

// What a folder walk sees of an entry: links to folders are neither listed nor entered, links to
// regular files count as the files they name, and FIFOs, devices and sockets are never files.
// The type the listing gave is used where it tells enough, so most entries cost no call.
Kind KindOf(const fs::directory_entry& entry) {
  std::error_code ec;
  // A regular file, or a link that ends at one.
  if (entry.is_regular_file(ec)) return Kind::File;
  if (ec || !entry.is_directory(ec) || ec) return Kind::Other;
  // A folder, or a link that ends at one: only the folder itself counts.
  const fs::file_status own = entry.symlink_status(ec);
  return !ec && fs::is_directory(own) ? Kind::Folder : Kind::Other;
}

// Calls `visit(entry, kind)` for every visible entry of `folder`, in the order the system lists
// them. A folder that cannot be opened is quietly empty; a failure while reading it is an error
// (false), and so is any error the visitor reports.
template <typename Visit>
bool WalkFolder(const fs::path& folder, Visit&& visit) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return true;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return false;
    if (IsHidden(NameView(*it))) continue;
    if (!visit(*it, KindOf(*it))) return false;
  }
  return !ec;
}

bool CollectSubFolders(const QString& folder, QStringList& list, bool recurse) {
  const QString base = AppendBackslash(folder);
  return WalkFolder(NativePath(base), [&](const fs::directory_entry& entry, Kind kind) {
    if (kind != Kind::Folder) return true;
    const QString path = base + NameOf(entry) + QLatin1Char('/');
    list << path;
    return !recurse || CollectSubFolders(path, list, true);
  });
}

// The extension of a file name, dot included ("" when the name has no dot).
QString ExtensionOf(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot);
}

struct TFileWalk {
  QStringList& list;
  const QString& upperExtensions;
  bool everyFile;
  bool recurse;
  int* unstorable;
};

// `base` is the folder as listed (with "/"); `storable` is false below a folder whose own name
// could not be held, where the files are counted but never listed.
bool CollectFiles(const fs::path& folder, const QString& base, bool storable, TFileWalk& walk) {
  return WalkFolder(folder, [&](const fs::directory_entry& entry, Kind kind) {
    const bool nameStorable = storable && IsStorableName(NameView(entry));
    if (kind == Kind::Folder)
      return !walk.recurse ||
             CollectFiles(entry.path(), base + NameOf(entry) + QLatin1Char('/'), nameStorable, walk);
    if (kind != Kind::File) return true;
    const QString name = NameOf(entry);
    // A plain substring test on purpose: the list is free text such as " .bmp .jpg .png ".
    const QString ext = ExtensionOf(name).toUpper();
    if (!walk.everyFile && (ext.isEmpty() || !walk.upperExtensions.contains(ext))) return true;
    if (nameStorable)
      walk.list << base + name;
    else if (walk.unstorable)
      ++*walk.unstorable;
    return true;
  });
}

}  // namespace

QString AppendBackslash(const QString& path) {
  if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
  return path + QLatin1Char('/');
}

QString AppendBackslash2(const QString& path) { return AppendBackslash(path); }

QString ChangeFolder(const QString& fileName, const QString& folder) {
  return AppendBackslash(folder) + fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
}

QString LastPathComponent(const QString& path) {
  QStringView p(path);
  if (p.endsWith(QLatin1Char('/'))) p.chop(1);
  const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QString();
  return TrimControl(p.mid(slash + 1).toString());
}

bool ListSubFolders(const QString& folder, QStringList& list, bool recurse) {
  if (folder.isEmpty()) return true;
  if (CollectSubFolders(folder, list, recurse)) return true;
  list.clear();
  return false;
}

bool FindFiles(const QString& folder, QStringList& list, const QString& extensions, bool recurse,
               int* unstorable) {
  if (folder.isEmpty()) return true;
  const QString upper = extensions.toUpper();
  TFileWalk walk{list, upper, extensions == QLatin1String("*.*"), recurse, unstorable};
  const QString base = AppendBackslash(folder);
  if (CollectFiles(NativePath(base), base, true, walk)) return true;
  list.clear();
  return false;
}
