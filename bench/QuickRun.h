#pragma once

#include <cstdlib>

namespace bench {

// Whether this is the test suite's run of every benchmark once, which
// shows that each still runs to its end (GROVEWARDEN_BENCH_QUICK set and
// not "0"). The workloads of fixed length (hours of play, seconds of the
// real loop) then play a sliver of it; their figures mean nothing then.
inline bool QuickRun() {
  const char* quick = std::getenv("GROVEWARDEN_BENCH_QUICK");
  return quick != nullptr && *quick != '\0' && !(quick[0] == '0' && quick[1] == '\0');
}

// `full` for a measurement, `quick` in the test suite's run.
template <class T>
T FullOrQuick(T full, T quick) {
  return QuickRun() ? quick : full;
}

}  // namespace bench
