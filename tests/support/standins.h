#pragma once
// Stand-ins for desktop programs that are not installed where the tests run: small shell
// scripts put first on PATH for the life of the object.

#include <QByteArray>
#include <QString>

namespace testsupport {

// A feh that records each call's arguments in `Log()` (one per line, "--" after each call)
// and keeps its record "~/.fehbg" of the picture it painted as feh writes it (unless given
// "--no-fehbg"); while FEH_FAIL is set it fails with feh's own message and exit code 1.
class FehStandIn {
 public:
  FehStandIn();
  ~FehStandIn();
  FehStandIn(const FehStandIn&) = delete;
  FehStandIn& operator=(const FehStandIn&) = delete;

  static QString Log();
  static void Fail(bool fail);
  // Puts another script of this name beside feh.
  void Install(const QString& name, const char* script) const;

 private:
  QString bin_;
  QByteArray oldPath_;
};

}  // namespace testsupport
