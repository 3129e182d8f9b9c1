// A headless scene for the paint canvas component: a camera, a textured quad with Masking, pointer
// helpers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "MaskTestCanvas.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "game/Masking/Scripts/Masking.h"
#include "game/SceneData/SceneKit.h"
#include "support/EngineFixture.h"

namespace sizzle::masktest {

/// Camera of size 5 (10 world units over 1920 screen pixels) at the origin; the canvas
/// "SauceLayer" is a 4 × 4 quad at the origin, about 768 screen pixels across, whose
/// material's "_MainTex" holds a 64 × 64 opaque sauce. The Masking starts transparent and
/// paints opaque with a radius-3 brush and solid joins, as the sauce layer does.
class MaskingSceneTest : public testing_support::EngineFixture {
  protected:
    static constexpr int kSide = 64;

    engine::MaterialPtr material = std::make_shared<engine::Material>();
    engine::TexturePtr sauce = SauceTexture(kSide, kSide);
    Masking* masking = nullptr;
    engine::Camera* camera = nullptr;

  private:
    std::function<void(Masking&)> setUp_;
    int builds_ = 0;

  protected:
    /// Builds the scene (again, in a fresh scene, when called a second time); `setUp` runs
    /// in the builder after the Masking is added, so it can change settings, the material
    /// or add objects before Awake.
    void Build(std::function<void(Masking&)> setUp = {}, bool withSlot = true) {
        if (withSlot) material->SetTexture("_MainTex", sauce);
        setUp_ = std::move(setUp);
        const int builds = builds_;
        LoadScene([this](engine::Scene&) {
            ++builds_;
            camera = &kit::MakeCamera(5);
            engine::GameObject& layer = engine::GameObject::Create("SauceLayer");
            auto& quad = layer.AddComponent<engine::QuadRenderer>();
            quad.size = {4, 4};
            quad.material = material;
            masking = &layer.AddComponent<Masking>();
            masking->isInitialAlphaZero = true;
            masking->paintColor = {0, 0, 0, 255};
            masking->brushSize = 3;
            masking->brushSizeDiv4 = 0;
            if (setUp_) setUp_(*masking);
        });
        if (builds_ == builds) Frames(1);  // once frames have run, a load waits for the frame's end
    }

    /// Screen pixel of a canvas pixel's centre.
    engine::Vec2 Screen(engine::Vec2 pixel) const {
        const engine::Vec2 uv{(pixel.x + 0.5f) / kSide, (pixel.y + 0.5f) / kSide};
        const engine::Vec3 world{(uv.x - 0.5f) * 4, (uv.y - 0.5f) * 4, 0};
        return camera->WorldToScreenPoint(world).xy();
    }
    void Send(engine::InputEvent::Kind kind, engine::Vec2 screen, int id = 0) {
        engine->input().Inject({.kind = kind, .pointerId = id, .position = screen});
    }
    /// Press at `from`, move in `steps` frames to `to`, release there (canvas pixels).
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, int id = 0) {
        Send(engine::InputEvent::Kind::PointerDown, Screen(from), id);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Send(engine::InputEvent::Kind::PointerMove,
                 Screen(engine::Vec2::Lerp(from, to, float(i) / steps)), id);
            Frames(1);
        }
        Send(engine::InputEvent::Kind::PointerUp, Screen(to), id);
        Frames(2);
    }
    int Painted() const {
        return PaintedIn(*masking, 0, 0, masking->TexWidth() - 1, masking->TexHeight() - 1);
    }
    /// Alpha the material shows at canvas pixel (x, y) (its texture stores rows from the top).
    uint8_t ShownAlpha(int x, int y) const {
        const engine::TexturePtr tex = material->GetTexture("_MainTex");
        return tex ? tex->AlphaAt(x, tex->Height() - 1 - y) : 0;
    }
};

}  // namespace sizzle::masktest
