// The room and the streamer that every live scene shows, dressed from the stored keys.
#include "game/SceneData/StreamerKit.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/store/SettingsStore.h"
#include "game/SceneData/SceneKit.h"

namespace sizzle {

using namespace engine;

int ClampIndex(const char* key, int value, int count) {
    if (value >= 0 && value < count) return value;
    int fixed = value < 0 ? 0 : count - 1;
    spdlog::warn("Stored {} = {} is outside the scene's {} variants; using {}", key, value, count, fixed);
    return fixed;
}

float TableHeight(int index, float current) {
    switch (index) {
        case 0: return -4.37f;
        case 3: return -4.45f;
        case 1: case 2: case 4: case 5: return -5.34f;
        default: return current;
    }
}

Room BuildRoom() {
    Room room;
    room.background = &kit::MakeSprite("Background", Resources::LoadSprite("MainScene/BgsDeco/Bg0"), {0, 0, 0}, -100);
    room.table = &kit::MakeSprite("Table", Resources::LoadSprite("MainScene/TablesDeco/Table0"), {0, -4.37f, 0}, 20);
    return room;
}

void DressRoom(const Room& room, SettingsStore& store) {
    int bg = ClampIndex("BgSprite", store.GetInt("BgSprite"), kBackgroundCount);
    int table = ClampIndex("TableSprite", store.GetInt("TableSprite"), kTableCount);
    if (room.background) room.background->sprite = Resources::LoadSprite("MainScene/BgsDeco/Bg" + std::to_string(bg));
    if (room.table) {
        room.table->sprite = Resources::LoadSprite("MainScene/TablesDeco/Table" + std::to_string(table));
        Transform& t = room.table->transform();
        t.SetPosition({0, TableHeight(table, t.position().y), 0});
    }
}

StreamerRig BuildStreamer(Vec3 position) {
    StreamerRig rig;
    rig.root = &GameObject::Create("Character");
    rig.root->transform().localPosition = position;
    Transform* root = &rig.root->transform();
    for (int i = 0; i < kBodyColourCount; ++i)
        rig.bodies.push_back(&kit::MakeSprite("Body" + std::to_string(i),
                                              Resources::LoadSprite("MainScene/Character/Body" + std::to_string(i)),
                                              {0, 0, 0}, 10, root).gameObject());
    rig.dresses.push_back(nullptr);
    for (int i = 1; i <= kDressCount; ++i)
        rig.dresses.push_back(&kit::MakeSprite("Dress" + std::to_string(i),
                                               Resources::LoadSprite("MainScene/Character/Dress" + std::to_string(i)),
                                               {0, -1.3f, 0}, 12, root).gameObject());
    rig.heads.push_back(nullptr);
    for (int i = 1; i <= kHeadCount; ++i)
        rig.heads.push_back(&kit::MakeSprite("Head" + std::to_string(i),
                                             Resources::LoadSprite("MainScene/Character/Head" + std::to_string(i)),
                                             {0, 1.9f, 0}, 14, root).gameObject());
    rig.eyes = &kit::MakeSprite("Eyes", Resources::LoadSprite("MainScene/Character/Eyes"), {0, 0.75f, 0}, 13, root)
                    .gameObject();
    rig.lips = &kit::MakeSprite("Lips", Resources::LoadSprite("MainScene/Character/Lips"), {0, 0.05f, 0}, 13, root)
                    .gameObject();
    rig.mouth = &GameObject::Create("Mouth", *rig.root);
    rig.mouth->transform().localPosition = {0, 0.05f, 0};
    auto& mouthZone = rig.mouth->AddComponent<Collider>();
    mouthZone.size = {1.2f, 0.8f};
    mouthZone.isTrigger = true;
    return rig;
}

void ShowOnly(const std::vector<GameObject*>& list, int index, bool zeroIsNone) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (zeroIsNone && i == 0) continue;
        list[i]->SetActive(static_cast<int>(i) == index);
    }
}

void DressStreamer(const StreamerRig& rig, SettingsStore& store) {
    ShowOnly(rig.bodies, ClampIndex("CharacterBodyColor", store.GetInt("CharacterBodyColor"), kBodyColourCount), false);
    ShowOnly(rig.dresses, ClampIndex("CharacterDress", store.GetInt("CharacterDress"), kDressCount + 1), true);
    ShowOnly(rig.heads, ClampIndex("CharacterHead", store.GetInt("CharacterHead"), kHeadCount + 1), true);
}

}  // namespace sizzle
