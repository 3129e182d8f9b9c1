// Logging helpers: the game logs through spdlog; tests capture what was logged.
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// Collects log messages in memory by adding a sink to spdlog's default logger for as long as a
// LogCapture lives. Each message adds one entry to each of two parallel lists, text and level, and
// queries work on a copy of both taken under the sink's lock. Captures that overlap should end in
// reverse order, since each restores the level it found.
class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Written under the sink's lock (a service may log from its own thread); read through Copy.
    std::vector<std::string> lines;
    std::vector<spdlog::level::level_enum> levels;

    struct Copy {
        std::vector<std::string> lines;
        std::vector<spdlog::level::level_enum> levels;
    };
    Copy Take() {
        std::lock_guard lock(mutex_);
        // Both lists are copied under one lock, so entry i of one belongs to entry i of the other
        // even while another thread logs.
        return {lines, levels};
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines.clear();
        levels.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // base_sink already holds mutex_ here, so locking it again would deadlock. The payload is
        // only a view and must be copied.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
        levels.push_back(msg.level);
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    auto logger = spdlog::default_logger();
    oldLevel_ = logger->level();
    logger->sinks().push_back(sink_);
    // Lets messages of every level through, also to the logger's other sinks, until the destructor
    // restores the old level.
    logger->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
    auto logger = spdlog::default_logger();
    auto& sinks = logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    logger->set_level(oldLevel_);
}

std::vector<std::string> LogCapture::Lines() const { return sink_->Take().lines; }

int LogCapture::Count(std::string_view text) const {
    const auto lines = Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

int LogCapture::Count(std::string_view text, spdlog::level::level_enum level) const {
    const auto got = sink_->Take();
    int n = 0;
    // Each match adds 1; the level must be equal here, not merely as high.
    for (size_t i = 0; i < got.lines.size(); ++i) n += got.levels[i] == level && got.lines[i].find(text) != std::string::npos;
    return n;
}

std::vector<std::string> LogCapture::LinesAtOrAbove(spdlog::level::level_enum level) const {
    const auto got = sink_->Take();
    std::vector<std::string> out;
    for (size_t i = 0; i < got.lines.size(); ++i)
        if (got.levels[i] >= level) out.push_back(got.lines[i]);
    return out;
}

int LogCapture::CountAtOrAbove(spdlog::level::level_enum level) const {
    return static_cast<int>(LinesAtOrAbove(level).size());
}

bool LogCapture::Has(std::string_view text, spdlog::level::level_enum level) const { return Count(text, level) > 0; }

void LogCapture::Clear() { sink_->Clear(); }

}  // namespace engine
