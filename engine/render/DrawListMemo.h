// Remembers the last drawn frame's list so a backend can tell an unchanged frame and skip it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Two lists are the same picture when every command matches field for field, each texture
/// is the same texture at the same version (pixels written in place bump it), and the clear
/// colour and screen size match. Holding the last list keeps its textures alive, so a
/// texture seen again is never a new one at a reused address.
class DrawListMemo {
public:
    /// True when `list` shows what the remembered list showed; otherwise remembers `list`.
    bool Unchanged(const DrawList& list);
    /// Forgets the last list: the next one counts as changed (after a resize, an exposure).
    void Forget() { has_ = false; }

private:
    static bool SameCommand(const DrawCommand& a, const DrawCommand& b);
    /// Every texture version of `list`, in command order (mask textures after their command's).
    static void Versions(const DrawList& list, std::vector<uint64_t>& out);

    bool has_ = false;
    DrawList last_;
    std::vector<uint64_t> versions_, scratch_;
};

}  // namespace engine
