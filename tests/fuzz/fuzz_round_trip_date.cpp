// Fuzz target: any text through the stored-date parser; whatever it accepts must format back at any offset.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Scripts/Utils/RoundTripDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = sizzle::ParseRoundTrip(text);
    if (!parsed) return 0;
    // A date it accepted survives formatting and parsing again, in UTC, at the widest offsets
    // either way and at one the input picks.
    constexpr int widest = 14 * 60 + 59;
    const int picked = size > 0 ? static_cast<int>(data[0] * 7 % (2 * widest + 1)) - widest : 0;
    for (int offset : {0, -widest, widest, picked}) {
        auto again = sizzle::ParseRoundTrip(sizzle::FormatRoundTrip(*parsed, offset));
        if (!again || *again != *parsed) std::abort();
    }
    return 0;
}
