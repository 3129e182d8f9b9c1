// Fills the few C++20 library gaps of older standard libraries (the WebAssembly toolchain's libc++ 13).
#pragma once

/// Include this instead of <coroutine>, <bit> and <charconv>. With a complete library it only
/// includes them; with libc++ before 14 it adds what the game uses and that library lacks:
/// the coroutine types (from the experimental header), `std::bit_cast`, shortest
/// round-trip `std::to_chars` for a float and `std::from_chars` for one.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
#else
#include <coroutine>
#endif
#include <bit>
#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
    return __builtin_bit_cast(To, from);
}
#endif

/// The fewest significant digits that read back as the same float, as "%g" writes them.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32] = {};
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, errc{}};
}

/// Reads a float as `std::from_chars` does by default: an optional '-', no leading space
/// or '+', decimal or exponent form (no hexadecimal), "inf" and "nan" too.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n') return {first, errc::invalid_argument};
    char text[64] = {};
    const size_t length = static_cast<size_t>(last - first) < sizeof text - 1 ? static_cast<size_t>(last - first) : sizeof text - 1;
    for (size_t i = 0; i < length; ++i) {
        if (first[i] == 'x' || first[i] == 'X') return {first, errc::invalid_argument};
        text[i] = first[i];
    }
    char* stop = nullptr;
    errno = 0;
    const float read = std::strtof(text, &stop);
    if (stop == text) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (stop - text), errc::result_out_of_range};
    value = read;
    return {first + (stop - text), errc{}};
}

}  // namespace std
#endif
