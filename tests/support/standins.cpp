/*
 * Puts a fake feh ahead of any other by writing a script under the home folder and prepending that
 * folder to PATH; destruction restores PATH. Environment variables carry the log path and the
 * failure switch to the script.
 */
#include "support/standins.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace testsupport {

namespace {

// A failing call is logged but exits before ~/.fehbg is written. Single quotes in arguments are
// escaped for the shell: it's becomes 'it'"'"'s'.
const char kFeh[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a" >> "$TOOL_LOG"; done
echo "--" >> "$TOOL_LOG"
if [ -n "$FEH_FAIL" ]; then echo "feh: No loadable images specified." >&2; exit 1; fi
record=1; cmd="feh --no-fehbg"
for a in "$@"; do
  case "$a" in
    --no-fehbg) record=0;;
    --*) cmd="$cmd $a";;
    *) cmd="$cmd '$(printf '%s' "$a" | sed "s/'/'\"'\"'/g")'";;
  esac
done
if [ $record = 1 ]; then printf '#!/bin/sh\n%s \n' "$cmd" > "$HOME/.fehbg"; fi
)";

}  // namespace

FehStandIn::FehStandIn() : bin_(QDir::homePath() + "/bin"), oldPath_(qgetenv("PATH")) {
  QDir().mkpath(bin_);
  Install("feh", kFeh);
  qputenv("PATH", QFile::encodeName(bin_) + ":" + oldPath_);
  qputenv("TOOL_LOG", QFile::encodeName(Log()));
  // Clears a failure switch inherited from the environment.
  Fail(false);
}

FehStandIn::~FehStandIn() {
  qputenv("PATH", oldPath_);
  Fail(false);
}

QString FehStandIn::Log() { return QDir::homePath() + "/calls.log"; }

void FehStandIn::Fail(bool fail) {
  if (fail)
    qputenv("FEH_FAIL", "1");
  else
    qunsetenv("FEH_FAIL");
}

void FehStandIn::Install(const QString& name, const char* script) const {
  QFile f(bin_ + "/" + name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(script);
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace testsupport
