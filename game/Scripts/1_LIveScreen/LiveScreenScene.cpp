// The live screen's customisation panels: the main menu's room and streamer choices, without
// clicks.
#include "game/Scripts/1_LIveScreen/LiveScreenScene.h"

namespace sizzle {

LiveScreenScene::LiveScreenScene() {
    // On air the choices are made quietly, and the room the scene shows for index 0 stays.
    panels.clickFeedback = false;
    panels.tableZeroMovesTable = false;
    panels.roomAtStart.zeroKeepsScene = true;
}

void LiveScreenScene::Start() {
    panels.Start();
}

}  // namespace sizzle
