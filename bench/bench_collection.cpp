// Loading and saving a 100,000-entry collection through the main window, headless, against the
// INI engine reading (and writing) the same file once.
//
//   collection-load          LoadCollection (all three views, every row) vs one TBigIniFile load
//   collection-load-new-backup   the same, its backup ZIP written anew
//   collection-load-memory   peak resident memory the load adds, over the file size
//   section-save             SaveSectionEntries of a 1,000-row section whose rows all changed
//                            vs one load plus one UpdateFile
//   collection-save          SaveCollection vs one load plus one UpdateFile
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ini_baselines.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"

namespace {

constexpr int kRuns = 3;

// Peak resident memory of this process in bytes (VmHWM).
double PeakResident() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0;
  }
  return 0;
}

// Starts a new peak measurement from the present resident size.
void ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Every row of the section view gets a caption it did not have before.
void ChangeAllRows(TfrmMain& form, int run) {
  TListItems& items = form.lvContents->Items();
  items.BeginUpdate();
  for (int i = 0; i < items.Count(); ++i)
    items[i].SubItems[5] = QStringLiteral("Changed %1 / %2").arg(run).arg(i);
  items.EndUpdate();
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);

  // A seed of its own: the shared cache file of the default options is not this program's to
  // trust, other benchmarks may be writing it at the same time.
  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240612);
  const GeneratedCollection& generated = copy.Generated;
  const double megabytes = generated.Bytes / 1e6;
  const QString& work = copy.File;

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();

  // Memory first, on a fresh window: what one load adds at its peak.
  ResetPeak();
  const double residentBefore = PeakResident();
  form->LoadCollection(work);
  const double peak = PeakResident() - residentBefore;
  if (form->lvAll->Items().Count() != 100000) {
    std::fprintf(stderr, "loaded %d rows, expected 100000\n", form->lvAll->Items().Count());
    return 2;
  }

  RatioReport report;
  // Each load starts from an empty window: putting away the collection open before is not
  // part of loading this one.
  double load = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    {
      TCommandContext context(*form);
      actFileNewExecute(context);
    }
    load = std::min(load, BestOf(1, [&] { form->LoadCollection(work); }));
  }
  const double baselineLoad = BaselineLoad(kRuns, work);
  report.Add("collection-load", load, baselineLoad, 4, megabytes);

  // A collection changed since its backup (by another program, or never opened here) has its
  // backup ZIP written again while it loads.
  const QString backup = QDir(form->FOptions.BackupDir).filePath(QFileInfo(work).fileName() + QStringLiteral(".zip"));
  double loadWithBackup = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    {
      TCommandContext context(*form);
      actFileNewExecute(context);
    }
    // A new time makes the backup out of date: it is replaced, not written beside nothing.
    QFile touched(work);
    if (!touched.open(QIODevice::ReadWrite) ||
        !touched.setFileTime(QDateTime::currentDateTime().addSecs(60 * (i + 1)), QFileDevice::FileModificationTime)) {
      std::fprintf(stderr, "cannot change the time of %s\n", qPrintable(work));
      return 2;
    }
    touched.close();
    const QDateTime before = QFileInfo(backup).lastModified();
    loadWithBackup = std::min(loadWithBackup, BestOf(1, [&] { form->LoadCollection(work); }));
    if (QFileInfo(backup).lastModified() == before) {
      std::fprintf(stderr, "the load left the out-of-date backup as it was\n");
      return 2;
    }
  }
  report.Add("collection-load-new-backup", loadWithBackup, baselineLoad, 6, megabytes);

  // The generated file shows its first section after loading; its 1,000 rows all change.
  const QString section = generated.SectionNames.first();
  int run = 0;
  double sectionSave = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    ChangeAllRows(*form, ++run);
    sectionSave = std::min(sectionSave, BestOf(1, [&] { form->SaveSectionEntries(section); }));
  }
  report.Add("section-save", sectionSave, BaselineLoadAndWrite(kRuns, work), 3, megabytes);

  double collectionSave = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    ChangeAllRows(*form, ++run);
    form->Document().NoteEntryChanged();
    collectionSave = std::min(collectionSave, BestOf(1, [&] { form->SaveCollection(work); }));
  }
  report.Add("collection-save", collectionSave, BaselineLoadAndWrite(kRuns, work), 4, megabytes);

  int failed = report.Print();
  const double memoryRatio = peak / double(generated.Bytes);
  std::printf("ratio collection-load-memory: %.2f (target <= 4.5)  peak %.1f MB over a %.1f MB file\n", memoryRatio,
              peak / 1e6, megabytes);
  if (memoryRatio > 4.5) failed = 1;
  form.reset();
  return failed;
}
