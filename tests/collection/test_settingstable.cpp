// The settings rows on a plain record, as a program without windows uses them: the bytes a fresh
// file gets, and what reading gives for missing, unreadable and one-way keys.
#include <gtest/gtest.h>

#include <QDir>

#include "collection/settingstable.h"
#include "shared/bigini.h"
#include "support/files.h"

namespace {

struct TProbeOptions {
  bool Enabled = false;
  int Interval = 0;
  QString CollectionFile;
  QString Folder;
  QString Shared;
};

struct TProbeForm {
  TProbeOptions Options;
  int LastIndex = 0;
};

template <auto Member>
TSettingRow<TProbeForm> Option(TSettingKey setting) {
  return SettingFieldRow<TProbeForm, &TProbeForm::Options, Member>(std::move(setting));
}

std::vector<TSettingRow<TProbeForm>> ProbeRows() {
  using K = TSettingKind;
  constexpr TSettingFlow kReadOnly = TSettingFlow::ReadOnly;
  constexpr TSettingFlow kWriteOnly = TSettingFlow::WriteOnly;
  return {
      Option<&TProbeOptions::Shared>({"Options", "Shared", K::Text, QString("in"), kReadOnly}),
      Option<&TProbeOptions::Enabled>({"own", "Enabled", K::Boolean, true}),
      Option<&TProbeOptions::Interval>({"own", "Interval", K::Integer, 5}),
      Option<&TProbeOptions::Folder>({"Options", "Folder", K::Folder, QString("/pics/")}),
      Option<&TProbeOptions::CollectionFile>({"own", "CollectionFile", K::Text, QString()}),
      SettingFieldRow<TProbeForm, &TProbeForm::LastIndex>({"own", "LastIDX", K::Integer, -1}),
      Option<&TProbeOptions::Shared>({"own", "Shared", K::Text, QString(), kWriteOnly}),
  };
}

QString ProbeFile() { return qEnvironmentVariable("HOME") + "/probe.cfg"; }

TEST(SettingsRows, WriteEveryWrittenKeyInTableOrder) {
  TProbeForm form;
  form.Options = {false, 0, "/data/a.Pictavo", "/srv/pictures", "shared"};
  form.LastIndex = 7;
  {
    TBigIniFile ini(ProbeFile());
    WriteSettingRows(ini, ProbeRows(), form);
    ini.UpdateFile();
  }
  // The read-only row is left out; a folder gets its "/"; sections keep the order of first use.
  EXPECT_EQ(testsupport::ReadBytes(ProbeFile()),
            "[own]\r\nEnabled=0\r\nInterval=0\r\nCollectionFile=/data/a.Pictavo\r\nLastIDX=7\r\n"
            "Shared=shared\r\n\r\n[Options]\r\nFolder=/srv/pictures/\r\n\r\n");
}

TEST(SettingsRows, ReadGivesDefaultsForMissingOrUnreadableKeysAndSkipsWriteOnlyOnes) {
  testsupport::WriteBytes(ProbeFile(),
                          "[own]\r\nEnabled=0\r\nInterval=soon\r\nLastIDX=12\r\nShared=mine\r\n"
                          "[Options]\r\nShared=theirs\r\n");
  TProbeForm form;
  TBigIniFile ini(ProbeFile());
  ReadSettingRows(ini, ProbeRows(), form);
  EXPECT_FALSE(form.Options.Enabled);
  EXPECT_EQ(form.Options.Interval, 5);          // not a number
  EXPECT_EQ(form.Options.Folder, "/pics/");     // key missing
  EXPECT_EQ(form.Options.CollectionFile, "");   // key missing
  EXPECT_EQ(form.LastIndex, 12);
  EXPECT_EQ(form.Options.Shared, "theirs");     // the write-only key of the same field unread

  TProbeForm fresh;
  TBigIniFile empty(qEnvironmentVariable("HOME") + "/missing.cfg");
  ReadSettingRows(empty, ProbeRows(), fresh);
  EXPECT_TRUE(fresh.Options.Enabled);
  EXPECT_EQ(fresh.Options.Shared, "in");
  EXPECT_EQ(fresh.LastIndex, -1);
}

}  // namespace
