// The pointer stream (touch and mouse as one), the back key, and collider pointer events.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Engine;
class GameObject;

/// What a pointer callback receives.
struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPosition;  // pixels, y down
    Vec3 worldPosition;   // through the main camera, z 0
    Vec2 screenDelta;     // since the last frame
    /// On an up: the touch was taken away (the app left the screen), not lifted by the
    /// player; what a release would do (a drop, a swipe, a click) must not happen.
    bool cancelled = false;
};

/// Events injected during a frame are handled at the start of the next one. Per-frame
/// queries (down/up this frame) hold for the whole frame. Every touch ends with one up:
/// a lift, or a cancel when the system takes it away (a PointerCancel event, or every
/// held touch when the app loses the screen: FocusLost), which is an up that says so.
class Input {
public:
    static constexpr int kMaxPointers = 20;

    /// More than one finger at a time (as a phone starts). Off, a finger that goes down
    /// while another is held is ignored for its whole touch (its moves and its lift too),
    /// so everything hears one finger only; touches already held go on.
    bool multiTouchEnabled = true;

    /// An event from a player stand-in (the bot, a test). While a diversion is set it goes
    /// there instead, for a driver that replays it on the real device (touches in a browser).
    void Inject(const InputEvent& event) {
        if (divert_) {
            divert_(event);
        } else {
            queue_.push_back(event);
        }
    }
    /// An event from the device, always queued.
    void Receive(const InputEvent& event) { queue_.push_back(event); }
    /// Sends later Inject calls to `to` (empty: back to the queue).
    void DivertInjected(std::function<void(const InputEvent&)> to) { divert_ = std::move(to); }
    /// Applies the queued events and sends collider and UI pointer events.
    void Process(Engine& engine);

    bool GetPointerDown(int id = 0) const { return Valid(id) && p_[id].downThisFrame; }
    bool GetPointer(int id = 0) const { return Valid(id) && p_[id].held; }
    /// The touch ended this frame, lifted or cancelled.
    bool GetPointerUp(int id = 0) const { return Valid(id) && p_[id].upThisFrame; }
    /// The touch that ended this frame was cancelled, not lifted.
    bool GetPointerCancelled(int id = 0) const { return Valid(id) && p_[id].cancelledThisFrame; }
    Vec2 PointerPosition(int id = 0) const { return Valid(id) ? p_[id].position : Vec2{}; }
    /// Where the pointer's latest touch went down (the one held, or the one that ended
    /// this frame), however many moves came in the frames since, that one included.
    Vec2 PressPosition(int id = 0) const { return Valid(id) ? p_[id].pressPosition : Vec2{}; }
    /// Pointers held this frame (or released this frame), in id order.
    std::vector<int> ActivePointers() const;
    int TouchCount() const;
    bool BackPressed() const { return back_; }
    bool ScreenshotRequested() const { return screenshot_; }
    bool QuitRequested() const { return quit_; }
    /// The object that took the pointer at its down (the listening object over the
    /// collider it went down on), if it is still there.
    GameObject* PressedObject(int id = 0) const;

    /// Static helpers for game code, on the current engine.
    static bool PointerDown(int id = 0);
    static bool PointerHeld(int id = 0);
    static bool PointerUp(int id = 0);
    static bool PointerCancelled(int id = 0);
    static Vec2 Position(int id = 0);
    static Vec2 PressedAt(int id = 0);
    static bool Back();
    /// True when an active behaviour of `object` handles pointer events, so a touch on its
    /// colliders (or on its children's that have no such behaviour) reaches it.
    static bool ListensToPointer(const GameObject& object);

private:
    struct Pointer {
        bool held = false, downThisFrame = false, upThisFrame = false, cancelledThisFrame = false;
        bool ignored = false;  // went down while multi-touch was off and another was held
        Vec2 position, lastPosition, pressPosition;
        Ref<GameObject> pressed;  // the object that took the pointer at its down
        bool overUIAtDown = false;
    };
    static bool Valid(int id) { return id >= 0 && id < kMaxPointers; }
    bool AnyHeld() const;
    void End(Engine& engine, int id, Vec2 at, bool cancelled);
    std::vector<InputEvent> queue_;
    std::function<void(const InputEvent&)> divert_;
    std::array<Pointer, kMaxPointers> p_{};
    bool back_ = false, screenshot_ = false, quit_ = false;
};

}  // namespace engine
