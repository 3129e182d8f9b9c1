// Remembers the last drawn frame's list so a backend can tell an unchanged frame and skip it.
#include "engine/render/DrawListMemo.h"

namespace engine {

namespace {

// Decides whether a frame's draw list shows the same picture as the remembered one. Compare
// gathers texture versions, checks the list-wide fields, then runs SameCommand on each pair, which
// leaves masks and text to the helpers here. Textures are matched by pointer, so changed pixels
// show up only through the versions.
bool SameLines(const std::vector<TextLine>& a, const std::vector<TextLine>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto& ra = a[i].runs;
        const auto& rb = b[i].runs;
        if (ra.size() != rb.size()) return false;
        for (size_t j = 0; j < ra.size(); ++j)
            if (ra[j].text != rb[j].text || !(ra[j].color == rb[j].color)) return false;
    }
    return true;
}

bool SameMask(const std::optional<DrawMask>& a, const std::optional<DrawMask>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->texture == b->texture && a->src == b->src && a->center == b->center && a->size == b->size &&
           a->rotation == b->rotation && a->inside == b->inside;
}

}  // namespace

bool DrawListMemo::SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.texture == b.texture && a.src == b.src && a.center == b.center && a.size == b.size &&
           a.rotation == b.rotation && a.flipX == b.flipX && a.flipY == b.flipY && a.color == b.color &&
           a.fontSize == b.fontSize && a.align == b.align && a.bold == b.bold && a.clip == b.clip &&
           SameMask(a.mask, b.mask) && SameLines(a.lines, b.lines);
}

void DrawListMemo::VersionsOf(const DrawList& list, std::vector<Versions>& out) {
    out.clear();
    for (const auto& c : list.commands)
        out.push_back({c.texture ? c.texture->Version() : 0, c.mask && c.mask->texture ? c.mask->texture->Version() : 0});
}

DrawListMemo::Change DrawListMemo::Compare(const DrawList& list, std::vector<size_t>& changed) {
    changed.clear();
    // The remembered list shares its textures with the new one, so asking it for versions now
    // would give current numbers; last frame's survive only in versions_. A texture marked dirty
    // since then reads 4 here against a stored 3.
    VersionsOf(list, scratch_);
    Change change = Change::All;
    if (has_ && list.clearColor == last_.clearColor && list.screenSize == last_.screenSize &&
        list.commands.size() == last_.commands.size()) {
        for (size_t i = 0; i < list.commands.size(); ++i)
            if (scratch_[i] != versions_[i] || !SameCommand(list.commands[i], last_.commands[i])) changed.push_back(i);
        if (changed.empty()) return Change::None;
        change = Change::Some;
    }
    last_ = list;
    // Swapping keeps both buffers allocated; the old numbers left in scratch_ are cleared by the
    // next VersionsOf.
    versions_.swap(scratch_);
    has_ = true;
    return change;
}

}  // namespace engine
