#pragma once
// The catalogue window's keys of the settings file "Hoardex.cfg", each declared once: start-up
// reads them, closing writes them, and the settings dialog goes over the same rows.

#include <vector>

#include "collection/settingstable.h"

class TfrmMain;
struct TOptionsValues;
struct Variant;

// A row of the window's settings and the field of the settings dialog's values that shows it
// (none for a row the dialog does not show; only a row read and written is shown).
struct TCatalogueSetting : TSettingRow<TfrmMain> {
  TCatalogueSetting(TSettingRow<TfrmMain> row, TSettingAccess<TOptionsValues> shown = {})
      : TSettingRow<TfrmMain>(std::move(row)), Shown(shown) {}
  TSettingAccess<TOptionsValues> Shown;
};

// In the order closing writes them, which is the order of the keys in a file written fresh.
// Built per call: the program's own section and some defaults (the login name, the documents
// folder) are only known at run time.
std::vector<TCatalogueSetting> CatalogueSettings(const Variant& variant);

// "BackupDir" of the program's own section; start-up stores the default folder through it when
// the key is empty.
TSettingKey BackupDirSetting(const Variant& variant);
