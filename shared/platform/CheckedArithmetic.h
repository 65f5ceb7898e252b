#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace qv {

// Sizes computed from the numbers of a file from outside: every sum and product
// is checked, and a result that does not fit its type is no result. Readers
// chain them and refuse the file on an empty optional, instead of each site
// arguing that its own numbers stay small.
//
//     const auto row = checkedMul<std::size_t>(width, 4);
//     const auto bytes = row ? checkedMul<std::size_t>(*row, height) : std::nullopt;
template <std::integral T, std::integral A, std::integral B>
constexpr std::optional<T> checkedAdd(A a, B b) {
    T result{};
    if (__builtin_add_overflow(a, b, &result)) return std::nullopt;
    return result;
}

template <std::integral T, std::integral A, std::integral B>
constexpr std::optional<T> checkedMul(A a, B b) {
    T result{};
    if (__builtin_mul_overflow(a, b, &result)) return std::nullopt;
    return result;
}

// The product of several factors, all checked.
template <std::integral T>
constexpr std::optional<T> checkedProduct(std::initializer_list<std::uint64_t> factors) {
    T result = 1;
    for (const std::uint64_t f : factors)
        if (__builtin_mul_overflow(result, f, &result)) return std::nullopt;
    return result;
}

// A value converted to T only when it fits.
template <std::integral T, std::integral A>
constexpr std::optional<T> checkedCast(A a) {
    T result{};
    if (__builtin_add_overflow(a, 0, &result)) return std::nullopt;
    return result;
}

}  // namespace qv
