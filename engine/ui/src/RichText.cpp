// Turns the game's rich-text markup into coloured runs on lines.
#include "engine/ui/RichText.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

// The parser scans the text once, keeping a stack of colours and adding text to the last line of
// the list. A break starts a new line but leaves the stack alone, so a colour carries on across
// lines. A tag that is not understood falls through to the text path, which copies it up to the
// next break or '<'. The helpers read colour values and join neighbouring text of one colour into
// a single run.
bool ParseHexColor(std::string_view v, Color& out) {
    if (v.empty() || v[0] != '#') return false;
    v.remove_prefix(1);
    // Six digits are RGB and eight add alpha; short forms such as "#FFF" are refused, so their tag
    // stays visible as text.
    if (v.size() != 6 && v.size() != 8) return false;
    unsigned value = 0;
    for (char ch : v) {
        int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                             : -1;
        if (d < 0) return false;
        // Shifts in one hex digit at a time: "1A" goes 1, then 1 * 16 + 10 = 26. Eight digits just
        // fill 32 bits, so nothing overflows.
        value = value * 16 + d;
    }
    out = Color::Hex(value, v.size() == 8);
    return true;
}

bool NamedColor(std::string_view v, Color& out) {
    struct Named {
        const char* name;
        unsigned hex;
    };
    // The names are lower case because the match is exact and ParseRichText lowers the tag first.
    static const Named names[] = {{"red", 0xFF0000},   {"green", 0x008000}, {"blue", 0x0000FF},
                                  {"yellow", 0xFFFF00}, {"white", 0xFFFFFF}, {"black", 0x000000},
                                  {"orange", 0xFFA500}, {"purple", 0x800080}, {"cyan", 0x00FFFF},
                                  {"magenta", 0xFF00FF}, {"grey", 0x808080},  {"gray", 0x808080}};
    for (auto& n : names)
        if (v == n.name) {
            out = Color::Hex(n.hex);
            return true;
        }
    return false;
}

void Append(std::vector<TextLine>& lines, std::string_view text, Color color) {
    if (text.empty()) return;
    // Needs at least one line in the list; ParseRichText starts with one.
    auto& runs = lines.back().runs;
    // Joining equal colours keeps dropped tags from splitting a run: "a<b>b" becomes the single
    // run "ab".
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextLine> ParseRichText(std::string_view text, Color base, bool rich) {
    // Even empty text gives one line, with no runs.
    std::vector<TextLine> lines(1);
    std::vector<Color> stack{base};
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (rich && ch == '<') {
            size_t close = text.find('>', i + 1);
            // The '>' must come within 64 characters, so a lone '<' does not swallow a long
            // stretch of text as a tag.
            if (close != std::string_view::npos && close - i <= 64) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                std::string lower(tag);
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                bool handled = true;
                Color c;
                if (lower == "br" || lower == "br/" || lower == "br /") {
                    lines.emplace_back();
                } else if (lower.rfind("color=", 0) == 0) {
                    std::string value = lower.substr(6);
                    // Drops the quotes around a value, so "red" in quotes and plain red name the
                    // same colour.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                        value = value.substr(1, value.size() - 2);
                    if (ParseHexColor(value, c) || NamedColor(value, c)) {
                        // Multiplied by the base alpha, not the enclosing colour's, so nesting
                        // does not fade text further: alpha 0.5 over a base of 0.5 gives 0.25 at
                        // any depth.
                        c.a *= base.a;
                        stack.push_back(c);
                    }
                    else
                        handled = false;
                } else if (lower == "/color") {
                    // The base colour at the bottom is never popped, so stack.back() stays valid.
                    // A surplus end tag simply disappears.
                    if (stack.size() > 1) stack.pop_back();
                } else if (lower == "b" || lower == "/b" || lower == "i" || lower == "/i" || lower == "/size" ||
                           lower.rfind("size=", 0) == 0) {
                    // Styles the game does not draw differently.
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Starting one past i takes in a rejected '<' as text; testing it again would leave next
        // equal to i and the loop would never advance.
        size_t next = i + 1;
        while (next < text.size() && text[next] != '\n' && !(rich && text[next] == '<')) ++next;
        Append(lines, text.substr(i, next - i), stack.back());
        i = next;
    }
    return lines;
}

std::string PlainText(const std::vector<TextLine>& lines) {
    std::string out;
    for (size_t l = 0; l < lines.size(); ++l) {
        // Breaks go between lines only, so empty lines survive: three lines give two breaks
        // whatever they hold.
        if (l) out += '\n';
        for (auto& r : lines[l].runs) out += r.text;
    }
    return out;
}

}  // namespace engine
