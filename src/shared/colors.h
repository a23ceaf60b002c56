#pragma once
// The platform's colour values and their names: "clRed", "clWindow", or "$00BBGGRR".

#include <QColor>
#include <QString>

#include <cstdint>

// A colour as the collection files store it: 0x00BBGGRR for a plain colour, or a system
// colour (0x80000000 | index) that stands for a role of the desktop theme.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
// (the full table, clWindow, clWindowText, ... is the implementer's)

// "clRed" for a colour with a name, else "$" and 8 upper-case hexadecimal digits.
QString ColorToString(TColor color);
// A colour identifier (ASCII case ignored) or a number ("$1F", "255", "-1"); raises EConvertError.
TColor StringToColor(const QString& text);
// The same without raising: false when the text is neither.
bool IdentToColor(const QString& text, TColor& color);
// The colour to draw with: system colours are resolved from the application palette.
QColor ColorToQColor(TColor color);
