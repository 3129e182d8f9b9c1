// Easing curves: pure functions from progress 0..1 to eased progress (which may leave 0..1).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// Parameters of the curves that take them. Back uses `overshoot` (1.70158 is the usual
/// 10 % overshoot). Elastic uses `amplitude` (values below 1 count as 1) and `period`
/// (fraction of the duration; 0 takes 0.3).
struct EaseParams {
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0.0f;
};

/// Eased progress for `t` in 0..1; t is clamped first. Every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t, const EaseParams& params = {});

}  // namespace engine
