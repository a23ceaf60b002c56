// A whole session as a user has it: a new collection, a section, a folder of pictures added,
// entries edited in the quick editor, the entry editor and Set Fields, Save As into another
// folder, one more change, then the window closed with each answer of the save question. The
// collection is then opened from its file alone and every entry compared with what was entered.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <map>

#include "catalogue/section/section_answers.h"
#include "support/commands.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgneweditor.h"
#include "dialogs/linememo.h"
#include "shared/boxes/askbox.h"

namespace {

using namespace windowtest;
using testsupport::setField;

// What the user entered for one entry.
struct TEntered {
  QString Caption, Description, Publisher;
};

class SessionRoundTrip : public WindowTest {
 protected:
  // Builds the session up to the last change, which is left unsaved.
  void Work() {
    Shots = Path("shots/");
    QDir().mkpath(Shots);
    for (int i = 0; i < 3; ++i) Picture(QStringLiteral("%1.png").arg(QChar('a' + i)), i + 1, Shots);
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);

    // A new collection, saved at once; its properties dialog closed as it came.
    {
      AnswerChain answers({Choose({Folder + "holiday" + TheVariant().CollectionExt}), Cancel()});
      testsupport::RunNamedCommand(*Form, "actFileExternalNew");
      ASSERT_EQ(answers.answered(), 2);
    }
    {
      AnswerChain answers({Name("Days")});
      testsupport::RunNamedCommand(*Form, "actSectionAdd");
    }
    ASSERT_EQ(Form->tvSections->topLevelItemCount(), 1);
    {
      AnswerChain answers({Choose({Shots}), No(), No()}, {10000, 10000, 1000});
      testsupport::RunNamedCommand(*Form, "actContentAddDirectory");
    }
    ASSERT_EQ(Form->lvContents->Items().Count(), 3);
    // What the new rows show before any edit (the automatic caption and so on).
    for (int i = 0; i < 3; ++i) {
      const TListItem& row = Form->lvContents->Items()[i];
      Entered[row.FileName()] = {row.EntryCaption(), row.Description(),
                              row.Publisher()};
    }

    // The quick editor: typed, then another row clicked.
    TQuickEditor* q = &Form->QuickEditorPane().Editor();
    ClickRow("a.png");
    q->txtCaption->setText("Alpha shot");
    ClickRow("c.png");
    Entered["a.png"].Caption = "Alpha shot";

    // The entry editor.
    Select("b.png");
    {
      AnswerChain answers({[](QWidget* w) {
        auto* editor = qobject_cast<TfrmDLGNewEditor*>(w);
        ASSERT_NE(editor, nullptr) << w->metaObject()->className();
        testsupport::child<QLineEdit>(editor, "txtCaption")->setText("Bravo");
        testsupport::child<TLineMemo>(editor, "memDesc")->setPlainText("seen from the hill");
        testsupport::child<QPushButton>(editor, "btnOK")->click();
      }});
      testsupport::RunNamedCommand(*Form, "actContentEdit");
      ASSERT_EQ(answers.answered(), 1);
    }
    Entered["b.png"].Caption = "Bravo";
    Entered["b.png"].Description = "seen from the hill";

    // Set Fields, the publisher only.
    Select("c.png");
    {
      AnswerChain answers({[](QWidget* dialog) {
        for (const char* box : {"chkSubject", "chkKeywords", "chkColorKey"}) setField(dialog, box, false);
        setField(dialog, "chkPublisher", true);
        setField(dialog, "txtPublisher", "Acme");
        testsupport::clickButton(dialog, "btnOK");
      }});
      testsupport::RunNamedCommand(*Form, "actContentSetFields");
      ASSERT_EQ(answers.answered(), 1);
    }
    Entered["c.png"].Publisher = "Acme";

    // Save As into another folder.
    Moved = Path("moved/holiday" + TheVariant().CollectionExt);
    QDir().mkpath(Path("moved"));
    {
      // Set Fields left the collection modified: Save As offers to save it where it is first.
      AnswerChain answers({Yes(), Choose({Moved})});
      testsupport::RunNamedCommand(*Form, "actFileSaveAs");
      EXPECT_EQ(answers.answered(), 2);
    }
    ASSERT_EQ(Form->Document().FileName(), Moved);
    ASSERT_FALSE(Form->Document().Modified());

    // One more change, which only a save puts into the file.
    {
      AnswerChain answers({Name("Later")});
      testsupport::RunNamedCommand(*Form, "actSectionAdd");
    }
    ASSERT_TRUE(Form->Document().Modified());
  }

  void ClickRow(const QString& caption) {
    Form->nbList->setCurrentIndex(0);
    Form->lvContents->SetItemIndex(Captions(Form->lvContents).indexOf(caption));
    Form->lvContentsClick();
  }
  void Select(const QString& caption) {
    Form->nbList->setCurrentIndex(0);
    Form->lvContents->ClearSelection();
    const int index = Captions(Form->lvContents).indexOf(caption);
    Form->lvContents->SetSelected(index, true);
    Form->lvContents->SetItemIndex(index);
  }

  // Opens the moved collection from its file in a new window and compares it with what was
  // entered: the sections, and every entry of them.
  void ExpectReopened(const QStringList& sections) {
    NewWindow();
    Form->LoadCollection(Moved);
    ASSERT_EQ(Form->Document().FileName(), Moved);
    QStringList names;
    for (int i = 0; i < Form->tvSections->topLevelItemCount(); ++i) names << Form->tvSections->topLevelItem(i)->text(0);
    EXPECT_EQ(names, sections);
    ClickSection("Days");
    const TListItems& rows = Form->lvContents->Items();
    ASSERT_EQ(rows.Count(), 3);
    for (int i = 0; i < rows.Count(); ++i) {
      const TListItem& row = rows[i];
      SCOPED_TRACE(row.FileName().toStdString());
      const TEntered& entered = Entered[row.FileName()];
      EXPECT_EQ(row.Folder(), Shots);
      EXPECT_NE(row.StateIndex, 4);  // found
      EXPECT_EQ(row.EntryCaption(), entered.Caption);
      EXPECT_EQ(row.Description(), entered.Description);
      EXPECT_EQ(row.Publisher(), entered.Publisher);
    }
  }

  QString Shots, Moved;
  std::map<QString, TEntered> Entered;
};

Answer Press(const char* button) {
  return [button](QWidget* w) { testsupport::clickButton(w, button); };
}

TEST_F(SessionRoundTrip, ClosingWithYesKeepsEverything) {
  Work();
  if (HasFatalFailure()) return;
  AnswerChain answers({Press("BitBtn1")});
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(answers.answered(), 1);
  ExpectReopened({"Days", "Later"});
}

TEST_F(SessionRoundTrip, ClosingWithNoKeepsWhatWasSavedAndWrittenAtOnce) {
  Work();
  if (HasFatalFailure()) return;
  AnswerChain answers({Press("BitBtn2")});
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(answers.answered(), 1);
  ExpectReopened({"Days"});
}

TEST_F(SessionRoundTrip, CancelKeepsTheWindowAndItsChangesForTheNextAnswer) {
  Work();
  if (HasFatalFailure()) return;
  for (const auto& cancel : {Press("btnCancel"), Answer([](QWidget* w) { testsupport::closeByIcon(w); })}) {
    AnswerChain answers({cancel});
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(answers.answered(), 1);
    EXPECT_TRUE(Form->Document().Modified());
    EXPECT_EQ(Form->Document().FileName(), Moved);
  }
  AnswerChain answers({Press("BitBtn1")});
  EXPECT_TRUE(Form->close());
  ExpectReopened({"Days", "Later"});
}

TEST_F(SessionRoundTrip, RescanKeepsWhatTheUserEntered) {
  Work();
  if (HasFatalFailure()) return;
  ClickSection("Days");
  {
    AnswerChain answers({Yes()}, {10000});
    testsupport::RunNamedCommand(*Form, "actSectionRescan");
  }
  AnswerChain answers({Press("BitBtn1")});
  EXPECT_TRUE(Form->close());
  ExpectReopened({"Days", "Later"});
}

}  // namespace
