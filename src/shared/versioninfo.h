#pragma once
// Reads the version block that the build writes into each program file.

#include <QString>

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
  bool HasInfo() const;
  // (members are the implementer's)
};
