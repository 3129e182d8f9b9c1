// Listens to the paint canvas on its own object and keeps the last coverage it reported.
#include "game/Scripts/Utils/MaskingHandler.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace sizzle {

void MaskingHandler::OnEnable() {
    spdlog::debug("Enable");
    masking_ = gameObject().GetComponent<Masking>();
    if (!masking_) {
        spdlog::warn("MaskingHandler on '{}' finds no Masking on its object; it hears no coverage",
                     gameObject().name);
        return;
    }
    subscription_ =
        masking_->OnPrecentageAlphaChange.Subscribe([this](float percent) { value = percent; });
}

void MaskingHandler::OnDisable() {
    spdlog::debug("disable");
    // The canvas may already be gone when the whole object is torn down.
    if (Masking* masking = masking_.Get())
        masking->OnPrecentageAlphaChange.Unsubscribe(subscription_);
    subscription_ = 0;
    masking_.Reset();
}

}  // namespace sizzle
