// The process-wide flag that tells touch-driven gameplay a modal panel covers the scene.
#pragma once

namespace sizzle {

/// Created on first use and kept for the whole process.
class GameManager {
public:
    static GameManager& Instance();
    /// A modal panel (settings, the final live screen's reward popup) is open: touch
    /// gameplay must ignore input.
    bool ForUI = false;
    /// Back to the state of a fresh process (tests and a new game session).
    static void Reset();
};

}  // namespace sizzle
