// UI pieces the menu-like scenes share: icon and pill buttons, modal cards, scrolling lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace sizzle::kit {

/// A round button with the picture "UI/Menu/Icon/<icon>" and an optional caption below.
engine::Button& IconButton(engine::GameObject& parent, const std::string& name,
                           const std::string& icon, engine::Vec2 pos, float size = 150,
                           const std::string& caption = "");
/// A pill-shaped button with a label; `colour` picks "UI/Menu/Pill<colour>" (0 red,
/// 1 green, 2 grey, 3 blue, 4 orange).
engine::Button& PillButton(engine::GameObject& parent, const std::string& name,
                           const std::string& label, engine::Vec2 pos, engine::Vec2 size,
                           int colour);
/// The backing plate under a label that must read on any room: dark enough that white
/// text on it keeps a contrast above 4.5 : 1 on the lightest room.
inline constexpr engine::Color kPlateColour{0.2f, 0.09f, 0.04f, 0.78f};
/// A label on a rounded backing plate named `name` + "Plate" (the plate is what to show or
/// hide); the label is the plate's child `name`. The plate is `size`, the text inside it.
engine::Text& PlateLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vec2 pos, engine::Vec2 size, float fontSize,
                         engine::Color colour = engine::Color::White());

/// The tag of every popup's dimmed layer.
inline constexpr const char* kPopupTag = "Popup";
/// A full-screen dimmed layer (which swallows taps) with a card in the middle and a title
/// centred on the card's header pill. Returns the layer (tagged kPopupTag); the card is
/// its child "Card".
engine::GameObject& ModalCard(engine::GameObject& parent, const std::string& name,
                              const std::string& title, engine::Vec2 cardSize,
                              engine::Vec2 cardPos = {0, 0});

/// A horizontal list of item slots in a clipped viewport, with a scroll bar under it
/// and arrow buttons beside it. The bar drives the list (and follows drags), so setting
/// the bar's value to 0 scrolls back to the first item.
struct ScrollList {
    engine::GameObject* page = nullptr;  // holds viewport, bar and arrows
    engine::RectTransform* content = nullptr;
    engine::Scrollbar* bar = nullptr;
    float itemSize = 0, gap = 0;
};
ScrollList MakeScrollList(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                          float width, int count, float itemSize = 180, float gap = 24);
/// An item button in slot `slot` showing `picture` (aspect kept) on a slot frame.
engine::Button& AddListItem(const ScrollList& list, const std::string& name, int slot,
                            engine::SpritePtr picture, engine::Color tint = engine::Color::White());

/// Every button under `root` (inactive ones included), in hierarchy order.
std::vector<engine::Ref<engine::Button>> ButtonsUnder(const engine::GameObject& root);

}  // namespace sizzle::kit
