// Frames where little changed redraw only that part: the picture must be the one a whole redraw gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "SdlTestSupport.h"

namespace engine::test {
namespace {

/// Every pixel different from its neighbours, so a picture sampled one texel off shows.
TexturePtr NoiseTexture(int w, int h, uint32_t seed, bool translucent) {
    auto t = std::make_shared<Texture>(w, h, "noise");
    std::mt19937 rng(seed);
    auto& px = t->Pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(rng());
        px[i + 1] = static_cast<uint8_t>(rng());
        px[i + 2] = static_cast<uint8_t>(rng());
        px[i + 3] = translucent ? static_cast<uint8_t>(rng() % 256) : 255;
    }
    t->MarkDirty();
    return t;
}

DrawCommand Label(const std::string& text, Vec2 center) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.lines = {TextLine{{TextRun{text, Color{1, 0.9f, 0.2f, 1}}}}};
    c.center = center;
    c.size = {300, 60};
    c.fontSize = 40;
    return c;
}

/// A menu-like picture: a backdrop larger than the screen, stretched and turned art, a
/// mirrored sprite, text, a clipped strip, a stretched frame of a sprite sheet and a
/// translucent cover.
DrawList Scene() {
    DrawList l = BlackList({540, 960});
    l.clearColor = Color{0.2f, 0.3f, 0.4f, 1};
    l.commands.push_back(Quad({270, 480}, {569.4f, 1012.6f}, Color::White(), NoiseTexture(97, 173, 1, false)));
    l.commands.push_back(Quad({200, 300}, {123.4f, 77.7f}, Color{1, 1, 1, 0.8f}, NoiseTexture(31, 19, 2, true)));
    DrawCommand turned = Quad({380, 420}, {150, 150}, Color::White(), NoiseTexture(80, 80, 3, true));
    turned.rotation = 17;
    l.commands.push_back(turned);
    l.commands.push_back(Quad({120, 600}, {-90.5f, 60.25f}, Color::White(), NoiseTexture(23, 17, 4, true)));
    l.commands.push_back(Label("Day 1", {270, 150}));
    DrawCommand strip = Quad({270, 760}, {500, 80}, Color::White(), NoiseTexture(64, 12, 5, false));
    strip.clip = Rect{100, 730, 250, 60};
    l.commands.push_back(strip);
    DrawCommand frameOfSheet = Quad({360, 530}, {101.3f, 57.9f}, Color::White(), NoiseTexture(64, 64, 7, true));
    frameOfSheet.src = Rect{0.25f, 0.25f, 0.5f, 0.5f};
    l.commands.push_back(frameOfSheet);
    l.commands.push_back(Quad({270, 480}, {540, 960}, Color{0, 0, 0, 0.35f}));
    l.commands.push_back(Quad({300, 520}, {40, 24}, Color::White(), NoiseTexture(40, 24, 6, true)));
    return l;
}

TEST(SdlBackendPartial, EveryPartlyRedrawnFrameIsTheWholeRedrawsPicture) {
    SdlBackendOptions whole = Offscreen(540, 960);
    whole.partialRedraw = false;
    SdlBackend partial(Offscreen(540, 960)), reference(whole);
    DrawList list = Scene();
    std::mt19937 rng(11);
    const char* what = "the first frame";
    for (int frame = 0; frame < 120; ++frame) {
        partial.Present(list);
        reference.Present(list);
        const std::vector<uint8_t> got = partial.ReadPixels(), want = reference.ReadPixels();
        ASSERT_EQ(got.size(), want.size());
        size_t differing = 0, first = 0;
        for (size_t i = 0; i < got.size(); i += 4)
            if (got[i] != want[i] || got[i + 1] != want[i + 1] || got[i + 2] != want[i + 2]) {
                if (differing++ == 0) first = i / 4;
            }
        ASSERT_EQ(differing, 0u) << "frame " << frame << " after " << what << ": first at (" << first % 540 << ","
                                 << first / 540 << ")";

        // One small change a frame, as an idle menu or a station makes.
        auto& c = list.commands;
        switch (rng() % 8) {
            case 0: c[8].center.x += 3.5f, what = "the small sprite moved"; break;
            case 1: c[2].rotation += 7.3f, what = "the turned sprite turned"; break;
            case 2: c[1].center.y += 0.6f, what = "the stretched sprite moved under a pixel"; break;
            case 3: c[4].lines[0].runs[0].text = "Day " + std::to_string(frame), what = "the words changed"; break;
            case 4: c[3].center.x -= 5.25f, what = "the mirrored sprite moved"; break;
            case 5: c[8].color.a = c[8].color.a > 0 ? 0.0f : 1.0f, what = "the small sprite hid or showed"; break;
            case 6: c[5].center.x += 11, what = "the clipped strip slid"; break;
            default: c[1].size.x += 1.3f, what = "the stretched sprite grew"; break;
        }
    }
    EXPECT_GT(partial.PartialFrames(), 60u) << "most frames should have been partial redraws";
    EXPECT_EQ(reference.PartialFrames(), 0u);
}


/// The same pixels in a texture of their own: what a picture shown once looks like.
TexturePtr CopyOf(const Texture& t) {
    auto copy = std::make_shared<Texture>(t.Width(), t.Height(), t.Name() + " copy");
    copy->Upload(t.Pixels().data());
    return copy;
}

// One picture shown at two sizes in the same frame (the sauce on the pizza and on the
// spoon, a button and its smaller twin) keeps a scaled copy for each size: drawing one
// must never pull the other's copy out from under it.
TEST(SdlBackendPartial, APictureShownAtTwoSizesDrawsAsTwoPicturesWould) {
    SdlBackend shared(Offscreen(540, 960)), apart(Offscreen(540, 960));
    const TexturePtr sauce = NoiseTexture(96, 96, 21, true);
    const TexturePtr button = NoiseTexture(60, 30, 22, false);
    struct Case {
        const char* what;
        std::vector<Vec2> sizes;  // the shared picture's sizes, in list order
    };
    const Case cases[] = {
        {"a large and a small copy", {{380.6f, 380.2f}, {90.4f, 90.7f}}},
        {"a small and a large copy", {{70, 70}, {300, 300}}},
        {"three sizes", {{200, 200}, {120, 120}, {250.5f, 250.5f}}},
    };
    for (const Case& c : cases) {
        DrawList withShared = BlackList({540, 960}), withCopies = BlackList({540, 960});
        withShared.commands.push_back(Quad({270, 880}, {180, 90}, Color::White(), button));
        withCopies.commands.push_back(Quad({270, 880}, {180, 90}, Color::White(), CopyOf(*button)));
        float y = 200;
        for (Vec2 size : c.sizes) {
            withShared.commands.push_back(Quad({270, y}, size, Color::White(), sauce));
            withCopies.commands.push_back(Quad({270, y}, size, Color::White(), CopyOf(*sauce)));
            y += size.y * 0.5f + 40;
        }
        for (int frame = 0; frame < 16; ++frame) {
            // Something small moves each frame, as a spoon or a finger does; the first
            // size shows alone for a few frames before the others come in (the spoon
            // dipped in the sauce).
            withShared.commands[0].center.x = withCopies.commands[0].center.x = 260.0f + static_cast<float>(frame % 3);
            for (size_t i = 2; i < withShared.commands.size(); ++i)
                withShared.commands[i].color.a = withCopies.commands[i].color.a = frame < 4 ? 0.0f : 1.0f;
            shared.Present(withShared);
            apart.Present(withCopies);
            const std::vector<uint8_t> got = shared.ReadPixels(), want = apart.ReadPixels();
            ASSERT_EQ(got.size(), want.size());
            size_t differing = 0;
            // A scaled copy blends its soft edges a count or two otherwise than a stretch
            // does; a wrong or missing picture is far off.
            size_t first = 0;
            auto off = [&](size_t i) { return std::abs(int(got[i]) - int(want[i])) > 8; };
            for (size_t i = 0; i < got.size(); i += 4)
                if (off(i) || off(i + 1) || off(i + 2)) {
                    if (differing++ == 0) first = i;
                }
            ASSERT_EQ(differing, 0u) << c.what << ", frame " << frame << " first at (" << first / 4 % 540 << ","
                                     << first / 4 / 540 << ") " << int(got[first]) << " vs " << int(want[first]);
        }
    }
}

}  // namespace
}  // namespace engine::test
