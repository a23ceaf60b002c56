// The catalogue window's settings table: every row reads its default when its key is missing and
// reads back what was written, for both programs; a settings file written by earlier versions
// reads into the same values and is written back byte for byte.
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include "catalogue/mainwindow.h"
#include "catalogue/settings_table.h"
#include "shared/bigini.h"
#include "support/files.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

using Rows = std::vector<TCatalogueSetting>;

QString SettingsFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Hoardex/Hoardex.cfg"; }

// A value of the row's kind that differs from its default (numbers stay above every pane's
// minimum size; a text ends in "/" so that a folder row stores it unchanged).
TSettingValue Probe(const TSettingKey& row) {
  switch (row.Kind) {
    case TSettingKind::Boolean:
      return !std::get<bool>(row.Default);
    case TSettingKind::Integer:
      return std::get<int>(row.Default) + 111;
    case TSettingKind::Text:
    case TSettingKind::Folder:
      break;
  }
  return "/probe/" + row.Section + "/" + row.Key + "/";
}

std::string Name(const TSettingKey& row) { return (row.Section + "/" + row.Key).toStdString(); }

bool IsRead(const TSettingKey& row) { return row.Flow != TSettingFlow::WriteOnly; }

// Each readable row is checked alone: its key holds a probe, every other key is missing. A row
// whose getter or setter reached another row's field would show there.
TEST(SettingsTable, EachKeyReadsItsOwnFieldAndMissingKeysReadTheirDefaults) {
  for (const Variant* v : {&kImageVariant, &kMovieVariant}) {
    const Rows rows = CatalogueSettings(*v);
    TfrmMain form(*v);
    TBigIniFile ini(qEnvironmentVariable("HOME") + "/probe.cfg");
    for (const auto& probed : rows) {
      if (!IsRead(probed)) continue;
      ini.ClearSections();
      WriteSetting(ini, probed, Probe(probed));
      ReadSettingRows(ini, rows, form);
      for (const auto& row : rows) {
        if (!IsRead(row)) continue;
        EXPECT_EQ(row.Get(form), &row == &probed ? Probe(row) : row.Default)
            << v->FormCaption.toStdString() << ": " << Name(row) << " with " << Name(probed)
            << " stored";
      }
    }
  }
}

TEST(SettingsTable, EachValueWrittenIsReadBack) {
  for (const Variant* v : {&kImageVariant, &kMovieVariant}) {
    const Rows rows = CatalogueSettings(*v);
    TfrmMain form(*v);
    TBigIniFile ini(qEnvironmentVariable("HOME") + "/probe.cfg");
    for (const auto& row : rows) {
      if (row.Flow == TSettingFlow::ReadOnly) continue;
      ini.ClearSections();
      ReadSettingRows(ini, rows, form);  // every field at its default
      row.Set(form, Probe(row));
      WriteSettingRows(ini, rows, form);
      const std::string what = v->FormCaption.toStdString() + ": " + Name(row);
      EXPECT_EQ(ReadSetting(ini, row), Probe(row)) << what;
      if (row.Flow == TSettingFlow::WriteOnly) continue;
      row.Set(form, row.Default);
      ReadSettingRows(ini, rows, form);
      EXPECT_EQ(row.Get(form), Probe(row)) << what;
    }
  }
}

// Written by the catalogue program before its settings had a table, with every value changed
// from its default, and "DefaultDocDir" set by hand.
const QByteArray kEarlierFile =
    "[pvOptions]\r\nBackupDir=/srv/backups/\r\nLastFile=/data/holiday.Pictavo\r\n"
    "AutoRebuildFilter=0\r\nProjectPane=0\r\nQEditPane=1\r\nFindPane=0\r\nLoadPreview=0\r\n"
    "EnableSectionTidy=0\r\nQEdit_Height=300\r\nProjectPane_Width=410\r\nEnableAutoSave=0\r\n"
    "AutoSaveInterval=12\r\nLastDocDir=/old/docs/\r\nFLastImportDir=/srv/import/\r\n\r\n"
    "[PictavoFavMRU]\r\nCount=0\r\n\r\n[PictavoMRU]\r\nCount=0\r\n\r\n"
    "[Defaults]\r\nUsername=Ann\r\nDefaultEMail=ann@example.org\r\n"
    "DefaultWebsite=https://example.org\r\n\r\n"
    "[Options]\r\nSaveRelative=0\r\nDefaultDocDir=/srv/docs/\r\n\r\n"
    "[Scan]\r\nAutoCaption=0\r\nAutoTag=1\r\nAutoFeatured=0\r\nAutoPublisher=0\r\n"
    "ScanProperties=0\r\n\r\n";

TEST(SettingsTable, AFileFromEarlierVersionsReadsTheSameAndIsWrittenBackUnchanged) {
  WriteBytes(SettingsFile(), kEarlierFile);
  {
    TfrmMain form(kImageVariant);
    form.FormCreate();
    const rOptions& o = form.FOptions;
    EXPECT_EQ(o.BackupDir, "/srv/backups/");
    EXPECT_EQ(o.LastFile, "/data/holiday.Pictavo");
    EXPECT_FALSE(form.action("actSettingsToggleAutoFilter")->isChecked());
    EXPECT_TRUE(form.pnlProject->isHidden());
    EXPECT_FALSE(form.pnlQEdit->isHidden());
    EXPECT_TRUE(form.pnlFind->isHidden());
    EXPECT_FALSE(form.action("actSettingsToggleProject")->isChecked());
    EXPECT_TRUE(form.action("actSettingsToggleQEdit")->isChecked());
    EXPECT_FALSE(o.LoadPreview);
    EXPECT_FALSE(o.EnableSectionTidy);
    EXPECT_EQ(form.QEditHeight(), 300);
    EXPECT_EQ(form.ProjectPaneWidth(), 410);
    EXPECT_FALSE(o.EnableAutoSave);
    EXPECT_EQ(o.AutoSaveInterval, 12);
    EXPECT_EQ(form.tmrAutoSave->interval(), 12 * 60000);
    // The document folder comes from the shared section, never from "LastDocDir".
    EXPECT_EQ(o.DefaultDocDir, "/srv/docs/");
    EXPECT_EQ(form.FLastImportDir, "/srv/import/");
    EXPECT_EQ(o.Username, "Ann");
    EXPECT_EQ(o.DefaultEMail, "ann@example.org");
    EXPECT_EQ(o.DefaultWebsite, "https://example.org");
    EXPECT_FALSE(o.SaveRelative);
    EXPECT_FALSE(form.action("actSettingsToggleRelative")->isChecked());
    EXPECT_FALSE(o.AutoCaption);
    EXPECT_TRUE(o.AutoTag);
    EXPECT_FALSE(o.AutoFeatured);
    EXPECT_FALSE(o.AutoPublisher);
    EXPECT_FALSE(o.ScanProperties);
    EXPECT_FALSE(form.action("actScanAutoFeatured")->isChecked());
    EXPECT_TRUE(form.action("actScanAutoTag")->isChecked());
    form.FormClose();
  }
  QByteArray expected = kEarlierFile;
  expected.replace("LastDocDir=/old/docs/", "LastDocDir=/srv/docs/");
  EXPECT_EQ(ReadBytes(SettingsFile()), expected);
}

}  // namespace
