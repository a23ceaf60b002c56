#include "shared/bigini.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/errors.h"
#include "shared/filetext.h"
#include "shared/savefile.h"
#include "shared/strtoint.h"
#include "shared/wordhash.h"

namespace {

// Sections this long get a hash index of their keys; shorter ones (an entry has about twenty
// keys) are cheaper to search line by line.
constexpr qsizetype kKeyIndexThreshold = 24;

inline char AsciiUpperByte(char c) { return (c >= 'a' && c <= 'z') ? char(c - ('a' - 'A')) : c; }

// Names and keys compare ignoring the case of a-z only; other bytes must be equal.
bool SameAsciiBytes(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i] && AsciiUpperByte(a[i]) != AsciiUpperByte(b[i])) return false;
  return true;
}

// Eight bytes with a-z turned into A-Z, so that names equal ignoring case hash alike.
inline std::uint64_t FoldWord(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const std::uint64_t low7 = x & ~kHigh;
  const std::uint64_t atLeastA = low7 + kOnes * (0x80 - 'a');
  const std::uint64_t beyondZ = low7 + kOnes * (0x80 - ('z' + 1));
  const std::uint64_t lower = atLeastA & ~beyondZ & ~x & kHigh;
  return x - (lower >> 2);
}

// Not noexcept on purpose: the standard hash tables then keep each hash beside its node and
// compare hashes before touching the names.
struct CaseInsensitiveHash {
  std::size_t operator()(std::string_view s) const {
    return static_cast<std::size_t>(HashWords(s.data(), s.size(), FoldWord));
  }
};

struct CaseInsensitiveEqual {
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return a.size() == b.size() && SameAsciiBytes(a.data(), b.data(), a.size());
  }
};

template <typename T>
using CaseInsensitiveMap = std::unordered_map<std::string_view, T, CaseInsensitiveHash, CaseInsensitiveEqual>;

std::string_view View(QByteArrayView bytes) {
  return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

// The key of a line is the text before its first "="; a line without one has no key.
bool KeyOf(const QByteArray& line, std::string_view& key) {
  const qsizetype eq = line.indexOf('=');
  if (eq < 0) return false;
  key = std::string_view(line.constData(), static_cast<std::size_t>(eq));
  return true;
}

// A line break inside a name or value would split the line on the next load (and could start
// a new section), so it is written as a blank.
QByteArray ToLineBytes(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.contains('\r') || bytes.contains('\n'))
    for (char& c : bytes)
      if (c == '\r' || c == '\n') c = ' ';
  return bytes;
}

// The bytes ToLineBytes gives, for a name, key or value that need not outlive the call: short
// ASCII text, the usual case, is converted on the stack.
class TLookupText {
 public:
  explicit TLookupText(QStringView text) {
    if (text.size() <= static_cast<qsizetype>(sizeof FShort)) {
      qsizetype i = 0;
      for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80) break;
        FShort[i] = (u == '\r' || u == '\n') ? ' ' : static_cast<char>(u);
      }
      if (i == text.size()) {
        FData = FShort;
        FSize = i;
        return;
      }
    }
    FLong = ToLineBytes(text.toString());
    FData = FLong.constData();
    FSize = FLong.size();
  }
  QByteArrayView Bytes() const { return QByteArrayView(FData, FSize); }
  std::string_view View() const { return {FData, static_cast<std::size_t>(FSize)}; }

 private:
  char FShort[120];
  QByteArray FLong;
  const char* FData = nullptr;
  qsizetype FSize = 0;
};

// Whether `bytes` are what TLookupText makes of `text`; plain ASCII is compared as it stands,
// without a copy.
bool IsLineBytesOf(QByteArrayView bytes, const QString& text) {
  const qsizetype n = text.size();
  const QChar* chars = text.constData();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = chars[i].unicode();
    if (u >= 0x80) return bytes == TLookupText(text).Bytes();
    // An ASCII beginning becomes the same number of bytes.
    if (i >= bytes.size() || bytes[i] != ((u == '\r' || u == '\n') ? ' ' : static_cast<char>(u))) return false;
  }
  return bytes.size() == n;
}

const QString kCountKey = QStringLiteral("Count");

// How far past its lines a damaged list may reach: the gaps up to its last item are filled with
// the default, and a single key in the billions must not make that fill the memory.
constexpr qint64 kMaxListGap = 1 << 20;

// The number of an item key: the exact decimal text of a number from 1 up, as the list writes
// it; 0 for any other key ("01", "1 ", "x").
qint64 ItemNumber(std::string_view key) {
  if (key.empty() || key.size() > 10 || key[0] == '0') return 0;
  qint64 number = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

// The highest item key present in `lines` that is at most `count`.
int HighestItemKey(const QList<QByteArray>& lines, int count) {
  const qint64 limit = std::min<qint64>(count, lines.size() + kMaxListGap);
  qint64 highest = 0;
  for (const QByteArray& line : lines) {
    std::string_view key;
    if (!KeyOf(line, key)) continue;
    const qint64 number = ItemNumber(key);
    if (number <= limit && number > highest) highest = number;
  }
  return static_cast<int>(highest);
}

// Room for the keys of an entry, the usual section made by a write, taken at once.
constexpr qsizetype kNewSectionLines = 24;

QString IoMessage(const QString& verb, const QString& fileName, const QString& reason) {
  return QStringLiteral("Cannot %1 \"%2\": %3").arg(verb, fileName, reason);
}

// Stored bytes as text; plain ASCII, the usual value, takes the cheapest conversion.
inline QString TextOf(const char* bytes, qsizetype size) {
  return IsAsciiBytes(bytes, size) ? QString::fromLatin1(bytes, size)
                                   : DecodeFileText(QByteArrayView(bytes, size));
}

// Plain ASCII text without "=", CR or LF reads the same as its UTF-8 bytes, so the common
// lookups compare the caller's characters with the lines directly.
struct TAsciiKey {
  const QChar* Chars;
  char operator[](std::size_t i) const { return static_cast<char>(Chars[i].unicode()); }
};

inline bool IsPlainAsciiKey(QStringView text) {
  char16_t all = 0;
  bool special = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    all |= u;
    special |= (u == '=') | (u == '\r') | (u == '\n');
  }
  return all < 0x80 && !special;
}

constexpr std::uint32_t kNoKey = 0xFFFFFFFFu;

}  // namespace

struct TIniSection {
  QByteArray Name;
  // A name stored in the 8-bit code page is looked up by the UTF-8 of its text, as callers
  // give it; null for a UTF-8 name, which is looked up as it stands.
  QByteArray LegacyName;
  QList<QByteArray> Lines;
  int Position = 0;
  // Erased, or a later section of a name already loaded: no longer in the name index, and
  // dropped from the list at its next compaction.
  bool Erased = false;
  // Long sections: the first line of each key over Lines[0, KeysIndexed); the views point
  // into the lines.
  std::unique_ptr<CaseInsensitiveMap<int>> Keys;
  qsizetype KeysIndexed = 0;
  // Short sections: a signature of each line's key over Lines[0, Signatures.size()), so that a
  // search compares small numbers and looks at the text of likely lines only.
  std::vector<std::uint32_t> Signatures;
  // No two keys of the short section share a signature, so no key occurs twice and the line
  // after the last hit, where callers reading in file order look next, can be tried first.
  bool UniqueKeys = false;
  int LastKey = -1;

  void DropKeyIndex() {
    Keys.reset();
    KeysIndexed = 0;
    Signatures.clear();
    LastKey = -1;
  }

  bool IsShort() const { return !Keys && Lines.size() < kKeyIndexThreshold; }

  std::string_view LookupName() const { return View(LegacyName.isNull() ? Name : LegacyName); }

  // Length, first, second and last byte with a-z folded: equal for keys equal ignoring case.
  template <typename Key>
  static std::uint32_t SignatureOf(const Key& key, std::size_t n) {
    if (n == 0) return 0;
    const auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiUpperByte(key[i])));
    };
    return static_cast<std::uint32_t>(n < 255 ? n : 255) | byte(0) << 8 | byte(n > 1 ? 1 : 0) << 16 |
           byte(n - 1) << 24;
  }

  void SignNewLines() {
    const QList<QByteArray>& lines = Lines;
    Signatures.reserve(static_cast<std::size_t>(lines.size()));
    for (auto i = static_cast<qsizetype>(Signatures.size()); i < lines.size(); ++i) {
      const QByteArray& line = lines[i];
      const char* text = line.constData();
      qsizetype eq = 0;
      while (eq < line.size() && text[eq] != '=') ++eq;  // keys are short: no library call
      // A line without "=" gets a signature that only an absurd key could share.
      Signatures.push_back(eq < line.size() ? SignatureOf(text, static_cast<std::size_t>(eq)) : kNoKey);
    }
    // Equal signatures in a small open-addressed table on the stack; a short section has far
    // fewer lines than slots.
    std::uint32_t table[64];
    std::uint64_t used = 0;
    UniqueKeys = true;
    for (const std::uint32_t signature : Signatures) {
      if (signature == kNoKey) continue;
      unsigned slot = (signature * 0x9E3779B1u) >> 26;
      while (used >> slot & 1u) {
        if (table[slot] == signature) UniqueKeys = false;
        slot = (slot + 1) & 63u;
      }
      if (!UniqueKeys) break;
      table[slot] = signature;
      used |= std::uint64_t{1} << slot;
    }
  }

  // `ident` holds no "=" and is indexed byte by byte (bytes, or ASCII characters).
  template <typename Key>
  bool LineHasKey(qsizetype index, const Key& ident, std::size_t n) const {
    const QByteArray& line = std::as_const(Lines)[index];
    if (line.size() <= static_cast<qsizetype>(n) || line[n] != '=') return false;
    const char* text = line.constData();
    for (std::size_t i = 0; i < n; ++i)
      if (text[i] != ident[i] && AsciiUpperByte(text[i]) != AsciiUpperByte(ident[i])) return false;
    return true;
  }

  template <typename Key>
  int IndexOfShortKey(const Key& ident, std::size_t n) {
    if (static_cast<qsizetype>(Signatures.size()) != Lines.size()) SignNewLines();
    const int next = LastKey + 1;
    if (UniqueKeys && next < static_cast<int>(Signatures.size()) && LineHasKey(next, ident, n))
      return LastKey = next;
    const std::uint32_t wanted = SignatureOf(ident, n);
    for (std::size_t i = 0; i < Signatures.size(); ++i)
      if (Signatures[i] == wanted && LineHasKey(static_cast<qsizetype>(i), ident, n))
        return LastKey = static_cast<int>(i);
    return -1;
  }

  int IndexOfKey(std::string_view ident) {
    for (const char c : ident)
      if (c == '=') return -1;  // a key never holds "="
    int found = -1;
    if (IsShort()) {
      found = IndexOfShortKey(ident, ident.size());
    } else {
      if (!Keys) Keys = std::make_unique<CaseInsensitiveMap<int>>();
      const QList<QByteArray>& lines = Lines;
      for (; KeysIndexed < lines.size(); ++KeysIndexed) {
        std::string_view key;
        if (KeyOf(lines[KeysIndexed], key)) Keys->try_emplace(key, static_cast<int>(KeysIndexed));
      }
      const auto it = Keys->find(ident);
      if (it != Keys->end()) found = it->second;
    }
    if (found < 0 && !IsAsciiBytes(ident.data(), static_cast<qsizetype>(ident.size())))
      found = IndexOfLegacyKey(ident);
    return found;
  }

  // A key stored in the 8-bit code page, found by its text; only a non-ASCII key that is not
  // stored as UTF-8 comes here, so the plain scan costs nothing in the usual files.
  int IndexOfLegacyKey(std::string_view ident) const {
    for (qsizetype i = 0; i < Lines.size(); ++i) {
      std::string_view key;
      if (!KeyOf(Lines[i], key)) continue;
      const QByteArray text = LegacyBytesAsUtf8(QByteArrayView(key.data(), static_cast<qsizetype>(key.size())));
      if (!text.isNull() && CaseInsensitiveEqual()(View(text), ident)) return static_cast<int>(i);
    }
    return -1;
  }

  // Replaces the line of key `ident` found at `index`; the index entry must not keep a view
  // into the old line.
  void ReplaceLine(int index, std::string_view ident, const QByteArray& line) {
    std::string_view stored;
    if (!KeyOf(Lines[index], stored) || !CaseInsensitiveEqual()(stored, ident)) {
      // The old line's key was stored in the 8-bit code page: its index entries are under
      // other bytes, so the index is built anew.
      Lines[index] = line;
      DropKeyIndex();
      return;
    }
    const bool indexed = Keys && index < KeysIndexed;
    if (indexed) Keys->erase(ident);
    Lines[index] = line;
    if (indexed) Keys->try_emplace(std::string_view(Lines[index].constData(), ident.size()), index);
  }

  // The value of a line whose key is `keyLength` bytes long.
  QString ValueAt(int index, qsizetype keyLength) const {
    const QByteArray& line = Lines[index];
    return TextOf(line.constData() + keyLength + 1, line.size() - keyLength - 1);
  }

  // The value of a line found by `ident`. An ASCII key is only ever found as it stands, so its
  // "=" follows it; a key found by its text may be stored in bytes of another length.
  QString ValueOf(int index, std::string_view ident) const {
    const auto length = static_cast<qsizetype>(ident.size());
    return ValueAt(index, IsAsciiBytes(ident.data(), length) ? length : Lines[index].indexOf('='));
  }
};

struct TSectionIndex {
  CaseInsensitiveMap<TIniSection*> Map;
};

// ---------------------------------------------------------------------------------------------
// TSectionList

TSectionList::TSectionList() : FIndex(std::make_unique<TSectionIndex>()) {}
TSectionList::~TSectionList() = default;

int TSectionList::Count() const {
  Compact();
  return static_cast<int>(FItems.size());
}

QString TSectionList::Name(int index) const {
  if (index < 0 || index >= Count()) return QString();
  const QByteArray& name = FItems[index]->Name;
  return TextOf(name.constData(), name.size());
}

int TSectionList::IndexOf(const QString& name) {
  TIniSection* section = Find(TLookupText(name).Bytes());
  if (section == nullptr) return -1;
  FLastHit = PositionOf(section);
  return FLastHit;
}

TIniSection* TSectionList::Find(QByteArrayView name, int hint) const {
  // Callers mostly walk the sections in file order: try where the last lookup ended and the
  // section after it before hashing.
  const int size = static_cast<int>(FItems.size());
  for (int i = hint; i >= 0 && i <= hint + 1 && i < size; ++i) {
    TIniSection* section = FItems[i].get();
    if (!section->Erased && CaseInsensitiveEqual()(section->LookupName(), View(name))) return section;
  }
  const auto it = FIndex->Map.find(View(name));
  return it == FIndex->Map.end() ? nullptr : it->second;
}

void TSectionList::Compact() const {
  if (FPositionsValid) return;
  if (FErased > 0) {
    std::erase_if(FItems, [](const std::unique_ptr<TIniSection>& section) { return section->Erased; });
    FErased = 0;
  }
  for (std::size_t i = 0; i < FItems.size(); ++i) FItems[i]->Position = static_cast<int>(i);
  FPositionsValid = true;
}

int TSectionList::PositionOf(TIniSection* section) {
  Compact();
  return section->Position;
}

int TSectionList::KnownPosition(const TIniSection* section) const {
  return FPositionsValid ? section->Position : -1;
}

TIniSection* TSectionList::Append(const QByteArray& name) {
  auto section = std::make_unique<TIniSection>();
  section->Name = name;
  section->LegacyName = LegacyBytesAsUtf8(name);
  section->Position = static_cast<int>(FItems.size());
  TIniSection* result = section.get();
  FItems.push_back(std::move(section));
  // The first section of a name keeps the index entry; later copies are dropped after a load.
  if (!FIndex->Map.try_emplace(result->LookupName(), result).second) {
    result->Erased = true;
    ++FErased;
    FPositionsValid = false;
  }
  return result;
}

TIniSection* TSectionList::At(int index) const {
  Compact();
  return FItems[index].get();
}

void TSectionList::Erase(TIniSection* section) {
  if (section->Erased) return;
  const auto it = FIndex->Map.find(section->LookupName());
  if (it != FIndex->Map.end() && it->second == section) FIndex->Map.erase(it);
  section->Erased = true;
  ++FErased;
  FPositionsValid = false;
}

void TSectionList::Clear() {
  FIndex->Map.clear();
  FItems.clear();
  FErased = 0;
  FPositionsValid = true;
  FLastHit = 0;
}

bool TSectionList::RemoveDuplicateSections() {
  const bool dropped = FErased > 0;
  Compact();
  return dropped;
}

// ---------------------------------------------------------------------------------------------
// TBigIniFile

TBigIniFile::TBigIniFile(const QString& fileName) { SetFileName(fileName); }

TBigIniFile::TBigIniFile(const QString& fileName, const QByteArray& text) : FFileName(fileName) {
  FLastSection = 0;
  ParseText(text);
}

TBigIniFile::~TBigIniFile() {
  try {
    UpdateFile();
  } catch (const std::exception& e) {
    qWarning("%s", e.what());
  } catch (...) {
    qWarning("Unknown error while writing \"%s\"", qPrintable(FFileName));
  }
}

void TBigIniFile::SetFileName(const QString& fileName) {
  UpdateFile();
  ClearSections();
  FFileName = fileName;
  if (!fileName.isEmpty()) {
    try {
      LoadFile(fileName);
    } catch (...) {
      // A file that could not be read must never be overwritten with what little we hold.
      FFileName.clear();
      ClearSections();
      throw;
    }
  }
  FModified = false;
}

void TBigIniFile::ClearSections() {
  FSections.Clear();
  FPreamble.clear();
  FBuffers.clear();
  ForgetCache();
}

void TBigIniFile::ForgetCache() {
  FCacheSection = nullptr;
  FCacheName.clear();
}

QString TBigIniFile::FileName() const { return FFileName; }

bool TBigIniFile::Modified() const { return FModified; }

void TBigIniFile::LoadFile(const QString& fileName) {
  FLastSection = 0;
  const QFileInfo info(fileName);
  if (!info.exists()) return;
  QFile file(fileName);
  if (info.isDir() || !file.open(QIODevice::ReadOnly))
    throw EInOutError(IoMessage(QStringLiteral("read"), fileName,
                                info.isDir() ? QStringLiteral("it is a folder") : file.errorString()));
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EInOutError(IoMessage(QStringLiteral("read"), fileName, file.errorString()));
  CheckText(fileName, data);
  ParseText(data);
}

void TBigIniFile::CheckText(const QString&, const QByteArray&) {}

void TBigIniFile::ParseText(const QByteArray& data) {
  FBuffers.push_back(data);

  const char* p = data.constData();
  const char* const end = p + data.size();
  // Other editors may put a UTF-8 byte-order mark in front of the first section header.
  if (data.startsWith("\xEF\xBB\xBF")) p += 3;
  TIniSection* current = nullptr;
  // Lines gather here and move into their section in one piece when it ends.
  std::vector<QByteArray> pending;
  const auto finishSection = [&] {
    if (current != nullptr) current->Lines = QList<QByteArray>(pending.cbegin(), pending.cend());
    pending.clear();
  };
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
    if (lf == nullptr) lf = end;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', lf - p));
    const char* lineEnd = cr != nullptr ? cr : lf;
    const char* next = lineEnd + 1;
    if (cr != nullptr && next < end && *next == '\n') ++next;
    const qsizetype length = lineEnd - p;
    const char* line = p;
    p = next;
    if (length == 0 || (length == 1 && line[0] == '\x1A')) continue;
    if (length >= 2 && line[0] == '[' && line[length - 1] == ']') {
      finishSection();
      current = FSections.Append(QByteArray::fromRawData(line + 1, length - 2));
      continue;
    }
    if (current != nullptr)
      pending.push_back(QByteArray::fromRawData(line, length));
    else
      FPreamble.push_back(QByteArray::fromRawData(line, length));
  }
  finishSection();
  FSections.RemoveDuplicateSections();
  ForgetCache();
}

void TBigIniFile::UpdateFile() {
  if (!FModified) return;
  if (!FFileName.isEmpty()) WriteTextTo(FFileName);
  FModified = false;
}

void TBigIniFile::WriteTextTo(const QString& fileName) const {
  // A temporary file beside the old one, renamed over it only once it is complete, so that a
  // crash or a full disk leaves the old file as it was.
  TSafeFileWriter file(fileName);
  const auto write = [&](const char* data, qsizetype size) { file.Write(QByteArrayView(data, size)); };
  QByteArray buffer(FBufferSize, Qt::Uninitialized);
  char* const start = buffer.data();
  qsizetype used = 0;
  const auto put = [&](const char* data, qsizetype size) {
    if (used + size > FBufferSize) {
      write(start, used);
      used = 0;
      if (size > FBufferSize) return write(data, size);
    }
    std::memcpy(start + used, data, static_cast<std::size_t>(size));
    used += size;
  };
  for (const QByteArray& line : FPreamble) {
    put(line.constData(), line.size());
    put("\r\n", 2);
  }
  for (int s = 0; s < FSections.Count(); ++s) {
    const TIniSection* section = FSections.At(s);
    if (section->Lines.isEmpty()) continue;
    put("[", 1);
    put(section->Name.constData(), section->Name.size());
    put("]\r\n", 3);
    for (const QByteArray& line : section->Lines) {
      put(line.constData(), line.size());
      put("\r\n", 2);
    }
    put("\r\n", 2);
  }
  write(start, used);
  file.Commit();
}

TIniSection* TBigIniFile::FindSection(QByteArrayView name, bool createSection) {
  TIniSection* section = FSections.Find(name, FLastSection);
  if (section == nullptr) {
    if (!createSection) return nullptr;
    section = FSections.Append(name.toByteArray());
    section->Lines.reserve(kNewSectionLines);
  }
  NoteLastSection(section);
  return section;
}

TIniSection* TBigIniFile::FindSectionCached(const QString& name) {
  // The same string object is the usual case; compare the text only when it is another one.
  const bool same = FCacheSection != nullptr && name.size() == FCacheName.size() &&
                    (name.constData() == FCacheName.constData() || name == FCacheName);
  // FindSection noted the section as the starting point of later searches when it was cached.
  if (same) return FCacheSection;
  TIniSection* section = FindSection(TLookupText(name).Bytes(), false);
  if (section == nullptr) return nullptr;
  FCacheSection = section;
  FCacheName = name;
  return section;
}

void TBigIniFile::NoteLastSection(const TIniSection* section) {
  // Only a starting point for the next search: after erasures it waits for the next compaction
  // rather than forcing one on every lookup.
  const int position = FSections.KnownPosition(section);
  if (position >= 0) FLastSection = position;
}

int TBigIniFile::FindItemIndex(QByteArrayView section, QByteArrayView ident, bool createSection,
                               TIniSection*& lines) {
  lines = FindSection(section, createSection);
  return lines == nullptr ? -1 : lines->IndexOfKey(View(ident));
}

bool TBigIniFile::WriteLine(QByteArrayView section, QByteArrayView ident, QByteArrayView value) {
  return WriteLineIn(FindSection(section, true), ident, value);
}

bool TBigIniFile::WriteLineIn(TIniSection* lines, QByteArrayView ident, QByteArrayView value) {
  const int index = lines->IndexOfKey(View(ident));
  if (index >= 0) {
    // A value written again as it stands, the usual case, is compared in place.
    const QByteArray& stored = std::as_const(lines->Lines)[index];
    if (stored.size() == ident.size() + 1 + value.size() && stored.startsWith(ident) &&
        stored[ident.size()] == '=' && stored.endsWith(value))
      return false;
  }
  QByteArray line;
  line.reserve(ident.size() + 1 + value.size());
  line.append(ident).append('=').append(value);
  if (index < 0) {
    lines->Lines.append(line);
    FModified = true;
    return true;
  }
  if (const QByteArray& stored = std::as_const(lines->Lines)[index]; stored != line) {
    // A line stored in the 8-bit code page that reads as the same text keeps its bytes, so
    // that writing back what was read changes nothing.
    const qsizetype eq = stored.indexOf('=');
    if (ReadsAsUtf8(QByteArrayView(stored).first(eq), ident) &&
        ReadsAsUtf8(QByteArrayView(stored).sliced(eq + 1), value))
      return false;
    lines->ReplaceLine(index, View(ident), line);
    FModified = true;
    return true;
  }
  return false;
}

void TBigIniFile::DeleteLine(TIniSection* section, int line) {
  section->Lines.removeAt(line);
  section->DropKeyIndex();
  FModified = true;
}

QString TBigIniFile::ReadString(const QString& section, const QString& ident, const QString& def) {
  TIniSection* lines = FindSectionCached(section);
  if (lines == nullptr) return def;
  if (lines->IsShort() && IsPlainAsciiKey(ident)) {
    const auto n = static_cast<std::size_t>(ident.size());
    const int index = lines->IndexOfShortKey(TAsciiKey{ident.constData()}, n);
    return index < 0 ? def : lines->ValueAt(index, ident.size());
  }
  const TLookupText key(ident);
  const int index = lines->IndexOfKey(key.View());
  return index < 0 ? def : lines->ValueOf(index, key.View());
}

void TBigIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
  if (ident.isEmpty()) {
    if (section.isEmpty() && value.isEmpty())
      UpdateFile();
    else
      EraseSection(section);
    return;
  }
  WriteValue(section, ident, value);
}

bool TBigIniFile::WriteValue(const QString& section, const QString& ident, const QString& value, bool* created) {
  // "[" first and "]" last would make the line a section header on the next load, splitting
  // the section and losing the key.
  if (ident.startsWith(QLatin1Char('[')) && (value.isEmpty() ? ident : value).endsWith(QLatin1Char(']')))
    throw EHoardexError(QStringLiteral("Cannot write the key \"%1\" in [%2]: its line would read back as a "
                                       "section header.")
                            .arg(ident, section));
  // Writing all keys of one entry finds its section once, by the caller's text.
  TIniSection* lines = FindSectionCached(section);
  if (created) *created = lines == nullptr;
  if (lines == nullptr) lines = FindSection(ToLineBytes(section), true);
  return WriteLineIn(lines, TLookupText(ident).Bytes(), TLookupText(value).Bytes());
}

int TBigIniFile::ReadInteger(const QString& section, const QString& ident, int def) {
  int value = def;
  return TryStrToInt(ReadString(section, ident, QString()), value) ? value : def;
}

void TBigIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
  WriteString(section, ident, QString::number(value));
}

bool TBigIniFile::ReadBool(const QString& section, const QString& ident, bool def) {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TBigIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
  WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TBigIniFile::ReadSection(const QString& section, QStringList& strings) {
  const int index = FSections.IndexOf(section);
  if (index < 0) return;
  for (const QByteArray& line : std::as_const(FSections.At(index)->Lines)) {
    std::string_view key;
    strings.append(KeyOf(line, key) ? TextOf(key.data(), static_cast<qsizetype>(key.size())) : QString());
  }
}

void TBigIniFile::ReadSections(QStringList& strings) {
  strings.clear();
  strings.reserve(FSections.Count());
  for (int i = 0; i < FSections.Count(); ++i) strings.append(FSections.Name(i));
}

void TBigIniFile::ReadSectionValues(const QString& section, QStringList& strings) {
  const int index = FSections.IndexOf(section);
  if (index < 0) return;
  for (const QByteArray& line : std::as_const(FSections.At(index)->Lines))
    strings.append(TextOf(line.constData(), line.size()));
}

void TBigIniFile::EraseSection(const QString& section) {
  TIniSection* lines = FSections.Find(TLookupText(section).Bytes(), FLastSection);
  if (lines == nullptr) return;
  FSections.Erase(lines);
  FSections.FLastHit = 0;
  ForgetCache();
  FModified = true;
}

void TBigIniFile::DeleteKey(const QString& section, const QString& ident) {
  TIniSection* lines = nullptr;
  const int index = FindItemIndex(ToLineBytes(section), ToLineBytes(ident), true, lines);
  if (index >= 0) DeleteLine(lines, index);
}

void TBigIniFile::GetStrings(QStringList& strings) {
  for (int s = 0; s < FSections.Count(); ++s) {
    const TIniSection* section = FSections.At(s);
    if (section->Lines.isEmpty()) continue;
    strings.append(QLatin1Char('[') + TextOf(section->Name.constData(), section->Name.size()) + QLatin1Char(']'));
    for (const QByteArray& line : section->Lines) strings.append(TextOf(line.constData(), line.size()));
    strings.append(QString());
  }
}

TColor TBigIniFile::ReadColor(const QString& section, const QString& ident, TColor def) {
  return StringToColor(ReadString(section, ident, ColorToString(def)));
}

void TBigIniFile::WriteColor(const QString& section, const QString& ident, TColor value) {
  WriteString(section, ident, ColorToString(value));
}

void TBigIniFile::ReadNumberedList(const QString& section, QStringList& list, const QString& def) {
  int count = ReadInteger(section, kCountKey, 0);
  if (count <= 0) return;
  TIniSection* lines = FindSectionCached(section);
  // A Count beyond the section's lines cannot be true: the file is damaged. The list then ends
  // at its last item present, so that no item in the file is lost and none is invented past it.
  if (count > lines->Lines.size()) count = HighestItemKey(lines->Lines, count);
  for (int i = 1; i <= count; ++i) {
    const QByteArray key = QByteArray::number(i);
    const int index = lines->IndexOfKey(View(key));
    list.append(index < 0 ? def : lines->ValueAt(index, key.size()));
  }
}

void TBigIniFile::WriteNumberedList(const QString& section, const QStringList& list) {
  const QByteArray name = ToLineBytes(section);
  TIniSection* existing = FSections.Find(name);
  const QList<QByteArray> before = existing != nullptr ? existing->Lines : QList<QByteArray>();
  const int oldCount = ReadInteger(section, kCountKey, 0);
  WriteInteger(section, kCountKey, static_cast<int>(list.size()));
  const bool modifiedByCount = FModified;

  TIniSection* lines = FindSection(name, true);
  // Old items stored in the 8-bit code page, by the UTF-8 of their text: an item written again
  // with the same text keeps its stored bytes, wherever it now stands in the list.
  QHash<QByteArray, QByteArray> legacyItems;
  // Drop the first line of each old item key "1" to oldCount in one pass; keys are compared as
  // the exact decimal text, so "01" or "1 " are other keys and stay.
  if (oldCount > 0) {
    std::unordered_set<int> seen;
    QList<QByteArray> kept;
    kept.reserve(lines->Lines.size());
    for (const QByteArray& line : std::as_const(lines->Lines)) {
      std::string_view key;
      const qint64 number = KeyOf(line, key) ? ItemNumber(key) : 0;
      const bool isItem = number > 0 && number <= oldCount && seen.insert(static_cast<int>(number)).second;
      if (!isItem) {
        kept.append(line);
        continue;
      }
      const QByteArrayView value = QByteArrayView(line).sliced(static_cast<qsizetype>(key.size()) + 1);
      const QByteArray text = LegacyBytesAsUtf8(value);
      if (!text.isNull()) legacyItems.insert(text, value.toByteArray());
    }
    if (kept.size() != lines->Lines.size()) {
      lines->Lines = std::move(kept);
      lines->DropKeyIndex();
      FModified = true;
    }
  }
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QByteArray bytes = ToLineBytes(list[i]);
    const auto legacy = legacyItems.constFind(bytes);
    WriteLine(name, QByteArray::number(i + 1), legacy == legacyItems.cend() ? bytes : *legacy);
  }
  if (!modifiedByCount) FModified = lines->Lines != before;
}

namespace {

unsigned SlotOfSignature(std::uint32_t signature) { return (signature * 0x9E3779B1u) >> 26; }

}  // namespace

TIniKeySet::TIniKeySet(std::initializer_list<const char*> keys) {
  // The slot table below stays at most half full.
  if (keys.size() > 32) qFatal("TIniKeySet holds at most 32 keys");
  for (const char* key : keys) {
    if (key[0] == '\0' || key[0] == '[') FPlainKeys = false;
    const std::uint32_t signature = TIniSection::SignatureOf(key, std::strlen(key));
    unsigned slot = SlotOfSignature(signature);
    while (FSlots[slot] != 0) slot = (slot + 1) & 63u;
    FSlots[slot] = static_cast<std::uint8_t>(FKeys.size() + 1);
    FKeys.emplace_back(key);
    FSignatures.push_back(signature);
  }
}

int TIniKeySet::IndexOf(const char* key, std::size_t length) const {
  const std::uint32_t signature = TIniSection::SignatureOf(key, length);
  for (unsigned slot = SlotOfSignature(signature); FSlots[slot] != 0; slot = (slot + 1) & 63u) {
    const int index = FSlots[slot] - 1;
    const QByteArray& candidate = FKeys[static_cast<std::size_t>(index)];
    if (FSignatures[static_cast<std::size_t>(index)] == signature &&
        static_cast<std::size_t>(candidate.size()) == length && SameAsciiBytes(key, candidate.constData(), length))
      return index;
  }
  return -1;
}

template <typename Found>
void TIniKeySet::ForEachFirstLine(const TIniSection& lines, Found found) const {
  const std::uint32_t all = Count() == 32 ? ~0u : (1u << Count()) - 1u;
  std::uint32_t seen = 0;
  for (const QByteArray& line : lines.Lines) {
    const char* text = line.constData();
    const qsizetype size = line.size();
    qsizetype eq = 0;
    while (eq < size && text[eq] != '=') ++eq;  // keys are short: no library call
    if (eq == size) continue;
    const int k = IndexOf(text, static_cast<std::size_t>(eq));
    // Only the first line of a key counts, as for ReadString and WriteString.
    if (k < 0 || (seen >> k & 1u)) continue;
    seen |= 1u << k;
    found(k, QByteArrayView(text, eq), QByteArrayView(text + eq + 1, size - eq - 1));
    if (seen == all) break;
  }
}

bool TBigIniFile::ReadRawValues(const QString& section, const TIniKeySet& keys, QByteArrayView* values) {
  const int count = keys.Count();
  std::fill(values, values + count, QByteArrayView());
  const TIniSection* lines = FindSectionCached(section);
  if (lines == nullptr) return false;
  keys.ForEachFirstLine(*lines, [values](int k, QByteArrayView, QByteArrayView value) { values[k] = value; });
  return true;
}

void TBigIniFile::WriteStrings(const QString& section, const TIniKeySet& keys, const QString* const* values) {
  const int count = keys.Count();
  // The keys whose first line is already "key=value", byte for byte (key case included), as
  // WriteLineIn compares them. Nothing changes between this pass and the writes below but the
  // lines of the keys written there, so what it found still holds for the others.
  std::uint32_t same = 0;
  const TIniSection* lines = keys.FPlainKeys ? FindSectionCached(section) : nullptr;
  if (lines != nullptr) {
    // One entry of thousands: its lines and the row's texts are rarely in the cache. Asked for
    // all at once, they arrive together instead of one after another as the pass meets them.
    for (const QByteArray& line : lines->Lines) __builtin_prefetch(line.constData());
    for (int k = 0; k < count; ++k)
      if (values[k] != nullptr) __builtin_prefetch(values[k]->constData());
    keys.ForEachFirstLine(*lines, [&](int k, QByteArrayView key, QByteArrayView bytes) {
      const QString* value = values[k];
      if (value != nullptr && key == QByteArrayView(keys.FKeys[static_cast<std::size_t>(k)]) &&
          IsLineBytesOf(bytes, *value))
        same |= 1u << k;
    });
  }
  for (int k = 0; k < count; ++k)
    if (values[k] != nullptr && !(same >> k & 1u))
      WriteString(section, QString::fromLatin1(keys.FKeys[static_cast<std::size_t>(k)]), *values[k]);
}

QString IniText(QByteArrayView bytes) { return TextOf(bytes.data(), bytes.size()); }

bool StringListsEqual(const QStringList& a, const QStringList& b) { return a == b; }
