// The size, width and height texts of a row turned back into the digits the file stores.
#include <gtest/gtest.h>

#include <QString>

#include "collection/textunits.h"

TEST(StripUnits, RemovesCommasBytesAndPixelsInTurnAndTrims) {
  struct Case {
    const char16_t* text;
    const char16_t* digits;
  } cases[] = {
      {u"12345", u"12345"},
      {u"", u""},
      {u"12,757,150 bytes", u"12757150"},
      {u"3,969px", u"3969"},
      {u"1 BYTES", u"1"},
      {u"7 Px ", u"7"},
      {u"\t42 bytes\n", u"42"},
      // Each removal works on what the one before left: a comma inside a word joins it.
      {u"9 by,tes", u"9"},
      {u"5 pbytesx", u"5"},
      // One pass from left to right: what a removal joins is not looked at again.
      {u"bybyteses", u"byes"},
      {u"pppxx", u"ppx"},
      {u"byte", u"byte"},
      {u"abc", u"abc"},
      // Letters beyond ASCII keep the full case-insensitive match: the long s folds to "s".
      {u"8 byte\u017f", u"8"},
      {u"6 \u00e9px", u"6 \u00e9"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(StripUnits(text), QString::fromUtf16(c.digits)) << text.toStdString();
  }
}
