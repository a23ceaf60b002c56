/*
 * Times work by its fastest run and compares stored timings with their baselines. Print's result
 * can serve as the program's exit code.
 */
#include "ratio.h"

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

int RepetitionsFromArgs(int argc, char** argv, int fallback) {
  // Text that is not a number reads as 0 and so becomes 1.
  return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback;
}

double BestOf(int repetitions, const std::function<void()>& work) {
  // Starting at infinity lets the first run set the value; with no repetitions infinity is
  // returned.
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed.count() < best) best = elapsed.count();
  }
  return best;
}

void RatioReport::Add(const std::string& name, double seconds, double baselineSeconds, double target,
                      double megabytes) {
  FResults.push_back({name, seconds, baselineSeconds, target, megabytes});
}

int RatioReport::Print() const {
  int failed = 0;
  std::fflush(stdout);
  for (const Result& r : FResults) {
    const double ratio = r.Seconds / r.BaselineSeconds;
    // Meeting the target exactly passes. For example, 0.3 s against 0.2 s is 1.50, which fails a
    // target of 1.4.
    if (ratio > r.Target) failed = 1;
    std::printf("ratio %s: %.2f (target <= %g)  measured %.1f ms = %.1f MB/s, baseline %.1f ms = %.1f MB/s\n",
                r.Name.c_str(), ratio, r.Target, r.Seconds * 1000, r.Megabytes / r.Seconds,
                r.BaselineSeconds * 1000, r.Megabytes / r.BaselineSeconds);
  }
  std::fflush(stdout);
  return failed;
}
