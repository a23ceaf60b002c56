#include "dialogs/dlgrename.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

TEST(DLGRename, TheHelpMemoListsEveryTokenReadOnlyInFixedPitch) {
  TfrmDLGRename dlg;
  EXPECT_EQ(dlg.windowTitle(), "Rename Selected (Set Up File Mask)");
  auto* lblMojoTags = dlg.findChild<QLabel*>("lblMojoTags");
  auto* lblMask = dlg.findChild<QLabel*>("lblMask");
  auto* memMojoTags = dlg.findChild<QPlainTextEdit*>("memMojoTags");
  ASSERT_TRUE(lblMojoTags && lblMask && memMojoTags);
  EXPECT_EQ(lblMojoTags->text(), "Available Mask MojoTags : -");
  EXPECT_EQ(lblMask->text(), "File Mask : ");
  const QStringList expected = {
      "#FILENAME# - includes extension, but no path",
      "#FILEEXT# - The file extension",
      "#EXT# - Another form of the above that's not so confusing",
      "#FILEBODY# - just the filename body, no path or extension",
      "#WIDTH# - Width of Image",
      "#HEIGHT# - Height of Image",
      "#MD5# - The MD5 hash of image",
      "#SIZE# - FIle Size in Bytes",
      "#SIZEKB# - File Size in KB",
      "#SIZEMB# - File Size in MB",
      "#SECTION# - Current section of the collection",
      "#COUNT# - Current Count Raw",
      "#COUNTZERO# - Current Count with a leading zero",
      "#COUNT100# - Current Count with leading 00 if below 100",
      "#TIME# - Time - Current",
      "#DATE# - Date - Current",
      "#DATETIME# - Date/Time Current",
      "#TAGS# - Current Files Tags",
      "#CAPTION# - Current Files Caption",
  };
  EXPECT_EQ(memMojoTags->toPlainText().split('\n'), expected);
  EXPECT_TRUE(memMojoTags->isReadOnly());
  // Measured, not asked: some monospaced fonts do not declare themselves fixed-pitch.
  const QFontMetrics metrics(memMojoTags->font());
  EXPECT_EQ(metrics.horizontalAdvance(QString(8, 'i')), metrics.horizontalAdvance(QString(8, 'W')));
}

// Typing completes from the history; OK hands back the mask and leaves the history to the
// creator, which adds the mask itself.
TEST(DLGRename, TheMaskCompletesFromTheHistoryAndOkHandsItBack) {
  TfrmDLGRename dlg;
  dlg.Prepare({"#FILEBODY#_#COUNT#", "Holiday #COUNT100#"}, QString());
  testsupport::ModalAnswer answer([](QWidget* w) {
    auto* mask = qobject_cast<QComboBox*>(testsupport::child(w, "txtMask"));
    mask->setFocus();
    QTest::keyClicks(mask->lineEdit(), "Hol");
    EXPECT_EQ(mask->currentText(), "Holiday #COUNT100#");
    mask->lineEdit()->end(false);
    QTest::keyClicks(mask->lineEdit(), "_#DATE#");
    QTest::keyClick(mask->lineEdit(), Qt::Key_Return);
    if (w->isVisible()) testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(dlg.Mask(), "Holiday #COUNT100#_#DATE#");
  EXPECT_EQ(dlg.findChild<QComboBox*>("txtMask")->count(), 2);
}

// The window keeps one dialog for both mask commands; each use finds it as a new one would be.
TEST(DLGRename, TheKeptDialogOpensAsANewOneWould) {
  QWidget owner;
  TfrmDLGRename& dlg = TfrmDLGRename::KeptFor(&owner);
  EXPECT_EQ(&TfrmDLGRename::KeptFor(&owner), &dlg);
  QWidget other;
  EXPECT_NE(&TfrmDLGRename::KeptFor(&other), &dlg);

  auto* mask = testsupport::child<QComboBox>(&dlg, "txtMask");
  auto* memo = testsupport::child<QPlainTextEdit>(&dlg, "memMojoTags");
  ASSERT_TRUE(mask && memo);
  dlg.Prepare({"one", "two"}, "Change Caption with Mask");
  testsupport::ModalAnswer first([&](QWidget* w) {
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    testsupport::setField(w, "txtMask", "typed #COUNT#");
    dlg.move(dlg.pos() + QPoint(40, 30));
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(first.answered());
  EXPECT_EQ(dlg.windowTitle(), "Change Caption with Mask");
  EXPECT_EQ(dlg.Mask(), "typed #COUNT#");
  EXPECT_NE(memo->textCursor().position(), 0);

  dlg.Prepare({"three"}, QString());
  EXPECT_EQ(dlg.windowTitle(), "Rename Selected (Set Up File Mask)");
  EXPECT_EQ(mask->count(), 1);
  EXPECT_EQ(mask->itemText(0), "three");
  EXPECT_EQ(dlg.Mask(), "");
  EXPECT_EQ(memo->textCursor().position(), 0);
  EXPECT_EQ(dlg.focusWidget(), nullptr);
  EXPECT_FALSE(dlg.testAttribute(Qt::WA_Moved));
}

// A person opens the dialog to type a mask: what they type goes into the mask box at once, also
// when the kept dialog had the focus in the help the last time.
TEST(DLGRename, TypingRightAfterOpeningGoesIntoTheMaskBox) {
  QWidget owner;
  TfrmDLGRename& dlg = TfrmDLGRename::KeptFor(&owner);
  for (const char* typed : {"#FILEBODY#_#COUNT#", "#CAPTION#"}) {
    SCOPED_TRACE(typed);
    dlg.Prepare({"older"}, QString());
    QString focused;
    testsupport::ModalAnswer answer([&](QWidget* w) {
      QWidget* focus = QApplication::focusWidget();
      focused = focus ? focus->objectName() : QString("<none>");
      QTest::keyClicks(focus ? focus : w, typed);
      QTest::keyClick(focus ? focus : w, Qt::Key_Return);
      // Leave the focus in the help, as a person reading it would, for the next opening.
      testsupport::child<QPlainTextEdit>(w, "memMojoTags")->setFocus();
      if (w->isVisible()) testsupport::clickButton(w, "btnOK");
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(focused, "txtMask");
    EXPECT_EQ(dlg.Mask(), QString(typed));
  }
}
