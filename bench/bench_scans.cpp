// Filling sections from folders and from the scratch pad, headless, run as commands with their
// folder dialogs and questions answered, property scanning on, each against md5sum over the
// files the command reads:
//
//   add-root        Add Directory Tree As Sections on a root of 100 folders of 100 small
//                   pictures, into an empty collection (the save at its end included)
//   scan-new        Scan for New Files over those 100 sections after one new picture was put
//                   into each folder, against md5sum over all the files
//   scratch-assign  Assign to Content of a 1,000-picture scratch pad (1 MB pictures) to an
//                   empty section
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"
#include "catalogue/scratchpad/handlers.h"
#include "catalogue/section/handlers.h"
#include "collection/variant.h"
#include "support/bench_env.h"
#include "support/gen_pictures.h"
#include "support/modal.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"

namespace {

constexpr int kFolders = 100;
constexpr int kPerFolder = 100;
constexpr int kBigPictures = 1000;
constexpr int kRuns = 3;
int g_failures = 0;

void Fail(const QString& what) {
  std::fprintf(stderr, "%s\n", qPrintable(what));
  ++g_failures;
}

// A collection with these sections and no entries, property scanning on.
void WriteCollection(const QString& file, const QStringList& sections) {
  QByteArray text = "[Header]\r\nUniqueCollectionID={6A0B2C1D-0000-4000-8000-00000000BE4C}\r\n"
                    "[Properties_Options]\r\nScanProperties=1\r\n[Sections]\r\nCount=";
  text += QByteArray::number(sections.size()) + "\r\n";
  for (int i = 0; i < sections.size(); ++i) text += QByteArray::number(i + 1) + '=' + sections[i].toUtf8() + "\r\n";
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::exit(2);
  }
}

// The best time of `command` run as a command `runs` times. Before each run, untimed, the window
// starts over with a new collection and `prepare` sets it up and gives the answers for the
// command's windows. A run may leave the collection marked modified (assigning does; its
// changes are in the file already), so the save question of the new collection is answered No;
// any other window that shows while setting up is reported and closed, never waited on.
double TimeCommand(TfrmMain& form, int runs, TCommandHandler command,
                   const std::function<std::vector<testsupport::Answer>()>& prepare) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    std::vector<testsupport::Answer> expected;
    {
      const auto setup = testsupport::AnswerEvery::InTurn(
          form.Document().Modified() ? std::vector{testsupport::No()} : std::vector<testsupport::Answer>{},
          testsupport::kBenchPollMs);
      {
      TCommandContext context(form);
      actFileNewExecute(context);
    }
      expected = prepare();
      if (setup.unexpected() > 0) Fail(QStringLiteral("setting up showed a window the benchmark did not expect"));
    }
    const auto answers = testsupport::AnswerEvery::InTurn(std::move(expected), testsupport::kBenchPollMs);
    best = std::min(best, BestOf(1, [&] { form.RunCommand([&] { command.Run(form); }); }));
    if (answers.unexpected() > 0) Fail(QStringLiteral("the command showed a window the benchmark did not expect"));
  }
  return best;
}

void ExpectRows(TfrmMain& form, int sections, int rows, const char* what) {
  if (form.tvSections->topLevelItemCount() != sections || form.lvAll->Items().Count() != rows)
    Fail(QStringLiteral("%1: %2 sections and %3 rows, expected %4 and %5")
             .arg(QLatin1String(what))
             .arg(form.tvSections->topLevelItemCount())
             .arg(form.lvAll->Items().Count())
             .arg(sections)
             .arg(rows));
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, kRuns);

  const QString root = home.filePath(QStringLiteral("root"));
  const QString bigFolder = home.filePath(QStringLiteral("big"));
  QStringList smallFiles, bigFiles, newFiles;
  QStringList folders;
  bool written = QDir().mkpath(bigFolder);
  for (int i = 0; i < kFolders && written; ++i) {
    folders << QStringLiteral("%1/Folder %2").arg(root).arg(i, 3, 10, QLatin1Char('0'));
    written = QDir().mkpath(folders.last()) && GenerateSmallPictures(folders.last(), kPerFolder, smallFiles, i * kPerFolder);
  }
  if (!written || !GenerateBigPictures(bigFolder, kBigPictures, bigFiles)) {
    std::fprintf(stderr, "cannot write the pictures in %s\n", qPrintable(home.path()));
    return 2;
  }
  WarmCache(smallFiles);
  WarmCache(bigFiles);

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->FOptions.LoadPreview = false;
  const QString work = home.filePath(QStringLiteral("scan.Pictavo"));
  const QString snapshot = home.filePath(QStringLiteral("added.Pictavo"));

  const double addRoot = TimeCommand(*form, runs, &actSectionAddRootExecute, [&] {
    WriteCollection(work, {});
    form->LoadCollection(work);
    // The folder dialog; only the first level; not showing the new files.
    return std::vector{testsupport::Choose(root), testsupport::No(), testsupport::No()};
  });
  ExpectRows(*form, kFolders, kFolders * kPerFolder, "add-root");
  CopyOrExit(work, snapshot);

  for (int i = 0; i < kFolders; ++i) GenerateSmallPictures(folders[i], 1, newFiles, 50000 + i);
  WarmCache(newFiles);
  const double scanNew = TimeCommand(*form, runs, &actSectionScanExecute, [&] {
    CopyOrExit(snapshot, work);
    form->LoadCollection(work);
    // Not into sub-folders; not showing the new files.
    return std::vector{testsupport::No(), testsupport::No()};
  });
  ExpectRows(*form, kFolders, kFolders * (kPerFolder + 1), "scan-new");

  const double assign = TimeCommand(*form, runs, &actScratchPadAssignToContentExecute, [&] {
    WriteCollection(work, {QStringLiteral("Bench")});
    form->LoadCollection(work);
    form->tvSections->setCurrentItem(form->tvSections->topLevelItem(0));
    form->tvSectionsClick();
    QFile pad(form->FOptions.ScratchPadFile);
    if (!pad.open(QIODevice::WriteOnly) || pad.write((bigFiles.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) < 0) {
      std::fprintf(stderr, "cannot write the scratch pad %s\n", qPrintable(form->FOptions.ScratchPadFile));
      std::exit(2);
    }
    // Sure; not clearing the scratch pad afterwards.
    return std::vector{testsupport::Yes(), testsupport::No()};
  });
  ExpectRows(*form, 1, kBigPictures, "scratch-assign");

  const QStringList allSmall = smallFiles + newFiles;
  const double md5Small = BestOf(runs, [&] { RunMd5sum(smallFiles); });
  const double md5All = BestOf(runs, [&] { RunMd5sum(allSmall); });
  const double md5Big = BestOf(runs, [&] { RunMd5sum(bigFiles); });

  RatioReport report;
  report.Add("add-root", addRoot, md5Small, 1.5, TotalBytes(smallFiles) / 1e6);
  report.Add("scan-new", scanNew, md5All, 1.5, TotalBytes(allSmall) / 1e6);
  report.Add("scratch-assign", assign, md5Big, 1.5, TotalBytes(bigFiles) / 1e6);
  const int failed = report.Print();
  form.reset();
  return (failed || g_failures) ? 1 : 0;
}
