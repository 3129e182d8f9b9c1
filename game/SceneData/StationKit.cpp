// Scene data builders for the station frame: step panels with their variant strip, arrows and hint, and the Next button.
#include "game/SceneData/StationKit.h"

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/PopupsData.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/SettingPopup.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle::kit {

using namespace engine;
using P = AnimTrack::Property;

namespace {

// Panel height feeds kPanelY: half of 300 plus 10 puts the panel's centre 160 units above the safe
// bottom, so its lower edge keeps a 10-unit gap. The Next button is placed from the same two
// values.
constexpr Vec2 kPanelSize{1080, 300};
/// The panel stands on the safe area's bottom edge, clear of a bottom banner.
const float kPanelY = SafeBottom() + kPanelSize.y * 0.5f + 10;
// Wide enough for one page of four buttons: three spacings of 202.5 plus one button of 180 make
// 787.5. A fifth button starts at 416.25 from the centre, past the viewport's edge at 400, so it
// stays clipped until the strip slides.
constexpr float kViewportWidth = 800;
constexpr float kButtonSize = 180;
// The arrows are 140 wide, so at 470 they span 400 to 540, from the viewport's edge to the panel's
// edge. Change this together with kViewportWidth.
constexpr float kArrowX = 470;

/// The arrow's clips: the one that leads to the other page pulses, the spent one rests dimmed.
void AddArrowClips(GameObject& arrow, const std::string& side) {
    // `side` prefixes the clip names, and BuildStepPanel sets `defaultClip` by these exact names,
    // so the spelling must match in both places.
    auto& anim = arrow.AddComponent<Animation>();
    anim.playAutomatically = false;
    // Scale begins and ends at 1, so the loop has no jump. The single alpha key brings the arrow
    // back to full strength after the resting clip has dimmed it.
    anim.AddClip(Clip(side + "BtnAnim", 0.8f, true,
                      {Track(P::LocalScale, {{0, {1, 1, 1}}, {0.4f, {1.12f, 1.12f, 1}}, {0.8f, {1, 1, 1}}}),
                       Track(P::Alpha, {{0, {1, 0, 0}}})}));
    // Sets the scale as well as the alpha, because the pulse may be cut off while the arrow is
    // enlarged.
    anim.AddClip(Clip(side + "BtnIdelAnim", 0.1f, false,
                      {Track(P::LocalScale, {{0, {1, 1, 1}}}), Track(P::Alpha, {{0, {0.4f, 0, 0}}})}));
}

/// The step hint: a hand over the first variant that taps while the hint plays and
/// fades out at rest. The drag clips move it upwards, as a drag from the button.
GameObject& BuildStepHint(GameObject& panel, Vec2 at) {
    auto& hint = MakeRect(panel, "Indication", at, {160, 160}).gameObject();
    auto& hand = MakeImage(hint, "Hand", Resources::LoadSprite("UI/Station/Hand"), {40, -50}, {130, 130});
    // The hand lies over the first variant button and must not catch the press meant for it.
    hand.raycastTarget = false;
    hand.color.a = 0;
    auto& anim = hint.AddComponent<Animation>();
    anim.playAutomatically = false;
    // The tracks reach the image through the path "Hand", which must match the child's name.
    // Position returns to its starting point at 1.0, so the taps repeat smoothly.
    anim.AddClip(Clip("UiBtnIndication", 1.0f, true,
                      {Track(P::Alpha, {{0, {1, 0, 0}}}, "Hand"),
                       Track(P::LocalPosition, {{0, {40, -50, 0}}, {0.5f, {20, -20, 0}}, {1.0f, {40, -50, 0}}}, "Hand")}));
    anim.AddClip(Clip("UiBtnIndicationIdel", 0.1f, false, {Track(P::Alpha, {{0, {0, 0, 0}}}, "Hand")}));
    // The hand travels 470 units up in 1.2 seconds, then fades out by 1.4, so the loop's return to
    // the start is not seen.
    anim.AddClip(Clip("UiBtnDragIndication", 1.4f, true,
                      {Track(P::Alpha, {{0, {1, 0, 0}}, {1.2f, {1, 0, 0}}, {1.4f, {0, 0, 0}}}, "Hand"),
                       Track(P::LocalPosition, {{0, {40, -50, 0}}, {1.2f, {40, 420, 0}}}, "Hand")}));
    anim.AddClip(Clip("UiBtnDragIndicationIdel", 0.1f, false, {Track(P::Alpha, {{0, {0, 0, 0}}}, "Hand")}));
    return hint;
}

}  // namespace

// Creation order matters: the viewport comes first, then the arrows over it, then the hint on top.
// The result holds plain pointers to scene objects, which AddToFrame hands on to the frame's
// lists.
StepPanel BuildStepPanel(GameObject& canvas, const std::string& name, const std::vector<SpritePtr>& icons,
                         int firstVariant, const std::function<void(int)>& onPress,
                         const std::function<void()>& onLeft, const std::function<void()>& onRight) {
    StepPanel out;
    auto& panel = MakeImage(canvas, name, Resources::LoadSprite("UI/Station/Panel"), {0, kPanelY}, kPanelSize);
    out.panel = &panel.gameObject();

    auto& viewport = MakeRect(*out.panel, "Viewport", {0, 0}, {kViewportWidth, kPanelSize.y});
    viewport.gameObject().AddComponent<RectClip>();
    // Centres a page of four on the strip: the first button sits at -303.75, the next at -101.25,
    // 101.25 and 303.75. It doesn't depend on the number of icons, so further buttons run off to
    // the right.
    float first = -kVariantSpacing * 1.5f;
    float stripWidth = kVariantSpacing * (static_cast<float>(icons.size()) - 1) + kButtonSize;
    out.strip = &MakeRect(viewport.gameObject(), "Strip", {0, 0}, {stripWidth, kButtonSize});
    for (size_t i = 0; i < icons.size(); ++i) {
        // With `firstVariant` 3, the third icon (i = 2) becomes variant 5; that number goes into
        // both the button's name and the press callback.
        int variant = firstVariant + static_cast<int>(i);
        Vec2 at{first + kVariantSpacing * static_cast<float>(i), 0};
        auto& button = MakeButton(out.strip->gameObject(), name + "Btn" + std::to_string(variant),
                                  Resources::LoadSprite("UI/Station/VariantBack"), at, {kButtonSize, kButtonSize});
        // A dark silhouette a little larger than the icon outlines it, so pale pieces (white
        // cheese, onion rings) stand out on the white card.
        auto& outline = MakeImage(button.gameObject(), "IconOutline", icons[i], {0, 0},
                                  {kButtonSize - 18, kButtonSize - 18}, {0.3f, 0.16f, 0.08f, 0.9f});
        outline.preserveAspect = true;
        outline.raycastTarget = false;
        // Made after the outline so that it is drawn over it. At 150 against 162 units, it leaves
        // a rim of about 6 on each side.
        auto& icon = MakeImage(button.gameObject(), "Icon", icons[i], {0, 0}, {kButtonSize - 30, kButtonSize - 30});
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        // Captures copies, since both the loop's variable and the caller's function may be gone
        // when the button is pressed.
        button.AddListener([onPress, variant] { onPress(variant); });
        out.buttons.push_back(&button);
    }

    // The arrows cover the strip beyond the viewport, so a clipped button is never hit.
    out.left = &MakeButton(*out.panel, "LeftBtn", Resources::LoadSprite("UI/Station/ArrowLeft"), {-kArrowX, 0},
                           {140, 200});
    out.right = &MakeButton(*out.panel, "RightBtn", Resources::LoadSprite("UI/Station/ArrowRight"), {kArrowX, 0},
                            {140, 200});
    AddArrowClips(out.left->gameObject(), "Left");
    AddArrowClips(out.right->gameObject(), "Right");
    // The strip starts on its first page, so there is nothing to the left: this arrow rests dimmed
    // while the right one pulses.
    out.left->interactable = false;
    out.left->gameObject().GetComponent<Animation>()->defaultClip = "LeftBtnIdelAnim";
    // AddArrowClips switched automatic play off; it is switched on again here, once a default clip
    // has been chosen.
    out.left->gameObject().GetComponent<Animation>()->playAutomatically = true;
    out.right->gameObject().GetComponent<Animation>()->defaultClip = "RightBtnAnim";
    out.right->gameObject().GetComponent<Animation>()->playAutomatically = true;
    out.left->AddListener(onLeft);
    out.right->AddListener(onRight);

    // Viewport and strip are both centred on the panel, so `first` also marks the first variant in
    // panel coordinates while the strip is unmoved.
    out.hint = &BuildStepHint(*out.panel, {first, 0});
    out.panel->SetActive(false);
    return out;
}

StepPanel BuildStepPanel(GameObject& canvas, const StationStep& row, int firstVariant, int count,
                         const std::function<void(int)>& onPress, const std::function<void()>& onLeft,
                         const std::function<void()>& onRight) {
    std::vector<SpritePtr> icons;
    // The number is appended directly to the path: `firstVariant` 3 and `count` 4 load the icons
    // ending in 3, 4, 5 and 6. The other overload then numbers its buttons from the same start.
    for (int n = firstVariant; n < firstVariant + count; ++n)
        icons.push_back(Resources::LoadSprite(row.IconPath() + std::to_string(n)));
    return BuildStepPanel(canvas, row.panelName, icons, firstVariant, onPress, onLeft, onRight);
}

Button& BuildNextButton(GameObject& canvas, const std::string& name, const std::function<void()>& onPress) {
    // The centre is 85 above the panel's top edge and the button is 130 high, which leaves a gap
    // of 20 between them.
    auto& next = MakeButton(canvas, name, Resources::LoadSprite("UI/Station/NextBtn"),
                              {360, kPanelY + kPanelSize.y * 0.5f + 85}, {300, 130},
                            "Next", Color::White(), 56);
    next.AddListener(onPress);
    next.gameObject().SetActive(false);
    return next;
}

GameObject& BuildStationHeader(GameObject& canvas, StationFrame& frame, const std::string& title) {
    RectTransform& header = MakeRect(canvas, "StationHeader", {0, 0}, {1080, 1920});
    header.Stretch();
    // The title leaves the top right corner to the settings gear.
    PlateLabel(header.gameObject(), "Title", title, {-50, SafeTop() - 60}, {740, 100}, 56);
    Text& step = PlateLabel(header.gameObject(), "StepLabel", "", {0, SafeTop() - 160}, {600, 72}, 40,
                            Color::Hex(0xFFE9C7));
    // The text sits inside its backing plate, so the plate is what gets hidden; otherwise an empty
    // plate would show. Whoever fills the label must activate the parent too.
    step.transform().parent()->gameObject().SetActive(false);
    frame.stepLabel = &step;
    Text& phase = PlateLabel(header.gameObject(), "PhaseLabel", "", {0, SafeTop() - 240}, {600, 64}, 36);
    phase.transform().parent()->gameObject().SetActive(false);
    frame.phaseLabel = &phase;
    SettingPopup& settings = BuildStationSettings(canvas);
    if (Button* gear = settings.SettingOpenButton.Get()) frame.settingsGear = &gear->gameObject();
    return header.gameObject();
}

SettingPopup& BuildStationSettings(GameObject& canvas) {
    SettingPopup& settings = BuildSettingsPopup(canvas);
    // The list is taken at this moment, so a button added to the canvas later is not in it. That
    // is why the header is built last.
    settings.AllButtons = ButtonsUnder(canvas);
    return settings;
}

void AddBiteMarks(GameObject& food, const std::vector<Vec2>& at, float radius) {
    auto& bites = food.AddComponent<BitesHandler>();
    for (size_t i = 0; i < at.size(); ++i) {
        // Marks are children of the food, so they follow it when it moves. Their order in
        // `BitesObjects` is the order of `at`.
        auto& mark = GameObject::Create("BiteMark" + std::to_string(i), food);
        mark.transform().localPosition = {at[i].x, at[i].y, 0};
        mark.AddComponent<BiteMark>().radius = radius;
        mark.SetActive(false);
        bites.BitesObjects.emplace_back(&mark);
    }
}

// The first five lists run in parallel: one index means the same step in each. `variantButtons` is
// flat instead: panels with 6 and 4 buttons fill places 0 to 5 and 6 to 9. Add the panels in step
// order.
void AddToFrame(StationFrame& frame, const StepPanel& panel) {
    frame.panels.emplace_back(panel.panel);
    frame.strips.emplace_back(panel.strip);
    frame.leftArrows.emplace_back(panel.left);
    frame.rightArrows.emplace_back(panel.right);
    frame.stepHints.emplace_back(panel.hint);
    for (Button* b : panel.buttons) frame.variantButtons.emplace_back(b);
}

void MakeSceneSounds() { GameObject::Create("SoundManager").AddComponent<SoundManager>().SetUpChannelsAndClips(); }

AnimationClipPtr HintClip(const std::string& name, float length, std::vector<AnimTrack::Key> positions,
                          std::vector<AnimTrack::Key> alpha, std::vector<AnimTrack> more) {
    // The hand rests at alpha 0, so a clip without an alpha key would move it unseen.
    if (alpha.empty()) alpha = {{0, {1, 0, 0}}};
    std::vector<AnimTrack> tracks = {Track(AnimTrack::Property::LocalPosition, std::move(positions), "Hand"),
                                     Track(AnimTrack::Property::Alpha, std::move(alpha), "Hand")};
    // Any path the caller set on these tracks is replaced, so they can only animate the hand.
    for (AnimTrack& track : more) {
        track.path = "Hand";
        tracks.push_back(std::move(track));
    }
    return Clip(name, length, true, std::move(tracks));
}

std::vector<AnimTrack::Key> EvenKeys(const std::vector<Vec3>& points, float length) {
    std::vector<AnimTrack::Key> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        // Three points over 2 seconds get the times 0, 1 and 2. A single point gets time 0, which
        // avoids dividing by zero; no points give no keys.
        const float share = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0;
        keys.push_back({length * share, points[i]});
    }
    return keys;
}

GameObject& BuildWorldHint(Vec3 at, float side, int order, std::vector<AnimationClipPtr> clips) {
    auto& hint = GameObject::Create("Indication");
    hint.transform().localPosition = at;
    // The name "Hand" is the path that HintClip's tracks use, so renaming it would disconnect the
    // clips.
    auto& hand = MakeSprite("Hand", Resources::LoadSprite("UI/Station/Hand"), {0, 0, 0}, order, &hint.transform());
    if (side > 0) {
        hand.useCustomSize = true;
        hand.size = {side, side};
    }
    hand.color.a = 0;
    auto& anim = hint.AddComponent<Animation>();
    anim.playAutomatically = false;
    for (AnimationClipPtr& clip : clips) anim.AddClip(std::move(clip));
    // Hides the hand again after a looping clip, which would otherwise leave it at whatever alpha
    // it had.
    anim.AddClip(Clip("IndicationIdel", 0.1f, false, {Track(AnimTrack::Property::Alpha, {{0, {0, 0, 0}}}, "Hand")}));
    return hint;
}

}  // namespace sizzle::kit
