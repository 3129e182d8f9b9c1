// The game's pictures and sounds, drawn and synthesised in code, looked up by resource path.
#include "game/Art/ArtCatalogue.h"

#include <cctype>
#include <map>

#include "game/Art/MainSceneArt.h"
#include "game/Art/SoundCatalogue.h"
#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

using namespace engine;

namespace {

std::map<std::string, Drawing>& Registry() {
    static std::map<std::string, Drawing> drawings;
    return drawings;
}

int TrailingNumber(const std::string& path) {
    size_t end = path.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(path[start - 1]))) --start;
    if (start == end || end - start > 6) return -1;
    return std::stoi(path.substr(start));
}

}  // namespace

void RegisterDrawing(const std::string& prefix, Drawing drawing) { Registry()[prefix] = std::move(drawing); }

SpritePtr DrawSprite(const std::string& path) {
    if (Registry().empty()) RegisterCommonArt();
    const Drawing* best = nullptr;
    size_t bestLen = 0;
    for (auto& [prefix, d] : Registry())
        if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLen) {
            best = &d;
            bestLen = prefix.size();
        }
    if (!best || !best->paint) return nullptr;
    auto tex = std::make_shared<Texture>(best->width, best->height, path);
    // Painted when first read (drawn, uploaded, hit-tested), so hidden panels cost nothing
    // until they show and a headless run paints only what the game itself reads.
    tex->PaintWhenRead([paint = best->paint, variant = TrailingNumber(path)](Texture& t) {
        Painter painter(t);
        paint(painter, variant);
    });
    return Sprite::FromTexture(tex, best->pixelsPerUnit, path);
}

void InstallArtCatalogue(Resources& resources) {
    resources.SetSpriteFactory(DrawSprite);
    resources.SetClipFactory(MakeClip);
}

void RegisterCommonArt() {
    RegisterChatArt();
    // Each dish's station art comes with its row.
    for (const Dish& dish : Dishes())
        if (dish.registerArt) dish.registerArt();
    RegisterFinalArt();
    RegisterDrawing("UI/Logo", {256, 256, 100, [](Painter& p, int) {
        // A frying pan with a flame: the game's mark.
        p.Circle({128, 150}, 90, Color::Hex(0x3A3A46));
        p.Circle({128, 150}, 74, Color::Hex(0x55556A));
        p.Line({128, 60}, {128, 10}, 26, Color::Hex(0x6B3E26));
        p.Ellipse({110, 150}, {30, 22}, Color::Hex(0xFFFFFF));
        p.Circle({114, 152}, 13, Color::Hex(0xFFC43D));
        p.Polygon({{170, 230}, {200, 170}, {215, 205}, {230, 160}, {245, 230}}, Color::Hex(0xFF6B2D));
    }});
    RegisterDrawing("UI/LoadingBackdrop", {108, 192, 100, [](Painter& p, int) {
        p.VerticalGradient(Color::Hex(0x3B2756), Color::Hex(0x1B1029));
        for (int i = 0; i < 12; ++i) p.Circle({static_cast<float>((i * 37) % 108), static_cast<float>((i * 53) % 192)}, 3 + i % 3, {1, 1, 1, 0.12f});
    }});
    RegisterMainSceneArt();
    RegisterMenuUiArt();
    RegisterShopArt();
    RegisterDailyRewardArt();
}

}  // namespace sizzle
