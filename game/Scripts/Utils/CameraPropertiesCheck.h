// Fits the orthographic camera to the screen width once and remembers the size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace sizzle {

/// Steps the camera size by 0.01 until the visible width at the bottom edge crosses
/// 10.24 world units; the first scene to fit stores the size under "CameraSize" and
/// every later scene and launch reuses it.
class CameraPropertiesCheck : public engine::Behaviour {
public:
    engine::Camera* mainCam = nullptr;
    engine::Ref<engine::GameObject> leftSide;
    engine::Ref<engine::GameObject> rightSide;
    static float cameraSize;

    static constexpr float kTargetWidth = 10.24f;
    static constexpr float kStep = 0.01f;

    void Start() override;

private:
    float Measure();
};

}  // namespace sizzle
