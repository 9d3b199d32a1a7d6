#pragma once

#include <cstdint>
#include <limits>

// 64-bit add, subtract and multiply that report overflow and never overflow
// themselves: out receives the result wrapped modulo 2^64 either way. Plain
// comparisons, so every compiler gives the same answers.

namespace checked {

// Wrapping through unsigned types is defined; the conversion back is too (C++20).
constexpr int64_t Wrap(uint64_t bits)
{
    return static_cast<int64_t>(bits);
}

constexpr bool Add(int64_t a, int64_t b, int64_t& out)
{
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    out = Wrap(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
    return (b > 0 && a > max - b) || (b < 0 && a < min - b);
}

constexpr bool Subtract(int64_t a, int64_t b, int64_t& out)
{
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    out = Wrap(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
    return (b < 0 && a > max + b) || (b > 0 && a < min + b);
}

constexpr bool Multiply(int64_t a, int64_t b, int64_t& out)
{
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    out = Wrap(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
    if (a == 0 || b == 0) {
        return false;
    }
    if (a > 0) {
        return b > 0 ? a > max / b : b < min / a;
    }
    return b > 0 ? a < min / b : b < max / a;
}

}  // namespace checked
