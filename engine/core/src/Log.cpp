// Logging helpers: the game logs through spdlog; tests capture what was logged.
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;
    std::vector<spdlog::level::level_enum> levels;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
        levels.push_back(msg.level);
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    auto logger = spdlog::default_logger();
    oldLevel_ = logger->level();
    logger->sinks().push_back(sink_);
    logger->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
    auto logger = spdlog::default_logger();
    auto& sinks = logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    logger->set_level(oldLevel_);
}

std::vector<std::string> LogCapture::Lines() const { return sink_->lines; }

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

int LogCapture::Count(std::string_view text, spdlog::level::level_enum level) const {
    int n = 0;
    for (size_t i = 0; i < sink_->lines.size(); ++i)
        n += sink_->levels[i] == level && sink_->lines[i].find(text) != std::string::npos;
    return n;
}

int LogCapture::CountAtOrAbove(spdlog::level::level_enum level) const {
    return static_cast<int>(std::count_if(sink_->levels.begin(), sink_->levels.end(),
                                          [&](spdlog::level::level_enum l) { return l >= level; }));
}

bool LogCapture::Has(std::string_view text, spdlog::level::level_enum level) const {
    for (size_t i = 0; i < sink_->lines.size(); ++i)
        if (sink_->levels[i] == level && sink_->lines[i].find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    sink_->lines.clear();
    sink_->levels.clear();
}

}  // namespace engine
