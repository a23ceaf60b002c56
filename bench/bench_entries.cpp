// The group commands on 1,000 selected entries, run through the main window headless with their
// dialogs answered, against loading the collection, changing one value and writing it:
//   set-fields      Set Fields (publisher and featured) on the 1,000 rows of the shown section
//   set-tags        Set Tags, merging one ticked tag into each of those rows
//   delete-entries  Delete of those rows, entries only (a new section shown for every run)
// and one against a plain loop of rename() over the same files:
//   rename-files    Rename Selected Files To with a mask of five tokens, on a collection that
//                   holds just those 1,000 entries and their files
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>

#include "catalogue/commandcontext.h"
#include "catalogue/content/handlers.h"
#include "catalogue/mainwindow.h"
#include "collection/entryrow.h"
#include "collection/variant.h"
#include "dialogs/dlgrename.h"
#include "dialogs/dlgsetfields.h"
#include "dialogs/dlgtags.h"
#include "shared/bigini.h"
#include "shared/boxes/askbox.h"
#include "support/agree.h"
#include "support/bench_env.h"
#include "support/ini_baselines.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kSelected = 1000;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(2);
}

void ShowSection(TfrmMain& form, const QString& name) {
  const QList<QTreeWidgetItem*> found =
      form.tvSections->findItems(name, Qt::MatchFixedString | Qt::MatchRecursive);
  if (found.isEmpty()) Fail("a generated section is missing from the tree");
  form.tvSections->setCurrentItem(found.first());
  form.tvSectionsClick();
  if (form.lvContents->Items().Count() != kSelected) Fail("the shown section does not hold 1,000 rows");
}

void SelectAllRows(TfrmMain& form) {
  form.nbList->setCurrentIndex(0);
  form.lvContents->SelectAll();
  if (form.lvContents->SelCount() != kSelected) Fail("the rows could not be selected");
}

// Yes to every question, except those whose text holds one of `noWhen`.
bool AnswerQuestion(QDialog* dialog, const QStringList& noWhen) {
  auto* ask = qobject_cast<TfrmAsk*>(dialog);
  if (!ask) return false;
  const QString text = ask->findChild<QTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
  bool no = false;
  for (const QString& word : noWhen) no = no || text.contains(word);
  ask->findChild<QPushButton*>(no ? QStringLiteral("BitBtn2") : QStringLiteral("BitBtn1"))->click();
  return true;
}

// The benchmark's own answer for a dialog it knows, which returns true once it has answered;
// any other window is agreed to.
testsupport::Answer OrAgree(std::function<bool(QDialog*)> own) {
  return [own](QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog || !own(dialog)) AgreeWith(QString())(w);
  };
}

// Points every row of the shown section at a file of its own in `folder`, written now, and
// writes the rows into the collection.
void GiveRowsFiles(TfrmMain& form, const QString& folder, const QString& section) {
  TListItems& rows = form.lvContents->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    TListItem& row = rows[i];
    row.SetFileName(QStringLiteral("picture%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    row.SetFolder(folder + QLatin1Char('/'));
    QFile file(QDir(folder).filePath(row.FileName()));
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1) Fail("cannot write a picture file");
  }
  form.SaveSectionEntries(section);
  form.tvSectionsClick();
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 3);
  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240616);
  const GeneratedCollection& generated = copy.Generated;
  const double megabytes = generated.Bytes / 1e6;

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->LoadCollection(copy.File);
  if (form->lvAll->Items().Count() != 100000) Fail("the collection did not load 100,000 rows");
  testsupport::AnswerEvery answers(AgreeWith(QString()), testsupport::kBenchPollMs);
  RatioReport report;
  const double baseline = BaselineLoadAndWrite(repetitions, copy.File);

  // A section in the middle of the file, its rows in the middle of the all-entries view.
  const QString shown = generated.SectionNames[generated.SectionNames.size() / 2];
  ShowSection(*form, shown);
  int run = 0;
  answers.setAnswer(OrAgree([&run](QDialog* dialog) {
    auto* fields = qobject_cast<TfrmDLGSetFields*>(dialog);
    if (!fields) return false;
    fields->findChild<QCheckBox*>(QStringLiteral("chkPublisher"))->setChecked(true);
    fields->findChild<QLineEdit*>(QStringLiteral("txtPublisher"))
        ->setText(QStringLiteral("Publisher of run %1").arg(run));
    fields->findChild<QCheckBox*>(QStringLiteral("chkSubject"))->setChecked(true);
    fields->findChild<QLineEdit*>(QStringLiteral("txtSubject"))
        ->setText(QStringLiteral("Featured of run %1").arg(run));
    fields->accept();
    return true;
  }));
  const double setFields = BestOf(repetitions, [&] {
    ++run;
    SelectAllRows(*form);
    TCommandContext context(*form);
    actContentSetFieldsExecute(context);
  });
  const QString guid = SubItem(form->lvContents->Items()[0], entryrow::kGUID);
  const QString publisher = QStringLiteral("Publisher of run %1").arg(run);
  if (form->lvAll->Items()[form->FindInAllView(shown, guid)].Publisher() != publisher ||
      TBigIniFile(copy.File).ReadString(shown + QLatin1Char('_') + guid, QStringLiteral("Publisher"), QString()) !=
          publisher)
    Fail("Set Fields did not reach the all-entries view and the file");
  report.Add("set-fields", setFields, baseline, 3, megabytes);

  answers.setAnswer(OrAgree([&run](QDialog* dialog) {
    if (auto* tags = qobject_cast<TfrmDLGTags*>(dialog)) {
      auto* lbTags = tags->findChild<QListWidget*>(QStringLiteral("lbTags"));
      if (!lbTags || lbTags->count() <= run) Fail("the tag list is too short");
      lbTags->item(run)->setCheckState(Qt::Checked);
      tags->accept();
      return true;
    }
    return AnswerQuestion(dialog, {QStringLiteral("Merge")});
  }));
  run = 0;
  const double setTags = BestOf(repetitions, [&] {
    ++run;
    SelectAllRows(*form);
    TCommandContext context(*form);
    actContentSetTagsExecute(context);
  });
  report.Add("set-tags", setTags, baseline, 3, megabytes);

  answers.setAnswer(OrAgree([](QDialog* dialog) { return AnswerQuestion(dialog, {QStringLiteral("disk")}); }));
  run = 0;
  const double deleteEntries = BestOf(repetitions, [&] {
    ShowSection(*form, generated.SectionNames[run++]);
    SelectAllRows(*form);
    TCommandContext context(*form);
    actContentDeleteExecute(context);
  });
  if (form->lvAll->Items().Count() != 100000 - run * kSelected || form->lvContents->Items().Count() != 0)
    Fail("Delete did not remove the rows");
  report.Add("delete-entries", deleteEntries, baseline, 3, megabytes);

  // A collection of just the renamed entries: the 58 MB write of the large one alone takes
  // longer than three times the 1,000 renames of the baseline.
  form.reset();
  CollectionOptions small;
  small.Sections = 1;
  small.EntriesPerSection = kSelected;
  small.Seed = 20240617;
  const GeneratedCollection renamed = GenerateCollection(small);
  const QString renamedFile = home.filePath(QStringLiteral("renamed.Pictavo"));
  CopyOrExit(renamed.FileName, renamedFile);
  const QString folder = home.filePath(QStringLiteral("pictures"));
  QDir().mkpath(folder);
  form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->LoadCollection(renamedFile);
  ShowSection(*form, renamed.SectionNames.first());
  GiveRowsFiles(*form, folder, renamed.SectionNames.first());

  // Two masks of five tokens each, taken in turn, so that every run renames every file.
  const QString masks[] = {QStringLiteral("a-#COUNT100#-#WIDTH#x#HEIGHT#-#SIZEKB#-#SECTION#"),
                           QStringLiteral("b-#COUNT100#-#WIDTH#x#HEIGHT#-#SIZEKB#-#SECTION#")};
  run = 0;
  answers.setAnswer(OrAgree([&](QDialog* dialog) {
    auto* rename = qobject_cast<TfrmDLGRename*>(dialog);
    if (!rename) return false;
    rename->findChild<QComboBox*>(QStringLiteral("txtMask"))->setEditText(masks[run % 2]);
    rename->accept();
    return true;
  }));
  const double renameFiles = BestOf(repetitions, [&] {
    ++run;
    SelectAllRows(*form);
    TCommandContext context(*form);
    actContentRenameToExecute(context);
  });
  if (!form->lvContents->Items()[0].FileName().startsWith(masks[run % 2].left(2)))
    Fail("the files were not renamed");

  // The same files renamed back and forth by a plain loop.
  QStringList names = QDir(folder).entryList(QDir::Files);
  if (names.size() != kSelected) Fail("the picture folder does not hold 1,000 files");
  int turn = 0;
  const double plainRenames = BestOf(repetitions, [&] {
    const QString prefix = QStringLiteral("plain%1-").arg(++turn);
    for (QString& name : names) {
      const QString target = prefix + name.mid(name.indexOf(QLatin1Char('-')) + 1);
      if (std::rename(QFile::encodeName(QDir(folder).filePath(name)).constData(),
                      QFile::encodeName(QDir(folder).filePath(target)).constData()) != 0)
        Fail("a plain rename failed");
      name = target;
    }
  });
  report.Add("rename-files", renameFiles, plainRenames, 2.5, 0);
  form.reset();
  return report.Print();
}
