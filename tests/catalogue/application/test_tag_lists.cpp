/*
 * Runs the global tag command and the tag cloud command through the main window, with a prepared
 * answer working the tag editor. Global tags are kept by the window and saved to their own file,
 * while the tag cloud belongs to the open collection and is checked in its document and its file.
 */
#include <gtest/gtest.h>

#include "catalogue/window_fixture.h"
#include "dialogs/dlgedittags.h"
#include "shared/bigini.h"
#include "shared/listfile.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

class TagLists : public WindowTest {};

// Answers the tag editor: records what it was given, puts `tags` in and closes it with OK or
// Cancel.
Answer EditTags(QStringList* given, const QStringList& tags, bool ok, QString* title = nullptr) {
  // Captures by copy, as the arguments are gone when the dialog opens; what `given` and `title`
  // point to must outlive the chain.
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGEditTags*>(w);
    ASSERT_NE(dialog, nullptr);
    *given = dialog->Tags();
    if (title) *title = dialog->windowTitle();
    dialog->SetTags(tags);
    testsupport::clickButton(dialog, ok ? "btnOK" : "btnCancel");
  };
}

TEST_F(TagLists, GlobalTagsAreUpperCasedEditedAndSaved) {
  Form->FGlobalTags = {"sky", "Sea"};
  QStringList given;
  QString title;
  {
    // The inner block ends this chain before the next one is armed.
    AnswerChain cancel({EditTags(&given, {"GONE"}, false, &title)});
    testsupport::RunNamedCommand(*Form, "actApplicationTags");
  }
  EXPECT_EQ(given, (QStringList{"SKY", "SEA"}));
  EXPECT_EQ(title, "Global Tags") << "the editor names the list it edits";
  // Cancel drops GONE, yet the upper-casing of the list stays.
  EXPECT_EQ(Form->FGlobalTags, (QStringList{"SKY", "SEA"}));

  AnswerChain ok({EditTags(&given, {"SKY", "CITY"}, true)});
  testsupport::RunNamedCommand(*Form, "actApplicationTags");
  EXPECT_EQ(Form->FGlobalTags, (QStringList{"SKY", "CITY"}));
  EXPECT_EQ(testsupport::ReadBytes(Form->FOptions.GlobalTagsFile), "SKY\r\nCITY\r\n");
}

TEST_F(TagLists, TheTagCloudGoesIntoTheCollectionAtOnceWithoutMarkingItModified) {
  WriteCollection();
  Form->LoadCollection(FileName);
  ASSERT_FALSE(Form->Document().Modified());
  QStringList given;
  QString title;
  AnswerChain ok({EditTags(&given, {"SEA", "DUNES"}, true, &title)});
  testsupport::RunNamedCommand(*Form, "actFileEditTagCloud");
  EXPECT_EQ(given, QStringList{"SEA"});
  EXPECT_EQ(title, "Edit Tag Cloud");
  EXPECT_EQ(Form->Document().TagCloud(), (QStringList{"SEA", "DUNES"}));
  // No save command was run, so the block can only come from the edit itself.
  EXPECT_EQ(SectionBlock(ReadBytes(FileName), "TagCloud"), "[TagCloud]\r\nCount=2\r\n1=SEA\r\n2=DUNES\r\n\r\n");
  EXPECT_FALSE(Form->Document().Modified());
}

}  // namespace
