#pragma once
// The suite's only INI reader and writer: the whole file held in memory as raw lines per section.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

#include "shared/colors.h"

// The ordered, case-insensitive list of section names of one TBigIniFile.
class TSectionList {
 public:
  int Count() const;
  QString Name(int index) const;
  // Wrapping search ignoring (ASCII) case, starting at FLastHit; -1 when missing.
  int IndexOf(const QString& name);
  int FLastHit = 0;
  // (further members are the implementer's)
};

class TBigIniFile {
 public:
  explicit TBigIniFile(const QString& fileName);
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

  QString FileName() const;
  bool Modified() const;
  // (private members are the implementer's)
};

bool StringListsEqual(const QStringList& a, const QStringList& b);
