// The balance plate the wheel and the locked items share.
#include "game/SceneData/CoinPieces.h"

#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/Utils/PlainBalanceLabel.h"

namespace sizzle {

using namespace engine;

Text& MakeCoinPlate(GameObject& parent, const std::string& name, const std::string& textName, Vec2 at, Vec2 size) {
    Image& plate = kit::MakeImage(parent, name, nullptr, at, size, Color::Hex(0x4A2412));
    plate.raycastTarget = false;
    // The coin's side follows the plate's height and the label takes the rest. On a 300 by 100
    // plate the coin is 78 wide and spans -140 to -62, and the label spans -62 to 140, so both
    // keep 10 units from the plate's ends.
    float coin = size.y * 0.78f;
    kit::MakeImage(plate.gameObject(), "Coin", Resources::LoadSprite("UI/Menu/Icon/Coin"),
                   {-size.x * 0.5f + coin * 0.5f + 10, 0}, {coin, coin})
        .raycastTarget = false;
    Text& text = kit::MakeText(plate.gameObject(), textName, "", {coin * 0.5f, 0}, {size.x - coin - 20, size.y - 10},
                               size.y * 0.52f, Color::Hex(0xFFF4E0));
    text.bold = true;
    // The text starts empty; this component supplies the number.
    text.gameObject().AddComponent<PlainBalanceLabel>();
    return text;
}

}  // namespace sizzle
