#pragma once
// The catalogue window's keys of the settings file "Hoardex.cfg", each declared once: start-up
// reads them, closing writes them, and the settings dialog goes over the same rows.

#include <vector>

#include "collection/settingstable.h"

class TfrmMain;
struct Variant;

// In the order closing writes them, which is the order of the keys in a file written fresh.
// Built per call: the program's own section and some defaults (the login name, the documents
// folder) are only known at run time.
std::vector<TSettingRow<TfrmMain>> CatalogueSettings(const Variant& variant);

// "BackupDir" of the program's own section; start-up stores the default folder through it when
// the key is empty.
TSettingKey BackupDirSetting(const Variant& variant);
