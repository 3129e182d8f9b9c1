// The viewers' chat lines: praise for the streamer, the cooking feed's texts and the ready feed's templates.
#include "game/Scripts/1_LIveScreen/ChatTexts.h"

namespace sizzle::chat {

// The lines are the game's own and kept byte for byte: some use the straight apostrophe,
// others the typographic one, and the dashes are em dashes.

const std::vector<std::string>& PraiseTexts() {
    static const std::vector<std::string> texts = {
        "You're looking sharp today!",
        "You’ve got this!",
        "That smile is everything.",
        "You were made for this.",
        "Chef vibes already.",
        "You light up the kitchen.",
        "Everyone’s cheering for you!",
        "You look so confident.",
        "Born to be a star!",
        "You're the heart of the show!",
    };
    return texts;
}

const FoodTexts& CookingTexts() {
    static const FoodTexts texts = {
        {"Burger", {
            "Let's flip this {food} into something special!",
            "That {food} patty is calling your name.",
            "Sizzle it just right — perfect {food} coming up.",
            "Stack that {food} high, chef!",
            "Add sauce to the {food} like a pro!",
            "No one builds a {food} like you do.",
        }},
        {"Pizza", {
            "Time to toss that {food} dough like a pro.",
            "Sauce, cheese, magic — make that {food} happen!",
            "Turn that {food} crust into art.",
            "Only you can bake the perfect {food} slice.",
            "Let’s load that {food} with your favorite toppings!",
        }},
        {"Juice", {
            "Shake it up — it’s {food} time!",
            "Let’s pour some freshness into this {food}.",
            "Squeeze the flavor out of that {food}.",
            "This {food} is going to be refreshing!",
            "Blend that {food} like a boss!",
        }},
        {"Tanghulu Candy", {
            "Let those {food} fruits shine like jewels.",
            "Coat the {food} just right — magic incoming!",
            "You're the sugar-coating master of {food}.",
            "Stick it sweet — that {food} will sparkle!",
            "Make this {food} candy pop!",
        }},
        {"Malatang", {
            "Spice up that {food} — flavor explosion awaits!",
            "Mix that {food} bold, mix it right.",
            "Let’s heat up this {food} with your magic touch!",
            "Only you can balance the spicy {food} perfection.",
            "This {food} is going to be unforgettable!",
        }},
    };
    return texts;
}

const FoodTexts& ReadyTemplates() {
    static const FoodTexts texts = {
        {"Juice", {
            "Your {0} is chilled and ready!",
            "Sip time! Your {0} is ready to refresh.",
            "The {0} is cool and waiting for you!",
            "Enjoy your refreshing {0}!",
            "Your {0} is perfectly blended and ready!",
            "Quench your thirst with that {0}!",
            "The {0} is served cold and fresh!",
            "Time to enjoy your delicious {0}!",
        }},
        {"Burger", {
            "Your {0} is hot and juicy, ready to eat!",
            "The {0} is stacked and served!",
            "Bite into that delicious {0} now!",
            "Your {0} is grilled to perfection!",
            "The {0} is loaded and ready for you!",
            "Get ready to savor that {0}!",
            "That {0} looks amazing and ready!",
            "Juicy and tasty—your {0} awaits!",
        }},
        {"Malatang", {
            "Your {0} is spicy and ready to warm you up!",
            "Get that flavorful {0} while it's hot!",
            "The {0} is steaming and packed with flavor!",
            "Ready to spice up your day with {0}?",
            "Your {0} is bubbling with deliciousness!",
            "That {0} is perfectly cooked and ready!",
            "Enjoy the spicy goodness of your {0}!",
            "The {0} is hot, fresh, and ready!",
        }},
        {"Pizza", {
            "Your {0} is cheesy and hot, ready to eat!",
            "The {0} just came out of the oven!",
            "Slice into that delicious {0} now!",
            "Your {0} is perfectly baked and ready!",
            "The {0} is topped and ready to serve!",
            "Ready for that cheesy {0} goodness?",
            "That {0} looks mouthwatering and ready!",
            "Hot and fresh—your {0} awaits!",
        }},
        {"Tanghulu Candy", {
            "Your {0} is shiny and sweet, ready to enjoy!",
            "Crunch into that sweet {0} now!",
            "The {0} is perfectly candied and ready!",
            "Enjoy your deliciously sweet {0}!",
            "That {0} is fresh and ready for you!",
            "Sweetness overload—your {0} awaits!",
            "The {0} is glossy and ready to eat!",
            "Ready to enjoy that tasty {0}?",
        }},
    };
    return texts;
}

const FoodTexts& FinishedTemplates() {
    static const FoodTexts texts = {
        {"Juice", {
            "Every last drop of that {0}!",
            "That {0} went down fast!",
            "Best {0} on the stream!",
            "Glass empty — so refreshing!",
            "Now I'm thirsty for {0} too!",
        }},
        {"Burger", {
            "Not a crumb of that {0} left!",
            "That {0} is gone already!",
            "Best {0} on the stream!",
            "Clean plate — that {0} was a hit!",
            "Now I want a {0} too!",
        }},
        {"Malatang", {
            "That {0} bowl is empty!",
            "Every spicy bite of {0} gone!",
            "Best {0} on the stream!",
            "Clean bowl — chef's kiss!",
            "Now I'm craving {0} too!",
        }},
        {"Pizza", {
            "Not a slice of that {0} left!",
            "That {0} vanished fast!",
            "Best {0} on the stream!",
            "Every last bite — well done!",
            "Now I'm craving {0} too!",
        }},
        {"Tanghulu Candy", {
            "Not a fruit left on that {0}!",
            "That {0} crunch sounded perfect!",
            "Best {0} on the stream!",
            "Sweet finish — well done!",
            "Now I want some {0} too!",
        }},
    };
    return texts;
}

std::string ReplaceAll(std::string text, std::string_view token, std::string_view with) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
    return text;
}

}  // namespace sizzle::chat
