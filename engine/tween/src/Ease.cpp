// Easing curves: pure functions from progress 0..1 to eased progress (which may leave 0..1).
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

// Four parabolas joined at t = 1/2.75, 2/2.75 and 2.5/2.75. Since 7.5625 is 2.75 squared, the
// first one reaches 1 exactly at t = 1/2.75.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    // Shifts t to the middle of this arc, then lifts it so both of its ends touch 1: at t = 1/2.75
    // the shifted t is -0.5/2.75, which gives 0.25 + 0.75.
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic as the familiar tweening libraries define it: an exponentially decaying sine
// whose phase offset makes the curve pass exactly through its end points.
struct ElasticShape {
    float amp, period, phase;
};

// Amplitudes below 1 count as 1.
ElasticShape Shape(const EaseParams& p) {
    float period = p.period > 0 ? p.period : 0.3f;
    // The quarter period is what the formula below gives for amplitude 1. Smaller amplitudes must
    // not reach it, because asin has no value above 1.
    if (p.amplitude < 1) return {1, period, period / 4};
    return {p.amplitude, period, period / (2 * kPi) * std::asin(1 / p.amplitude)};
}

float ElasticOut(float t, const EaseParams& p) {
    if (t <= 0) return 0;
    // The sine has not died out by t = 1: with amplitude 1 and period 0.3 the formula would give
    // about 1.0005, so the end is returned outright.
    if (t >= 1) return 1;
    ElasticShape e = Shape(p);
    return e.amp * std::pow(2.0f, -10 * t) * std::sin((t - e.phase) * (2 * kPi) / e.period) + 1;
}

float ElasticIn(float t, const EaseParams& p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    ElasticShape e = Shape(p);
    float u = t - 1;
    return -(e.amp * std::pow(2.0f, 10 * u) * std::sin((u - e.phase) * (2 * kPi) / e.period));
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& p) {
    // Progress outside 0..1 holds the curve's end points, so the cases below needn't handle it.
    t = Clamp01(t);
    const float s = p.overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: { if (t < 0.5f) return 8 * t * t * t * t; float u = t - 1; return 1 - 8 * u * u * u * u; }
        case Ease::InExpo: return t <= 0 ? 0 : (t >= 1 ? 1 : std::pow(2.0f, 10 * (t - 1)));
        // Only the end needs a special case, as 2 to the power 0 already makes the start 0.
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        // Below zero until t = s / (s + 1): with s = 1, t = 0.25 gives 0.0625 * (0.5 - 1) =
        // -0.03125.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            if (t < 0.5f) { float u = 2 * t; return 0.5f * (u * u * ((s2 + 1) * u - s2)); }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InElastic: return ElasticIn(t, p);
        case Ease::OutElastic: return ElasticOut(t, p);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * ElasticIn(2 * t, p) : 0.5f * ElasticOut(2 * t - 1, p) + 0.5f;
        // The out curve turned about its centre, so the small bounces come first.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // A value outside the enum eases linearly.
    return t;
}

}  // namespace engine
