// Reads the hint hands on the screen: where each one is and what gesture its clip shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace sizzle::bot {

/// What a hint hand shows, read from the clip it plays (never from the station's own
/// tables): the fingertip's screen points (pixels, y down) at the clip's position keys.
struct HintGesture {
    enum class Kind {
        Tap,   ///< the finger dips and comes back (no travel)
        Hold,  ///< the finger dips and rests there a long key
        Drag,  ///< the finger travels along `path`
    };
    Kind kind = Kind::Tap;
    /// A hint drawn on a canvas (a step panel's hand over its buttons), not in the world.
    bool onCanvas = false;
    /// The fingertip at each position key, in clip order; a hand with no position track
    /// gives its one resting point.
    std::vector<engine::Vec2> path;
    /// Where the finger goes down: for a tap or a hold the deepest point of the dip, for a
    /// drag the path's start.
    engine::Vec2 press;
    /// Seconds the finger rests at the press point (a hold's length; 0 otherwise).
    float holdSeconds = 0;
    /// The path comes back to where it started (a slide to and fro, a stir).
    bool loops = false;
    std::string clip;
    engine::Ref<engine::GameObject> hint;
};

/// The name every hint hand's object has, in the world and on the step panels.
inline constexpr const char* kHintName = "Indication";

/// The gesture `hint` shows now, or empty when its hand is not on the screen (hidden,
/// faded out, or resting after its clip ended).
std::optional<HintGesture> ReadHint(const engine::GameObject& hint);
/// Every hint hand on the screen now, canvas hints first.
std::vector<HintGesture> VisibleHints();

}  // namespace sizzle::bot
