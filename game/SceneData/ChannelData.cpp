// The channel's pieces as scene data: the cookbook on the main menu, the follower counts, the follower gain and milestone card of the final live screen.
#include "game/SceneData/ChannelData.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Channel/Cookbook.h"
#include "game/Scripts/Channel/FollowerGain.h"
#include "game/Scripts/Channel/MilestoneCelebration.h"
#include "game/Scripts/Channel/WatchingCount.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x5A2A14);
constexpr Color kSoftInk = Color::Hex(0x7A4A30);

// The cookbook card and what is on it, in canvas units from the card's centre.
constexpr Vec2 kCardSize{1020, 1480};
constexpr float kChannelY = 468, kTabsY = 385, kStatsY = 305, kTriedY = 257, kGridTop = 190;
constexpr float kRowHeight = 76, kIconSize = 70, kIconGap = 96, kRowTitleX = -320, kFirstIconX = -100;
/// The last icon's centre at the most: a step with many variants packs them closer.
constexpr float kLastIconX = 420;
constexpr Vec2 kMilestoneCard{960, 250};
constexpr float kBadgesTitleY = -335, kBadgesY = -420, kBadgeWidth = 245, kBadgeRowGap = 170;

/// A dish's short name on its tab ("Tanghulu" for "Tanghulu Candy").
std::string TabName(const Dish& dish) { return dish.foodName.substr(0, dish.foodName.find(' ')); }

void BuildPage(GameObject& card, Cookbook& book, const Dish& dish, int index) {
    Cookbook::DishPage page{.dish = &dish};
    const float tabWidth = 184;
    const float tabX = (index - (DishCount() - 1) * 0.5f) * (tabWidth + 8);
    Button& tab = kit::PillButton(card, "CookbookTab" + std::to_string(index), TabName(dish), {tabX, kTabsY},
                                  {tabWidth, 84}, 4);
    tab.AddListener(kit::Calls(Ref<Cookbook>(&book), &Cookbook::ShowDish, index));
    page.tab = tab.gameObject().GetComponent<Image>();

    RectTransform& root = kit::MakeRect(card, "CookbookPage" + std::to_string(index), {0, 0}, kCardSize);
    page.page = &root.gameObject();
    page.stats = &kit::MakeText(root.gameObject(), "Stats", "", {0, kStatsY}, {900, 60}, 42, kInk);
    page.stats->bold = true;
    page.tried = &kit::MakeText(root.gameObject(), "Tried", "", {0, kTriedY}, {900, 50}, 36, kSoftInk);

    // One line per step with variants: its title, then its variants in strip order.
    const std::vector<DishVariant> variants = VariantsOf(dish);
    int line = -1;
    const StationStep* row = nullptr;
    int column = 0;
    for (const DishVariant& v : variants) {
        if (v.row != row) {
            row = v.row;
            ++line;
            column = 0;
            kit::MakeText(root.gameObject(), std::string("Step") + row->panelName, *row->title ? row->title : row->panelName,
                          {kRowTitleX, kGridTop - line * kRowHeight}, {300, kRowHeight}, 32, kInk)
                .alignment = TextAlign::Left;
        }
        // The row's icons share the width up to the card's edge (the malatang has seven vegetables).
        const int inRow = static_cast<int>(std::count_if(variants.begin(), variants.end(),
                                                         [row](const DishVariant& o) { return o.row == row; }));
        const float gap = inRow > 1 ? std::min(kIconGap, (kLastIconX - kFirstIconX) / (inRow - 1)) : kIconGap;
        const Vec2 at{kFirstIconX + column * gap, kGridTop - line * kRowHeight};
        kit::MakeImage(root.gameObject(), "Slot" + v.name, nullptr, at, {kIconSize + 8, kIconSize + 8},
                       {1, 0.93f, 0.82f, 0.9f})
            .raycastTarget = false;
        Image& icon = kit::MakeImage(root.gameObject(), "Variant" + v.name, Resources::LoadSprite(v.icon), at,
                                     {kIconSize, kIconSize});
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        page.icons.push_back({v, &icon});
        ++column;
    }
    book.pages.push_back(std::move(page));
}

/// A badge's words on one line of its width: a dish's badge names it as its tab does (the
/// tab above says which dish it is), and a long title gets a smaller font (bold text is
/// about half an em a character; 0.52 keeps a margin) instead of wrapping onto the line below.
Text& BadgeTitle(GameObject& badge, const Milestone& m) {
    std::string words = m.title;
    if (m.dish)
        if (size_t at = words.find(m.dish->foodName); at != std::string::npos)
            words.replace(at, m.dish->foodName.size(), TabName(*m.dish));
    const float width = kBadgeWidth - 14;
    const float fits = width / (0.52f * static_cast<float>(std::max<size_t>(words.size(), 1)));
    Text& title = kit::MakeText(badge, "Title", words, {0, -6}, {width, 36}, std::min(28.0f, fits), kInk);
    title.bold = true;
    return title;
}

void BuildBadge(GameObject& card, Cookbook& book, const Milestone& m, Vec2 at) {
    RectTransform& root = kit::MakeRect(card, "Badge" + m.name, at, {kBadgeWidth - 10, kBadgeRowGap - 8});
    Image& picture = kit::MakeImage(root.gameObject(), "Picture", Resources::LoadSprite("UI/Menu/Icon/Badge"), {0, 48},
                                    {68, 68});
    picture.raycastTarget = false;
    Text& title = BadgeTitle(root.gameObject(), m);
    Text& goal = kit::MakeText(root.gameObject(), "Goal", "", {0, -38}, {kBadgeWidth - 14, 32}, 26, kSoftInk);
    Text& gift = kit::MakeText(root.gameObject(), "Gift", "+" + std::to_string(m.gift) + " coins", {0, -68},
                               {kBadgeWidth - 14, 30}, 24, Color::Hex(0x2E6B00));
    book.badges.push_back({&m, m.dish, &root.gameObject(), &picture, &title, &goal, &gift});
}

}  // namespace

Cookbook& BuildCookbook(GameObject& canvas, Vec2 buttonAt) {
    Button& open = kit::IconButton(canvas, "CookbookBtn", "Cookbook", buttonAt, 150, "Cookbook");
    GameObject& layer = kit::ModalCard(canvas, "CookbookPanal", "Cookbook", kCardSize);
    GameObject& card = *layer.FindChild("Card");
    auto& book = layer.AddComponent<Cookbook>();
    book.panel = &layer;
    book.open = &open.gameObject();
    Ref<Cookbook> ref(&book);
    open.AddListener(kit::Calls(ref, &Cookbook::CookbookBtn));
    kit::IconButton(card, "CookbookCloseBtn", "Close", {kCardSize.x * 0.5f - 70, kCardSize.y * 0.5f - 70}, 100)
        .AddListener(kit::Calls(ref, &Cookbook::CookbookCloseBtn));
    book.channelText = &kit::MakeText(card, "Channel", "", {0, kChannelY}, {940, 56}, 36, kInk);
    for (int i = 0; i < DishCount(); ++i) BuildPage(card, book, Dishes()[i], i);

    // The badges: the dish's own two, then the channel's six, four to a row.
    kit::MakeText(card, "BadgesTitle", "Badges", {0, kBadgesTitleY}, {600, 50}, 38, kInk).bold = true;
    std::vector<const Milestone*> channelBadges;
    for (const Milestone& m : Milestones()) {
        if (m.dish) {
            // Both badges of every dish share the first two places; only the shown dish's are on.
            const int slot = m.kind == Milestone::Kind::FirstCook ? 0 : 1;
            BuildBadge(card, book, m, {(slot - 1.5f) * kBadgeWidth, kBadgesY});
        } else {
            channelBadges.push_back(&m);
        }
    }
    for (int i = 0; i < static_cast<int>(channelBadges.size()); ++i) {
        const int slot = i + 2;  // after the dish's two
        BuildBadge(card, book, *channelBadges[i],
                   {(slot % 4 - 1.5f) * kBadgeWidth, kBadgesY - (slot / 4) * kBadgeRowGap});
    }
    layer.SetActive(false);
    return book;
}

void BuildMenuChannel(GameObject& canvas) {
    Cookbook& book = BuildCookbook(canvas, {430, -30});
    // Beside the coin bar, left of the settings gear.
    Text& followers = BuildFollowerCount(canvas, {90, kit::SafeTop() - 70}, {380, 80});
    // The button and the count are drawn with the coin bar, under every popup the menu has
    // built before them (the daily reward's opens by itself); the cookbook stays over the
    // menu's buttons.
    const GameObject* bar = canvas.FindChild("CoinBar");
    if (!bar) return;
    int at = bar->transform().GetSiblingIndex();
    for (GameObject* o : {book.open.Get(), followers.transform().parent() ? &followers.transform().parent()->gameObject() : nullptr})
        if (o) o->transform().SetSiblingIndex(++at);
}

Text& BuildFollowerCount(GameObject& canvas, Vec2 at, Vec2 size) {
    const int followers = ChannelProgress(Engine::Current().store()).Followers();
    return kit::PlateLabel(canvas, "Followers", FollowersText(followers), at, size, 36, Color::Hex(0xFFF4E0));
}

void BuildLiveChannel(GameObject& canvas) {
    if (GameObject* viewers = canvas.FindChild("ViewersPlate/Viewers"))
        if (auto* label = viewers->GetComponent<Text>()) viewers->AddComponent<WatchingCount>().label = label;
    // On the badge's row, beside the viewer count and left of the settings gear.
    BuildFollowerCount(canvas, {205, kit::SafeTop() - 65}, {290, 70});
}

FollowerGain& BuildFinalChannel(GameObject& canvas, FinalLiveScreen& screen, Vec2 plateAt) {
    Text& label = BuildFollowerCount(canvas, plateAt, {420, 76});
    // Drawn with the coin balance, so the reward popup dims it as it dims the balance.
    if (const GameObject* coins = canvas.FindChild("CoinsPlate"))
        if (Transform* plate = label.transform().parent()) plate->SetSiblingIndex(coins->transform().GetSiblingIndex() + 1);

    // The card stands between the follower plate and the streamer's mouth, where no dish is
    // held; its layer neither dims the screen nor takes its taps.
    GameObject& layer = kit::ModalCard(canvas, "MilestonePopup", "Milestone!", kMilestoneCard, {0, 470});
    if (auto* dim = layer.GetComponent<Image>()) {
        dim->color = {0, 0, 0, 0};
        dim->raycastTarget = false;
    }
    GameObject& card = *layer.FindChild("Card");
    if (GameObject* title = card.FindChild("Title"))
        if (auto* t = title->GetComponent<Text>()) t->fontSize = 32;
    auto& celebration = layer.AddComponent<MilestoneCelebration>();
    celebration.popup = &layer;
    kit::MakeImage(card, "Badge", Resources::LoadSprite("UI/Menu/Icon/Badge"), {-370, -22}, {136, 136}).raycastTarget =
        false;
    celebration.nameText = &kit::MakeText(card, "MilestoneName", "", {-40, 8}, {470, 60}, 44, kInk);
    celebration.nameText->bold = true;
    kit::MakeImage(card, "Coin", Resources::LoadSprite("UI/Coin"), {-170, -58}, {56, 56}).raycastTarget = false;
    celebration.giftText = &kit::MakeText(card, "Gift", "", {-60, -58}, {170, 56}, 42, Color::Hex(0x2E6B00));
    celebration.giftText->bold = true;
    celebration.giftText->alignment = TextAlign::Left;
    celebration.countText = &kit::MakeText(card, "Count", "", {110, -58}, {160, 44}, 28, kSoftInk);
    Button& ok = kit::PillButton(card, "MilestoneOkBtn", "Great!", {330, -22}, {220, 104}, 1);
    ok.AddListener(kit::Calls(Ref<MilestoneCelebration>(&celebration), &MilestoneCelebration::OkBtnPress));
    celebration.okButton = &ok.gameObject();
    celebration.coins = &kit::MakeCoinBurst(card, "MilestoneCoins", {-370, -22}, Resources::LoadSprite("UI/Coin"),
                                            {.count = 16, .speed = 500, .size = 50, .lifetime = 0.9f});
    layer.SetActive(false);

    auto& gain = canvas.AddComponent<FollowerGain>();
    gain.screen = &screen;
    gain.label = &label;
    gain.celebration = &celebration;
    gain.coinsText = screen.coinsText;
    return gain;
}

}  // namespace sizzle
