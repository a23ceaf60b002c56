#pragma once
// The two baselines most benchmarks measure against, both on the collection file itself.

#include <QString>

// Loading the file into a TBigIniFile: the best of `repetitions`.
double BaselineLoad(int repetitions, const QString& file);
// Loading it, changing one value and writing it (temporary file, sync, rename): the best of
// `repetitions`.
double BaselineLoadAndWrite(int repetitions, const QString& file);
