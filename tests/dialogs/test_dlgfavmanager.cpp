/*
 * Runs the quick access manager over collection files in a temporary folder and compares its rows
 * after adding, deleting and tidying. Rows go in through SetFavs() and are read back through
 * Favs(), while the buttons are clicked by object name. Clicking a button opens a further modal
 * box, so the answers are queued first and used up in the order in which the boxes appear.
 */
#include "dialogs/dlgfavmanager.h"

#include "collection/variant.h"
#include "dialog_answers.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QListWidget>
#include <QToolButton>

using namespace dlgtest;
using testsupport::WriteBytes;

namespace {

// A tool button of the dialog, found by its name as the user would.
QToolButton* Tool(TfrmDLGFavManager& dlg, const char* name) {
  return dlg.findChild<QToolButton*>(name);
}

class DLGFavManager : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
  // Creates the collection on disk and returns its path. The file has to exist, because tidying
  // drops rows whose file is missing.
  QString Collection(const QString& name) {
    WriteBytes(FDir.filePath(name), "[Sections]\r\nCount=0\r\n");
    return FDir.filePath(name);
  }
  QTemporaryDir FDir;
};

}  // namespace

TEST_F(DLGFavManager, AddsACollectionOnceAndReturnsTheRowsOnOk) {
  const QString a = Collection("a.Pictavo"), b = Collection("b.Pictavo");
  const struct {
    const char* button;
    int result;
  } cases[] = {{"btnOK", QDialog::Accepted}, {"btnCancel", QDialog::Rejected}};
  for (const auto& c : cases) {
    TfrmDLGFavManager dlg(kImageVariant);
    dlg.SetFavs({a});
    // The click on ToolButton1 opens the file dialog, which takes the second answer; the click on
    // OK or Cancel runs only after that dialog has closed.
    testsupport::AnswerChain chain({
        [&](QWidget* w) {
          testsupport::clickButton(w, "ToolButton1");
          testsupport::clickButton(w, c.button);
        },
        Choose(b),
    });
    EXPECT_EQ(dlg.exec(), c.result) << c.button;
    EXPECT_EQ(chain.answered(), 2);
    // Favs() holds b after Cancel too, so a caller has to look at the result of exec() before
    // using the rows.
    EXPECT_EQ(dlg.Favs(), QStringList({a, b})) << c.button;
    EXPECT_EQ(dlg.windowTitle(), "Quick Access Manager");

    Answering({Choose(a)}, [&] { Tool(dlg, "ToolButton1")->click(); });
    EXPECT_EQ(dlg.Favs(), QStringList({a, b})) << "held already";
  }

  // Both programs offer the image program's collections here.
  for (const Variant* variant : {&kImageVariant, &kMovieVariant}) {
    TfrmDLGFavManager dlg(*variant);
    Answering({Cancel()}, [&] { Tool(dlg, "ToolButton1")->click(); });
    auto* dlgOpen = dlg.findChild<QFileDialog*>("dlgOpen");
    ASSERT_NE(dlgOpen, nullptr);
    EXPECT_EQ(dlgOpen->nameFilters(), QStringList({"Pictavo Collections (*.Pictavo)"}));
    EXPECT_TRUE(dlg.Favs().isEmpty());
  }
}

TEST_F(DLGFavManager, DeleteAndTidyGoOnUnlessTheAnswerIsNo) {
  const QString a = Collection("a.Pictavo"), b = Collection("b.Pictavo");
  const QString gone = FDir.filePath("gone.Pictavo");
  // Closing the question by its icon counts as Yes here. Deleting rows 0 and 2 of {a, gone, b}
  // leaves gone; tidying the same rows leaves a and b, the two that exist on disk.
  const struct {
    const char* answer;
    QStringList afterDelete;  // rows 0 and 2 selected
    QStringList afterTidy;
  } cases[] = {
      {"Yes", {gone}, {a, b}},
      {"close", {gone}, {a, b}},
      {"No", {a, gone, b}, {a, gone, b}},
  };
  for (const auto& c : cases) {
    TfrmDLGFavManager dlg(kImageVariant);
    dlg.SetFavs({a, gone, b});
    dlg.findChild<QListWidget*>("lbFavs")->item(0)->setSelected(true);
    dlg.findChild<QListWidget*>("lbFavs")->item(2)->setSelected(true);
    QString question;
    Answering({Asked(c.answer, &question)}, [&] { Tool(dlg, "ToolButton3")->click(); });
    EXPECT_EQ(question, "Are you sure?");
    EXPECT_EQ(dlg.Favs(), c.afterDelete) << c.answer;

    // The rows are put back because the delete may have removed some, and the question is cleared
    // so that the next check cannot pass on the old text.
    dlg.SetFavs({a, gone, b});
    question.clear();
    Answering({Asked(c.answer, &question)}, [&] { Tool(dlg, "ToolButton5")->click(); });
    EXPECT_EQ(question, "Are you sure?");
    EXPECT_EQ(dlg.Favs(), c.afterTidy) << c.answer;
  }
}
