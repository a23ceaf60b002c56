// The offer to save before the collection is replaced or closed, with its way back; and where
// the reused file dialogs start and what their name field holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "catalogue/window_fixture.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

// The three ways of not answering the save question, each of which must mean Cancel.
struct CancelWay {
  const char* name;
  Answer answer;
};
const CancelWay kCancelWays[] = {
    {"Cancel button", [](QWidget* box) { testsupport::clickButton(box, QStringLiteral("btnCancel")); }},
    {"Escape",
     [](QWidget* box) {
       QWidget* focus = QApplication::focusWidget();
       QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Escape);
     }},
    {"close icon", [](QWidget* box) { testsupport::closeByIcon(box); }},
};

class SaveQuestion : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
    Form->Document().NoteEntryChanged();
  }
};

TEST_F(SaveQuestion, CancelLeavesTheModifiedCollectionOpen) {
  const QString other = Path("other" + TheVariant().CollectionDefaultExt);
  WriteBytes(other, "[Sections]\r\nCount=1\r\n1=Gamma\r\n");
  const QByteArray before = ReadBytes(FileName);
  const struct {
    const char* name;
    std::function<void()> leave;
  } roads[] = {
      {"New", [this] { testsupport::RunNamedCommand(*Form, "actFileNew"); }},
      {"New saved at once", [this] { testsupport::RunNamedCommand(*Form, "actFileExternalNew"); }},
      {"New with wizard", [this] { testsupport::RunNamedCommand(*Form, "actFileNewWizard"); }},
      {"Open", [this] { testsupport::RunNamedCommand(*Form, "actFileOpen"); }},  // no dialog after Cancel
      {"Save As", [this] { testsupport::RunNamedCommand(*Form, "actFileSaveAs"); }},
      {"recent list", [&] {
         TCommandContext context(*Form);
         OpenRecentCollection(context, other);
       }},
      {"favourites", [&] {
         TCommandContext context(*Form);
         OpenFavouriteCollection(context, other);
       }},
      {"export to ZIP", [this] { testsupport::RunNamedCommand(*Form, "actFileExportToZIP"); }},
      {"export archive", [this] { testsupport::RunNamedCommand(*Form, "actFileExportArchive"); }},
      {"closing", [this] { EXPECT_FALSE(Form->close()); }},
  };
  for (const auto& way : kCancelWays) {
    for (const auto& road : roads) {
      SCOPED_TRACE(std::string(road.name) + " / " + way.name);
      // A second box (the file dialog, another question) would be answered here and counted.
      AnswerChain answers({way.answer, Cancel()}, {10000, 300});
      road.leave();
      EXPECT_EQ(answers.answered(), 1);
      EXPECT_EQ(Form->Document().FileName(), FileName);
      EXPECT_TRUE(Form->Document().Modified());
      EXPECT_NE(Form->FindSectionNode("Alpha"), nullptr);
      EXPECT_EQ(ReadBytes(FileName), before);
    }
  }
}

TEST_F(SaveQuestion, DecliningIsAskedOnceAndTheOtherCollectionOpens) {
  const QString other = Path("other" + TheVariant().CollectionDefaultExt);
  WriteBytes(other, "[Sections]\r\nCount=1\r\n1=Gamma\r\n");
  QuestionAnswers answers({7, 0});
  TCommandContext context(*Form);
  OpenRecentCollection(context, other);
  EXPECT_EQ(answers.Questions(), QStringList{"File has been modified, save first?"});
  EXPECT_EQ(Form->Document().FileName(), other);
  EXPECT_NE(Form->FindSectionNode("Gamma"), nullptr);
}

// What a file dialog shows when it opens: its folder and its name field.
struct Opening {
  QString folder;
  QString name;
};

Answer Look(Opening* seen, Answer then) {
  return [seen, then](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    seen->folder = QDir(dialog->directory()).absolutePath() + "/";
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    seen->name = name ? name->text() : "<no name field>";
    then(w);
  };
}

TEST_F(WindowTest, FileDialogsStartInTheirFolderOrTheCollectionsWithAnEmptyName) {
  OpenCollection(kTwoSections);
  ClickSection("Alpha");
  const QString picture = Picture("a.png", 1);
  QDir().mkpath(Elsewhere);
  QDir::setCurrent(Elsewhere);  // the working folder is no collection's
  Form->action("actSettingsToggleAutoFilter")->setChecked(false);

  // No folder of its own: the dialog opens in the collection's folder.
  Form->FLastImportDir.clear();
  Opening first, second;
  {
    AnswerChain answers({Look(&first, Choose({picture})), No()});
    testsupport::RunNamedCommand(*Form, "actContentAdd");
  }
  EXPECT_EQ(first.folder, Folder);
  EXPECT_EQ(first.name, "");
  // Reused: neither the last folder nor the last name is carried over.
  {
    AnswerChain answers({Look(&second, Cancel())});
    testsupport::RunNamedCommand(*Form, "actContentAdd");
  }
  EXPECT_EQ(second.folder, Folder);
  EXPECT_EQ(second.name, "");

  // A folder of its own wins.
  Form->FLastImportDir = Pics;
  {
    AnswerChain answers({Look(&second, Cancel())});
    testsupport::RunNamedCommand(*Form, "actContentAdd");
  }
  EXPECT_EQ(second.folder, Pics + "/");

  // Without an open collection the last one's folder is taken.
  Form->FOptions.DefaultDocDir.clear();
  Form->FOptions.LastFile = FileName;
  Form->Document().MarkUnmodified();  // no offer to save in between
  testsupport::RunNamedCommand(*Form, "actFileNew");
  QDir::setCurrent(Elsewhere);
  {
    AnswerChain answers({Look(&second, Cancel())});
    testsupport::RunNamedCommand(*Form, "actFileOpen");
  }
  EXPECT_EQ(second.folder, Folder);
  EXPECT_EQ(second.name, "");
}

}  // namespace
