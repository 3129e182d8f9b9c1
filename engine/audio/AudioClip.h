// A sound: mono float PCM with a name and an exact length.
#pragma once

#include <memory>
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
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
