/*
 * Prepares the process environment and a disposable collection file for a benchmark, ending the
 * program when the copy cannot be made.
 */
#include "support/bench_env.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

void IsolateFromUserSettings(const QString& home) {
  const QByteArray path = QFile::encodeName(home);
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    setenv(var, path.constData(), 1);
  // Qt picks its platform while the application object is constructed, so a later change has no
  // effect.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("HOARDEX_WALLPAPER_BACKEND", "none", 1);
}

void CopyOrExit(const QString& from, const QString& to) {
  // QFile::copy refuses to overwrite, so an existing target has to go first.
  QFile::remove(to);
  if (!QFile::copy(from, to)) {
    std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
    std::exit(2);
  }
}

PrivateCollection CopyOfGeneratedCollection(const QString& folder, std::uint64_t seed) {
  CollectionOptions options;
  options.Seed = seed;
  PrivateCollection result{GenerateCollection(options), folder + QStringLiteral("/bench.Pictavo")};
  CopyOrExit(result.Generated.FileName, result.File);
  return result;
}
