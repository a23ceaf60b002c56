// The section commands on a 100,000-entry collection, headless, run as commands (one parse of
// the file, one write at the end) with their question and name boxes answered, each against the
// INI engine loading the file, changing one value and writing it:
//
//   section-rename   renaming a 1,000-entry section (it is shown already)
//   section-delete   deleting a 1,000-entry section (it is shown already)
//   section-sort     sorting the 100 sections, put in reverse order before each run
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"
#include "catalogue/section/handlers.h"
#include "collection/variant.h"
#include "shared/bigini.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ini_baselines.h"
#include "support/modal.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kRuns = 3;
int g_failures = 0;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  ++g_failures;
}

// Shows the section at `index` of the tree, as a click on it does.
void ShowSection(TfrmMain& form, int index) {
  form.tvSections->setCurrentItem(form.tvSections->topLevelItem(index));
  form.tvSectionsClick();
}

// The best time of `command` run as a command `runs` times, `prepare(i)` before each run
// (untimed) giving the answers for its boxes.
double TimeCommand(TfrmMain& form, int runs, TCommandHandler command,
                   const std::function<std::vector<testsupport::Answer>(int)>& prepare) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto answers = testsupport::AnswerEvery::InTurn(prepare(i), testsupport::kBenchPollMs);
    best = std::min(best, BestOf(1, [&] { form.RunCommand([&] { command.Run(form); }); }));
    if (answers.unexpected() > 0) Fail("the command showed a window the benchmark did not expect");
  }
  return best;
}

void ReverseSections(TCatalogueDocument& document) {
  QList<TSectionInfo> sections = document.Sections();
  std::reverse(sections.begin(), sections.end());
  document.LoadSections(sections);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, kRuns);

  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240614);
  const double megabytes = copy.Generated.Bytes / 1e6;
  const QString& work = copy.File;

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->FOptions.LoadPreview = false;
  form->LoadCollection(work);
  if (form->lvAll->Items().Count() != 100000 || form->tvSections->topLevelItemCount() != 100) {
    std::fprintf(stderr, "loaded %d rows in %d sections\n", form->lvAll->Items().Count(),
                 form->tvSections->topLevelItemCount());
    return 2;
  }

  // Renames the sections at the end of the tree, deletes those just before them.
  QStringList renamed;
  const double rename = TimeCommand(*form, runs, &actSectionRenameExecute, [&](int i) {
    ShowSection(*form, 99 - i);
    renamed << QStringLiteral("Renamed %1").arg(i);
    return std::vector{testsupport::TypeText(renamed.last())};
  });
  QStringList deleted;
  const double remove = TimeCommand(*form, runs, &actSectionDeleteExecute, [&](int i) {
    ShowSection(*form, 90 - i);
    deleted << form->tvSections->currentItem()->text(0);
    return std::vector{testsupport::Yes()};
  });
  const double sort = TimeCommand(*form, runs, &actSectionSortExecute, [&](int) {
    ReverseSections(form->Document());
    return std::vector{testsupport::Yes()};
  });

  {
    TBigIniFile ini(work);
    QStringList list;
    ini.ReadNumberedList(renamed.first(), list);
    if (list.size() != 1000) Fail("a renamed section does not list its 1,000 entries under its new name");
    QStringList sections;
    ini.ReadSections(sections);
    if (sections.contains(deleted.first(), Qt::CaseInsensitive) ||
        sections.contains(deleted.first() + QStringLiteral("_Properties"), Qt::CaseInsensitive))
      Fail("a deleted section is still in the file");
    list.clear();
    ini.ReadNumberedList(QStringLiteral("Sections"), list);
    if (list.size() != 100 - runs || !std::is_sorted(list.begin(), list.end(), [](const QString& a, const QString& b) {
          return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }))
      Fail("the section list is not the sorted sections");
  }

  const double baseline = BaselineLoadAndWrite(runs, work);

  RatioReport report;
  report.Add("section-rename", rename, baseline, 3, megabytes);
  report.Add("section-delete", remove, baseline, 2, megabytes);
  report.Add("section-sort", sort, baseline, 2, megabytes);
  const int failed = report.Print();
  form.reset();
  return (failed || g_failures) ? 1 : 0;
}
