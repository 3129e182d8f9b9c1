// The tabs of a customisation panel seen as one: header pictures, pages and their scroll bars.
#include "game/Scripts/0_MainMenu/PanelTabs.h"

namespace sizzle {

using namespace engine;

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

}  // namespace sizzle
