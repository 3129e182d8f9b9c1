// Test helper that catches what the code under test writes to the default log.
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

/// While alive, the default logger writes "<level> <message>" lines into a ring buffer.
class LogCapture {
  public:
    LogCapture()
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)),
          previous_(spdlog::default_logger()) {
        sink_->set_pattern("%l %v");
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::vector<std::string> Lines() const { return sink_->last_formatted(); }
    /// Lines of one level ("info", "warning", ...) that contain `text`.
    int Count(const std::string& level, const std::string& text) const {
        int n = 0;
        for (const std::string& line : Lines())
            if (line.rfind(level + " ", 0) == 0 && line.find(text) != std::string::npos) ++n;
        return n;
    }

  private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace testsupport
