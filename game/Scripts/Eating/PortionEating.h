// A bowl eaten a portion at a time: how far the streamer has got and how full the bowl looks.
#pragma once

#include <vector>

namespace sizzle {

/// The portion count of a bowl on the final live screen. A hold lifts a portion (the
/// count goes up), letting go puts it back (down again), a bite eats it (up for good):
/// a hold without a bite leaves the count where it was, each hold with a bite moves it
/// on by one, and the bowl's contents shrink through `malatangSteps`. The fields keep
/// the names the rest of the show knows them by; only these calls change them.
struct PortionEating {
    /// The contents' scale at each count: the dish row's portion steps, set as eating begins.
    std::vector<float> malatangSteps;
    int malatangTriggerCount = 0;
    /// The contents' scale now.
    float malatangValue = 1;
    /// A portion follows the finger.
    bool MalatangIsDrag = false;

    /// A finger takes the bowl: a portion is lifted.
    void Hold();
    /// The finger lets go: the lifted portion goes back, uneaten.
    void Release();
    /// The streamer bites the lifted portion; false (nothing happens) once every step is eaten.
    bool Bite();
    /// Every portion is eaten.
    bool Finished() const { return malatangTriggerCount >= static_cast<int>(malatangSteps.size()); }

private:
    /// The step at the count, the nearest one (with a warning) for a count outside the steps.
    float StepValue() const;
};

}  // namespace sizzle
