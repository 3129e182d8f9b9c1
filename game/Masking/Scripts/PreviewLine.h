// The straight line the line tool shows between the press point and the finger while dragging.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/QuadRenderer.h"

namespace sizzle {

/// A two-point line drawn as a solid strip of `width` world units in `color`, on a child
/// object it makes on first use. Points are world positions; a point parked out of sight
/// (any coordinate at or beyond kOutOfSight) hides the whole line, so a line whose end is
/// not placed yet never streaks across the screen.
class PreviewLine : public engine::Behaviour {
  public:
    static constexpr float kOutOfSight = 99999.0f;

    std::array<engine::Vec3, 2> positions{engine::Vec3{kOutOfSight, kOutOfSight, kOutOfSight},
                                          engine::Vec3{kOutOfSight, kOutOfSight, kOutOfSight}};
    engine::Color color = engine::Color::White();
    float width = 0.1f;
    int sortingOrder = 100;

    /// Index 0 or 1; others are logged and ignored.
    void SetPosition(int index, engine::Vec3 world);
    /// True while both points are placed, i.e. the strip is drawn.
    bool Shown() const;
    /// The strip's renderer (made on first use); null once the object is gone.
    engine::QuadRenderer* Strip();

    void LateUpdate() override;

  private:
    engine::Ref<engine::QuadRenderer> strip_;
};

}  // namespace sizzle
