// The catch game's spawner: drops a copy of a random vegetable still to be caught every second.
#include "game/Scripts/3_PizzaScene/MiniGame/VegitablesGenerate.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/3_PizzaScene/MiniGame/FallingObject.h"
#include "game/Scripts/Utils/RandomRange.h"

namespace sizzle {

using namespace engine;

// While enabled, this runs one repeating routine that waits 0.5 s and then drops a copy of a
// random template every second. Each copy carries a pointer to its template, and RemoveFromList
// matches by that same pointer, so a template taken off the list is not drawn again. The handle
// drops_ ties the methods together: OnEnable starts a routine only when it is empty, while
// OnDisable and an exhausted list both clear it.
Ref<VegitablesGenerate> VegitablesGenerate::Instance;

void VegitablesGenerate::OnEnable() {
    Instance = this;
    if (!drops_) drops_ = StartRoutine(Drops());
}

void VegitablesGenerate::OnDisable() {
    if (drops_) StopRoutine(drops_);
    drops_ = {};
}

Routine VegitablesGenerate::Drops() {
    co_await WaitSeconds{kFirstDrop};
    for (;;) {
        Vegienerate();
        // Vegienerate clears drops_ when nothing is left to drop, and the loop must then end here
        // instead of waiting for another turn.
        if (!drops_) co_return;
        co_await WaitSeconds{kEvery};
    }
}

void VegitablesGenerate::Vegienerate() {
    // Templates that no longer exist go first, so the size and the index below count live ones
    // only and the dereference is valid.
    std::erase_if(Vegitables, [](const Ref<GameObject>& t) { return !t; });
    if (Vegitables.empty()) {
        if (drops_) StopRoutine(drops_);
        drops_ = {};
        spdlog::warn("No more vegetables to spawn!");
        return;
    }
    // The distribution includes both ends: with 3 templates it draws 0, 1 or 2.
    int last = static_cast<int>(Vegitables.size()) - 1;
    int pick = std::uniform_int_distribution<int>(0, last)(rng);
    GameObject& prefab = *Vegitables[static_cast<size_t>(pick)];
    GameObject& copy = Copy(prefab, {RandomRange(rng, kMinX, kMaxX), kSpawnY, 0});
    if (auto* falling = copy.GetComponent<FallingObject>()) falling->originalPrefab = &prefab;
}

GameObject& VegitablesGenerate::Copy(const GameObject& prefab, Vec3 at) {
    // A vegetable is its picture, its catchable box, a body that does not feel gravity
    // and its kind: the copy takes exactly those from the template.
    auto& copy = GameObject::Create(prefab.name, prefab.transform().parent());
    copy.tag = "Vegitable";
    copy.transform().SetPosition(at);
    copy.transform().localScale = prefab.transform().localScale;
    if (auto* sr = prefab.GetComponent<SpriteRenderer>()) {
        auto& r = copy.AddComponent<SpriteRenderer>();
        r.sprite = sr->sprite;
        r.sortingOrder = sr->sortingOrder;
        r.color = sr->color;
    }
    if (auto* box = prefab.GetComponent<Collider>()) {
        auto& c = copy.AddComponent<Collider>();
        c.size = box->size;
        c.offset = box->offset;
        c.isTrigger = box->isTrigger;
    }
    auto& body = copy.AddComponent<Rigidbody>();
    if (auto* rb = prefab.GetComponent<Rigidbody>()) body.gravityScale = rb->gravityScale;
    else body.gravityScale = 0;
    body.freezeRotation = true;
    if (auto* falling = prefab.GetComponent<FallingObject>()) {
        auto& f = copy.AddComponent<FallingObject>();
        f.fallSpeed = falling->fallSpeed;
        f.type = falling->type;
        // The falling script gets the copy's own body, not the template's, so the body has to be
        // added before this block.
        f.rb = &body;
    }
    copy.SetActive(true);
    return copy;
}

void VegitablesGenerate::RemoveFromList(GameObject* prefab) {
    auto it = std::find_if(Vegitables.begin(), Vegitables.end(), [&](const Ref<GameObject>& t) { return t.Get() == prefab; });
    if (it == Vegitables.end()) return;
    spdlog::debug("Removed: {}", prefab->name);
    Vegitables.erase(it);
}

}  // namespace sizzle
