// A particle effect: sparks, shine, coin bursts; in the world or on a UI canvas.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// Emits, moves and retires particles held in one list. Play restarts the cycle clock and fires the
// burst; Update passes scaled time to Simulate, which moves and ages the particles, drops expired
// ones to make room under maxParticles, then emits while playing. After a plain Stop, Simulate
// still moves what is left.
void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    Vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The square root spreads starts evenly over the disc; a plain random radius would crowd
        // the centre.
        float a = unit(rng_) * 2 * kPi, r = std::sqrt(unit(rng_)) * shapeRadius;
        float dir = (direction + (unit(rng_) - 0.5f) * spreadDegrees) * kDegToRad;
        Particle p;
        p.position = {origin.x + std::cos(a) * r, origin.y + std::sin(a) * r, origin.z};
        p.velocity = {std::cos(dir) * startSpeed, std::sin(dir) * startSpeed};
        p.lifetime = std::max(0.01f, startLifetime);
        p.size = startSize;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    elapsed_ += dt;
    emitDebt_ += emissionRate * dt;
    // Whole particles are emitted and the fraction carries over: at 10 per second and 0.016 s
    // steps, the seventh step reaches 1.12, emits one and keeps 0.12.
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
    if (elapsed_ >= duration) {
        if (loop) {
            // Keeps the overshoot, so cycles don't drift.
            elapsed_ -= duration;
            if (burstCount > 0) Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

}  // namespace engine
