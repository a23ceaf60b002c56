#include "widgets/fitlabel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

// The font shrinks as far as its floor to keep the whole text; only past that is the text
// shortened, in the middle, and text() stays whole throughout.
TEST(FitLabel, ShrinksTheFontThenShortensTheMiddle) {
  TFitLabel label(nullptr, 11);
  QFont font = label.font();
  font.setPixelSize(24);
  label.setFont(font);
  label.resize(300, 40);
  const struct {
    const char* what;
    QString text;
    bool shrinks, shortened;
  } cases[] = {
      {"short", "a.jpg", false, false},
      {"long", "IMG_20231105_184512.jpg (4,032px by 3,024px)", true, false},
      {"too long", QString(200, QLatin1Char('x')) + "-end", true, true},
  };
  for (const auto& c : cases) {
    label.setText(c.text);
    const QFont shown = label.ShownFont();
    const QString line = label.ShownText();
    EXPECT_EQ(label.text(), c.text) << c.what;
    EXPECT_EQ(shown.pixelSize() < 24, c.shrinks) << c.what;
    EXPECT_GE(shown.pixelSize(), 11) << c.what;
    EXPECT_EQ(line != c.text, c.shortened) << c.what;
    EXPECT_LE(QFontMetrics(shown).horizontalAdvance(line), label.contentsRect().width()) << c.what;
    if (c.shortened) EXPECT_TRUE(line.endsWith("-end")) << "the end of a shortened text stays readable";
  }
}
