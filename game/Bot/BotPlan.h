// What the bot does at a station's hands-on steps, written as data in the dish's catalogue row.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sizzle::bot {

/// One hands-on action of a station, taken in order once `waitFor` is active in the
/// scene. Variant panels and Next need no entry: the bot picks a variant and confirms
/// whenever a step panel is open and nothing else is planned for the moment.
struct PlanStep {
    enum class Kind {
        DragAlongRail,  ///< hold `object` and move it from `from` to `to` (world units)
        DragTo,         ///< carry `object` onto the collider of the object named `target`
        Paint,          ///< stroke over `object`'s paint canvas until its coverage reaches `coverage`
        Tap,            ///< tap the work-area object `object`
        Hold,           ///< press `object` and hold it `seconds`, moving while held when `moving`
        Swipe,          ///< swipe across `object` from `from` to `to`
        SteerBasket,    ///< keep `object` under the falling objects tagged `target` until `waitFor` goes away
    };
    Kind kind = Kind::Tap;
    std::string object;
    std::string target;
    engine::Vec2 from{};
    engine::Vec2 to{};
    float coverage = 0;
    float seconds = 0;
    bool moving = false;
    /// The step starts once an active object of this name exists (empty: at once).
    std::string waitFor;
};

/// A station's hands-on actions in the order the station asks for them.
using BotPlan = std::vector<PlanStep>;

}  // namespace sizzle::bot
