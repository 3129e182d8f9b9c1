// How the ad, consent and network simulators behave in this run: fill, latency, offline, consent.
#include "platform/ads/AdsSimSettings.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/OutsideFile.h"
#include "engine/core/OutsideJson.h"

namespace platform {
namespace {

using json = nlohmann::json;
using S = AdsSimSettings;

// A setter stores a valid value and returns true; otherwise it leaves the settings alone.
struct Field {
    // Apply compares this with the JSON key exactly, case included. It is only a view, so it must
    // point at text that lasts as long as the static table, as the string literals in Fields do.
    std::string_view key;
    std::string_view expects;  // for the warning
    // False must mean that nothing was written, because Apply then logs that the old value is
    // kept.
    std::function<bool(S&, const json&)> set;
};

// A number within [lo, hi] for a field of type T: a double, an optional double or an integer.
template <class T>
Field Number(std::string_view key, std::string_view expects, T S::*field, double lo, double hi,
             bool wholeOnly = false) {
    // The lambda copies the member pointer and the bounds, since it stays in the table long after
    // this call has returned.
    return {key, expects, [=](S& s, const json& v) {
                // With wholeOnly, the JSON value 3 passes but 3.0 does not, because the parser
                // stores it as a floating-point number. An integer T needs wholeOnly, or the
                // int64_t read below would silently drop a fraction.
                if (!v.is_number() || (wholeOnly && !v.is_number_integer())) return false;
                // The range is checked as a double before any narrowing: a seed of 4294967296 is
                // refused here, while casting it to uint32_t first would wrap it to 0.
                double x = v.get<double>();
                // Written as a negated "inside" test so that a NaN, which fails both comparisons,
                // would be refused too.
                if (!(x >= lo && x <= hi)) return false;
                // A double and an optional double both take the else branch; assigning to the
                // optional also marks it as set, which is what FillRateFor looks at.
                if constexpr (std::is_integral_v<T>)
                    s.*field = static_cast<T>(v.get<int64_t>());
                else
                    s.*field = x;
                return true;
            }};
}

// T is double for the shared rate and optional<double> for the per-format ones.
template <class T>
Field Rate(std::string_view key, T S::*field) {
    return Number(key, "a number from 0 to 1", field, 0, 1);
}

// The infinite upper bound leaves only the lower check: 0 passes, -1 is refused.
Field Seconds(std::string_view key, double S::*field) {
    return Number(key, "a number of seconds, 0 or more", field, 0,
                  std::numeric_limits<double>::infinity());
}

// Flags accept true/false and, since command lines often say so, 1/0.
Field Flag(std::string_view key, bool S::*field) {
    // A 1 counts only as a JSON integer, so 2, 1.0 and the string "true" all reach the last branch
    // and are refused.
    return {
        key, "true or false", [field](S& s, const json& v) {
            if (v.is_boolean()) {
                s.*field = v.get<bool>();
            } else if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1)) {
                s.*field = v.get<int64_t>() == 1;
            } else {
                return false;
            }
            return true;
        }};
}

// All or nothing: one bad entry refuses the whole list. With [{"from": 10, "to": 20}, {"from":
// 30}] the second entry has no "to", so the periods set before stay. A valid list replaces the old
// one instead of adding to it, and an empty list clears it.
bool SetPeriods(S& s, const json& v) {
    if (!v.is_array()) return false;
    std::vector<OfflinePeriod> periods;
    for (const json& p : v) {
        // The contains checks must come first, because operator[] on a const json object has
        // undefined behaviour for a missing key.
        if (!p.is_object() || !p.contains("from") || !p.contains("to")) return false;
        if (!p["from"].is_number() || !p["to"].is_number()) return false;
        periods.push_back({p["from"].get<double>(), p["to"].get<double>()});
    }
    // The settings are touched only here, once every entry has passed.
    s.offlinePeriods = std::move(periods);
    return true;
}

// Matching is exact, so "Accept" with a capital is refused.
bool SetConsentForm(S& s, const json& v) {
    static const std::pair<std::string_view, S::ConsentFormAction> names[] = {
        {"accept", S::ConsentFormAction::Accept},
        {"refuse", S::ConsentFormAction::Refuse},
        {"error", S::ConsentFormAction::DismissWithError},
        {"ask", S::ConsentFormAction::Ask}};
    // Tested before get<std::string>, which throws on any other type.
    if (!v.is_string()) return false;
    for (const auto& [name, action] : names) {
        if (v.get<std::string>() == name) {
            s.consentForm = action;
            return true;
        }
    }
    return false;
}

// The table is built on the first call and then shared by LoadFile and ApplyOverride. A setting
// without an entry here cannot be set from the file or the command line; consentRecordFile is left
// out in this way. Keys must stay unique, as Apply stops at the first match.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        Number("seed", "a whole number from 0 to 4294967295", &S::seed, 0,
               std::numeric_limits<uint32_t>::max(), true),
        Rate("fillRate", &S::fillRate),
        Rate("bannerFillRate", &S::bannerFillRate),
        Rate("interstitialFillRate", &S::interstitialFillRate),
        Rate("rewardedFillRate", &S::rewardedFillRate),
        Rate("rewardedInterstitialFillRate", &S::rewardedInterstitialFillRate),
        Rate("appOpenFillRate", &S::appOpenFillRate),
        Seconds("loadLatency", &S::loadLatency),
        Seconds("initLatency", &S::initLatency),
        Seconds("adSeconds", &S::adSeconds),
        Flag("grantReward", &S::grantReward),
        Rate("showFailRate", &S::showFailRate),
        Flag("offline", &S::offline),
        {"offlinePeriods", "a list of {\"from\": seconds, \"to\": seconds}", SetPeriods},
        Number("consentStatus", "0, 1, 2 or 3", &S::consentStatus, 0, 3, true),
        Flag("consentRequired", &S::consentRequired),
        {"consentForm", "\"accept\", \"refuse\", \"error\" or \"ask\"", SetConsentForm},
        Seconds("consentLatency", &S::consentLatency),
        Seconds("consentFormSeconds", &S::consentFormSeconds),
        Flag("secondNetworkSupported", &S::secondNetworkSupported),
        Flag("secondNetworkInitOk", &S::secondNetworkInitOk),
        Rate("secondNetworkFillRate", &S::secondNetworkFillRate),
    };
    return fields;
}

// A short, printable account of a bad value: its text when it is a plain value, its kind
// otherwise (printing a deeply nested value would recurse once per level).
std::string Describe(const json& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    // The replace handler matters: by default dump throws on invalid UTF-8, and a bad value should
    // end in a warning, not an exception.
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    // 77 bytes plus the three dots keep the text within 80.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

// Returns true only when the value was stored. The last two parameters only word the warnings.
bool Apply(S& settings, const std::string& key, const json& value, const std::string& source,
           std::string_view keeping) {
    for (const Field& field : Fields()) {
        if (field.key != key) continue;
        if (field.set(settings, value)) return true;
        spdlog::warn("Ad simulator setting \"{}\" from {} must be {}, got {}; keeping {}", key,
                     source, field.expects, Describe(value), keeping);
        return false;
    }
    spdlog::warn("Ad simulator setting \"{}\" from {} is unknown; ignored", key, source);
    return false;
}

}  // namespace

// A per-format rate wins as soon as it is set, even to 0: with fillRate 0.5 and bannerFillRate 0,
// banners get 0 while an unset appOpenFillRate gives 0.5.
double AdsSimSettings::FillRateFor(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return bannerFillRate.value_or(fillRate);
        case AdFormat::Interstitial:
            return interstitialFillRate.value_or(fillRate);
        case AdFormat::Rewarded:
            return rewardedFillRate.value_or(fillRate);
        case AdFormat::RewardedInterstitial:
            return rewardedInterstitialFillRate.value_or(fillRate);
        case AdFormat::AppOpen:
            return appOpenFillRate.value_or(fillRate);
        case AdFormat::Placement:
            // No fallback here: a fillRate of 0 leaves placements at their own rate.
            return secondNetworkFillRate;
    }
    // Reached only by a format value that has no case above.
    return fillRate;
}

// Starts from the defaults and lays the file's valid values over them, so each early return hands
// back untouched defaults.
AdsSimSettings AdsSimSettings::LoadFile(const std::filesystem::path& file) {
    AdsSimSettings settings;
    const engine::OutsideFile read = engine::ReadOutsideFile(file, engine::kSettingsFileMaxBytes);
    if (read.status == engine::OutsideFile::Status::Missing) {
        spdlog::info("No ad simulator settings at {}; using defaults", file.string());
        return settings;
    }
    if (read.status == engine::OutsideFile::Status::Refused) {
        spdlog::warn("Ad simulator settings {} not read: {}; using defaults", file.string(), read.why);
        return settings;
    }
    // The parser and the field setters do not throw on bad input; this is for what nobody
    // foresaw, so that a settings file can never stop the game.
    try {
        std::string why;
        json doc = engine::ParseOutsideJson(read.bytes, why);
        // A parse failure arrives as a discarded value and not as an exception, so it has to be
        // tested before the document is used.
        if (doc.is_discarded()) {
            spdlog::warn("Ad simulator settings {} are {}; using defaults", file.string(), why);
            return settings;
        }
        if (!doc.is_object()) {
            spdlog::warn("Ad simulator settings {} must be one JSON object; using defaults",
                         file.string());
            return settings;
        }
        // The result of Apply is ignored on purpose, so one bad entry does not stop the others:
        // {"fillRate": 2, "offline": true} leaves fillRate at 1.0 and still switches offline on.
        for (const auto& [key, value] : doc.items())
            Apply(settings, key, value, file.string(), "the default");
    } catch (const std::exception& e) {
        spdlog::warn("Ad simulator settings {} could not be read ({}); using defaults", file.string(),
                     e.what());
        // A fresh object, because `settings` may already hold some of the file's values.
        return AdsSimSettings{};
    }
    return settings;
}

bool AdsSimSettings::ApplyOverride(const std::string& key, const std::string& value) {
    // A bare word such as `refuse` is not JSON; it stands for the string itself.
    try {
        json parsed = json::parse(value, nullptr, /*allow_exceptions=*/false);
        // `0.5` parses to a number, while `refuse` is discarded and becomes a string. The field's
        // setter still decides: `yes` for a flag turns into the string "yes" and is refused.
        if (parsed.is_discarded()) parsed = value;
        // The override lands on whatever the object holds now, so a refused one keeps the value
        // from the file if there was one.
        return Apply(*this, key, parsed, "the command line", "the current value");
    } catch (const std::exception& e) {
        spdlog::warn("Ad simulator setting \"{}\" from the command line could not be read ({}); "
                     "keeping the current value",
                     key, e.what());
        return false;
    }
}

}  // namespace platform
