// Sections added, moved, renamed, deleted and marked through the commands, then the window closed
// with each answer of the save question and the collection opened again from its file alone.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "catalogue/section/section_answers.h"
#include "catalogue/section/section_util.h"
#include "catalogue/window_fixture.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

Answer Press(const char* button) {
  return [button](QWidget* w) { testsupport::clickButton(w, button); };
}

class SectionSession : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteCollection();
    OpenCollection(ReadBytes(FileName));
  }
  void Run(const char* command, const char* section) {
    Form->tvSections->setCurrentItem(Node(section));
    testsupport::RunNamedCommand(*Form, command);
  }
  // Every kind of change; the favourite mark comes last, so only a save writes it: the rename and
  // the delete write the list of sections into the file at once.
  void Work() {
    for (const char* name : {"Beach", "Gone"}) {
      AnswerChain chain({Name(name)});
      testsupport::RunNamedCommand(*Form, "actSectionAdd");
    }
    Run("actSectionMoveUp", "Beach");
    {
      AnswerChain chain({Name("House")});
      Run("actSectionRename", "Home");
    }
    {
      QuestionAnswers yes({6});
      Run("actSectionDelete", "Gone");
    }
    Run("actSectionToggleFav", "Trips");
    ASSERT_EQ(Form->Document().Sections(), Entered);
    ASSERT_TRUE(Form->Document().Modified());
    // The tree shows the document's sections, marks and all.
    QStringList tree;
    for (int i = 0; i < Form->tvSections->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* node = Form->tvSections->topLevelItem(i);
      tree << node->text(0);
      EXPECT_EQ(NodeImageIndex(node), Entered[i].ImageIndex) << i;
      EXPECT_EQ(NodeStateIndex(node), Entered[i].StateIndex) << i;
    }
    EXPECT_EQ(tree, Form->Document().SectionNames());
  }
  void Close(const Answer& answer) {
    AnswerChain answers({answer});
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(answers.answered(), 1);
  }
  // The sections as the file alone gives them, and the entries of the renamed one.
  QList<TSectionInfo> Reopened() {
    NewWindow();
    Form->LoadCollection(FileName);
    EXPECT_FALSE(Form->Document().Modified());
    ClickSection("House");
    EXPECT_EQ(Captions(Form->lvContents), QStringList{"cat.jpg"});
    return Form->Document().Sections();
  }

  // "Home" had no marks in its file: it was loaded with the picture a load gives such a section.
  const QList<TSectionInfo> Entered = {{"Trips", kSectionImageFavourite, -1}, {"Beach", 2, -1}, {"House", 1, -1}};
};

TEST_F(SectionSession, ClosingWithYesKeepsEverySectionAndMark) {
  Work();
  if (HasFatalFailure()) return;
  Close(Press("BitBtn1"));
  EXPECT_EQ(Reopened(), Entered);
}

TEST_F(SectionSession, ClosingWithNoKeepsWhatTheCommandsWroteAtOnce) {
  Work();
  if (HasFatalFailure()) return;
  Close(Press("BitBtn2"));
  const QList<TSectionInfo> reopened = Reopened();
  QStringList names;
  for (const TSectionInfo& section : reopened) names << section.Name;
  EXPECT_EQ(names, (QStringList{"Trips", "Beach", "House"}));
  EXPECT_EQ(reopened[0], (TSectionInfo{"Trips", 2, -1}));  // the favourite mark was not saved
}

TEST_F(SectionSession, CancelOrEscapeKeepsTheChangesForTheNextAnswer) {
  Work();
  if (HasFatalFailure()) return;
  for (const Answer& cancel : {Press("btnCancel"), Answer([](QWidget* w) { testsupport::closeByIcon(w); })}) {
    AnswerChain answers({cancel});
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(answers.answered(), 1);
    EXPECT_TRUE(Form->Document().Modified());
    EXPECT_EQ(Form->Document().Sections(), Entered);
  }
  Close(Press("BitBtn1"));
  EXPECT_EQ(Reopened(), Entered);
}

}  // namespace
