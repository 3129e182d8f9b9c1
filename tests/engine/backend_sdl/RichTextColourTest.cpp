// Coloured words in a label (the reward popup's "Burger" and "100") keep the colour written in the text.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

constexpr Color kBrown{0.35f, 0.2f, 0.1f, 1};   // the popup's own label colour
constexpr Color kGold = Color::Hex(0xFFD200);   // written in the text

class RichTextColour : public ::testing::Test {
  protected:
    SdlBackend backend_{Offscreen()};
    Engine engine_{backend_};
    Text* label_ = nullptr;

    void Show(const std::string& text, float canvasAlpha = 1) {
        engine_.RegisterScene("Test", [&](Scene&) {
            auto& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<RectTransform>().Stretch();
            if (canvasAlpha < 1) canvas.AddComponent<FadeGroup>().alpha = canvasAlpha;
            auto& obj = GameObject::Create("RewardText", canvas);
            auto& rt = obj.AddComponent<RectTransform>();
            rt.sizeDelta = {1000, 400};
            label_ = &obj.AddComponent<Text>();
            label_->text = text;
            label_->fontSize = 200;
            label_->color = kBrown;
        });
        engine_.LoadScene("Test");
        engine_.Frame(1.0f / 60);
    }
    /// The colour a run reaches the screen with: its own, tinted by the command's.
    static Color Drawn(const DrawCommand& c, size_t run) {
        const Color r = c.lines.at(0).runs.at(run).color;
        return {r.r * c.color.r, r.g * c.color.g, r.b * c.color.b, r.a * c.color.a};
    }
    const DrawCommand& TextCommand() {
        list_ = {};
        engine_.renderer().Build(engine_, list_);
        for (const auto& c : list_.commands)
            if (c.kind == DrawCommand::Kind::Text) return c;
        ADD_FAILURE() << "no text drawn";
        return list_.commands.at(0);
    }
    /// Pixels of the presented frame close to `want`.
    int PixelsNear(Color want) {
        const auto px = backend_.ReadPixels();
        const Rgba w{int(want.r * 255), int(want.g * 255), int(want.b * 255)};
        int n = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) n += Near(PixelAt(px, 540, x, y), w);
        return n;
    }
    DrawList list_;
};

}  // namespace

TEST_F(RichTextColour, ColouredRunStandsAsWrittenAndTheRestTakesTheLabelColour) {
    Show("<color=#FFD200>Burger</color> won");
    const DrawCommand& c = TextCommand();
    ASSERT_EQ(c.lines.at(0).runs.size(), 2u);
    EXPECT_EQ(Drawn(c, 0), kGold);
    EXPECT_EQ(Drawn(c, 1), kBrown);
    // And in the picture: gold glyphs (the fill of thick letters), brown ones too.
    EXPECT_GT(PixelsNear(kGold), 200);
    EXPECT_GT(PixelsNear(kBrown), 200);
}

TEST_F(RichTextColour, AFadingPanelFadesColouredWordsWithTheRest) {
    Show("<color=#FFD200AA>100</color> coins", 0.5f);
    const DrawCommand& c = TextCommand();
    ASSERT_EQ(c.lines.at(0).runs.size(), 2u);
    const Color gold = Drawn(c, 0), rest = Drawn(c, 1);
    EXPECT_EQ((Color{gold.r, gold.g, gold.b, 1}), kGold);
    EXPECT_FLOAT_EQ(gold.a, 0.5f * 0xAA / 255.0f);
    EXPECT_EQ(rest, (Color{kBrown.r, kBrown.g, kBrown.b, 0.5f}));
}

}  // namespace engine::test
