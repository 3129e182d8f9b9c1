// A particle effect: sparks, shine, coin bursts; in the world or on a UI canvas.
#pragma once

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Emits particles from its transform while playing and moves them on scaled time.
/// On a UI canvas (an ancestor has a Canvas) positions and sizes are canvas units.
class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;          // seconds of emission per cycle
    float emissionRate = 10;     // particles per second
    int burstCount = 0;          // particles emitted at once when play starts
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color startColor;
    Color endColor{1, 1, 1, 0};  // colour at the end of a particle's life
    float gravity = 0;           // units per second², downwards
    float shapeRadius = 0.2f;    // particles start inside this circle
    float spreadDegrees = 360;   // direction spread around `direction`
    float direction = 90;        // degrees, counter-clockwise from +x
    int maxParticles = 200;
    SpritePtr sprite;            // null draws soft squares
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Play();
    /// Stops emitting; particles already out live out their lifetime.
    void Stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Advances the effect by `dt` seconds (called by Update with scaled time).
    void Simulate(float dt);

    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, lifetime = 1, size = 0.2f;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;

private:
    void Emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
    std::mt19937 rng_{7};
};

}  // namespace engine
