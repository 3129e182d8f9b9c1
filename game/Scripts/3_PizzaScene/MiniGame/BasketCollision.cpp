// The basket's catch zone: a vegetable that falls into it stops, rides in the basket and counts its kind.
#include "game/Scripts/3_PizzaScene/MiniGame/BasketCollision.h"

#include "engine/core/Engine.h"
#include "game/Scripts/3_PizzaScene/MiniGame/FallingObject.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegetableCollector.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void BasketCollision::Start() { spawner_ = VegitablesGenerate::Instance; }

void BasketCollision::OnTriggerEnter(Collider& other) {
    if (gameObject().name != kZoneName) return;
    GameObject& vegetable = other.gameObject();
    if (vegetable.tag != kVegetableTag || vegetable.IsDestroying()) return;

    // It stops falling and can never be caught twice.
    for (Collider* c : vegetable.GetComponents<Collider>()) Destroy(*c);
    if (auto* body = vegetable.GetComponent<Rigidbody>()) Destroy(*body);
    other.enabled = false;
    vegetable.transform().SetParent(&transform(), true);

    SoundManager* sm = SoundManager::instance.Get();
    StationFrame::Feedback(sm ? sm->ItemsPickSound : nullptr, false);

    auto* falling = vegetable.GetComponent<FallingObject>();
    if (!falling || !falling->originalPrefab) return;
    if (auto* collector = Engine::Current().FindObjectOfType<VegetableCollector>()) collector->Register(falling->type);
    VegitablesGenerate* spawner = spawner_ ? spawner_.Get() : VegitablesGenerate::Instance.Get();
    if (spawner) spawner->RemoveFromList(falling->originalPrefab.Get());
}

}  // namespace sizzle
