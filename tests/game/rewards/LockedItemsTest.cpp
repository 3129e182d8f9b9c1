// Locked customisation items as a player meets them: bought with coins, or coins earned by a video first.
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Utils/RewardedVideoScript.h"
#include "support/LiveShowFixture.h"

namespace rewards_test {

using namespace engine;
using sizzle::RewardedVideoScript;

// Drives the game's menu by button name and checks what a player would see against what the
// settings store holds. A test seeds the store through OpenMenu, usually by way of OpenDresses,
// then presses a lock or the item under it. From there the balance decides the path: enough coins
// lead to CoinsPopup and a purchase, too few lead to EnoughCoinsPopup and on to the video offer.
// The session, store, options and log are shared fixture state, so the tests that start a new
// session for each case drop the old one first.
class LockedItemsTest : public testing_support::LiveShowFixture {
  protected:
    /// The menu with `coins` and the dress list open; dress 2 costs 150.
    void OpenDresses(int coins) {
        OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", coins}});
        ASSERT_TRUE(Press("DressupPanalBtn"));
        ASSERT_TRUE(Press("DressupTab1"));
    }
    int Coins() { return store().GetInt("PlayerCoins"); }
    // Each call opens a separate store on the session's file, so checks made through it are about
    // what was written out, not about values that store() holds in memory.
    engine::SettingsStore Disk() { return engine::SettingsStore(dir.path() / "store.db"); }
    /// Taps the video offer through to its end.
    void WatchVideo() {
        ASSERT_TRUE(Press("VideoYesBtn"));
        // The wait also returns when no ad comes up, which lets the offline case use this helper
        // too. The extra frames let the outcome show before the caller checks it.
        RunUntilNoAdCovers();
        Frames(5);
    }
    /// The text of the label at `path` under popup `popup`'s card.
    std::string CardText(const std::string& popup, const std::string& path) {
        // Each step of the lookup may find nothing. The result is then a readable marker such as
        // "<no label AmountRow/PriceText>", so a wrong path shows up as a failed comparison
        // instead of a null dereference.
        GameObject* card = Object(popup) ? Object(popup)->FindChild("Card") : nullptr;
        GameObject* label = card ? card->FindChild(path) : nullptr;
        Text* text = label ? label->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no label " + path + ">";
    }
    /// The picture popup `popup` shows of the item.
    const engine::Sprite* CardPicture(const std::string& popup) {
        GameObject* card = Object(popup) ? Object(popup)->FindChild("Card") : nullptr;
        GameObject* picture = card ? card->FindChild("ItemSlot/ItemPicture") : nullptr;
        Image* image = picture ? picture->GetComponent<Image>() : nullptr;
        // A fully transparent image counts as no picture. The pointer is borrowed from the image's
        // sprite and serves only for identity comparison with ItemPicture.
        return image && image->color.a > 0 ? image->sprite.get() : nullptr;
    }
    /// The picture the customisation list shows for item button `item`.
    const engine::Sprite* ItemPicture(const std::string& item) {
        GameObject* picture = Object(item) ? Object(item)->FindChild("Picture") : nullptr;
        Image* image = picture ? picture->GetComponent<Image>() : nullptr;
        return image ? image->sprite.get() : nullptr;
    }
    bool AnyPopup() {
        // CoinsReceivedPopUp is not in this list, so the result can be false while the coin
        // announcement is open.
        for (const char* p : {"CoinsPopup", "EnoughCoinsPopup", "videoAdPopUp", "NoInternetPopUp",
                              "RewardedVideoNotAvailablePopUp"})
            if (Shown(p)) return true;
        return false;
    }
};

TEST_F(LockedItemsTest, ItemAboveTheBalanceEarnsItsPriceByVideoThenBuysLeavingTheBalanceAsBefore) {
    OpenDresses(100);
    ASSERT_TRUE(Shown("UnlockedDressBtn2"));
    EXPECT_EQ(Object("UnlockedDressBtn2")->GetComponentInChildren<Text>()->text, "150") << "the price is on the item";

    ASSERT_TRUE(Press("DressBtn2"));  // the player taps the dress itself
    EXPECT_EQ(store().GetInt("CharacterDress"), 0) << "a locked dress cannot be worn";
    // 100 coins do not cover 150, so the tap leads to the video branch and not to the purchase.
    EXPECT_TRUE(Shown("EnoughCoinsPopup"));
    EXPECT_FALSE(Shown("CoinsPopup"));

    ASSERT_TRUE(Press("WatchVideoBtn"));
    EXPECT_TRUE(Shown("videoAdPopUp"));
    EXPECT_FALSE(Shown("EnoughCoinsPopup"));
    WatchVideo();
    // The video pays the whole price, not the missing 50: 100 + 150 = 250.
    EXPECT_EQ(Coins(), 250) << "exactly the dress's price";
    EXPECT_EQ(Disk().GetInt("PlayerCoins"), 250) << "saved at once";
    EXPECT_FALSE(AnyPopup());
    EXPECT_EQ(Object("ShopCoinsText")->GetComponent<Text>()->text, "250") << "a plain number";
    // The lock button's name is also its store key, which becomes 1 once the item is bought.
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 0) << "the video pays coins, it does not buy";

    // The coins are announced, and the announcement leads on to buying the same dress.
    ASSERT_TRUE(Shown("CoinsReceivedPopUp"));
    EXPECT_EQ(CardText("CoinsReceivedPopUp", "AmountRow/VideoCoinsText"), "+150");
    ASSERT_TRUE(Press("CoinsReceivedContinueBtn"));
    EXPECT_FALSE(Shown("CoinsReceivedPopUp"));
    ASSERT_TRUE(Shown("CoinsPopup"));
    EXPECT_EQ(CardText("CoinsPopup", "AmountRow/PriceText"), "150");
    EXPECT_EQ(CardPicture("CoinsPopup"), ItemPicture("DressBtn2"));
    ASSERT_TRUE(Press("YesPurchaseBtn"));
    // 250 - 150 = 100, so video and purchase cancel out.
    EXPECT_EQ(Coins(), 100) << "where it was before the video";
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 1);
    engine::SettingsStore disk = Disk();
    EXPECT_EQ(disk.GetInt("PlayerCoins"), 100) << "the purchase reaches the disk at once";
    EXPECT_EQ(disk.GetInt("UnlockedDressBtn2"), 1);
    EXPECT_FALSE(Shown("UnlockedDressBtn2"));
    EXPECT_FALSE(AnyPopup());
    EXPECT_EQ(store().GetInt("CharacterDress"), 2) << "the bought dress is worn at once";
    EXPECT_TRUE(Shown("Dress2"));
}

TEST_F(LockedItemsTest, ThePopupsShowTheTappedItemItsPriceAndTheCoinsAVideoGives) {
    struct Case {
        const char* item;  // the list button the lock covers
        const char* tab;
        int coins;
        const char* popup;  // what the tap opens
        const char* price;
    };
    // The balances pick the branch: 1000 covers 150 and 500, while 100 falls short of 600 and 350.
    const Case cases[] = {
        {"DressBtn2", "DressupTab1", 1000, "CoinsPopup", "150"},
        {"DressBtn4", "DressupTab1", 1000, "CoinsPopup", "500"},
        {"HeadBtn4", "DressupTab2", 100, "EnoughCoinsPopup", "600"},
        {"BodyBtn3", "DressupTab0", 100, "EnoughCoinsPopup", "350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", c.coins}});
        ASSERT_TRUE(Press("DressupPanalBtn"));
        ASSERT_TRUE(Press(c.tab));
        ASSERT_TRUE(Press(std::string("Unlocked") + c.item));
        ASSERT_TRUE(Shown(c.popup));
        EXPECT_EQ(CardText(c.popup, "AmountRow/PriceText"), c.price);
        // The table pins the expected number, and this second check ties the popup to the label on
        // the lock, so neither can change alone.
        EXPECT_EQ(CardText(c.popup, "AmountRow/PriceText"),
                  Object(std::string("Unlocked") + c.item)->GetComponentInChildren<Text>()->text)
            << "the price the item's own label shows";
        // Without this guard, two missing pictures would compare equal as null and the next check
        // would pass.
        ASSERT_NE(ItemPicture(c.item), nullptr);
        EXPECT_EQ(CardPicture(c.popup), ItemPicture(c.item)) << "the tapped item's own picture";
        if (std::string(c.popup) == "EnoughCoinsPopup") {
            ASSERT_TRUE(Press("WatchVideoBtn"));
            ASSERT_TRUE(Shown("videoAdPopUp"));
            EXPECT_EQ(CardText("videoAdPopUp", "AmountRow/VideoCoinsText"), std::string("+") + c.price)
                << "a video gives the item's price";
            EXPECT_EQ(CardPicture("videoAdPopUp"), ItemPicture(c.item));
        }
        // The next case seeds a different balance, so it needs a session of its own.
        session.reset();
    }
}

TEST_F(LockedItemsTest, ABoughtItemIsPutOnAtOnceAsTappingAnUnlockedOneDoes) {
    struct Case {
        const char* lock;
        const char* opener;
        const char* tab;
        const char* key;
        int value;
        const char* shownPart;  // the streamer's part that shows it, if any
    };
    // The key and value are what choosing the item stores. Backgrounds and tables have no part on
    // the streamer, hence the null in the last column.
    const Case cases[] = {
        {"UnlockedBgBtn3", "DecorationsPanalBtn", "DecorationTab0", "BgSprite", 3, nullptr},
        {"UnlockedTableBtn2", "DecorationsPanalBtn", "DecorationTab1", "TableSprite", 2, nullptr},
        {"UnlockedBodyBtn1", "DressupPanalBtn", "DressupTab0", "CharacterBodyColor", 1, "Body1"},
        {"UnlockedDressBtn4", "DressupPanalBtn", "DressupTab1", "CharacterDress", 4, "Dress4"},
        {"UnlockedHeadBtn2", "DressupPanalBtn", "DressupTab2", "CharacterHead", 2, "Head2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 1000}});
        ASSERT_TRUE(Press(c.opener));
        ASSERT_TRUE(Press(c.tab));
        ASSERT_TRUE(Press(c.lock));
        ASSERT_TRUE(Press("YesPurchaseBtn"));
        ASSERT_EQ(store().GetInt(c.lock), 1);
        EXPECT_EQ(store().GetInt(c.key), c.value) << "stored as the chosen one";
        if (c.shownPart) {
            EXPECT_TRUE(Shown(c.shownPart)) << "the streamer wears it";
        }
        Frames(120);  // a new background's reveal plays out
        session.reset();
        // StartGame is given no seed values, unlike OpenMenu, so the choice read below has to come
        // from what the first session saved.
        StartGame();
        ASSERT_TRUE(RunUntilScene("0_MainMenu"));
        EXPECT_EQ(store().GetInt(c.key), c.value) << "still chosen after a restart";
        session.reset();
    }
}

TEST_F(LockedItemsTest, DecliningTheBuyAfterTheCoinsArrivedKeepsThemAndTheItemStaysBuyable) {
    OpenDresses(100);
    ASSERT_TRUE(Press("UnlockedDressBtn2"));
    ASSERT_TRUE(Press("WatchVideoBtn"));
    WatchVideo();
    ASSERT_TRUE(Press("CoinsReceivedContinueBtn"));
    ASSERT_TRUE(Press("NoPurchaseBtn"));
    EXPECT_EQ(Coins(), 250) << "the coins earned stay";
    EXPECT_EQ(store().GetInt("CharacterDress"), 0);
    // The balance is still 100 + 150 = 250, so the same lock that led to the video before now
    // opens the purchase.
    ASSERT_TRUE(Press("UnlockedDressBtn2"));
    EXPECT_TRUE(Shown("CoinsPopup")) << "now the coins cover it";
}

TEST_F(LockedItemsTest, APurchaseIsOnDiskBeforeTheNextFrame) {
    OpenDresses(1000);
    ASSERT_TRUE(Press("UnlockedDressBtn4"));
    ASSERT_TRUE(Shown("CoinsPopup"));
    // The handler is called directly, with no frame run by the test between it and the disk read,
    // so a save put off to a later frame would fail here.
    RewardedVideoScript::instance->YesPurchaseItem();
    // Read back as a game killed right now would find it at its next launch.
    engine::SettingsStore disk = Disk();
    // 1000 - 500 = 500. Coins and lock are read from one opening of the file, so they must have
    // been saved together.
    EXPECT_EQ(disk.GetInt("PlayerCoins"), 500);
    EXPECT_EQ(disk.GetInt("UnlockedDressBtn4"), 1);
}

TEST_F(LockedItemsTest, DecliningKeepsTheCoinsAndTheLock) {
    OpenDresses(1000);
    ASSERT_TRUE(Press("UnlockedDressBtn4"));
    ASSERT_TRUE(Shown("CoinsPopup"));
    ASSERT_TRUE(Press("NoPurchaseBtn"));
    EXPECT_FALSE(AnyPopup());
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(Shown("UnlockedDressBtn4"));
    // HasKey is stricter than reading 0: it shows that declining wrote no entry at all.
    EXPECT_FALSE(store().HasKey("UnlockedDressBtn4"));
}

TEST_F(LockedItemsTest, NoNetworkOrNoVideoShowsItsPopupAndChangesNothing) {
    struct Case {
        const char* what;
        bool offline;
        std::map<std::string, std::string> ads;
        const char* popup;
        const char* ok;
    };
    const Case cases[] = {
        {"no network", true, {}, "NoInternetPopUp", "NoInternetOkBtn"},
        {"no video to show", false, {{"showFailRate", "1"}}, "RewardedVideoNotAvailablePopUp", "VideoNotAvailableOkBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The options have to be set before OpenDresses, which starts the game with them.
        options.offline = c.offline;
        for (auto& [key, value] : c.ads) options.adsOverrides[key] = value;
        OpenDresses(100);
        ASSERT_TRUE(Press("UnlockedDressBtn2"));
        ASSERT_TRUE(Press("WatchVideoBtn"));
        WatchVideo();
        EXPECT_TRUE(Shown(c.popup));
        EXPECT_FALSE(Shown("videoAdPopUp"));
        EXPECT_EQ(Coins(), 100);
        ASSERT_TRUE(Press(c.ok));
        EXPECT_FALSE(AnyPopup());
        EXPECT_TRUE(Shown("UnlockedDressBtn2"));
        EXPECT_EQ(Coins(), 100);
        // The log line is expected even when the show fails, so it marks that an ad was asked for,
        // not that one played.
        EXPECT_EQ(log.Contains("Rewarded Video Shown"), !c.offline) << "no ad is asked for offline";
        session.reset();
        // Log and options outlive the session; left as they are, one case's lines and ad overrides
        // would leak into the next.
        log.Clear();
        options = {};
    }
}

TEST_F(LockedItemsTest, VideoWithoutAPriceTapGrantsNothing) {
    OpenDresses(100);
    ASSERT_TRUE(RewardedVideoScript::instance);
    // Opens the offer without a lock having been tapped, so there is no price for the video to pay
    // out.
    RewardedVideoScript::instance->VideoButtonPressed(0);
    ASSERT_TRUE(Shown("videoAdPopUp"));
    WatchVideo();
    // Without this, an unchanged balance could simply mean that no video had played.
    ASSERT_TRUE(log.Contains("Rewarded Video Successfull")) << "the video did play to its end";
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(AnyPopup());
}

TEST_F(LockedItemsTest, AnItemWhosePriceCannotBeReadStaysLocked) {
    OpenDresses(1000);
    // Among these are a word, a zero and a number above 2147483647, the largest 32-bit int. All
    // must be refused alike, although 1000 coins would cover the item's usual 150.
    for (const char* label : {"", "Free!", "0", "99999999999"}) {
        SCOPED_TRACE(label);
        Object("UnlockedDressBtn2")->GetComponentInChildren<Text>()->text = label;
        // Clearing per label makes the count below cover a single tap.
        log.Clear();
        ASSERT_TRUE(Press("UnlockedDressBtn2"));
        EXPECT_EQ(log.Count("Failed to parse coin value."), 1);
        EXPECT_FALSE(AnyPopup()) << "neither the purchase nor the video is offered";
        // With no popup open there is no button to press, so the handler is called directly.
        RewardedVideoScript::instance->YesPurchaseItem();  // nor does a stray confirmation buy it
        EXPECT_EQ(Coins(), 1000);
        EXPECT_FALSE(store().HasKey("UnlockedDressBtn2"));
        EXPECT_TRUE(Shown("UnlockedDressBtn2"));
    }
}

TEST_F(LockedItemsTest, ABoughtItemStaysUnlockedAfterARestart) {
    OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 1000}});
    ASSERT_TRUE(Press("DecorationsPanalBtn"));
    ASSERT_TRUE(Press("UnlockedBgBtn3"));
    ASSERT_TRUE(Press("YesPurchaseBtn"));
    // 1000 - 300 = 700, the balance the restarted game must show again.
    ASSERT_EQ(Coins(), 700);

    session.reset();
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Frames(2);
    EXPECT_EQ(Coins(), 700);
    EXPECT_FALSE(Shown("UnlockedBgBtn3")) << "bought before the restart";
    ASSERT_TRUE(Press("DecorationsPanalBtn"));
    EXPECT_FALSE(Shown("UnlockedBgBtn3"));
    // A lock still showing in the open panel proves that locks are visible there, which gives the
    // missing one its meaning.
    EXPECT_TRUE(Shown("UnlockedBgBtn1")) << "the others stay locked";
    ASSERT_TRUE(Press("BgBtn3"));
    EXPECT_EQ(store().GetInt("BgSprite"), 3);
}

}  // namespace rewards_test
