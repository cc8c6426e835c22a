#pragma once

// What the benchmarks that time two things in one run measure each with.

#include <chrono>

namespace fumora::bench {

// Seconds since od.
inline double sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

} // namespace fumora::bench
