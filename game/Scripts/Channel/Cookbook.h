// The main menu's cookbook: every dish with how often it was cooked, its best time, the variants tried and the badges.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Channel/DishVariants.h"
#include "game/Scripts/Channel/Milestones.h"

namespace sizzle {

/// Scene data builds the panel (a kit::ModalCard layer, hidden) with one page per dish and
/// a badge row; Refresh() fills them from the store each time the panel opens. A variant
/// not yet tried shows as its picture's dark silhouette; a badge not yet earned is grey
/// and says what it asks and how far the player is ("12/25").
class Cookbook : public engine::Behaviour {
public:
    /// A variant's picture on a page.
    struct VariantIcon {
        DishVariant variant;
        engine::Ref<engine::Image> image;
    };
    /// One dish's page and its tab.
    struct DishPage {
        const Dish* dish = nullptr;
        engine::Ref<engine::GameObject> page;
        engine::Ref<engine::Image> tab;
        engine::Ref<engine::Text> stats;
        engine::Ref<engine::Text> tried;
        std::vector<VariantIcon> icons;
    };
    /// A badge: its picture, its title and what it asks (or "Earned").
    struct Badge {
        const Milestone* milestone = nullptr;
        /// A dish's badge shows only on that dish's page.
        const Dish* dish = nullptr;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> goal;
        engine::Ref<engine::Text> gift;
    };

    // ---- Scene content ----
    engine::Ref<engine::GameObject> panel;
    /// The button that opens it.
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::Text> channelText;
    std::vector<DishPage> pages;
    std::vector<Badge> badges;

    /// Opens the panel on the first dish, filled from the store.
    void CookbookBtn();
    void CookbookCloseBtn();
    /// Shows dish page `index` (its tab marked) and only its dish's badges.
    void ShowDish(int index);
    /// Fills every page, tab and badge from the store.
    void Refresh();
    int ShownDish() const { return shown_; }

    /// Colour of an untried variant's silhouette and of a badge not yet earned.
    static constexpr engine::Color kSilhouette{0.16f, 0.1f, 0.08f, 0.55f};
    static constexpr engine::Color kUnearned{0.55f, 0.52f, 0.5f, 0.6f};

private:
    int shown_ = 0;
};

/// How far the player is towards `m` in a badge's few characters: "7/42 tried", "5/25
/// streams", "1/7 days", "345/1K", or "Earned!".
std::string BadgeProgressText(const Milestone& m, int have, bool earned);

/// "1:05" for 65 seconds (minutes and seconds; whole seconds, rounded up so the best time
/// is never shown shorter than it was).
std::string CookTimeText(float seconds);

}  // namespace sizzle
