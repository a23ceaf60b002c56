// Archives of a 1,000-picture collection (1 MB each): writing the archive with its files
// straight from where they lie, extracting it, and the main window's Export to ZIP of the
// collection (headless), each against copying the same files once with cp into a fresh folder.
// All files are in the page cache before anything is timed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/fileutils.h"
#include "shared/ziputils.h"
#include "support/agree.h"
#include "support/bench_env.h"
#include "support/ratio.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"

namespace {

// WriteCollection has ten sections of 100 entries written out as literals, so it agrees with this
// number only while it stays 1000.
constexpr int kPictures = 1000;
constexpr qint64 kPictureSize = 1 << 20;

// Appends one member per picture, its name relative to the folder with a forward slash. Picture
// 234 lies in "Section 2" under the folder and gets the name "Section 2/p234.jpg", which
// WriteCollection later splits again.
bool WritePictures(const QString& folder, QList<TZipMember>& members) {
  // A fixed seed gives the same bytes on each run of the program, and random data leaves a
  // compressor next to nothing to gain.
  std::mt19937_64 random(7);
  std::vector<quint64> block(kPictureSize / sizeof(quint64));
  for (int i = 0; i < kPictures; ++i) {
    const QString section = QStringLiteral("Section %1").arg(i / 100);
    QDir().mkpath(folder + QLatin1Char('/') + section);
    const QString file = QStringLiteral("%1/%2/p%3.jpg").arg(folder, section).arg(i);
    QFile f(file);
    // Refilled for each picture, so that no two files share their content.
    for (auto& v : block) v = random();
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(block.data()), kPictureSize) != kPictureSize)
      return false;
    members << TZipMember{file, QStringLiteral("%1/p%2.jpg").arg(section).arg(i)};
  }
  return true;
}

// A collection of the pictures: one section per folder, each entry naming its file.
bool WriteCollection(const QString& file, const QList<TZipMember>& members, const QString& pictures) {
  QStringList lines = {QStringLiteral("[Sections]"), QStringLiteral("Count=10")};
  for (int s = 0; s < 10; ++s) lines << QStringLiteral("%1=Section %2").arg(s + 1).arg(s);
  for (int s = 0; s < 10; ++s) {
    lines << QString() << QStringLiteral("[Section %1]").arg(s) << QStringLiteral("Count=100");
    // Keys count from 1 but the ids from 0: section 2 with e = 34 gives "35={234}", which has to
    // match the entry header "[Section 2_{234}]" and the GUID written below.
    for (int e = 0; e < 100; ++e) lines << QStringLiteral("%1={%2}").arg(e + 1).arg(s * 100 + e);
  }
  for (int i = 0; i < members.size(); ++i) {
    const QString section = members[i].Name.section(QLatin1Char('/'), 0, 0);
    lines << QString() << QStringLiteral("[%1_{%2}]").arg(section).arg(i)
          << QStringLiteral("Filename=") + members[i].Name.section(QLatin1Char('/'), 1)
          << QStringLiteral("Path=%1/%2/").arg(pictures, section) << QStringLiteral("GUID={%1}").arg(i);
  }
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) > 0;
}

// The old target has to go first: cp -r into an existing folder would put the copy inside it, as
// "copy/pictures", instead of replacing it. The removal counts towards the measured time.
bool Copy(const QString& from, const QString& to) {
  QDir(to).removeRecursively();
  return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to}) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 3);
  QTemporaryDir dir;
  const QString pictures = dir.filePath(QStringLiteral("pictures"));
  QList<TZipMember> members;
  if (!dir.isValid() || !WritePictures(pictures, members)) {
    std::fprintf(stderr, "cannot write the pictures in %s\n", qPrintable(dir.path()));
    return 1;
  }
  const QString archive = dir.filePath(QStringLiteral("a.pvArchive"));
  const QString copy = dir.filePath(QStringLiteral("copy"));
  const QString out = dir.filePath(QStringLiteral("out"));
  bool ok = true;

  // The copy stands left of && so that it still runs after an earlier failure, while ok stays
  // false once any run has failed.
  const double baseline = BestOf(repetitions, [&] { ok = Copy(pictures, copy) && ok; });
  const double written = BestOf(repetitions, [&] {
    QFile::remove(archive);  // as cp's copy is removed before each copy
    ok = ZipMembers(archive, members) && ok;
  });
  // Unpacks the archive that the last writing run left behind, so this must come after the writing
  // and before the archive is removed.
  const double extracted = BestOf(repetitions, [&] {
    QDir(out).removeRecursively();
    UnzipToFolder(archive, out);
  });
  // Section 9 is the last folder, holding pictures 900 to 999, so its 100 files show that the last
  // extraction reached the end.
  if (!ok || QDir(out + QStringLiteral("/Section 9")).entryList(QDir::Files).size() != 100) {
    std::fprintf(stderr, "the archive or its copy did not come out whole\n");
    return 1;
  }
  QFile::remove(archive);

  const QString collection = dir.filePath(QStringLiteral("pictures.Pictavo"));
  const QString exported = dir.filePath(QStringLiteral("exported.zip"));
  if (!WriteCollection(collection, members, pictures)) {
    std::fprintf(stderr, "cannot write the collection\n");
    return 1;
  }
  // Created and loaded outside the timing, so that only the export itself is measured.
  TfrmMain form(kImageVariant);
  form.FormCreate();
  form.LoadCollection(collection);
  const double exportZip = BestOf(repetitions, [&] {
    QFile::remove(exported);  // as cp's copy is removed before each copy
    // Both helpers outlive the command context in the inner block, so dialogs can still be
    // answered until the command has finished.
    TDocumentsGoNowhere documents;
    testsupport::AnswerEvery answers(AgreeWith(exported), testsupport::kBenchPollMs);
    {
      TCommandContext context(form);
      actFileExportToZIPExecute(context);
    }
  });
  // Looks at the last run's file and expects exactly one member per picture, so an extra member
  // would fail it too.
  if (ZipMemberNames(exported).size() != kPictures) {
    std::fprintf(stderr, "the export did not hold every picture\n");
    return 1;
  }
  const double megabytes = double(kPictures) * double(kPictureSize) / 1e6;
  RatioReport report;
  report.Add("archive-images", written, baseline, 1.5, megabytes);
  report.Add("extract", extracted, baseline, 1.5, megabytes);
  report.Add("export-zip", exportZip, baseline, 1.5, megabytes);
  return report.Print();
}
