// The tabs of a customisation panel seen as one: header pictures, pages and their scroll bars.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// A view of the panel members a controller holds (it owns nothing and must not outlive
/// them). Tab `j` is header `j`, its two pictures, page `j` and scroll bar `j`; any of
/// them may be missing, and missing entries are skipped.
class PanelTabs {
  public:
    PanelTabs(const std::vector<engine::Ref<engine::Image>>& headers,
              const std::vector<engine::SpritePtr>& active,
              const std::vector<engine::SpritePtr>& inactive,
              const std::vector<engine::Ref<engine::GameObject>>& pages,
              const std::vector<engine::Ref<engine::Scrollbar>>& bars)
        : headers_(headers), active_(active), inactive_(inactive), pages_(pages), bars_(bars) {}

    /// The number of tabs: the longest of the header and page lists.
    size_t Count() const { return std::max(headers_.size(), pages_.size()); }
    /// Open: the header gets its active picture and the page shows; closed: the inactive
    /// picture and the page hides.
    void Set(size_t tab, bool open) const;
    /// Scrolls tab `tab`'s list back to its start (scroll bar value 0).
    void ResetScroll(size_t tab) const;
    /// Opens tab `num` and closes every other one; true when `num` is one of the tabs.
    bool ShowOnly(int num) const;
    /// Scrolls every tab but `num` back to its start.
    void ResetScrollExcept(int num) const;

  private:
    const std::vector<engine::Ref<engine::Image>>& headers_;
    const std::vector<engine::SpritePtr>& active_;
    const std::vector<engine::SpritePtr>& inactive_;
    const std::vector<engine::Ref<engine::GameObject>>& pages_;
    const std::vector<engine::Ref<engine::Scrollbar>>& bars_;
};

}  // namespace sizzle
