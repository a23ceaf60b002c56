/*
 * Times loading, and loading plus saving, of an INI file through BestOf.
 */
#include "ini_baselines.h"

#include "ratio.h"
#include "shared/bigini.h"

double BaselineLoad(int repetitions, const QString& file) {
  return BestOf(repetitions, [&] { TBigIniFile ini(file); });
}

double BaselineLoadAndWrite(int repetitions, const QString& file) {
  int run = 0;
  return BestOf(repetitions, [&] {
    TBigIniFile ini(file);
    // The counter gives each repetition a different value to store.
    ini.WriteString(QStringLiteral("Settings"), QStringLiteral("LastFind"), QString::number(++run));
    ini.UpdateFile();
  });
}
