// Remembers the last drawn frame's list so a backend can tell an unchanged frame and skip it.
#include "engine/render/DrawListMemo.h"

namespace engine {

namespace {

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

void DrawListMemo::Versions(const DrawList& list, std::vector<uint64_t>& out) {
    out.clear();
    for (const auto& c : list.commands) {
        out.push_back(c.texture ? c.texture->Version() : 0);
        if (c.mask) out.push_back(c.mask->texture ? c.mask->texture->Version() : 0);
    }
}

bool DrawListMemo::Unchanged(const DrawList& list) {
    Versions(list, scratch_);
    bool same = has_ && list.clearColor == last_.clearColor && list.screenSize == last_.screenSize &&
                list.commands.size() == last_.commands.size() && scratch_ == versions_;
    for (size_t i = 0; same && i < list.commands.size(); ++i) same = SameCommand(list.commands[i], last_.commands[i]);
    if (same) return true;
    last_ = list;
    versions_.swap(scratch_);
    has_ = true;
    return false;
}

}  // namespace engine
