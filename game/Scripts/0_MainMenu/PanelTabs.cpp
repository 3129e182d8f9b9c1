// The tabs of a customisation panel seen as one: header pictures, pages and their scroll bars.
#include "game/Scripts/0_MainMenu/PanelTabs.h"

namespace sizzle {

using namespace engine;

// Each list is checked on its own, so lists of unequal length are fine: with three headers and two
// pages, tab 2 still changes its picture.
void PanelTabs::Set(size_t tab, bool open) const {
    const auto& pictures = open ? active_ : inactive_;
    if (tab < headers_.size())
        if (Image* header = headers_[tab].Get(); header && tab < pictures.size())
            header->sprite = pictures[tab];
    if (tab < pages_.size())
        if (GameObject* page = pages_[tab].Get()) page->SetActive(open);
}

void PanelTabs::ResetScroll(size_t tab) const {
    if (tab < bars_.size())
        if (Scrollbar* bar = bars_[tab].Get()) bar->SetValue(0);
}

// An index outside the tabs, such as -1, closes them all and returns false. The comparison is
// signed so that -1 matches no tab.
bool PanelTabs::ShowOnly(int num) const {
    for (size_t j = 0; j < Count(); ++j) Set(j, static_cast<int>(j) == num);
    return num >= 0 && static_cast<size_t>(num) < Count();
}

void PanelTabs::ResetScrollExcept(int num) const {
    for (size_t j = 0; j < Count(); ++j)
        if (static_cast<int>(j) != num) ResetScroll(j);
}

}  // namespace sizzle
