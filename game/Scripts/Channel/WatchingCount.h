// The live screen's viewer count: it grows with the channel's followers and swings a little while the stream runs.
#pragma once

#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// On the live screen's viewer label: writes "1.2K watching" from the stored followers
/// (WatchingFor) with a small swing of up to `swing` either way, drawn anew every
/// `swingSeconds` from the game's seeded random.
class WatchingCount : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    float swing = 0.03f;
    float swingSeconds = 2.5f;

    void Start() override;
    void Update() override;
    /// The number shown now.
    int Shown() const { return shown_; }

private:
    void Draw();
    std::mt19937 rng_;
    int base_ = 0;
    int shown_ = 0;
    float untilNext_ = 0;
};

/// The viewers a channel of `followers` has on a stream before the swing: 1,200 for a new
/// channel and three more for every ten followers (held within the int range).
int WatchingFor(int followers);
/// "850 watching", "1.2K watching", "12.5K watching", "1.3M watching".
std::string WatchingText(int viewers);

}  // namespace sizzle
