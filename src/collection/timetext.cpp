/*
 * Splits millisecond counts into clock fields by integer division, dropping fractions.
 */
#include "collection/timetext.h"

namespace {

QString Two(std::uint32_t value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); }

}  // namespace

QString FormatHMS(std::uint32_t ms) {
  // 3,661,999 ms gives 1, 1 and 1: "01:01:01".
  return Two(ms / 3600000 % 24) + QLatin1Char(':') + Two(ms / 60000 % 60) + QLatin1Char(':') +
         Two(ms / 1000 % 60);
}

QString FormatHMSms(std::uint32_t ms) { return FormatHMS(ms) + QLatin1Char('.') + Two(ms % 1000); }
