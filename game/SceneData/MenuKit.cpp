// UI pieces the menu-like scenes share: icon and pill buttons, modal cards, scrolling lists.
#include "game/SceneData/MenuKit.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/SceneData/SceneKit.h"

namespace sizzle::kit {

using namespace engine;

// Each builder hangs engine UI objects under the parent it is given and hands back the piece the
// caller goes on working with; no state is kept here. The scrolling list takes two calls in order:
// MakeScrollList sizes the content for a fixed number of slots, then AddListItem places buttons by
// slot using the sizes stored in the returned ScrollList. Scrolling runs one way, from arrow press
// to bar value to the bar's listener, which moves both the view and the handle.
Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 pos,
                   float size, const std::string& caption) {
    Button& button =
        MakeButton(parent, name, Resources::LoadSprite("UI/Menu/Icon/" + icon), pos, {size, size});
    if (!caption.empty()) {
        // A dark strip under the caption keeps it readable on light and dark rooms alike.
        Image& strip = MakeImage(button.gameObject(), "CaptionStrip", nullptr, {0, -size * 0.5f - 24},
                                 {size + 20, 46}, kPlateColour);
        // The strip hangs wholly below the button: at size 150 its centre is at -99 and it spans
        // -76 to -122. With raycasts off it takes no taps itself.
        strip.raycastTarget = false;
        MakeText(strip.gameObject(), "Caption", caption, {0, 0}, {size + 20, 50}, 34,
                 Color::Hex(0xFFF4E0))
            .bold = true;
    }
    return button;
}

// `colour` goes into the sprite path unchecked, so a picture must exist for each number passed.
// The label scales with the pill: a height of 100 gives a font size of 38.
Button& PillButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
                   Vec2 size, int colour) {
    return MakeButton(parent, name, Resources::LoadSprite("UI/Menu/Pill" + std::to_string(colour)),
                      pos, size, label, Color::White(), size.y * 0.38f);
}

Text& PlateLabel(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                 float fontSize, Color colour) {
    Image& plate = MakeImage(parent, name + "Plate", Resources::LoadSprite("UI/Plate"), pos, size, kPlateColour);
    plate.raycastTarget = false;
    // The text box is 24 narrower than the plate, which leaves 12 free at either end.
    Text& label = MakeText(plate.gameObject(), name, text, {0, 0}, {size.x - 24, size.y}, fontSize, colour);
    label.bold = true;
    return label;
}

GameObject& ModalCard(GameObject& parent, const std::string& name, const std::string& title,
                      Vec2 cardSize, Vec2 cardPos) {
    Image& dim = MakeImage(parent, name, nullptr, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
    dim.gameObject().GetComponent<RectTransform>()->Stretch();
    dim.gameObject().tag = kPopupTag;
    Image& card = MakeImage(dim.gameObject(), "Card", Resources::LoadSprite("UI/Menu/Card"),
                            cardPos, cardSize);
    // The card picture's header pill spans 14..48 of its 240 rows from the top: the title
    // sits on the pill's middle, whatever the card's size.
    constexpr float kPillTop = 14.0f / 240, kPillHeight = 34.0f / 240;
    // Measured up from the card's centre: the pill's middle is 31 of 240 rows down, so a card 960
    // high puts the title at 960 * 0.3708 = 356.
    float pillMiddle = cardSize.y * (0.5f - kPillTop - kPillHeight * 0.5f);
    MakeText(card.gameObject(), "Title", title, {0, pillMiddle}, {cardSize.x * 0.75f, cardSize.y * kPillHeight},
             60, Color::Hex(0x6B2F1A))
        .bold = true;
    return dim.gameObject();
}

ScrollList MakeScrollList(GameObject& parent, const std::string& name, Vec2 pos, float width,
                          int count, float itemSize, float gap) {
    ScrollList list{.itemSize = itemSize, .gap = gap};
    // The extra 180 makes room for the arrows, which are 80 wide and centred 50 outside the
    // viewport, so they reach 90 past it on either side.
    RectTransform& page = MakeRect(parent, name, pos, {width + 180, itemSize + 90});
    list.page = &page.gameObject();

    Image& view = MakeImage(*list.page, "Viewport", nullptr, {0, 20}, {width, itemSize + 20},
                            {0.45f, 0.25f, 0.18f, 0.18f});
    view.gameObject().AddComponent<RectClip>();
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // One gap before each item and one after the last: 10 items of 180 with gaps of 24 make 2064.
    RectTransform& content = MakeRect(view.gameObject(), "Content", {0, 0},
                                      {count * (itemSize + gap) + gap, itemSize + 20});
    // Anchored and pivoted at the left edge, so the first slot starts at the viewport's left and
    // the content grows rightwards.
    content.anchorMin = content.anchorMax = {0, 0.5f};
    content.pivot = {0, 0.5f};
    scroll.content = list.content = &content;

    Image& track = MakeImage(*list.page, "Scrollbar", nullptr, {0, -itemSize * 0.5f - 20},
                             {width, 18}, {0.3f, 0.16f, 0.1f, 0.35f});
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.direction = Scrollbar::Direction::LeftToRight;
    float overflow = std::max(0.0f, content.sizeDelta.x - width);
    bar.size = content.sizeDelta.x > 0 ? std::min(1.0f, width / content.sizeDelta.x) : 1;
    Image& handle = MakeImage(track.gameObject(), "Handle", nullptr, {0, 0}, {width * bar.size, 18},
                              Color::Hex(0xFF8A3D));
    handle.raycastTarget = false;
    scroll.scrollbar = list.bar = &bar;
    RectTransform* handleRect = handle.gameObject().GetComponent<RectTransform>();
    // The handle travels only the part of the track it doesn't fill: width 700 and size 0.34 give
    // offsets from -231 to 231. The size is copied here, so widening the content later would not
    // update it.
    bar.onValueChanged.push_back(
        [view = Ref<ScrollView>(&scroll), handleRect, width, size = bar.size](float v) {
            if (view) view->SetNormalizedPosition(v);
            handleRect->anchoredPosition.x = (v - 0.5f) * width * (1 - size);
        });
    bar.value = 1;  // so the reset below runs the listeners
    bar.SetValue(0);

    // Each arrow press moves the list by about two thirds of what can be seen.
    float step = overflow > 0 ? std::min(1.0f, width * 0.66f / overflow) : 1;
    Button& left = IconButton(*list.page, "ArrowLeft", "ArrowLeft", {-width * 0.5f - 50, 20}, 80);
    Button& right = IconButton(*list.page, "ArrowRight", "ArrowRight", {width * 0.5f + 50, 20}, 80);
    Ref<Scrollbar> barRef = &bar;
    left.AddListener([barRef, step] {
        if (barRef) barRef->SetValue(barRef->value - step);
    });
    right.AddListener([barRef, step] {
        if (barRef) barRef->SetValue(barRef->value + step);
    });
    return list;
}

Button& AddListItem(const ScrollList& list, const std::string& name, int slot, SpritePtr picture,
                    Color tint) {
    // Slots count from 0 and x is the item's centre: with size 180 and gap 24, slot 0 is at 114
    // and slot 2 at 522. Slots at or past the list's `count` fall outside the content.
    float x = list.gap + slot * (list.itemSize + list.gap) + list.itemSize * 0.5f;
    Button& frame =
        MakeButton(list.content->gameObject(), name, Resources::LoadSprite("UI/Menu/Slot"), {0, 0},
                   {list.itemSize, list.itemSize});
    RectTransform* rect = frame.gameObject().GetComponent<RectTransform>();
    // Moves the anchor to the content's left edge, which x is measured from.
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->anchoredPosition = {x, 0};
    Image& image = MakeImage(frame.gameObject(), "Picture", std::move(picture), {0, 0},
                             {list.itemSize * 0.8f, list.itemSize * 0.8f}, tint);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return frame;
}

std::vector<Ref<Button>> ButtonsUnder(const GameObject& root) {
    std::vector<Ref<Button>> out;
    for (Button* b : root.GetComponentsInChildren<Button>(true)) out.push_back(b);
    return out;
}

}  // namespace sizzle::kit
