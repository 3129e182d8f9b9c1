// Catches what the game logs while a test runs, so a test can check the line it expects.
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

/// Replaces the default logger for its lifetime (every level) and puts the old one back.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512)) {
        previous_ = spdlog::default_logger();
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(spdlog::level::level_enum atLeast = spdlog::level::trace) const {
        std::vector<std::string> out;
        for (const auto& msg : sink_->last_raw()) {
            if (msg.level >= atLeast) out.emplace_back(msg.payload.data(), msg.payload.size());
        }
        return out;
    }
    /// True when some line at `atLeast` or above contains `text`.
    bool Has(std::string_view text, spdlog::level::level_enum atLeast = spdlog::level::trace) const {
        for (const std::string& line : Lines(atLeast)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::size_t Count(spdlog::level::level_enum atLeast) const { return Lines(atLeast).size(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace game::testing
