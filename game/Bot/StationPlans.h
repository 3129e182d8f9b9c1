// The bot's hands-on plan for each station, kept on the bot's side and found by the station's scene name.
#pragma once

#include <string>

#include "game/Bot/BotPlan.h"

namespace sizzle::bot {

/// The plan the bot plays at the station `sceneName` after its panel steps, or null for a
/// scene with no hands-on steps of its own (the burger, every scene that is no station).
const BotPlan* PlanForStation(const std::string& sceneName);

}  // namespace sizzle::bot
