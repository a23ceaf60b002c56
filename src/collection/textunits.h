#pragma once
// Turning the size, width and height texts of an entry row back into plain digits.

#include <QString>

// Removes every ",", "bytes" and "px" (ignoring case) and trims: "1,234 bytes" gives "1234".
QString StripUnits(const QString& text);
