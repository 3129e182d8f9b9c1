// The live show's pictures: rooms, tables, the streamer, the make buttons and the menu's UI.
#pragma once

namespace sizzle {

/// "MainScene/BgsDeco/Bg<n>", "MainScene/TablesDeco/Table<n>", "MainScene/Character/..."
/// and "LiveScreen/MakeBtn<n>".
void RegisterMainSceneArt();
/// "UI/Menu/...": icons, pills, panels, tabs, list slots, the wheel and the reward boxes.
void RegisterMenuUiArt();
/// "UI/Daily/...": the reward calendar's cards, ticks, veils, burst coins and claim button.
void RegisterDailyRewardArt();

}  // namespace sizzle
