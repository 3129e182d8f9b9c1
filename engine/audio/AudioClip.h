// A sound: mono float PCM with a name and an exact length.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Immutable once made; shared between the engine's sources and the audio device thread.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;  // mono, -1..1
    /// Length in seconds; set explicitly for clips without samples (headless lengths).
    float length = 0;

    float Length() const {
        return samples.empty() ? length : static_cast<float>(samples.size()) / sampleRate;
    }

    /// A clip may leave its samples to `synthesise`, run once when they are first needed
    /// (Samples(), or an output starting it); `length` then holds the length they will have.
    /// Headless runs, which never play a sample, never make them.
    std::function<void(AudioClip&)> synthesise;
    /// The samples, made first when the clip left them to `synthesise`. Safe from any thread.
    const std::vector<float>& Samples() const {
        std::call_once(*made_, [this] {
            if (!synthesise) return;
            auto& self = const_cast<AudioClip&>(*this);
            auto make = std::move(self.synthesise);
            self.synthesise = nullptr;
            make(self);
        });
        return samples;
    }

private:
    std::shared_ptr<std::once_flag> made_ = std::make_shared<std::once_flag>();
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
