// Builds the frame's draw list from the world's sprites and the UI canvases.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Engine;

/// Update never draws: the renderer reads the scene after LateUpdate and lists what to
/// draw, back to front: world sprites, quads and particles by (layer, order), then each
/// canvas by sortingOrder in hierarchy order.
class Renderer {
public:
    void Build(Engine& engine, DrawList& out) const;
    /// How many commands the last frame drew.
    size_t lastCount = 0;
};

}  // namespace engine
