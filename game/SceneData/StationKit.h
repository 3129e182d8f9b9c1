// Scene data builders for the station frame: step panels with their variant strip, arrows and hint, and the Next button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

class StationFrame;
class SettingPopup;

/// One step panel as built: the panel, its sliding strip, the two arrows, the step
/// hint and the variant buttons in strip order.
/// Valid only while the scene builder that made it runs: its pointers are the builder's
/// hands on objects the scene owns, for wiring them (`AddToFrame`, groups, hooks). Keep
/// none of them: what lives on takes a `Ref` (the frame's lists do). It cannot be
/// copied, so it is not stored or captured by a callback by accident.
struct StepPanel {
    StepPanel() = default;
    StepPanel(const StepPanel&) = delete;
    StepPanel& operator=(const StepPanel&) = delete;
    StepPanel(StepPanel&&) = default;
    StepPanel& operator=(StepPanel&&) = default;

    engine::GameObject* panel = nullptr;
    engine::RectTransform* strip = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::GameObject* hint = nullptr;
    std::vector<engine::Button*> buttons;
};

namespace kit {

/// Distance between neighbouring variant buttons on a strip, in canvas units: two
/// buttons per half page, so a slide of 405 shows the second page exactly.
inline constexpr float kVariantSpacing = 202.5f;

/// A hidden step panel at the bottom of `canvas` named `name`, with one variant button
/// per icon. The buttons are named `name` + "Btn" + variant number; pressing one calls
/// `onPress(variant)`. The arrows call `onLeft` / `onRight`. Variants are numbered
/// from `firstVariant` in strip order.
StepPanel BuildStepPanel(engine::GameObject& canvas, const std::string& name,
                         const std::vector<engine::SpritePtr>& icons, int firstVariant,
                         const std::function<void(int)>& onPress, const std::function<void()>& onLeft,
                         const std::function<void()>& onRight);

/// The step panel of `row`: named `row.panelName`, with `count` variant buttons
/// numbered from `firstVariant` whose icons are `row.IconPath()` + number.
StepPanel BuildStepPanel(engine::GameObject& canvas, const StationStep& row, int firstVariant, int count,
                         const std::function<void(int)>& onPress, const std::function<void()>& onLeft,
                         const std::function<void()>& onRight);

/// The Next button (hidden) at the station's usual place.
engine::Button& BuildNextButton(engine::GameObject& canvas, const std::string& name,
                                const std::function<void()>& onPress);

/// The station's header under the top banner: its title on a backing plate and, below it,
/// the step label and the phase's sub-title the frame fills (`frame.stepLabel`,
/// `frame.phaseLabel`); then the station's settings (BuildStationSettings). Built after
/// the station's other UI. Returns the header object (a full-canvas rectangle holding the
/// labels), which a station may hide while a mini-game needs the top of the screen.
engine::GameObject& BuildStationHeader(engine::GameObject& canvas, StationFrame& frame, const std::string& title);

/// The settings gear and its popup (pause, music, sound, vibration, home) as the menus
/// have them, over everything built on `canvas` so far; home switches those buttons
/// off. Every station gets it from its header; the final live screen calls it itself.
SettingPopup& BuildStationSettings(engine::GameObject& canvas);

/// Adds the panel's parts to the frame's lists, in step order.
void AddToFrame(StationFrame& frame, const StepPanel& panel);

/// A BitesHandler on `food` with a hidden bite mark of `radius` at each of `at` (local
/// positions, in eating order), named "BiteMark" + index.
void AddBiteMarks(engine::GameObject& food, const std::vector<engine::Vec2>& at, float radius);

/// A world hint clip: the hand ("Hand" under the hint) shown at `alpha` (keys by time;
/// fully shown when empty) and moved through `positions` (local positions by time),
/// looping; `more` are further tracks on the hand (a press's squeeze).
engine::AnimationClipPtr HintClip(const std::string& name, float length, std::vector<engine::AnimTrack::Key> positions,
                                  std::vector<engine::AnimTrack::Key> alpha = {}, std::vector<engine::AnimTrack> more = {});
/// Keys at even times over `length` through `points` (the first at 0, the last at `length`).
std::vector<engine::AnimTrack::Key> EvenKeys(const std::vector<engine::Vec3>& points, float length);

/// The world hint hand every scene shows a move with: "Indication" at `at` with the hand
/// picture "Hand" under it, `side` world units wide (0: the picture's own size) and drawn
/// in `order`, hidden until a clip shows it. It gets `clips` and "IndicationIdel" (the hand
/// hidden); the scene plays a clip by name when a move waits.
engine::GameObject& BuildWorldHint(engine::Vec3 at, float side, int order, std::vector<engine::AnimationClipPtr> clips);

/// The scene's "SoundManager" object with its channels and every named clip.
void MakeSceneSounds();

/// A station scene's start: the camera, the scene's sounds, the room, and the object
/// `name` with the station controller `T`, whose frame gets the room's background and
/// table.
template <class T>
T& MakeStation(const std::string& name) {
    MakeCamera();
    MakeSceneSounds();
    Room room = BuildRoom();
    auto& station = engine::GameObject::Create(name).AddComponent<T>();
    station.frame.background = room.background;
    station.frame.table = room.table;
    return station;
}

}  // namespace kit
}  // namespace sizzle
