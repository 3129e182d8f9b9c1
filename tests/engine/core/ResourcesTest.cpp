// Sprites by resource path: a path the art catalogue does not know leaves the sprite empty.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Puts the variant's picture on its renderer every frame, as a step that keeps
/// showing the chosen variant would.
struct VariantLayer : Behaviour {
    // Looked up again in each Update, so a path without a sprite is asked for over and over.
    std::string path;
    void Update() override { GetRenderer().sprite = Resources::LoadSprite(path); }
    // Dereferences the component without a check, so the object needs its SpriteRenderer before
    // the first Update; the scene below adds it first for that reason.
    SpriteRenderer& GetRenderer() { return *gameObject().GetComponent<SpriteRenderer>(); }
};

class ResourcesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // Knows exactly one path and answers nullptr for the rest, which is how a picture absent
        // from the catalogue looks to Resources.
        engine->resources().SetSpriteFactory([](const std::string& path) -> SpritePtr {
            if (path != "2_Burger/Patties/Patty1") return nullptr;
            auto tex = std::make_shared<Texture>(16, 16, path);
            tex->Fill(120, 60, 20, 255);
            return Sprite::FromTexture(tex, 16, path);
        });
    }
    // Builds a fresh draw list from the current scene and returns its number of commands, without
    // advancing a frame.
    size_t Drawn() {
        DrawList list;
        engine->renderer().Build(*engine, list);
        return list.commands.size();
    }
};

}  // namespace

TEST_F(ResourcesTest, MissingSpriteIsEmptyDrawsNothingAndIsLoggedOncePerPath) {
    LogCapture log;
    VariantLayer *known = nullptr, *missing = nullptr;
    LoadScene([&](Scene&) {
        GameObject::Create("Camera").AddComponent<Camera>();
        for (auto [name, path] : {std::pair{"Patty", "2_Burger/Patties/Patty1"},
                                  std::pair{"Sauce", "2_Burger/Sauces/Sauce9"}}) {
            auto& o = GameObject::Create(name);
            o.AddComponent<SpriteRenderer>();
            auto& layer = o.AddComponent<VariantLayer>();
            layer.path = path;
            (name == std::string("Patty") ? known : missing) = &layer;
        }
    });
    // Thirty frames ask for the missing path again and again, so the single log line expected
    // below can't come from a single lookup.
    Frames(30);
    ASSERT_NE(known->GetRenderer().sprite, nullptr);
    EXPECT_EQ(missing->GetRenderer().sprite, nullptr);
    EXPECT_EQ(Drawn(), 1u) << "only the known picture is drawn, no placeholder";
    EXPECT_EQ(log.Count("Missing sprite resource: 2_Burger/Sauces/Sauce9"), 1);
    // The text without a path matches a warning about any sprite, so this also rules out one for
    // the known picture.
    EXPECT_EQ(log.Count("Missing sprite resource"), 1);

    // A second unknown path gets a line of its own: the once-only rule holds per path, not for the
    // whole run.
    EXPECT_EQ(Resources::LoadSprite("2_Burger/Sauces/Sauce10"), nullptr);
    EXPECT_EQ(log.Count("Missing sprite resource: 2_Burger/Sauces/Sauce10"), 1);
    EXPECT_FALSE(engine->resources().HasSprite("2_Burger/Sauces/Sauce10"));
    EXPECT_TRUE(engine->resources().HasSprite("2_Burger/Patties/Patty1"));
}
