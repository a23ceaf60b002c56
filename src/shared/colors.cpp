/*
 * Turns a stored colour number into text and back, and into the QColor to paint with. Two constant
 * tables drive this: one pairs values with names and serves both text directions, the other maps
 * system colours to palette roles and is used only for painting. Text is tried as a name first and
 * as a number second, and a value without a name is written as hexadecimal. System colours stay
 * symbolic in number and text; they become real colours only in ColorToQColor, which reads the
 * application palette on each call.
 */
#include "shared/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include "platform/errors.h"
#include "shared/strtoint.h"
#include "shared/textutils.h"

namespace {

// One row of the name table. Row order matters twice: ColorToString takes the first row with a
// matching value, and IdentToColor uses a name's position to find its value.
struct TColorName {
  TColor Color;
  const char* Name;
};

// Plain colours first: a value with two names (clSilver and clLtGray) is written with the
// first one.
constexpr TColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
};

// One system colour and where to find it in a palette. The group matters as well as the role: grey
// text is the Text role of the Disabled group, while window text is the same role of the Active
// group.
struct TSystemRole {
  TColor Color;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The palette role that plays the part of each system colour on this desktop.
constexpr TSystemRole kSystemRoles[] = {
    {clScrollBar, QPalette::Active, QPalette::Button},
    {clBackground, QPalette::Active, QPalette::Window},
    {clActiveCaption, QPalette::Active, QPalette::Highlight},
    {clInactiveCaption, QPalette::Inactive, QPalette::Mid},
    {clMenu, QPalette::Active, QPalette::Window},
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowFrame, QPalette::Active, QPalette::WindowText},
    {clMenuText, QPalette::Active, QPalette::WindowText},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clCaptionText, QPalette::Active, QPalette::HighlightedText},
    {clActiveBorder, QPalette::Active, QPalette::Window},
    {clInactiveBorder, QPalette::Inactive, QPalette::Window},
    {clAppWorkSpace, QPalette::Active, QPalette::Dark},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clInactiveCaptionText, QPalette::Inactive, QPalette::WindowText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
    {clInfoText, QPalette::Active, QPalette::ToolTipText},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
    {clHotLight, QPalette::Active, QPalette::Link},
    {clGradientActiveCaption, QPalette::Active, QPalette::Highlight},
    {clGradientInactiveCaption, QPalette::Inactive, QPalette::Mid},
    {clMenuHighlight, QPalette::Active, QPalette::Highlight},
    {clMenuBar, QPalette::Active, QPalette::Window},
};

// The names as text, built once, for comparing with what a file holds.
const QStringList& ColorNameTexts() {
  // Filled on the first call in the order of kColorNames, so index i here is row i there; sorting
  // or filtering this list would make IdentToColor return wrong colours.
  static const QStringList names = [] {
    QStringList list;
    for (const TColorName& entry : kColorNames) list.append(QString::fromLatin1(entry.Name));
    return list;
  }();
  return names;
}

}  // namespace

QString ColorToString(TColor color) {
  for (const TColorName& entry : kColorNames)
    if (entry.Color == color) return QString::fromLatin1(entry.Name);
  // The unsigned cast makes a negative value print as its 32-bit pattern instead of with a minus
  // sign. Padding to 8 digits keeps leading zeros: 0x0012ABCD gives "$0012abcd", then "$0012ABCD"
  // after toUpper.
  return QStringLiteral("$%1")
      .arg(static_cast<std::uint32_t>(color), 8, 16, QLatin1Char('0'))
      .toUpper();
}

// Matches names only: a number such as "255" gives false here and is left to StringToColor. On
// false, `color` keeps the value it had.
bool IdentToColor(const QString& text, TColor& color) {
  const QStringList& names = ColorNameTexts();
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (SameTextAscii(text, names[i])) {
      color = kColorNames[i].Color;
      return true;
    }
  }
  return false;
}

TColor StringToColor(const QString& text) {
  TColor color = 0;
  // The number is parsed only when no name matched, and whichever call succeeds has filled
  // `color`.
  if (IdentToColor(text, color) || TryStrToInt(text, color)) return color;
  throw EConvertError(QStringLiteral("'%1' is not a valid colour value").arg(text));
}

QColor ColorToQColor(TColor color) {
  if (color == clNone) return QColor(Qt::transparent);
  // An invalid QColor, not black: a caller can tell it apart with isValid().
  if (color == clDefault) return QColor();
  const auto bits = static_cast<std::uint32_t>(color);
  // Exactly 0x80 in the top byte marks a system colour. The test is done on unsigned bits because
  // such values are negative as a TColor.
  if ((bits & 0xFF000000u) == 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    for (const TSystemRole& entry : kSystemRoles)
      if (entry.Color == color) return palette.color(entry.Group, entry.Role);
    // A system colour without a row in kSystemRoles also comes back invalid.
    return QColor();
  }
  // Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0x00123456 gives red 0x56,
  // green 0x34 and blue 0x12. The top byte is ignored here.
  return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}
