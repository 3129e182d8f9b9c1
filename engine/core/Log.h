// Logging helpers: the game logs through spdlog; tests capture what was logged.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace engine {

/// Collects every line logged through the default logger while it lives (tests), from any
/// thread; the lines read are a copy taken under the sink's lock.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    /// Lines that contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Lines logged at exactly `level` that contain `text` ("" matches every line).
    int Count(std::string_view text, spdlog::level::level_enum level) const;
    /// The lines logged at `level` or above (`warn`: every problem reported).
    std::vector<std::string> LinesAtOrAbove(spdlog::level::level_enum level) const;
    /// How many lines were logged at `level` or above (a warning count that errors also raise).
    int CountAtOrAbove(spdlog::level::level_enum level) const;
    /// A line containing `text` was logged at exactly `level`.
    bool Has(std::string_view text, spdlog::level::level_enum level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    spdlog::level::level_enum oldLevel_;
};

}  // namespace engine
