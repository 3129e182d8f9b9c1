// The malatang's two panel steps, each written once: what its controller does on the step and what its scene data builds for it.
#include "game/Scripts/5_MalatangScene/MalatangSteps.h"

#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

const std::array<StationStep, 2>& MalatangSteps() {
    using S = SoundManager;
    static const std::array<StationStep, 2> steps = {{
        // Vegetables: nothing is locked, Next is there from the first vegetable on, and
        // the panels stay hidden until the stove has been cleared away.
        {.panelName = "VegesPanal",
         .panel = 0,
         .hint = 0,
         .slideTo = -573,
         .buttons = kNoIndex,
         .sound = &S::LevelsBtnSound,
         .placement = Placement::Adds,
         .iconPath = "MalatangScene/VegesIcons/Vege",
         .next = {.raiseCounter = true, .hideAll = true, .playHint = false, .hapticFirst = true},
         .title = "Cook the vegetables"},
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
         .next = {.completes = true, .hapticFirst = true},
         .title = "Pick a bowl"},
    }};
    return steps;
}

}  // namespace sizzle
