#pragma once
// The integer conversion that INI values and colour names use.

#include <QStringView>

// Leading blanks and tabs, an optional sign, then decimal digits, or hexadecimal digits after
// "$" (a leading "0x" in any case counts as "$"). Decimal values must fit in 32 bits signed;
// hexadecimal ones in 32 bits, read as the bit pattern ("$FFFFFFFF" is -1). False, with `value`
// untouched, for an empty text, any trailing character or an overflow.
bool TryStrToInt(QStringView text, int& value);
