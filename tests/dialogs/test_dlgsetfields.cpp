#include "dialogs/dlgsetfields.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

TEST(DLGSetFields, EveryFieldStartsUntickedAndTheColourKeyOffersItsColours) {
  TfrmDLGSetFields dlg;
  EXPECT_EQ(dlg.windowTitle(), "Set Fields");
  for (QCheckBox* box : {dlg.chkPublisher, dlg.chkColorKey, dlg.chkSubject, dlg.chkKeywords})
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  QStringList items;
  for (int i = 0; i < dlg.cboColorKey->count(); ++i) items << dlg.cboColorKey->itemText(i);
  EXPECT_EQ(items, QStringList({"White", "Black", "Green", "Blue", "Red", "Yellow"}));
  EXPECT_TRUE(dlg.cboColorKey->currentText().isEmpty());
  EXPECT_EQ(dlg.txtSubject->toolTip(), "Enter the subject of the content, i.e. featured in the media");
}

TEST(DLGSetFields, EditingAValueTicksOnlyItsOwnBox) {
  const char* fields[][2] = {{"txtPublisher", "chkPublisher"},
                             {"cboColorKey", "chkColorKey"},
                             {"txtSubject", "chkSubject"},
                             {"txtKeywords", "chkKeywords"}};
  for (const auto& edited : fields) {
    TfrmDLGSetFields dlg;
    // Typed, as a person does, and picked from the colour list.
    QTest::keyClicks(dlg.findChild<QWidget*>(edited[0]), "x");
    if (QString(edited[0]) == "cboColorKey") dlg.cboColorKey->setCurrentIndex(2);
    for (const auto& other : fields)
      EXPECT_EQ(dlg.findChild<QCheckBox*>(other[1])->isChecked(), other == edited)
          << edited[0] << " ticked " << other[1];
  }
  // Typing a value and taking it back again leaves the box ticked: an empty value may be meant.
  TfrmDLGSetFields dlg;
  QTest::keyClicks(dlg.txtSubject, "a");
  QTest::keyClick(dlg.txtSubject, Qt::Key_Backspace);
  EXPECT_TRUE(dlg.chkSubject->isChecked());
}

TEST(DLGSetFields, OkHandsBackTheTicksAndTheTypedValues) {
  TfrmDLGSetFields dlg;
  testsupport::ModalAnswer answer([](QWidget* w) {
    testsupport::setField(w, "txtPublisher", "Acme Press");
    testsupport::setField(w, "cboColorKey", "Teal");  // any colour may be typed
    testsupport::setField(w, "txtSubject", "typed, then unticked");
    testsupport::setField(w, "chkSubject", false);
    testsupport::setField(w, "txtKeywords", "sea,sky");
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());
  EXPECT_TRUE(dlg.chkPublisher->isChecked());
  EXPECT_EQ(dlg.txtPublisher->text(), "Acme Press");
  EXPECT_EQ(dlg.cboColorKey->currentText(), "Teal");
  EXPECT_FALSE(dlg.chkSubject->isChecked());
  EXPECT_TRUE(dlg.chkKeywords->isChecked());
  EXPECT_EQ(dlg.txtKeywords->text(), "sea,sky");
}
