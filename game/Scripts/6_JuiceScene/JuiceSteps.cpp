// The juice station's eight steps, each written once: what the controller does on the step and what its scene data builds for it.
#include "game/Scripts/6_JuiceScene/JuiceSteps.h"

#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

const std::array<JuiceStep, kJuiceStepCount>& JuiceSteps() {
    using J = JuiceScene;
    using S = SoundManager;
    static const std::array<JuiceStep, kJuiceStepCount> steps = {{
        // A press locks only its own step's buttons (group = panel index).
        // Glasses pass 0..4: the fifth is the tall one that stands lower.
        {{.panelName = "GlassPanal", .panel = 0, .hint = 0, .buttons = 0, .sound = &S::JuiceGlassSound, .placementClip = "GlassAnim",
          .variantPath = "Juice/Glasses/Glass", .firstVariant = 0, .variants = 5, .title = "Pick a glass"},
         &J::GlassBtnPress, JuiceInput::Tap, &J::GlassBtns},
        // Ice and fruit are dragged from their buttons; the station shows Next after a drop.
        {{.panelName = "IcePanal", .panel = 1, .hint = 1, .dragHint = true, .buttons = kNoIndex,
          .placement = Placement::ByStation, .variantPath = "Juice/IceCubes/Ice", .firstVariant = 0, .variants = 4,
          .title = "Drop in ice"},
         nullptr, JuiceInput::Drag, &J::IceBtns},
        {{.panelName = "FruitPanal", .panel = 2, .hint = 2, .dragHint = true, .buttons = kNoIndex,
          .placement = Placement::ByStation, .variantPath = "Juice/Fruits/Fruit", .firstVariant = 0, .variants = 4,
          .title = "Drop in fruit"},
         nullptr, JuiceInput::Drag, &J::FruitsBtns},
        // The juicer pours; the station shows Next when it has gone back up.
        {{.panelName = "JuicePanal", .panel = 3, .hint = 3, .buttons = 3, .sound = &S::JuiceFillingSound,
          .placement = Placement::ByStation, .variantPath = "Juice/JuiceIcons/Juice", .firstVariant = 0, .variants = 5,
          .title = "Pour the juice"},
         &J::JuiceBtn, JuiceInput::Tap, &J::JuiceBtns},
        {{.panelName = "CoverPanal", .panel = 4, .hint = 4, .buttons = 4, .sound = &S::JuiceGlassDecorationSound,
          .placementClip = "CoverAnim", .variantPath = "Juice/GlassCover/GlassCover", .firstVariant = 1, .variants = 5,
          .title = "Put on a lid"},
         &J::CoverBtnPress, JuiceInput::Tap, &J::CoverBtns},
        {{.panelName = "StickerPanal", .panel = 5, .hint = 5, .buttons = 5, .sound = &S::JuiceGlassDecorationSound,
          .placementClip = "StickerAnim", .variantPath = "Juice/Sticker/Sticker", .firstVariant = 1, .variants = 5,
          .title = "Add a sticker"},
         &J::StickerBtnPress, JuiceInput::Tap, &J::StickersBtns},
        // The shake has no panel; its Next hides every panel until the glass has moved
        // down for its straw.
        {{.next = {.hideAll = true, .playHint = false}, .title = "Shake it"}, nullptr, JuiceInput::None},
        {{.panelName = "StrawPanal", .panel = 6, .hint = 6, .buttons = 6, .sound = &S::JuiceGlassDecorationSound,
          .placementClip = "StrawAnim", .variantPath = "Juice/Straws/Straw", .firstVariant = 1, .variants = 5, .next = {.completes = true},
          .title = "Add a straw"},
         &J::StrawBtnPress, JuiceInput::Tap, &J::StrawBtns},
    }};
    return steps;
}

}  // namespace sizzle
