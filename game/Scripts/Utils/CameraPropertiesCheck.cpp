// Fits the orthographic camera to the screen width once and remembers the size.
#include "game/Scripts/Utils/CameraPropertiesCheck.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

using namespace engine;

float CameraPropertiesCheck::cameraSize = 0;

float CameraPropertiesCheck::Measure() {
    Vec2 screen = mainCam->ScreenSize();
    Vec3 left = mainCam->ScreenToWorldPoint({0, screen.y, 10});
    Vec3 right = mainCam->ScreenToWorldPoint({screen.x, screen.y, 10});
    if (leftSide) leftSide->transform().SetPosition(left);
    if (rightSide) rightSide->transform().SetPosition(right);
    return Vec3::Distance({left.x, left.y, 0}, {right.x, right.y, 0});
}

void CameraPropertiesCheck::Start() {
    if (!mainCam) mainCam = Camera::main();
    if (!mainCam) return;
    SettingsStore& store = Engine::Current().store();
    float stored = store.GetFloat(keys::CameraSize, 0);
    if (stored != 0) {
        if (std::isfinite(stored) && stored > 0) {
            cameraSize = stored;
            mainCam->orthographicSize = stored;
            return;
        }
        // A size that cannot be a camera's would show nothing: fit again instead.
        spdlog::warn("Stored CameraSize {} is not usable; fitting the camera again", stored);
    }

    // Each step changes the width by screen aspect × 0.02, so a few thousand steps cover
    // any sane screen; the cap only guards a degenerate (zero-width) screen.
    constexpr int kMaxSteps = 100000;
    float d = Measure();
    if (d < kTargetWidth) {
        for (int i = 0; i < kMaxSteps; ++i) {
            if (d >= kTargetWidth) {
                mainCam->orthographicSize -= kStep;
                break;
            }
            mainCam->orthographicSize += kStep;
            d = Measure();
        }
    } else if (d > kTargetWidth) {
        for (int i = 0; i < kMaxSteps; ++i) {
            if (d <= kTargetWidth) {
                mainCam->orthographicSize += kStep;
                break;
            }
            if (mainCam->orthographicSize - kStep <= 0) break;
            mainCam->orthographicSize -= kStep;
            d = Measure();
        }
    }
    cameraSize = mainCam->orthographicSize;
    store.SetFloat(keys::CameraSize, cameraSize);
    mainCam->orthographicSize = cameraSize;
}

}  // namespace sizzle
