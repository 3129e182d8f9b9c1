// The game's pictures and sounds, drawn and synthesised in code, looked up by resource path.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "game/Art/Painter.h"

namespace sizzle {

/// One drawing: a texture size, pixels per world unit, and the code that paints it.
/// `variant` is the number at the end of the path ("Patty3" → 3), or -1 when there is none.
struct Drawing {
    int width = 128, height = 128;
    float pixelsPerUnit = 100;
    std::function<void(Painter&, int variant)> paint;
};

/// Registers the drawing for every path that starts with `prefix` (the longest matching
/// prefix wins), so one entry serves all numbered variants of a family.
void RegisterDrawing(const std::string& prefix, Drawing drawing);

/// Makes the sprite for a path, or null when no drawing matches.
engine::SpritePtr DrawSprite(const std::string& path);

/// Installs the catalogue's sprite and clip factories on `resources`.
void InstallArtCatalogue(engine::Resources& resources);

/// Each scene's art lives in its own file and registers itself through one of these.
void RegisterCommonArt();
/// The live show's chat and stream-effect pictures (ChatArt.cpp).
void RegisterChatArt();
void RegisterBurgerArt();
void RegisterMalatangArt();
void RegisterTanghuluArt();
void RegisterJuiceArt();
/// The pizza station's pictures (PizzaArt.cpp).
void RegisterPizzaArt();
void RegisterFinalArt();
/// The lucky wheels' and the locked items' pictures (ShopArt.cpp).
void RegisterShopArt();

}  // namespace sizzle
