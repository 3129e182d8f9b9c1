// Turns the set of colliders in contact after each step into enter, stay and exit events.
#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

/// Knows nothing of the physics engine: the world lists the pairs in contact after a step
/// with `Add`, and `Finish` compares them with the pairs of the step before.
class ContactTracker {
  public:
    /// Records that two colliders are in contact now. Order of the two sides and repeats
    /// do not matter; a repeat marks the pair a trigger contact if any report did.
    void Add(ColliderId a, uint64_t userA, ColliderId b, uint64_t userB, bool trigger);

    /// Writes this step's events into `out` (replacing its contents): Exit for pairs that
    /// were in contact before and are not now, Enter for new pairs, Stay for every pair in
    /// contact now; each pair from both sides. Starts collecting the next step.
    void Finish(std::vector<ContactEvent>& out);

  private:
    struct Pair {
        ColliderId a;  ///< the lower handle
        ColliderId b;
        uint64_t userA = 0;
        uint64_t userB = 0;
        bool trigger = false;
    };

    static void Emit(std::vector<ContactEvent>& out, ContactKind kind, const Pair& p);

    std::vector<Pair> current;
    std::vector<Pair> previous;   ///< sorted by (a, b), no repeats
    std::vector<size_t> entered;  ///< indices into `current`, kept to reuse its storage
};

}  // namespace engine
