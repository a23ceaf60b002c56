#pragma once
// Elapsed and estimated times shown by the long commands.

#include <QString>

#include <cstdint>

// "hh:mm:ss"; the hours wrap at 24, so a run of 25 hours reads 01:00:00.
QString FormatHMS(std::uint32_t ms);
// "hh:mm:ss.ms" with at least two digits for the milliseconds.
QString FormatHMSms(std::uint32_t ms);
