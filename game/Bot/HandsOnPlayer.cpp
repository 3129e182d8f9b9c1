// The bot's hands-on finger: plays a station's plan (drags, paint strokes, taps, holds, swipes, basket steering) through the pointer stream.
#include "game/Bot/HandsOnPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Button.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Masking/Scripts/Masking.h"

namespace sizzle {

using namespace engine;
using Kind = bot::PlanStep::Kind;
using Event = InputEvent::Kind;

namespace {

/// How fast the finger moves while carrying, sliding, painting or steering (world units
/// per second of game time; the stations' screen is 10 units high): a hand's deliberate
/// drag, just under a screen height a second, so the window shows the motion and every
/// goal test on the way runs. The same in every run: a `--fast` run only shows it sooner.
constexpr float kHandSpeed = 9.0f;
/// The longest frame the finger moves through at that speed: after a stall it goes on
/// from where it was instead of jumping.
constexpr float kLongestStep = 1.0f / 20;
/// Frames a carried object rests inside its goal before the finger lets go.
constexpr int kSettleFrames = 6;

GameObject* Active(const std::string& name) { return name.empty() ? nullptr : GameObject::Find(name); }

/// The object's own enabled collider, else the first enabled one of its children.
Collider* TouchArea(const GameObject& o) {
    for (Collider* c : o.GetComponents<Collider>())
        if (c->enabled) return c;
    for (Collider* c : o.GetComponentsInChildren<Collider>())
        if (c->enabled) return c;
    return nullptr;
}

/// A finger on it would reach a pointer behaviour of it.
bool Touchable(const GameObject* o) { return o && o->activeInHierarchy() && Input::ListensToPointer(*o) && TouchArea(*o); }

Vec2 TouchPoint(const GameObject& o) {
    if (Collider* c = TouchArea(o)) return bot::ColliderCenter(*c);
    return o.transform().position().xy();
}

Rect Bounds(const Collider& c) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 p : c.WorldCorners()) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Masking* CanvasOf(const std::string& name) {
    GameObject* o = Active(name);
    return o ? o->GetComponent<Masking>() : nullptr;
}

/// The button named `name` when a tap would press it now, else null.
Button* PressableButton(const std::string& name) {
    Button* b = bot::FindPressable({name});
    return b && b->gameObject().name == name ? b : nullptr;
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::DragAlongRail: return "slide";
        case Kind::DragTo: return "carry";
        case Kind::Paint: return "paint";
        case Kind::Tap: return "tap";
        case Kind::Hold: return "hold";
        case Kind::Swipe: return "swipe";
        case Kind::SteerBasket: return "steer";
    }
    return "?";
}

}  // namespace

double HandsOnPlayer::Now() const { return engine_.time().realNow; }

float HandsOnPlayer::HandStep() const {
    return kHandSpeed * std::clamp(engine_.time().scaledDelta, 0.0f, kLongestStep);
}

void HandsOnPlayer::Send(Event kind, Vec2 world) {
    engine_.input().Inject({kind, 0, bot::WorldToScreen(world)});
}

bool HandsOnPlayer::OnlyPaintedSince(size_t from) const {
    if (!plan_ || from >= next_) return false;
    for (size_t i = from; i < next_; ++i)
        if ((*plan_)[i].kind != bot::PlanStep::Kind::Paint) return false;
    return true;
}

void HandsOnPlayer::RewindTo(size_t from) {
    if (down_) Send(Event::PointerUp, finger_);
    running_ = down_ = false;
    next_ = std::min(from, next_);
}

void HandsOnPlayer::Begin(const bot::BotPlan* plan) {
    if (down_) Send(Event::PointerUp, finger_);
    plan_ = plan && !plan->empty() ? plan : nullptr;
    next_ = 0;
    gaveUp_ = 0;
    running_ = down_ = false;
    doing_.clear();
}

bool HandsOnPlayer::Ready() const {
    if (running_ || PlanDone()) return false;
    const bot::PlanStep& s = (*plan_)[next_];
    if (!s.waitFor.empty() && !Active(s.waitFor)) return false;
    switch (s.kind) {
        case Kind::Tap: return Touchable(Active(s.object)) || bot::FindPressable({s.object}) != nullptr;
        case Kind::Hold:
        case Kind::DragAlongRail: return Touchable(Active(s.object));
        case Kind::DragTo:
            if (!s.button.empty())
                return PressableButton(s.button) && (s.object.empty() ? Active(s.target) != nullptr : Active(s.object) != nullptr);
            return Touchable(Active(s.object));
        case Kind::Paint: return CanvasOf(s.target) && (s.object.empty() || Touchable(Active(s.object)));
        case Kind::Swipe: return s.object.empty() || Active(s.object);
        case Kind::SteerBasket: return Active(s.object) != nullptr;
    }
    return false;
}

HandsOnPlayer::Result HandsOnPlayer::Step() {
    if (!running_) {
        if (!Ready()) return Result::Idle;
        Start();
        return Result::Acting;
    }
    bool done = false;
    if (!step_.until.empty() && !Active(step_.until)) {
        done = true;
    } else if (Now() - startedAt_ > step_.giveUpSeconds) {
        spdlog::warn("Bot: gave up on '{}' after {:.0f} s; the station did not react", doing_, step_.giveUpSeconds);
        ++gaveUp_;
        done = true;
    } else {
        done = Advance();
    }
    if (!done) return Result::Acting;
    if (down_) Send(Event::PointerUp, finger_);
    down_ = running_ = false;
    ++next_;
    spdlog::debug("Bot: done: {}", doing_);
    return Result::Finished;
}

void HandsOnPlayer::Start() {
    step_ = (*plan_)[next_];
    running_ = true;
    startedAt_ = Now();
    startedGameAt_ = engine_.time().scaledNow;
    path_.clear();
    waypoint_ = 0;
    frames_ = settle_ = pass_ = 0;
    doing_ = std::string(KindName(step_.kind)) + " " + (step_.object.empty() ? step_.target : step_.object);
    spdlog::debug("Bot: {}", doing_);

    GameObject* object = Active(step_.object);
    pressedAt_ = object ? object->transform().position().xy() : Vec2{};
    finger_ = object ? TouchPoint(*object) : Vec2{};
    switch (step_.kind) {
        case Kind::DragAlongRail: path_ = {step_.from, step_.to}; break;
        case Kind::Hold:
            if (step_.moving)
                path_ = step_.from == step_.to ? std::vector<Vec2>{pressedAt_ - Vec2{0.5f, 0}, pressedAt_ + Vec2{0.5f, 0}}
                                               : std::vector<Vec2>{step_.from, step_.to};
            break;
        case Kind::Paint:
            BuildSweep();
            // With the bare finger, painting starts where the sweep does.
            if (!object && !path_.empty()) finger_ = path_.front();
            break;
        case Kind::Swipe: finger_ = pressedAt_ + step_.from; break;
        case Kind::DragTo:
            // Dragged out of a button: the finger goes down where a tap would press it.
            if (!step_.button.empty())
                if (Button* b = PressableButton(step_.button)) finger_ = bot::ScreenToWorld(*bot::TapPoint(*b)).xy();
            break;
        case Kind::SteerBasket:
            if (object) finger_ = object->transform().position().xy();
            break;
        default: break;
    }
    // A tap on a screen button (a popup's) presses it where a player would.
    if (step_.kind == Kind::Tap && !Touchable(object))
        if (Button* button = bot::FindPressable({step_.object}))
            if (auto point = bot::TapPoint(*button)) finger_ = bot::ScreenToWorld(*point).xy();
    grabOffset_ = pressedAt_ - finger_;
    Send(Event::PointerDown, finger_);
    down_ = true;
}

bool HandsOnPlayer::Advance() {
    ++frames_;
    switch (step_.kind) {
        case Kind::Tap: return true;
        case Kind::DragAlongRail:
        case Kind::Hold: return AdvanceHeldPath();
        case Kind::DragTo: return AdvanceDragTo();
        case Kind::Paint: return AdvancePaint();
        case Kind::Swipe: return AdvanceSwipe();
        case Kind::SteerBasket: return AdvanceSteer();
    }
    return true;
}

void HandsOnPlayer::MoveFingerTo(Vec2 world) {
    if (Vec2::Distance(bot::WorldToScreen(world), bot::WorldToScreen(finger_)) < 0.25f) return;
    finger_ = world;
    Send(Event::PointerMove, finger_);
}

bool HandsOnPlayer::Nudge(Vec2 aim, Vec2 goal, float stepWorld) {
    Vec2 miss = goal - aim;
    float d = miss.Length();
    if (d <= stepWorld * 0.5f) return true;
    MoveFingerTo(finger_ + (d > stepWorld ? miss * (stepWorld / d) : miss));
    return false;
}

bool HandsOnPlayer::AdvanceHeldPath() {
    // The tool is gone once its goal is reached: the object no longer takes touches.
    if (!Touchable(Active(step_.object))) return true;
    if (step_.seconds > 0 && Now() - startedAt_ >= step_.seconds) return true;
    if (path_.empty()) return false;  // holding still
    // Open loop: the tool may clamp the object, so aim where the finger would put it.
    if (Nudge(finger_ + grabOffset_, path_[waypoint_], HandStep())) waypoint_ = (waypoint_ + 1) % path_.size();
    return false;
}

bool HandsOnPlayer::AdvanceDragTo() {
    if (!step_.button.empty() && step_.object.empty()) return AdvanceFromButton();
    GameObject* object = Active(step_.object);
    // A piece dragged from a button takes no touches itself: it only has to exist.
    if (step_.button.empty() ? !Touchable(object) : !object) return true;
    Rect goal = step_.area;
    if (!step_.target.empty()) {
        GameObject* target = Active(step_.target);
        Collider* area = target ? TouchArea(*target) : nullptr;
        if (!area) {
            spdlog::warn("Bot: the goal '{}' of '{}' has no collider; letting go", step_.target, step_.object);
            return true;
        }
        goal = Bounds(*area);
    }
    const Vec2 at = object->transform().position().xy();
    if (goal.Contains(at) && Vec2::Distance(at, goal.Center()) < kHandSpeed / 60) return ++settle_ >= kSettleFrames;
    // Closed loop on where the object really is: the tool may hold it off the finger.
    Nudge(at, goal.Center(), HandStep());
    return false;
}

void HandsOnPlayer::BuildSweep() {
    path_.clear();
    waypoint_ = 0;
    Masking* canvas = CanvasOf(step_.target);
    auto* quad = canvas ? canvas->gameObject().GetComponent<QuadRenderer>() : nullptr;
    if (!quad || canvas->TexWidth() <= 0) return;
    const Transform& t = canvas->transform();
    const Vec3 scale = t.lossyScale();
    const Vec2 size{std::fabs(quad->size.x * scale.x), std::fabs(quad->size.y * scale.y)};
    const Vec2 centre = t.position().xy();
    // The brush radius in world units; rows 1.5 radii apart leave no gaps between strokes.
    const float radius = std::max(0.02f, canvas->brushSize * size.x / canvas->TexWidth());
    const float spacing = radius * 1.5f;
    stride_ = radius;  // a stamp a radius apart along the stroke
    const float left = centre.x - size.x / 2 + radius, right = centre.x + size.x / 2 - radius;
    const float top = centre.y + size.y / 2 - radius - (pass_ % 2) * spacing / 2;
    const float bottom = centre.y - size.y / 2 + radius;
    bool rightwards = true;
    for (float y = top; y >= bottom - 1e-4f; y -= spacing, rightwards = !rightwards) {
        path_.push_back({rightwards ? left : right, y});
        path_.push_back({rightwards ? right : left, y});
    }
    if (path_.empty()) path_.push_back(centre);
}

bool HandsOnPlayer::AdvancePaint() {
    Masking* canvas = CanvasOf(step_.target);
    if (!canvas) return true;
    if (canvas->CountCoverage() <= step_.coverage) return true;
    if (!step_.object.empty() && !Touchable(Active(step_.object))) return true;  // the tool was taken away
    if (path_.empty()) return false;
    // The canvas paints under its followed object when it has one, else under the finger.
    GameObject* followed = canvas->isFollowObject ? canvas->objectToFollow.Get() : nullptr;
    const Vec2 aim = followed ? followed->transform().position().xy() : finger_;
    // A stamp at most a radius apart, and never faster than a hand.
    if (Nudge(aim, path_[waypoint_], std::min(stride_, HandStep())) && ++waypoint_ >= path_.size()) {
        ++pass_;
        BuildSweep();
    }
    return false;
}

bool HandsOnPlayer::AdvanceSwipe() {
    // The stroke takes its seconds of game time at any frame rate; the finger rests one
    // frame at the end before it lifts.
    const float seconds = step_.seconds > 0 ? step_.seconds : 1.0f / 6;
    const float done = static_cast<float>(engine_.time().scaledNow - startedGameAt_) / seconds;
    if (done >= 1 && settle_++ > 0) return true;
    MoveFingerTo(Vec2::Lerp(pressedAt_ + step_.from, pressedAt_ + step_.to, std::min(done, 1.0f)));
    return false;
}

bool HandsOnPlayer::AdvanceFromButton() {
    GameObject* target = Active(step_.target);
    if (!target) return true;
    // The piece may trail the finger: rest over the target until it has caught up.
    if (!Nudge(finger_, target->transform().position().xy(), HandStep())) return false;
    const int restFrames = std::max(1, static_cast<int>(std::lround((step_.seconds > 0 ? step_.seconds : 0.5f) * 60)));
    return ++settle_ >= restFrames;
}

bool HandsOnPlayer::AdvanceSteer() {
    GameObject* basket = Active(step_.object);
    if (!basket) return true;
    if (step_.until.empty() && step_.seconds > 0 && Now() - startedAt_ >= step_.seconds) return true;
    const float basketY = basket->transform().position().y;
    // The lowest falling object still above the basket that can be caught (caught ones
    // lose their collider).
    GameObject* next = nullptr;
    for (GameObject* o : GameObject::FindGameObjectsWithTag(step_.target)) {
        if (!o->activeInHierarchy() || !TouchArea(*o)) continue;
        const float y = o->transform().position().y;
        if (y < basketY - 0.25f) continue;
        if (!next || y < next->transform().position().y) next = o;
    }
    if (next) Nudge(finger_, {next->transform().position().x, finger_.y}, HandStep());
    return false;
}

}  // namespace sizzle
