// The tanghulu station's steps, each written once: the stick choice, the fruits and the hands-on cooking.
#include "game/Scripts/4_TanghuluCandyScene/TanghuluSteps.h"

#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

namespace {

// The cooking: three taps, a fourth once the syrup boils, then the stick held in it.
constexpr StepPhase kCooking[] = {
    {.title = "Tap the sugar to pour it", .hint = "SugarTapAnim"},
    {.title = "Tap the jug to add water", .hint = "JugTapAnim"},
    {.title = "Tap the knob to light the stove", .hint = "StoveTapAnim"},
    {.title = "Tap the knob to turn it off", .hint = "StoveTapAnim"},
    {.title = "Hold the stick and slide it", .hint = "CandiesDragAnim"},
};

}  // namespace

const std::array<StationStep, 3>& TanghuluSteps() {
    using S = SoundManager;
    static const std::array<StationStep, 3> steps = {{
        {.panelName = "StickPanal", .panel = 0, .hint = 0, .sound = &S::CandyStickSound,
         .placementClip = "StickPlaceAnim", .placement = Placement::AfterClip,
         .variantPath = "TanghuluCandy/Sticks/Stick", .iconPath = "TanghuluCandy/Sticks/StickIcon", .firstVariant = 1, .variants = 4,
         .title = "Pick a stick"},
        // The fruits are held, not pressed: the station shows Next after the fourth.
        {.panelName = "CandyPanal", .panel = 1, .hint = 1, .dragHint = true, .buttons = kNoIndex,
         .placement = Placement::ByStation, .variantPath = "TanghuluCandy/Fruits/CandyUnCooked", .firstVariant = 1, .variants = 6,
         .next = {.raiseCounter = false, .hideAll = true, .playHint = false}, .title = "Add the fruits"},
        {.panelName = "", .panel = kNoIndex, .hint = kNoIndex, .buttons = kNoIndex, .title = "Cook the candy",
         .phases = kCooking},
    }};
    return steps;
}

}  // namespace sizzle
