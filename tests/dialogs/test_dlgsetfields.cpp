/*
 * Drives the Set Fields dialog through its child widgets and checks what Values() reports. Each
 * value is an optional text tied to a check box: editing an editor ticks its box, and a ticked box
 * is what makes the value present. The tests follow that link from the untouched dialog, through
 * single edits, to a full modal run ended with OK.
 */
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
  for (const char* name : {"chkPublisher", "chkColorKey", "chkSubject", "chkKeywords"}) {
    auto* box = dlg.findChild<QCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_FALSE(box->isChecked()) << name;
  }
  auto* cboColorKey = dlg.findChild<QComboBox*>("cboColorKey");
  auto* txtSubject = dlg.findChild<QLineEdit*>("txtSubject");
  ASSERT_TRUE(cboColorKey && txtSubject);
  QStringList items;
  for (int i = 0; i < cboColorKey->count(); ++i) items << cboColorKey->itemText(i);
  EXPECT_EQ(items, QStringList({"White", "Black", "Green", "Blue", "Red", "Yellow"}));
  // The list has six colours, yet none is preselected, so opening the dialog suggests no value.
  EXPECT_TRUE(cboColorKey->currentText().isEmpty());
  EXPECT_EQ(txtSubject->toolTip(), "Enter the subject of the content, i.e. featured in the media");
  const TSetFieldsValues values = dlg.Values();
  // The members are optionals, so this asks whether a value is present, not whether its text is
  // empty.
  EXPECT_FALSE(values.Publisher || values.ColorKey || values.Featured || values.Keywords);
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
    // For the colour key both ways of editing, typing and picking index 2 (Green), happen before
    // the boxes are checked.
    if (QString(edited[0]) == "cboColorKey") dlg.findChild<QComboBox*>("cboColorKey")->setCurrentIndex(2);
    // Both references point into the same array, so equal addresses mean the same row: after
    // editing cboColorKey only chkColorKey may be ticked.
    for (const auto& other : fields)
      EXPECT_EQ(dlg.findChild<QCheckBox*>(other[1])->isChecked(), &other == &edited)
          << edited[0] << " ticked " << other[1];
  }
  // Typing a value and taking it back again leaves the box ticked: an empty value may be meant.
  TfrmDLGSetFields dlg;
  auto* txtSubject = dlg.findChild<QLineEdit*>("txtSubject");
  ASSERT_NE(txtSubject, nullptr);
  QTest::keyClicks(txtSubject, "a");
  QTest::keyClick(txtSubject, Qt::Key_Backspace);
  // An absent optional never equals a QString, so this proves both that the box is still ticked
  // and that its text is empty.
  EXPECT_EQ(dlg.Values().Featured, QString());
}

TEST(DLGSetFields, OkHandsBackTheTicksAndTheTypedValues) {
  TfrmDLGSetFields dlg;
  testsupport::ModalAnswer answer([](QWidget* w) {
    testsupport::setField(w, "txtPublisher", "Acme Press");
    testsupport::setField(w, "cboColorKey", "Teal");  // any colour may be typed
    testsupport::setField(w, "txtSubject", "typed, then unticked");
    // Must follow the typing, because an edit ticks the box again. The text stays in the editor,
    // but the value comes back as nullopt.
    testsupport::setField(w, "chkSubject", false);
    testsupport::setField(w, "txtKeywords", "sea,sky");
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());
  const TSetFieldsValues values = dlg.Values();
  EXPECT_EQ(values.Publisher, QString("Acme Press"));
  EXPECT_EQ(values.ColorKey, QString("Teal"));
  EXPECT_EQ(values.Featured, std::nullopt);
  EXPECT_EQ(values.Keywords, QString("sea,sky"));
}
