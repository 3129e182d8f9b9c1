// Fuzz target: any text through the stored-date parser; whatever it accepts must format back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Scripts/Utils/RoundTripDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = sizzle::ParseRoundTrip(text);
    if (!parsed) return 0;
    // A date it accepted survives formatting and parsing again.
    auto again = sizzle::ParseRoundTrip(sizzle::FormatRoundTrip(*parsed, 0));
    if (!again || *again != *parsed) std::abort();
    return 0;
}
