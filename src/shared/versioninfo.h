#pragma once
// Reads the version block that the build writes into each program file.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <cstdint>

class TVersionInfo {
 public:
  explicit TVersionInfo(const QString& fileName);
  ~TVersionInfo();
  std::uint64_t FileVersion() const;
  static QString VersionToString(std::uint64_t v);
  QString FileVersionString() const;
  QString StringValueAt(const QString& name, int index) const;
  QString StringValue(const QString& name) const;

 private:
  struct Translation {
    std::uint16_t language;
    std::uint16_t codePage;
  };
  QByteArray FBuffer;                     // the block as read from the file
  bool FHasInfo = false;
  bool FHasFixedInfo = false;
  std::uint64_t FFixedFileVersion = 0;    // the fixed record's version
  QVector<Translation> FTranslations;
  std::int32_t FTranslationCount = 0;
  QHash<QString, QString> FStrings;       // lower-cased value path -> value
};
