// What every live-show scene starts with: its SoundManager, the menu music object and the camera
// fit.
#pragma once

namespace engine {
class Camera;
}

namespace sizzle {

class SoundManager;

/// The scene's "SoundManager" object with its six channels and every named clip.
SoundManager& BuildSoundManager();
/// The "BgSound" object: the menu music's looping source and the BgSoundController.
/// A scene entered later builds another copy, which removes itself (the first stays).
void BuildMenuMusic();
/// A CameraPropertiesCheck fitting `camera`, with its two corner markers.
void BuildCameraFit(engine::Camera& camera);

}  // namespace sizzle
