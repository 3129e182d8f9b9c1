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
    enum class Change { None, Some, All };
    /// None when `list` shows what the remembered list showed; otherwise remembers `list`
    /// and says how much changed: Some when it has as many commands as the remembered one,
    /// the same clear colour and screen size, and only the commands whose indices land in
    /// `changed` differ (their fields or their textures' pixels); All when there is nothing
    /// to compare with or the list's shape changed.
    Change Compare(const DrawList& list, std::vector<size_t>& changed);
    /// Forgets the last list: the next one counts as changed (after a resize, an exposure).
    void Forget() { has_ = false; }
    /// The remembered list (the last one compared), null when there is none.
    const DrawList* Last() const { return has_ ? &last_ : nullptr; }

private:
    static bool SameCommand(const DrawCommand& a, const DrawCommand& b);
    struct Versions {
        uint64_t texture = 0, mask = 0;
        bool operator==(const Versions&) const = default;
    };
    /// Each command's texture and mask texture versions, in command order.
    static void VersionsOf(const DrawList& list, std::vector<Versions>& out);

    bool has_ = false;
    DrawList last_;
    std::vector<Versions> versions_, scratch_;
};

}  // namespace engine
