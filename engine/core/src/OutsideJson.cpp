// Parsing JSON the game did not write itself, so that no document, however odd, can stop it.
#include "engine/core/OutsideJson.h"

#include <exception>

namespace engine {

nlohmann::json ParseOutsideJson(std::string_view text, std::string& why) {
    using json = nlohmann::json;
    why.clear();
    bool tooDeep = false;
    // Levels past the limit are dropped as they are read, so the deep part is never built.
    const json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if (depth > kOutsideJsonMaxDepth &&
            (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    try {
        json doc = json::parse(text, limitDepth, /*allow_exceptions=*/false);
        if (tooDeep) {
            why = "nested deeper than " + std::to_string(kOutsideJsonMaxDepth) + " levels";
            return json(json::value_t::discarded);
        }
        if (doc.is_discarded()) why = "not valid JSON";
        return doc;
    } catch (const std::exception& e) {
        why = std::string("not readable as JSON: ") + e.what();
        return json(json::value_t::discarded);
    }
}

}  // namespace engine
