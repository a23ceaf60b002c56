// Colour names and numbers as collection files store them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "shared/colors.h"
#include "platform/errors.h"

namespace {

TEST(Colors, NamesAndNumbersBothWays) {
  // Each row is checked in both directions, so it must hold the exact spelling that is written.
  // Values without a name become $ and eight hex digits: -1 gives $FFFFFFFF, and SystemColor(25)
  // gives $80000019, as 25 is hex 19 below the top bit.
  const struct {
    TColor color;
    const char* text;
  } cases[] = {
      {clBlack, "clBlack"},         {clRed, "clRed"},
      {clWhite, "clWhite"},         {clSilver, "clSilver"},
      {clMoneyGreen, "clMoneyGreen"}, {clNone, "clNone"},
      {clDefault, "clDefault"},     {clWindow, "clWindow"},
      {clWindowText, "clWindowText"}, {clBtnFace, "clBtnFace"},
      {clInfoBk, "clInfoBk"},       {clMenuBar, "clMenuBar"},
      {cl3DDkShadow, "cl3DDkShadow"}, {0x00123456, "$00123456"},
      {0x00ABCDEF, "$00ABCDEF"},    {-1, "$FFFFFFFF"},
      {SystemColor(25), "$80000019"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorToString(c.color), QString::fromLatin1(c.text));
    EXPECT_EQ(StringToColor(QString::fromLatin1(c.text)), c.color) << c.text;
  }
  // Fixed numbers catch a changed constant, which the round trip above would not notice.
  EXPECT_EQ(clRed, 0x0000FF);
  EXPECT_EQ(clWindow, static_cast<TColor>(0x80000005));
  EXPECT_EQ(clWindowText, static_cast<TColor>(0x80000008));
  EXPECT_EQ(clHighlight, static_cast<TColor>(0x8000000D));
  // two names for one value: the first is the one written
  EXPECT_EQ(ColorToString(clLtGray), "clSilver");
  EXPECT_EQ(ColorToString(clDkGray), "clGray");
}

TEST(Colors, ParsingIgnoresAsciiCaseAndAcceptsNumbers) {
  const struct {
    const char* text;
    TColor color;
  } cases[] = {{"CLRED", clRed},  {"clltgray", clLtGray}, {"ClDkGray", clDkGray}, {"255", 255},
               {"$FF", 255},      {"0x1f", 31},           {"0X1F", 31},           {"-1", -1},
               {" 16", 16},       {"$80000008", clWindowText}};
  for (const auto& c : cases) EXPECT_EQ(StringToColor(QString::fromLatin1(c.text)), c.color) << c.text;
  // Refused are an empty text, unknown names, a missing cl prefix, a bare $, trailing letters and
  // a number wider than 32 bits.
  for (const char* bad : {"", "clRedd", "red", "cl Red", "$", "12px", "$1FFFFFFFF"})
    EXPECT_THROW(StringToColor(QString::fromLatin1(bad)), EConvertError) << bad;
  // The 7 shows that a failed lookup leaves the output alone. IdentToColor knows names only, so it
  // refuses the "255" that StringToColor accepts.
  TColor color = 7;
  EXPECT_FALSE(IdentToColor("255", color));
  EXPECT_EQ(color, 7);
  EXPECT_TRUE(IdentToColor("clAqua", color));
  EXPECT_EQ(color, clAqua);
}

TEST(Colors, DrawingColours) {
  EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
  // Red sits in the lowest byte: 0x00563412 splits into red 0x12, green 0x34 and blue 0x56.
  EXPECT_EQ(ColorToQColor(0x00563412), QColor(0x12, 0x34, 0x56));
  // System colours must follow the application's active palette, not fixed values.
  const QPalette palette = QGuiApplication::palette();
  EXPECT_EQ(ColorToQColor(clWindow), palette.color(QPalette::Active, QPalette::Base));
  EXPECT_EQ(ColorToQColor(clWindowText), palette.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(ColorToQColor(clHighlight), palette.color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(ColorToQColor(clBtnFace), palette.color(QPalette::Active, QPalette::Button));
  // clNone is a valid but fully transparent colour, while clDefault gives an invalid QColor, so
  // callers can tell them apart.
  EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
  EXPECT_FALSE(ColorToQColor(clDefault).isValid());
}

}  // namespace
