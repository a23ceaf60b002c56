/*
 * Runs the three commands that edit a stored list and follows each change to the places that must
 * agree: the list in the window, its file and its drop-down. Every command runs twice, once
 * confirmed and once cancelled. The dialogs are modal, so the answer has to be set up before the
 * command is started, and the second run relies on the list left by the first.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "catalogue/window_fixture.h"
#include "dialogs/dlglistmanager.h"
#include "shared/listfile.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

class ListManagers : public WindowTest {};

QStringList ComboItems(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

TEST_F(ListManagers, EachEditsItsListAndSavesItConfirmedOrNot) {
  TfrmMain& form = *Form;
  struct Case {
    const char* command;
    const char* title;
    QStringList* list;
    QString file;
    QComboBox* combo;
  } cases[] = {
      {"actToolsFeaturedManager", "Featured, Subject, Actor(ess) Manager",
       &form.FFeaturedList, form.FOptions.FeaturedFile, form.txtSubject},
      {"actToolsKeywordsManager", "Keywords Manager", &form.FKeywordsList,
       form.FOptions.KeywordsFile, form.txtKeywords},
      {"actToolsPublisherManager", "Publisher Manager", &form.FPublishersList,
       form.FOptions.PublishersFile, form.txtPublisher},
  };
  for (const Case& c : cases) {
    *c.list = {"Old"};
    QString title;
    // An assertion that fails in here leaves only the handler, not the test.
    AnswerChain ok({[&](QWidget* w) {
      auto* dialog = qobject_cast<TfrmDLGListManager*>(w);
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      dialog->SetItems({"Old", "New"});
      testsupport::clickButton(dialog, "btnOK");
    }});
    testsupport::RunNamedCommand(form, c.command);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(*c.list, (QStringList{"Old", "New"})) << c.title;
    EXPECT_EQ(testsupport::ReadBytes(c.file), "Old\r\nNew\r\n") << c.title;
    EXPECT_EQ(ComboItems(c.combo), (QStringList{"Old", "New"})) << c.title;

    // Cancelled, the list stays and is still written (the file lost its lines meanwhile).
    testsupport::WriteBytes(c.file, "");
    // The dialog is emptied before it is cancelled. Two lines in the file can thus come only from
    // the window's own list, since the file was blank and the dialog held nothing.
    AnswerChain cancel({[](QWidget* w) {
      qobject_cast<TfrmDLGListManager*>(w)->SetItems({});
      testsupport::clickButton(w, "btnCancel");
    }});
    testsupport::RunNamedCommand(form, c.command);
    EXPECT_EQ(testsupport::ReadBytes(c.file), "Old\r\nNew\r\n") << c.title;
  }
}

}  // namespace
