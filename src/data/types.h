#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace tabulo {

// The data file and the windows speak in 16-bit flags and 32-bit colours; keep those widths in memory too.
using Int16 = std::int16_t;
using Int32 = std::int32_t;

inline constexpr Int16 True = -1;
inline constexpr Int16 False = 0;

// A fixed array indexed Lo..Hi, so that code reads ElementTable(i) and Data(i) with the numbers users see.
// An index outside the range throws std::out_of_range rather than touching memory it does not own.
template <typename T, int Lo, int Hi> class IndexedArray {
public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;

    T& operator()(int i) { return items_.at(static_cast<std::size_t>(i - Lo)); }
    const T& operator()(int i) const { return items_.at(static_cast<std::size_t>(i - Lo)); }

    friend bool operator==(const IndexedArray&, const IndexedArray&) = default;

private:
    std::array<T, Hi - Lo + 1> items_ {};
};

} // namespace tabulo
