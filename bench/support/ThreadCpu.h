#pragma once
// CPU milliseconds of the calling thread, for benchmarks timed by hand: unlike wall time it does
// not grow with the load of a shared machine.
#include <time.h>

namespace benchsupport {

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace benchsupport
