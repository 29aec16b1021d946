#pragma once
// The program's resident memory, for the benchmarks' memory-growth figures.
#include <unistd.h>

#include <fstream>

namespace benchsupport {

inline long residentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace benchsupport
