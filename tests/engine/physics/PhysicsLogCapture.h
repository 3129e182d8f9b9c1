// Catches what the physics code writes to the default log, so tests can check that bad input was
// reported.
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string_view>

namespace engine::physics_test {

/// Routes the default logger into a buffer for the capture's lifetime, then puts the
/// previous logger back.
class PhysicsLogCapture {
  public:
    PhysicsLogCapture()
        : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(128)),
          previous(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("physics-test", sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~PhysicsLogCapture() { spdlog::set_default_logger(previous); }
    PhysicsLogCapture(const PhysicsLogCapture&) = delete;
    PhysicsLogCapture& operator=(const PhysicsLogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const std::string& line : sink->last_formatted()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    size_t Count() const { return sink->last_formatted().size(); }

  private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
    std::shared_ptr<spdlog::logger> previous;
};

}  // namespace engine::physics_test
