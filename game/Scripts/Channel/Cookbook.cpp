// The main menu's cookbook: every dish with how often it was cooked, its best time, the variants tried and the badges.
#include "game/Scripts/Channel/Cookbook.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Channel/FollowerGain.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// Fills the cookbook panel from the channel's stored progress and switches between its dish pages.
// Opening it refreshes the texts and colours, then activates the panel and selects the first page;
// changing tabs afterwards only toggles objects and tints, without reading the store. Progress
// made while the panel is open therefore appears only after another Refresh. Scene references are
// tested before use, so a missing text or picture is skipped while the rest is still filled in.
// The small text helpers round so that a player's result is never flattered: 59.2 seconds reads
// 1:00.
std::string CookTimeText(float seconds) {
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

namespace {

/// 950, 1.2K, 10K: a badge's count in the few characters its slot holds.
std::string ShortCount(int n) {
    if (n < 1000) return std::to_string(n);
    // Exact thousands and counts from 10,000 up drop the decimal: 1000 gives 1K, not 1.0K, and
    // 12,345 gives 12K.
    if (n % 1000 == 0 || n >= 10000) return std::to_string(n / 1000) + "K";
    // Rounded down: a badge never shows the player further than they are.
    return fmt::format("{:.1f}K", std::floor(n / 100.0) / 10);
}

}  // namespace

// The earned flag decides the text, not the count: a milestone whose need is met but whose gift is
// not yet paid shows a full count such as 25/25.
std::string BadgeProgressText(const Milestone& m, int have, bool earned) {
    if (earned) return "Earned!";
    using K = Milestone::Kind;
    const char* unit = "";
    switch (m.kind) {
        case K::FirstCook: unit = " cooked"; break;
        case K::AllVariants: unit = " tried"; break;
        case K::Streams: unit = " streams"; break;
        case K::Streak: unit = " days"; break;
        case K::Followers: break;
    }
    // Held at the need, so 30 of 25 shows as 25/25. The need must not be negative, as std::clamp
    // requires ordered bounds.
    return ShortCount(std::clamp(have, 0, m.need)) + "/" + ShortCount(m.need) + unit;
}

namespace {

void Click() {
    if (SoundManager* sm = SoundManager::instance.Get()) ClickFeedback(sm->NormalBtnSound);
}

}  // namespace

void Cookbook::CookbookBtn() {
    Click();
    // Refreshed before the panel is activated, so it does not open with the texts of an earlier
    // visit.
    Refresh();
    if (GameObject* p = panel.Get()) p->SetActive(true);
    ShowDish(0);
    StationFrame::PictureMoment(Engine::Current().ActiveSceneName() + "-Cookbook", 0.3f);
}

void Cookbook::CookbookCloseBtn() {
    Click();
    if (GameObject* p = panel.Get()) p->SetActive(false);
}

void Cookbook::ShowDish(int index) {
    // Also covers a cookbook without pages: ShowDish(0) then changes nothing, and pages[index]
    // below is always valid.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    shown_ = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (GameObject* page = pages[i].page.Get()) page->SetActive(i == index);
        if (Image* tab = pages[i].tab.Get()) tab->color = i == index ? Color::White() : Color{1, 1, 1, 0.55f};
    }
    for (Badge& b : badges)
        if (GameObject* root = b.root.Get()) root->SetActive(!b.dish || b.dish == pages[index].dish);
}

void Cookbook::Refresh() {
    ChannelProgress channel(Engine::Current().store());
    if (Text* t = channelText.Get()) {
        const int streak = channel.StreakDays();
        t->text = fmt::format("{} \u00b7 {} stream{} \u00b7 {}-day streak", FollowersText(channel.Followers()),
                              channel.StreamsDone(), channel.StreamsDone() == 1 ? "" : "s", streak);
    }
    for (DishPage& page : pages) {
        // A page without a dish keeps the texts and colours it already has.
        if (!page.dish) continue;
        const Dish& dish = *page.dish;
        const int cooked = channel.Cooked(dish);
        std::optional<float> best = channel.BestTime(dish);
        if (Text* t = page.stats.Get())
            t->text = fmt::format("Cooked {} time{} \u00b7 Best {}", cooked, cooked == 1 ? "" : "s",
                                  best ? CookTimeText(*best) : "--:--");
        // Counted over the page's own icons instead of through TriedCount, so the numbers agree
        // with the pictures shown. An icon whose image is gone still counts.
        int tried = 0;
        for (VariantIcon& icon : page.icons) {
            const bool on = channel.Tried(icon.variant);
            tried += on ? 1 : 0;
            if (Image* im = icon.image.Get()) im->color = on ? Color::White() : kSilhouette;
        }
        if (Text* t = page.tried.Get())
            t->text = fmt::format("Variants tried: {} of {}", tried, page.icons.size());
    }
    for (Badge& b : badges) {
        if (!b.milestone) continue;
        // Taken from the stored paid flag, so a badge stays in colour even if the count behind it,
        // such as a streak, drops later.
        const bool earned = channel.Reached(*b.milestone);
        if (Image* im = b.picture.Get()) im->color = earned ? Color::White() : kUnearned;
        if (Text* t = b.goal.Get()) t->text = BadgeProgressText(*b.milestone, channel.Have(*b.milestone), earned);
        if (Text* t = b.gift.Get())
            t->text = fmt::format("+{} coins{}", b.milestone->gift, earned ? " paid" : "");
    }
}

}  // namespace sizzle
