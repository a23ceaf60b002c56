#pragma once
// Timing and reporting shared by the benchmarks: every benchmark ends with one line per result,
//   ratio NAME: X.XX (target <= Y)  [...MB/s...]
// where the ratio is the measured work's time over its baseline's.

#include <functional>
#include <string>
#include <vector>

// The best (shortest) wall time in seconds of `repetitions` runs of `work`.
double BestOf(int repetitions, const std::function<void()>& work);

// How many repetitions to run: the program's first argument when given (at least 1), else `fallback`.
int RepetitionsFromArgs(int argc, char** argv, int fallback);

class RatioReport {
 public:
  // `megabytes` is the amount of data both timings handle, shown as throughput beside the ratio.
  void Add(const std::string& name, double seconds, double baselineSeconds, double target, double megabytes);
  // Prints every result line; returns 0 when every ratio meets its target, else 1.
  int Print() const;

 private:
  struct Result {
    std::string Name;
    double Seconds, BaselineSeconds, Target, Megabytes;
  };
  std::vector<Result> FResults;
};
