// Nothing unsaved without a star: after any command, either the collection is marked modified,
// or the file, loaded afresh, shows exactly what the window shows. Every command of the
// command tables is run here, its windows answered by a person who agrees to everything; a
// command that is not in the table below fails the test until it is placed there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <map>

#include "catalogue/actions.h"
#include "catalogue/window_fixture.h"
#include "shared/boxes/askbox.h"

namespace {

using namespace windowtest;

// What a command table's row means for this test.
enum class TRun {
  Run,     // run it with its windows answered, then check
  NotRun,  // never run here; the reason says why and where it is covered
  NoHandler,  // not built yet, so never on; once it is, it must be run here
};

struct TCase {
  const char* name;
  TRun run = TRun::Run;
  const char* reason = "";
};

// Every command of the tables. A new command fails the test until it is added here.
const TCase kCases[] = {
    {"actApplicationSettings"},
    {"actApplicationTags"},
    {"actApplicationExit", TRun::NotRun, "ends the program; the save question's tests cover closing"},
    {"actContentAdd"},
    {"actContentAddDirectory"},
    {"actContentImportFromQVList"},
    {"actContentCheckExists"},
    {"actContentEdit"},
    {"actContentSetFields"},
    {"actContentSetTags"},
    {"actContentSetStyle"},
    {"actContentClearStyle"},
    {"actContentFav"},
    {"actContentScanProperties"},
    {"actContentRenameTo"},
    {"actContentSetCaption"},
    {"actContentDelete"},
    {"actContentClear"},
    {"actContentCopyFilename"},
    {"actContentCopyTo"},
    {"actContentMoveTo"},
    {"actContentZipTo"},
    {"actContentSaveAsQVList"},
    {"actFavAdd"},
    {"actFavDelete"},
    {"actFavManager"},
    {"actFileNew"},
    {"actFileExternalNew"},
    {"actFileNewWizard"},
    {"actFileOpen"},
    {"actFileSave"},
    {"actFileSaveAs"},
    {"actFileProperties"},
    {"actFileEditTagCloud"},
    {"actFileExportToZIP"},
    {"actFileExportArchive"},
    {"actFileExtract"},
    {"actFileExportHTML", TRun::NoHandler},
    {"actFilterRefresh"},
    {"actHelpContents", TRun::NotRun, "hands the help to the desktop and changes nothing"},
    {"actHelpAbout"},
    {"actReportSectionCount"},
    {"actReportSectionSizeBytes"},
    {"actReportsMissingReport"},
    {"actReportsMissingWrong"},
    {"actScanAutoCaption"},
    {"actScanAutoFeatured"},
    {"actScanAutoTag"},
    {"actScanProperties"},
    {"actScratchPadAddTo"},
    {"actScratchPadRemove"},
    {"actScratchPadClear"},
    {"actScratchPadAssignToContent"},
    {"actScratchPadLoadInto"},
    {"actScratchPadSaveTo"},
    {"actScratchPadZipFiles"},
    {"actScratchPadCopyTo"},
    {"actScratchPadManager"},
    {"actSectionAdd"},
    {"actSectionDelete"},
    {"actSectionEdit"},
    {"actSectionRename"},
    {"actSectionProperties"},
    {"actSectionMoveUp"},
    {"actSectionMoveDown"},
    {"actSectionSort"},
    {"actSectionToggleFav"},
    {"actSectionAddDirAsSection"},
    {"actSectionAddRoot"},
    {"actSectionAddRootRecurse"},
    {"actSectionAddFromQVList"},
    {"actSectionRescan"},
    {"actSectionScan"},
    {"actSelectAll"},
    {"actSelectNone"},
    {"actSelectInvert"},
    {"actSettingsToggleProject"},
    {"actSettingsToggleQEdit"},
    {"actSettingsToggleQFind"},
    {"actSettingsToggleRelative"},
    {"actSettingsTogglePreview"},
    {"actSettingsToggleAutoFilter"},
    {"actSettingsBackUpDir"},
    {"actSettingsLoadForFilter", TRun::NoHandler},
    {"actToolsFeaturedManager"},
    {"actToolsKeywordsManager"},
    {"actToolsPublisherManager"},
    {"actToolsViewBlackBox"},
    {"actToolsScanForFiles", TRun::NoHandler},
    {"actViewBrowser"},
    {"actStop", TRun::NotRun, "only ends a running command"},
};

// A person who agrees to everything: Yes to every question, OK to every dialog, a fresh name
// to every input box, and in file dialogs the files and folders the test laid out.
class TAgreeingPerson {
 public:
  struct TChoices {
    QString Picture, PictureFolder, ListFile, OtherCollection, OutFolder;
  };
  explicit TAgreeingPerson(TChoices choices)
      : FChoices(std::move(choices)), FEvery([this](QWidget* modal) { Answer(modal); }) {}
  int answered() const { return FEvery.answered(); }

 private:
  void Answer(QWidget* modal) {
    // A dialog that keeps coming back (it warned about what was entered and asks again) is
    // cancelled in the end: agreeing for ever would never end the command.
    auto* again = qobject_cast<QDialog*>(modal);
    if (again && !qobject_cast<TfrmAsk*>(modal) && ++FShown[modal->metaObject()->className()] > 5) {
      again->reject();
      return;
    }
    if (auto* ask = qobject_cast<TfrmAsk*>(modal)) {
      testsupport::child<QPushButton>(ask, "BitBtn1")->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      ChooseIn(files);
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      input->setTextValue(QStringLiteral("Fresh%1").arg(++FNames));
      input->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      if (yes)
        yes->click();
      else
        box->accept();
    } else if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btnOK"))) {
      ok->click();
      if (modal->isVisible()) qobject_cast<QDialog*>(modal) ? qobject_cast<QDialog*>(modal)->accept() : void(modal->close());
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->accept();
    } else {
      modal->close();
    }
  }

  void ChooseIn(QFileDialog* dialog) {
    QString path;
    const QString filters = dialog->nameFilters().join(QLatin1Char(' '));
    if (dialog->fileMode() == QFileDialog::Directory) {
      dialog->setDirectory(FChoices.PictureFolder);
      testsupport::setField(dialog, QStringLiteral("fileNameEdit"), QString());
      static_cast<QDialog*>(dialog)->accept();
      return;
    }
    if (dialog->acceptMode() == QFileDialog::AcceptSave) {
      path = FChoices.OutFolder + QStringLiteral("out%1").arg(++FNames);
    } else if (filters.contains(QLatin1String(".Pictavo"))) {
      path = FChoices.OtherCollection;
    } else if (filters.contains(QLatin1String(".qvList")) || filters.contains(QLatin1String(".txt"))) {
      path = FChoices.ListFile;
    } else {
      path = FChoices.Picture;
    }
    testsupport::Choose(path)(dialog);
    if (dialog->isVisible()) dialog->reject();  // a name it would not take
  }

  TChoices FChoices;
  int FNames = 0;
  QHash<QString, int> FShown;
  testsupport::AnswerEvery FEvery;  // last: it stops answering before the rest goes
};

// What the window holds of the collection: its sections in order, each with its rows in order
// and every value a row carries to the file.
using TShown = std::vector<std::pair<QString, QStringList>>;

QString RowText(const TListItem& row) {
  QStringList values{row.FileName(), QString::number(row.ImageIndex)};
  for (int i = 0; i <= entryrow::kSection; ++i) values << row.SubItems.value(i);
  return values.join(QLatin1Char('|'));
}

// The live window: the shown section from its own view, the others from the all-entries view.
// A fresh load: every section from the all-entries view, where the load put them.
TShown Shown(TfrmMain& form, bool useSectionView) {
  TShown shown;
  for (int i = 0; i < form.tvSections->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = form.tvSections->topLevelItem(i);
    const QString name = node->text(0);
    QStringList rows;
    if (useSectionView && node == form.FCurrentSection) {
      for (int r = 0; r < form.lvContents->Items().Count(); ++r) rows << RowText(form.lvContents->Items()[r]);
    } else {
      const TListItems& all = form.lvAll->Items();
      for (int r = 0; r < all.Count(); ++r)
        if (all[r].Section().compare(name, Qt::CaseInsensitive) == 0)
          rows << RowText(all[r]);
    }
    shown.emplace_back(name, rows);
  }
  return shown;
}

std::string Describe(const TShown& shown) {
  QStringList lines;
  for (const auto& [name, rows] : shown) {
    lines << "[" + name + "]";
    for (const QString& row : rows) lines << "  " + row;
  }
  return lines.join('\n').toStdString();
}

class NothingUnsaved : public WindowTest {
 protected:
  void Prepare() {
    WriteCollection();
    Form->LoadCollection(FileName);
    ASSERT_EQ(Form->Document().FileName(), FileName);
    ClickSection("Trips");
    Form->nbList->setCurrentIndex(0);
    Form->lvContents->selectAll();
    Form->tmrUpdateTimer();
  }
};

TEST_F(NothingUnsaved, EveryCommandLeavesTheFileAsShownOrTheCollectionMarkedModified) {
  std::map<std::string, const TCase*> cases;
  for (const TCase& c : kCases) cases[c.name] = &c;
  for (const TCommandDef* def : CommandTable())
    EXPECT_TRUE(cases.count(def->name)) << def->name << " is not in this test's table: place it there";

  const QString other = Path("other" + TheVariant().CollectionExt);
  const QString lists = Path("lists/");
  const QString out = Path("out/");
  QDir().mkpath(lists);
  QDir().mkpath(out);
  const QString newPics = Path("newpics");
  QDir().mkpath(newPics);
  const QString picture = Picture("fresh.png", 3, newPics);
  Picture("second.png", 4, newPics);
  WriteBytes(lists + "list.qvList", (picture + "\r\n").toUtf8());
  WriteBytes(other, "[Sections]\r\nCount=1\r\n1=Gamma\r\n");

  QStringList notRun;
  for (const TCommandDef* def : CommandTable()) {
    const auto found = cases.find(def->name);
    if (found == cases.end() || found->second->run == TRun::NotRun) continue;
    if (found->second->run == TRun::NoHandler) {
      EXPECT_EQ(def->handler, nullptr) << def->name << " has a handler now: run it here";
      continue;
    }
    SCOPED_TRACE(def->name);
    NewWindow();
    Form->show();
    Form->FScratchPad = QStringList{picture};
    Prepare();
    if (HasFatalFailure()) return;
    QAction* action = Form->action(QString::fromLatin1(def->name));
    ASSERT_NE(action, nullptr);
    if (!action->isEnabled()) {
      notRun << def->name;
      continue;
    }
    {
      TAgreeingPerson person({picture, newPics, lists + "list.qvList", other, out});
      action->trigger();
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    if (Form->Document().Modified() || Form->Document().FileName().isEmpty()) continue;
    const TShown live = Shown(*Form, true);
    const QString file = Form->Document().FileName();
    TfrmMain fresh(TheVariant());
    fresh.FormCreate();
    {
      TAgreeingPerson person({picture, newPics, lists + "list.qvList", other, out});
      fresh.LoadCollection(file);
    }
    const TShown loaded = Shown(fresh, false);
    EXPECT_EQ(live, loaded) << def->name << " left the collection unmarked, and the file differs.\nWindow:\n"
                            << Describe(live) << "\nFile:\n"
                            << Describe(loaded);
  }
  Form->hide();
  // With the collection open and rows selected every command of the table is on: none was
  // passed over unchecked.
  EXPECT_EQ(notRun, QStringList()) << notRun.join(", ").toStdString();
}

TEST_F(WindowTest, SortingTheSectionViewMarksTheCollectionModified) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  ASSERT_FALSE(Form->Document().Modified());
  emit Form->lvAll->header()->sectionClicked(0);  // the all-entries view is never written
  EXPECT_FALSE(Form->Document().Modified());
  emit Form->lvContents->header()->sectionClicked(0);
  EXPECT_EQ(Captions(Form->lvContents), QStringList({"beach.jpg", "dune.jpg", "gone.jpg"}));
  EXPECT_TRUE(Form->Document().Modified());
}

}  // namespace
