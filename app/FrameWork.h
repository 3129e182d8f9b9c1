// The figures of a run's frame work: the time spent in frames (drawing included), on average and at most.
#pragma once

#include <algorithm>
#include <chrono>

namespace sizzle {

/// Times the frames it is given and keeps their sum, the longest and their number.
class FrameWork {
public:
    /// Runs `frame` and counts its time.
    template <class F>
    void Time(F&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total_ += ms;
        max_ = std::max(max_, ms);
        ++frames_;
    }
    double AverageMs() const { return frames_ ? total_ / frames_ : 0.0; }
    double MaxMs() const { return max_; }
    int Frames() const { return frames_; }

private:
    double total_ = 0, max_ = 0;  // milliseconds
    int frames_ = 0;
};

}  // namespace sizzle
