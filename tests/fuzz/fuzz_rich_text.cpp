// Fuzz target: any text through the rich-text parser, which must never fail or lose characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto lines = engine::ParseRichText(text, engine::Color::White());
    std::string plain = engine::PlainText(lines);
    // Markup only ever removes characters.
    if (plain.size() > text.size() + lines.size()) std::abort();
    auto raw = engine::ParseRichText(text, engine::Color::White(), false);
    (void)raw;
    return 0;
}
