// A curve over [0, 1] drawn through keys, as scene data sets a spin's speed against its progress.
#pragma once

#include <vector>

namespace sizzle {

/// Straight lines between keys sorted by `t`; before the first key the first value holds,
/// after the last the last. No keys: 1 everywhere (a steady speed).
struct SpeedCurve {
    struct Key {
        float t = 0, value = 1;
    };
    std::vector<Key> keys;

    float Evaluate(float t) const {
        if (keys.empty()) return 1;
        if (t <= keys.front().t) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].t) {
                const Key &a = keys[i - 1], &b = keys[i];
                float span = b.t - a.t;
                return span > 0 ? a.value + (b.value - a.value) * (t - a.t) / span : b.value;
            }
        return keys.back().value;
    }
};

}  // namespace sizzle
