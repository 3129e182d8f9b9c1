// Marks the item of a customisation list that the player has chosen, as the store holds it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace sizzle {

/// Sits on a list page. `marks[i]` is the marker object of item i (a ring on the item's
/// button); the one whose index the store holds under `key` is shown, every other hidden.
/// It follows the store, so a choice made by a press, a prize or a reset shows at once; a
/// stored index outside the list marks nothing.
class ChosenItemMarker : public engine::Behaviour {
public:
    std::string key;
    std::vector<engine::Ref<engine::GameObject>> marks;

    void Update() override;
    /// The item marked now, or -1.
    int Marked() const { return shown_; }

private:
    int shown_ = -2;  // nothing shown yet, so the first frame sets every mark
};

}  // namespace sizzle
