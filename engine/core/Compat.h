// Fills the few C++20 library gaps of older standard libraries (the WebAssembly toolchain's libc++ 13).
#pragma once

/// Include this instead of <coroutine>, <bit> and <charconv>. With a complete library it only
/// includes them; with libc++ before 14 it adds what the game uses and that library lacks:
/// the coroutine types (from the experimental header), `std::bit_cast` and shortest
/// round-trip `std::to_chars` for a float.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
#else
#include <coroutine>
#endif
#include <bit>
#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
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

}  // namespace std
#endif
