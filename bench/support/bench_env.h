#pragma once
// What every benchmark that drives the main window needs before it starts.

#include <QString>

#include <cstdint>

#include "support/gen_collection.h"

// Points HOME and the XDG folders into `home`, runs Qt offscreen and leaves the desktop alone,
// so nothing a benchmark writes can reach the settings of the person running it. Call it before
// the application object is created.
void IsolateFromUserSettings(const QString& home);

// Copies `from` over `to`; ends the program with exit code 2 when that fails.
void CopyOrExit(const QString& from, const QString& to);

// The generated benchmark collection of this seed, and a private copy of it in `folder` that the
// benchmark may change: the generated file stays as other benchmarks expect it.
struct PrivateCollection {
  GeneratedCollection Generated;
  QString File;
};
PrivateCollection CopyOfGeneratedCollection(const QString& folder, std::uint64_t seed);
