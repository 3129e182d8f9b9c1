// The malatang's steps, each written once: the soup's start, the vegetables, the stirring and the bowl.
#include "game/Scripts/5_MalatangScene/MalatangSteps.h"

#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

namespace {

// The pot is made ready by four taps, one object at a time.
constexpr StepPhase kOpening[] = {
    {.title = "Tap the jug to pour the water", .hint = "JugTapAnim"},
    {.title = "Tap the jar to add the sauce", .hint = "SauceTapAnim"},
    {.title = "Tap the chilli to spice it up", .hint = "ChilliTapAnim"},
    {.title = "Tap the knob to light the stove", .hint = "StoveTapAnim"},
};

constexpr StepPhase kStirring[] = {
    {.title = "Hold the spoon and stir", .hint = "SpoonDragAnim"},
};

}  // namespace

const std::array<StationStep, kMalatangStepCount>& MalatangSteps() {
    using S = SoundManager;
    static const std::array<StationStep, kMalatangStepCount> steps = {{
        // The jug, the jar, the chilli and the knob, before any panel opens.
        {.buttons = kNoIndex, .title = "Start the soup", .phases = kOpening},
        // Vegetables: nothing is locked, Next is there from the first vegetable on, and
        // the panels stay hidden while the soup is stirred.
        {.panelName = "VegesPanal",
         .panel = 0,
         .hint = 0,
         .slideTo = -573,
         .buttons = kNoIndex,
         .sound = &S::LevelsBtnSound,
         .placement = Placement::Adds,
         .iconPath = "MalatangScene/VegesIcons/Vege",
         .firstVariant = 0,
         .variants = 7,
         .next = {.raiseCounter = true, .hideAll = true, .playHint = false, .hapticFirst = true},
         .title = "Add the vegetables"},
        // The spoon; the station opens the bowl panel once the stove is cleared away.
        {.buttons = kNoIndex, .title = "Stir the soup", .phases = kStirring},
        // Bowl colour: the bowl's own clip is the placement; Next does not wait for it.
        {.panelName = "BowlPanal",
         .panel = 1,
         .hint = 1,
         .slideTo = -405,
         .buttons = kBowlButtonGroup,
         .sound = &S::BowlSelectSound,
         .hapticFirst = true,
         .placementClip = "MalatangBowlAnim",
         .placement = Placement::NextAtOnce,
         .variantPath = "MalatangScene/Bowl/BowlBack",
         .iconPath = "MalatangScene/Bowl/BowlIcon",
         .firstVariant = 1,
         .variants = 6,
         .next = {.completes = true, .hapticFirst = true},
         .title = "Pick a bowl"},
    }};
    return steps;
}

}  // namespace sizzle
