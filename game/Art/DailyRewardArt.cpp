// The daily reward's pictures: the calendar cards, the claimed tick, the veil over days to come,
// the coins of a burst and the claim button.
#include "game/Art/ArtCatalogue.h"
#include "game/Art/MainSceneArt.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr Color kBrown = Color::Hex(0x6B2F1A);

/// A raised rounded card: a darker rim below, the face, and a soft highlight on top.
void RaisedCard(Painter& p, Rect r, float radius, Color face, Color rim) {
    p.RoundRect({r.x, r.y + 6, r.w, r.h - 6}, radius, rim);
    p.RoundRect({r.x, r.y, r.w, r.h - 10}, radius, face);
    p.RoundRect({r.x + r.w * 0.08f, r.y + 6, r.w * 0.84f, r.h * 0.22f}, radius * 0.6f, {1, 1, 1, 0.3f});
}

}  // namespace

void RegisterDailyRewardArt() {
    // Day cards: warm cream for days 1 to 6; the seventh is wide and gold.
    RegisterDrawing("UI/Daily/Day", {120, 120, 100, [](Painter& p, int) {
                        RaisedCard(p, {0, 0, 120, 120}, 20, Color::Hex(0xFFEBC7), Color::Hex(0xD9A25E));
                        p.RoundRect({10, 10, 100, 24}, 10, Color::Hex(0xF2B872));
                    }});
    RegisterDrawing("UI/Daily/DayWide", {280, 110, 100, [](Painter& p, int) {
                        RaisedCard(p, {0, 0, 280, 110}, 22, Color::Hex(0xFFD35C), Color::Hex(0xC98A0B));
                        p.RoundRect({90, 8, 100, 24}, 10, Color::Hex(0xFFF0B8));
                    }});
    // A green disc with a white check, on the corner of a claimed day.
    RegisterDrawing("UI/Daily/Tick", {96, 96, 100, [](Painter& p, int) {
                        p.Circle({48, 51}, 44, Color::Hex(0x1F7A1F));
                        p.Circle({48, 47}, 42, Color::Hex(0x38B000));
                        p.Line({26, 48}, {42, 66}, 11, Color::White());
                        p.Line({42, 66}, {72, 30}, 11, Color::White());
                    }});
    // The veil over a day not yet reached: a dim wash, in the two card shapes, and a
    // padlock on it, so the day under it still reads.
    RegisterDrawing("UI/Daily/Veil", {120, 120, 100, [](Painter& p, int) {
                        p.RoundRect({0, 0, 120, 114}, 20, {0.2f, 0.12f, 0.08f, 0.45f});
                    }});
    RegisterDrawing("UI/Daily/VeilWide", {280, 110, 100, [](Painter& p, int) {
                        p.RoundRect({0, 0, 280, 104}, 22, {0.2f, 0.12f, 0.08f, 0.45f});
                    }});
    RegisterDrawing("UI/Daily/Lock", {64, 64, 100, [](Painter& p, int) {
                        p.Ring({32, 24}, 14, 6, Color::Hex(0xF4E6D4));
                        p.RoundRect({12, 26, 40, 32}, 6, Color::Hex(0xF4E6D4));
                        p.Circle({32, 41}, 5, kBrown);
                    }});
    // One coin of a burst: a gold disc with a rim and a shine.
    RegisterDrawing("UI/Daily/Coin", {64, 64, 100, [](Painter& p, int) {
                        p.Circle({32, 33}, 30, Color::Hex(0xC98A0B));
                        p.Circle({32, 31}, 27, Color::Hex(0xFFC83D));
                        p.Ring({32, 31}, 18, 3, Color::Hex(0xE0A21E));
                        p.Ellipse({24, 20}, {9, 5}, {1, 1, 1, 0.6f});
                    }});
    // The claim button: a deep green pill, dark enough under white letters.
    RegisterDrawing("UI/Daily/ClaimBtn", {256, 96, 100, [](Painter& p, int) {
                        RaisedCard(p, {0, 0, 256, 96}, 44, Color::Hex(0x2E8B2E), Color::Hex(0x1A5C1A));
                    }});
}

}  // namespace sizzle
