// The viewers' chat lines: praise for the streamer, the cooking feed's texts and the ready feed's templates.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sizzle::chat {

/// Texts per food name, in the order the feed stores them.
using FoodTexts = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// The ten praise texts, the same for every food and both feeds.
const std::vector<std::string>& PraiseTexts();

/// The cooking feed's texts; "{food}" stands for the food name and is filled per message.
const FoodTexts& CookingTexts();

/// The ready feed's eight templates per food, in the order "Juice", "Burger", "Malatang",
/// "Pizza", "Tanghulu Candy"; "{0}" stands for the food name and is filled once at start.
const FoodTexts& ReadyTemplates();

/// What the ready feed's viewers say once the streamer has finished the dish (the
/// finished feed), per food in the order of ReadyTemplates; "{0}" is the food name.
const FoodTexts& FinishedTemplates();

/// `text` with every `token` replaced by `with`.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view with);

}  // namespace sizzle::chat
