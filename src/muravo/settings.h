#pragma once
// The wallpaper changer's keys of the shared settings file, declared once: the section
// "mvOptions" and the shared "Options"/"SaveRelative".

#include <QString>
#include <QStringList>

#include <span>

#include "collection/settingstable.h"

class TBigIniFile;

namespace muravo {

class TChangeEngine;

inline const QString kMuravoSection = QStringLiteral("mvOptions");

using TMuravoRow = TSettingRow<TChangeEngine>;

// Every key, in the order the closing step writes them.
std::span<const TMuravoRow> MuravoSettings();

// Reads or writes the named keys in the order given (key names are unique across the table).
void ReadMuravoSettings(TBigIniFile& ini, TChangeEngine& engine, const QStringList& keys);
void WriteMuravoSettings(TBigIniFile& ini, const TChangeEngine& engine, const QStringList& keys);

// The keys read when the program starts, in their order.
QStringList StartupKeys();
// The keys that hold where the walk stands.
QStringList WalkKeys();

}  // namespace muravo
