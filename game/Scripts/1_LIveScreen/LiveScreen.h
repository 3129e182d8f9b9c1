// The live screen: the streamer announces the dish of the round and the make button opens its
// station.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace sizzle {

/// The controller of "1_LiveScreen". The dish is the stored "Foods" (see DishCatalogue.h):
/// its voice line plays 1 s after the scene starts and the make button, showing that
/// dish, pops up 4 s later. Nothing is written to the store here.
class LiveScreen : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Ref<engine::SpriteRenderer> Table;
    /// The streamer's mouth; plays `LipsClipNames[0]` when the scene starts.
    engine::Ref<engine::Animation> CharacterLips;
    std::vector<std::string> LipsClipNames;
    /// The make button's picture per food index.
    std::vector<engine::SpritePtr> MakeBtnsSprite;
    /// The make button: an object with an image, hidden until the voice line has played.
    engine::Ref<engine::GameObject> MakeBtnActive;
    std::vector<engine::Ref<engine::GameObject>> CharacterBody;
    std::vector<engine::Ref<engine::GameObject>> DressesBody;
    std::vector<engine::Ref<engine::GameObject>> BodyHeadObject;
    /// Disabled once the make button is pressed (the make button among them).
    std::vector<engine::Ref<engine::Button>> AllButtons;

    static constexpr float kVoiceDelay = 1.0f;
    static constexpr float kMakeButtonDelay = 4.0f;

    void Start() override;
    /// Reports the selection, then loads the dish's station through the loading screen
    /// (with its interstitial) once MakeBtnPressSound has played.
    void MakeBtn();

    engine::Routine MakeBtnShow();
};

inline constexpr float kCanvasPixelsPerUnit = 100;
/// A sprite's own size on a canvas: its pixels, scaled from its pixels per unit to the
/// canvas's 100 reference pixels per unit.
engine::Vec2 NativeSize(const engine::Sprite& sprite);

}  // namespace sizzle
