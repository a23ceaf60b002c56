// The collection files kept in tests/data, each loaded into the program's window and saved
// again: the saved file holds the bytes it was loaded from, or the stated file where saving
// completes what was missing or writes its own line ends. In a stated file, {GUID} stands for
// the identifier a load creates, {USER} for the login name and {FOLDER} for the collection's
// folder, which differ from run to run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/sysutils.h"
#include "support/files.h"
#include "support/commands.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

struct TRoundTrip {
  const char* file;      // in tests/data
  const Variant* variant;
  const char* expected;  // in tests/data; the file itself when empty
  bool placeheld;        // the expected file holds stand-ins
};

const TRoundTrip kRoundTrips[] = {
    {"full.Pictavo", &kImageVariant, "", false},
    {"full.Filmavo", &kMovieVariant, "", false},
    {"empty.Pictavo", &kImageVariant, "", false},
    {"lf-ends.Pictavo", &kImageVariant, "full.Pictavo", false},
    {"zero.Pictavo", &kImageVariant, "zero.Pictavo.saved", true},
};

QString DataFile(const QString& name) { return QStringLiteral(HOARDEX_TEST_DATA "/") + name; }

// The saved bytes with what differs from run to run put back as its stand-in.
QByteArray Placeheld(const QByteArray& saved, const QString& folder) {
  const QString user = GetLoginName();
  QString text = QString::fromUtf8(saved);
  text.replace(QRegularExpression(QStringLiteral("UniqueCollectionID=\\{[0-9A-F-]{36}\\}")),
               QStringLiteral("UniqueCollectionID={GUID}"));
  text.replace("\r\nAuthor=" + user + "\r\n", QStringLiteral("\r\nAuthor={USER}\r\n"));
  text.replace("\r\nEMail=" + user + "@", QStringLiteral("\r\nEMail={USER}@"));
  text.replace("=" + folder + "\r\n", QStringLiteral("={FOLDER}\r\n"));
  return text.toUtf8();
}

TEST(DataRoundTrip, SavingALoadedCollectionWritesItsBytesBack) {
  for (const TRoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.file);
    const QByteArray original = ReadBytes(DataFile(trip.file));
    ASSERT_TRUE(QFileInfo(DataFile(trip.file)).isFile());
    QTemporaryDir dir;
    const QString file = dir.filePath(trip.file);
    WriteBytes(file, original);

    TfrmMain form(*trip.variant);
    form.FormCreate();
    form.LoadCollection(file);
    ASSERT_EQ(form.Document().FileName(), file);
    testsupport::RunNamedCommand(form, "actFileSave");

    const QString expected = *trip.expected ? DataFile(trip.expected) : DataFile(trip.file);
    const QByteArray saved = ReadBytes(file);
    EXPECT_EQ(trip.placeheld ? Placeheld(saved, dir.path() + "/") : saved, ReadBytes(expected));
  }
}

}  // namespace
