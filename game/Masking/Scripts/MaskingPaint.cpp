// The paint mask canvas component's frame: pointer or touches onto the canvas, then one upload.
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/Masking/Scripts/Masking.h"

namespace sizzle {

using namespace engine;

// Runs one frame of painting: input positions are cast to canvas pixels, handed to the canvas as a
// single pointer or a list of touches, and followed by the preview and the upload, which therefore
// include this frame's strokes. Pointer ids index touchPositions_ directly, so its size has to
// match the engine's pointer count.
static_assert(MaskCanvas::kFingerCount == Input::kMaxPointers,
              "one finger slot per engine pointer");

void Masking::Update() {
    if (stopTouch) return;
    if (CanPaint()) {
        if (enableTouch) {
            PaintWithTouches();
        } else {
            PaintWithPointer();
        }
    }
    PlaceLinePreview();
    UpdateTexture(static_cast<float>(Time::time()));
}

bool Masking::UIBlocks(const std::vector<int>& pointers) const {
    // A selected element blocks painting wherever the pointers are, and one finger over UI blocks
    // all fingers for that frame.
    if (Engine::Current().events().selected() != nullptr) return true;
    for (int id : pointers) {
        if (EventSystem::PointerOverUI(id)) return true;
    }
    return false;
}

void Masking::PaintWithPointer() {
    if (UIBlocks({0})) return;
    MaskPointer pointer{.pressed = Input::PointerDown(0),
                        .held = Input::PointerHeld(0),
                        .released = Input::PointerUp(0)};
    // On a release frame the hit stays empty, but the pointer is still passed on so that the
    // canvas learns of the release.
    if (pointer.pressed || pointer.held) {
        Vec2 aim = Input::Position(0);
        if (isFollowObject) {
            if (GameObject* target = objectToFollow.Get()) {
                // Only the aim comes from the object; pressing still comes from the pointer.
                // Update has already checked cam_ through CanPaint.
                aim = cam_->WorldToScreenPoint(target->transform().position()).xy();
            } else if (!followMissingLogged_) {
                spdlog::warn(
                    "Masking on '{}' follows an object but has none; aiming at the pointer",
                    gameObject().name);
                followMissingLogged_ = true;
            }
        }
        pointer.hit = CastPaintRay(aim);  // one ray serves every step of the frame
    }
    PaintSinglePointer(pointer);
}

void Masking::PaintWithTouches() {
    const std::vector<int> ids = Engine::Current().input().ActivePointers();
    if (UIBlocks(ids)) return;
    std::vector<MaskTouch> touches;
    touches.reserve(ids.size());
    for (int id : ids) {
        const Vec2 at = Input::Position(id);
        MaskTouch touch{.fingerId = id};
        if (Input::PointerDown(id)) {
            touch.phase = TouchPhase::Began;
        } else if (Input::PointerUp(id)) {
            touch.phase = TouchPhase::Ended;
        } else {
            // Exact comparison with the stored position: (100, 50) twice is Stationary and casts
            // no ray, (101, 50) is Moved.
            touch.phase = at == touchPositions_[static_cast<std::size_t>(id)]
                              ? TouchPhase::Stationary
                              : TouchPhase::Moved;
        }
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
            touch.hit = CastPaintRay(at);
        // Stored for every phase, so the press frame gives the next frame its position to compare
        // with.
        touchPositions_[static_cast<std::size_t>(id)] = at;
        touches.push_back(touch);
    }
    PaintTouches(touches);
}

}  // namespace sizzle
