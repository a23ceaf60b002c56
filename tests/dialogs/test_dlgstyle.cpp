/*
 * Checks the style dialog's designed look and the way its background button gets a colour from a
 * colour picker owned by the dialog. Colours go in and out as TColor values, which may be symbolic
 * system colours, while the picker works with QColor. The modal test nests two answers, one for
 * the dialog and one for the picker it opens.
 */
#include "dialogs/colorbutton.h"
#include "dialogs/dlgstyle.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLabel>

TEST(DLGStyle, DesignedColoursAndBoldRowLabels) {
  TfrmDLGStyle dlg;
  EXPECT_EQ(dlg.windowTitle(), "Set Content Style");
  EXPECT_EQ(dlg.BackgroundColor(), clSilver);
  EXPECT_EQ(dlg.ForegroundColor(), clBlack);
  auto* lblBGColor = dlg.findChild<QLabel*>("lblBGColor");
  auto* lblFGColor = dlg.findChild<QLabel*>("lblFGColor");
  ASSERT_TRUE(lblBGColor && lblFGColor);
  EXPECT_EQ(lblBGColor->text(), "Background Color : ");
  EXPECT_EQ(lblFGColor->text(), "Foreground Color : ");
  EXPECT_TRUE(lblBGColor->font().bold());
  EXPECT_GE(dlg.width(), 347);
}

// The creator presets system colours; a picked colour replaces only its own button, a cancelled
// pick changes nothing, and the untouched button gives back the very system colour it was given.
TEST(DLGStyle, EachButtonPicksItsColourThroughTheSharedDialog) {
  const struct {
    const char* what;
    bool pick;
    // TColor keeps red in the lowest byte, so the picked QColor(0x12, 0x34, 0x56) is expected as
    // 0x563412.
    TColor background;
  } cases[] = {{"picked", true, 0x563412}, {"pick cancelled", false, clWindow}};
  for (const auto& c : cases) {
    TfrmDLGStyle dlg;
    // The foreground comes first, the background second.
    dlg.SetColors(clWindowText, clWindow);
    QColor offered;
    testsupport::ModalAnswer answer([&](QWidget* w) {
      // Has to exist before the button is clicked, since the picker opens modally during that
      // click.
      testsupport::ModalAnswer pick([&](QWidget* colors) {
        auto* picker = qobject_cast<QColorDialog*>(colors);
        ASSERT_NE(picker, nullptr) << c.what;
        ASSERT_EQ(picker, dlg.findChild<QColorDialog*>("dlgColor")) << c.what;
        offered = picker->currentColor();
        // Set in both cases, so the cancelled run shows that a colour changed in the picker is
        // dropped on reject.
        picker->setCurrentColor(QColor(0x12, 0x34, 0x56));
        if (c.pick) picker->accept(); else picker->reject();
      });
      testsupport::clickButton(w, "cbBGColor");
      EXPECT_TRUE(pick.answered()) << c.what;
      testsupport::clickButton(w, "btnOK");
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted) << c.what;
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(offered, ColorToQColor(clWindow)) << c.what;
    // Compares the TColor itself: after a cancel it must still be clWindow, not the RGB value it
    // resolves to.
    EXPECT_EQ(dlg.BackgroundColor(), c.background) << c.what;
    EXPECT_EQ(dlg.ForegroundColor(), clWindowText) << c.what;
  }
}
