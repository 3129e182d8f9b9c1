// What the bot does at a station's hands-on steps, written as data in the dish's catalogue row.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sizzle::bot {

/// One hands-on action of a station, played through the pointer stream only. Steps are
/// taken in order; a step starts once an active object named `waitFor` exists (when set)
/// and, for the kinds that press `object`, once `object` can be touched (it has an
/// enabled collider on itself or a child and a behaviour that handles pointer events).
/// Variant panels and Next need no entry: the bot picks a variant and confirms whenever
/// a step panel is open and no step is ready. Positions are world units.
///
/// Every step also ends when `until` names an object that is no longer active, and gives
/// up (logged) after `giveUpSeconds`, so a station that does not react never holds the bot.
struct PlanStep {
    enum class Kind {
        /// Hold `object` and move it back and forth between `from` and `to` (where the
        /// object should be; the tool may constrain it) until it can no longer be touched
        /// (its tool reached the goal), or for `seconds` when that is above 0.
        DragAlongRail,
        /// Carry `object` onto the collider of the object named `target`, or into `area`
        /// when `target` is empty; done when the tool removes itself, or after a short
        /// rest inside the goal, then the finger lets go. With `button`, the finger goes
        /// down on that UI button (named so, where a tap would press it) and `object` is
        /// the piece that follows the finger from it; the step waits until the button
        /// can be pressed. With `button` and no `object` (a piece with no name of its
        /// own), the finger itself is carried onto `target` and rests there `seconds`
        /// (0: half a second) so that a trailing piece catches up before it lets go.
        DragTo,
        /// Stroke over the paint canvas of the object named `target` (its `Masking`) until
        /// its coverage figure (+100 clear … −100 fully painted) is at or below `coverage`.
        /// With `object` the finger holds that tool while painting; the strokes aim the
        /// canvas's followed object when it has one, else the finger.
        Paint,
        /// Tap the work-area object `object`, or the screen button named `object` (a
        /// popup's) when no work-area object of that name takes touches.
        Tap,
        /// Press `object` and hold it for `seconds` (0: until it can no longer be touched);
        /// when `moving`, the object is moved back and forth between `from` and `to` while
        /// held (sideways by half a unit around where it was pressed when they are equal).
        Hold,
        /// One quick stroke from `from` to `to` over `seconds` (0: a sixth of a second),
        /// measured from `object`'s position (from the world origin when empty).
        Swipe,
        /// Hold the finger down and keep the basket `object` under the lowest falling object
        /// tagged `target` that can still be caught, until `until` goes away.
        SteerBasket,
    };
    Kind kind = Kind::Tap;
    std::string object;
    std::string target;
    std::string button;
    engine::Rect area{};
    engine::Vec2 from{};
    engine::Vec2 to{};
    float coverage = 0;
    float seconds = 0;
    bool moving = false;
    std::string waitFor;
    std::string until;
    float giveUpSeconds = 60;
};

/// A station's hands-on actions in the order the station asks for them; empty for a
/// station played with its panels only (the burger).
using BotPlan = std::vector<PlanStep>;

}  // namespace sizzle::bot
