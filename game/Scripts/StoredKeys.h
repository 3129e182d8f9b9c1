// The names of every value the game keeps in the player's store, written once.
#pragma once

#include <string>

namespace sizzle::keys {

// Each text is the key as it is stored on the player's phone: the keys are a file format,
// so a text here is never changed, only new keys added. The names are the texts.

/// int, 0 when absent: the coin balance.
inline constexpr char PlayerCoins[] = "PlayerCoins";
/// int flag: the start balance has been given.
inline constexpr char GameFirstTimePlay[] = "GameFirstTimePlay";
/// int: the dish of the round, 0 Burger .. 4 Juice (read only through StoredFood).
inline constexpr char Foods[] = "Foods";
/// int: room background index.
inline constexpr char BgSprite[] = "BgSprite";
/// int: table index.
inline constexpr char TableSprite[] = "TableSprite";
/// int: the streamer's body colour index.
inline constexpr char CharacterBodyColor[] = "CharacterBodyColor";
/// int: 0 no dress, n dress n.
inline constexpr char CharacterDress[] = "CharacterDress";
/// int: 0 no head item, n head item n.
inline constexpr char CharacterHead[] = "CharacterHead";
/// int flag: the sound settings have been initialised.
inline constexpr char IsFirstTime[] = "IsFirstTime";
/// int flag: background music on.
inline constexpr char Music[] = "Music";
/// int flag: sound effects on.
inline constexpr char Volume[] = "Volume";
/// int flag: haptics on.
inline constexpr char Vibration[] = "Vibration";
/// float, 0 when not yet fitted: the fitted orthographic camera size.
inline constexpr char CameraSize[] = "CameraSize";
/// int flag: the eating hint has been dismissed once.
inline constexpr char EatIndication[] = "EatIndication";
/// int flag: the pizza's oven door has been opened once.
inline constexpr char PizzaIndication4[] = "PizzaIndication4";
/// int flag: the juice shake hint has been dismissed once.
inline constexpr char juiceIndicationShake[] = "juiceIndicationShake";
/// int, 1 when absent: next day of the seven-day reward to claim (8: all claimed).
inline constexpr char CurrentRewardDay[] = "CurrentRewardDay";
/// string: time of the last reward claim (round-trip date format).
inline constexpr char LastClaimTime[] = "LastClaimTime";
/// string: when the next reward becomes due.
inline constexpr char NextNotificationTime[] = "NextNotificationTime";
/// int, -1 when none: id of the scheduled reward reminder.
inline constexpr char DailyRewardNotificationId[] = "DailyRewardNotificationId";
/// int flag: a reward reminder is scheduled.
inline constexpr char IsNotificationScheduled[] = "IsNotificationScheduled";
/// int: 0 when gathering consent failed.
inline constexpr char Consent[] = "Consent";
/// int flag: the privacy notice was accepted.
inline constexpr char Privacy[] = "Privacy";

/// int, 0 when absent: the streamer's channel followers, gained with every finished stream.
inline constexpr char Followers[] = "Followers";
/// int, 0 when absent: streams finished (a dish served on the final live screen).
inline constexpr char StreamsDone[] = "StreamsDone";
/// int, 0 when absent: days in a row with at least one finished stream.
inline constexpr char StreakDays[] = "StreakDays";
/// string: when the last stream of the streak was finished (round-trip date format).
inline constexpr char LastStreamDay[] = "LastStreamDay";

/// int, 0 when absent: how often the dish named `foodName` has been served ("CookedBurger").
inline std::string Cooked(const std::string& foodName) { return "Cooked" + foodName; }
/// float seconds, absent until the first: the dish's fastest station ("BestTimeBurger").
inline std::string BestTime(const std::string& foodName) { return "BestTime" + foodName; }
/// int flag: the variant has been put on a dish once; the variant's name is the dish's food
/// name, "/" and its button's name ("TriedBurger/SaucePanalBtn3").
inline std::string Tried(const std::string& variant) { return "Tried" + variant; }
/// int flag: the milestone has been reached and its gift paid ("MilestoneFirstBurger").
inline std::string Milestone(const std::string& name) { return "Milestone" + name; }

/// int flag, one per locked customisation item: 1 once the item is bought. The key is
/// "Unlocked" + the item button's name ("UnlockedDressBtn2", "UnlockedBgBtn3"), and the
/// item's lock button carries the key as its object name.
inline std::string UnlockedItem(const std::string& itemButton) { return "Unlocked" + itemButton; }

/// The rewarded-video grant's lock picture key for button `n`: "LockBg" + n.
inline std::string LockBg(int n) { return "LockBg" + std::to_string(n); }
/// The rewarded-video grant's button key for button `n`: "VideoAdBtn" + n.
inline std::string VideoAdBtn(int n) { return "VideoAdBtn" + std::to_string(n); }

}  // namespace sizzle::keys
