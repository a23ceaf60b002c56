// A row click in a 100,000-entry collection, headless: the quick editor is written back into the
// entry it showed (row, twins, entry section, tag lists) and the clicked entry shown, against
// the INI engine loading the file and writing one change.
//
//   row-click          lvContentsClick from one row to the next, previous entry edited each time
//                      vs one load plus one UpdateFile
//   row-click-noedit   the same click with nothing edited: the file held since the last
//                      command is used as it is, nothing is written, the filter stays
//                      vs loading the file into a TBigIniFile
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalogue/mainwindow.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "collection/variant.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ini_baselines.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kRuns = 5;

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, kRuns);

  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240613);
  const GeneratedCollection& generated = copy.Generated;
  const double megabytes = generated.Bytes / 1e6;
  const QString& work = copy.File;

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->FOptions.LoadPreview = false;  // the file work is measured, not picture decoding
  form->LoadCollection(work);
  TEntryListView* view = form->lvContents;
  if (view->Items().Count() < runs + 2) {
    std::fprintf(stderr, "the shown section holds %d rows\n", view->Items().Count());
    return 2;
  }

  view->SetItemIndex(0);
  form->lvContentsClick();
  int row = 0;
  const double click = BestOf(runs, [&] {
    form->QuickEditorPane().Editor().txtCaption->setText(QStringLiteral("Edited %1").arg(row));
    view->SetItemIndex(++row);
    form->lvContentsClick();
  });
  if (view->Items()[0].SubItems.value(5) != QStringLiteral("Edited 0")) {
    std::fprintf(stderr, "the write-back did not reach the first row\n");
    return 2;
  }

  // Nothing edited, between rows the clicks above wrote back already (a row's first write-back
  // adds the quick editor's keys its entry section lacks): the file held since the last
  // command is current and stays as it is.
  const int visited = row;
  view->SetItemIndex(0);
  form->lvContentsClick();
  const QByteArray before = [&] {
    QFile file(work);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  row = 0;
  const double noEdit = BestOf(runs, [&] {
    row = (row + 1) % visited;
    view->SetItemIndex(row);
    form->lvContentsClick();
  });
  QFile after(work);
  if (!after.open(QIODevice::ReadOnly) || after.readAll() != before) {
    std::fprintf(stderr, "a click without an edit changed the file\n");
    return 2;
  }
  const double load = BaselineLoad(runs, work);
  const double baseline = BaselineLoadAndWrite(runs, work);

  RatioReport report;
  report.Add("row-click", click, baseline, 2.5, megabytes);
  report.Add("row-click-noedit", noEdit, load, 0.2, megabytes);
  const int failed = report.Print();
  form.reset();
  return failed;
}
