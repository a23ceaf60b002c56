#pragma once
// The suite's only INI reader and writer: the whole file held in memory as raw lines per section.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "shared/colors.h"

struct TIniSection;
struct TSectionIndex;

// The ordered, case-insensitive list of section names of one TBigIniFile.
class TSectionList {
 public:
  TSectionList();
  ~TSectionList();
  TSectionList(const TSectionList&) = delete;
  TSectionList& operator=(const TSectionList&) = delete;

  int Count() const;
  QString Name(int index) const;  // "" for an index out of range
  // Wrapping search ignoring (ASCII) case, starting at FLastHit; -1 when missing.
  int IndexOf(const QString& name);
  int FLastHit = 0;

 private:
  friend class TBigIniFile;

  // Names are unique ignoring case, so a hash lookup gives the same answer as the wrapping
  // search. An erased section only leaves a mark; the list is compacted and renumbered when an
  // index is next asked for, so that erasing many sections costs no more than erasing one.
  TIniSection* Find(QByteArrayView name, int hint = -1) const;
  int PositionOf(TIniSection* section);
  // The section's index when it is known without compacting, else -1.
  int KnownPosition(const TIniSection* section) const;
  TIniSection* Append(const QByteArray& name);  // the caller has checked the name is new
  TIniSection* At(int index) const;
  void Erase(TIniSection* section);
  void Clear();
  void Compact() const;
  // Drops every later section whose name equals an earlier one ignoring case, lines and all;
  // true when it dropped any.
  bool RemoveDuplicateSections();

  // Compacting changes neither the names nor their order, so the const readers may do it.
  mutable std::vector<std::unique_ptr<TIniSection>> FItems;
  mutable int FErased = 0;
  mutable bool FPositionsValid = true;
  std::unique_ptr<TSectionIndex> FIndex;
};

// The keys that one pass over a section looks for: at most 32 distinct ASCII keys without "=",
// compared ignoring ASCII case as every lookup is.
class TIniKeySet {
 public:
  TIniKeySet(std::initializer_list<const char*> keys);
  int Count() const { return static_cast<int>(FKeys.size()); }

 private:
  friend class TBigIniFile;
  // The position in FKeys of the key equal to `key` (a line's bytes before its "="), or -1.
  int IndexOf(const char* key, std::size_t length) const;
  // Calls found(index, key bytes, value bytes) for the first line of each key of the set in
  // `lines`, in their order; stops once every key was met.
  template <typename Found>
  void ForEachFirstLine(const TIniSection& lines, Found found) const;
  std::vector<QByteArray> FKeys;
  // No key is empty or begins with "[" (WriteString gives those a meaning of their own).
  bool FPlainKeys = true;
  std::vector<std::uint32_t> FSignatures;
  // Each line's key is looked up by its signature in a small open-addressing table of key
  // indexes plus one, instead of being compared with every key.
  std::uint8_t FSlots[64] = {};
};

class TBigIniFile {
 public:
  explicit TBigIniFile(const QString& fileName);
  // Holds `text`, the whole of `fileName` as the caller read it, as if it had been read here.
  TBigIniFile(const QString& fileName, const QByteArray& text);
  virtual ~TBigIniFile();  // flushes; never throws
  TBigIniFile(const TBigIniFile&) = delete;
  TBigIniFile& operator=(const TBigIniFile&) = delete;

  virtual QString ReadString(const QString& section, const QString& ident, const QString& def);
  virtual void WriteString(const QString& section, const QString& ident, const QString& value);
  virtual int ReadInteger(const QString& section, const QString& ident, int def);
  virtual void WriteInteger(const QString& section, const QString& ident, int value);
  virtual bool ReadBool(const QString& section, const QString& ident, bool def);
  virtual void WriteBool(const QString& section, const QString& ident, bool value);
  virtual void ReadSection(const QString& section, QStringList& strings);
  virtual void ReadSections(QStringList& strings);
  virtual void ReadSectionValues(const QString& section, QStringList& strings);
  virtual void EraseSection(const QString& section);
  virtual void DeleteKey(const QString& section, const QString& ident);
  virtual void GetStrings(QStringList& strings);
  virtual void UpdateFile();  // raises EInOutError when the file cannot be written
  virtual void LoadFile(const QString& fileName);
  virtual TColor ReadColor(const QString& section, const QString& ident, TColor def);
  virtual void WriteColor(const QString& section, const QString& ident, TColor value);

  void SetFileName(const QString& fileName);
  void ClearSections();
  void ReadNumberedList(const QString& section, QStringList& list, const QString& def = QString());
  void WriteNumberedList(const QString& section, const QStringList& list);

  // The first value of each key of `keys` in `section`, found in one pass over its lines:
  // `values` has keys.Count() places, and a missing key leaves a null view there. The views are
  // the file's UTF-8 bytes (IniText makes them what ReadString reads) and stay valid until the
  // file is next changed. False when the section is missing.
  bool ReadRawValues(const QString& section, const TIniKeySet& keys, QByteArrayView* values);

  // WriteString(section, key, *values[k]) for each key of `keys` in its order, `values` having
  // keys.Count() places (nullptr: that key is not written). A key whose first line in `section`
  // already reads exactly "key=value" is found so in one pass over the section's lines and
  // left as it stands, as WriteString would leave it: writing back an entry that changed in one
  // key costs one lookup, not one per key.
  void WriteStrings(const QString& section, const TIniKeySet& keys, const QString* const* values);

  QString FileName() const;
  bool Modified() const;

 protected:
  // Sees the whole text of every file LoadFile reads, before it is parsed. A holder that must
  // not take some texts raises EInOutError here; nothing of that text is held then.
  virtual void CheckText(const QString& fileName, const QByteArray& text);
  // WriteString for a key that is not empty; true when the file's text changed. `created`
  // tells whether the section was made for it.
  bool WriteValue(const QString& section, const QString& ident, const QString& value, bool* created = nullptr);
  // The next UpdateFile writes the whole text, changed or not.
  void MarkModified() { FModified = true; }
  // Writes the whole text held, as UpdateFile does, into `fileName` (raises EInOutError when it
  // cannot); what is held stays unwritten for its own file.
  void WriteTextTo(const QString& fileName) const;

 public:
  // Where the next key lookup starts its section search.
  int LastSection() const { return FLastSection; }

 private:
  // The section (created at the end when asked and missing) and the index of the first line
  // whose key equals `ident` ignoring case, or -1.
  int FindItemIndex(QByteArrayView section, QByteArrayView ident, bool createSection,
                    TIniSection*& lines);
  TIniSection* FindSection(QByteArrayView name, bool createSection);
  // The same lookup for the read path, remembering the last section asked for by its caller's
  // text so that reading all keys of one section converts and hashes its name only once.
  TIniSection* FindSectionCached(const QString& name);
  void NoteLastSection(const TIniSection* section);
  bool WriteLine(QByteArrayView section, QByteArrayView ident, QByteArrayView value);
  bool WriteLineIn(TIniSection* lines, QByteArrayView ident, QByteArrayView value);
  void DeleteLine(TIniSection* section, int line);
  void ForgetCache();
  // Splits `data` into sections and lines; they point into it, so it is kept.
  void ParseText(const QByteArray& data);

  QString FFileName;
  bool FModified = false;
  // The text of every load: names and lines read from a file point into it instead of holding
  // copies, so it must outlive the sections.
  std::vector<QByteArray> FBuffers;
  // Lines before the first section header belong to no section; they are kept, and written
  // back first, so that a rewrite never loses them.
  QList<QByteArray> FPreamble;
  TSectionList FSections;
  int FLastSection = 0;
  int FBufferSize = 524287;

  QString FCacheName;
  TIniSection* FCacheSection = nullptr;
};

// A value's bytes as the text ReadString gives for them.
QString IniText(QByteArrayView bytes);

bool StringListsEqual(const QStringList& a, const QStringList& b);
