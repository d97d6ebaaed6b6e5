#pragma once
// The CPU time the calling thread has used, in milliseconds. Unlike the wall clock it leaves out
// the time the machine gives to other processes, so a bound on it holds on a loaded test machine.

#include <ctime>

namespace testing_support {

inline double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace testing_support
