// The room and the streamer that every live scene shows, dressed from the stored keys.
#include "game/SceneData/StreamerKit.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/store/SettingsStore.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/StreamerIdle.h"
#include "game/Scripts/Utils/TallScreenEdges.h"

namespace sizzle {

using namespace engine;

namespace {

using P = AnimTrack::Property;

// Null entries keep their place as empty refs, so an index means the same item in both lists.
std::vector<Ref<GameObject>> Refs(const std::vector<GameObject*>& list) {
    return {list.begin(), list.end()};
}

GameObject& Part(const std::string& name, const std::string& sprite, Vec3 pos, int order,
                 Transform* parent, bool hidden) {
    GameObject& part =
        kit::MakeSprite(name, Resources::LoadSprite(sprite), pos, order, parent).gameObject();
    // Hiding deactivates the whole object, so children such as a trunk disappear with it.
    if (hidden) part.SetActive(false);
    return part;
}

Animation& LipsAnimation(GameObject& lips) {
    auto& anim = lips.AddComponent<Animation>();
    anim.playAutomatically = false;
    // Starts and ends at the lips' normal scale, so the talking loop has no visible seam.
    anim.AddClip(kit::Clip("Talk", 0.48f, true,
                           {kit::Track(P::LocalScale, {{0, {1, 1, 1}},
                                                       {0.12f, {0.85f, 1.8f, 1}},
                                                       {0.24f, {1.1f, 0.7f, 1}},
                                                       {0.36f, {0.9f, 1.5f, 1}},
                                                       {0.48f, {1, 1, 1}}})}));
    // Ends at a widened 1.2 by 0.9 rather than at rest, so the smile's last pose differs from its
    // first. "Talk" starts again from scale 1.
    anim.AddClip(kit::Clip(
        "Smile", 0.6f, false,
        {kit::Track(P::LocalScale,
                    {{0, {1, 1, 1}}, {0.2f, {1.35f, 0.8f, 1}}, {0.6f, {1.2f, 0.9f, 1}}})}));
    return anim;
}

// These clips play once and finish at neutral scale or rotation, so one reaction leaves nothing
// behind for the next. "Jump" is squash and stretch only and never changes the position.
Animation& ReactionAnimation(GameObject& root) {
    auto& anim = root.AddComponent<Animation>();
    anim.playAutomatically = false;
    anim.AddClip(kit::Clip("Jump", 0.5f, false,
                           {kit::Track(P::LocalScale, {{0, {1, 1, 1}},
                                                       {0.12f, {1.12f, 0.86f, 1}},
                                                       {0.25f, {0.92f, 1.12f, 1}},
                                                       {0.38f, {1.04f, 0.97f, 1}},
                                                       {0.5f, {1, 1, 1}}})}));
    anim.AddClip(kit::Clip("Wiggle", 0.6f, false,
                           {kit::Track(P::LocalRotation, {{0, {0, 0, 0}},
                                                          {0.15f, {6, 0, 0}},
                                                          {0.3f, {-6, 0, 0}},
                                                          {0.45f, {4, 0, 0}},
                                                          {0.6f, {0, 0, 0}}})}));
    // Rotation and scale are separate tracks that both end at 0.5, so the tilt and the slight dip
    // finish together.
    anim.AddClip(kit::Clip(
        "Nod", 0.5f, false,
        {kit::Track(P::LocalRotation,
                    {{0, {0, 0, 0}}, {0.15f, {-3, 0, 0}}, {0.3f, {2, 0, 0}}, {0.5f, {0, 0, 0}}}),
         kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.15f, {1, 0.95f, 1}}, {0.5f, {1, 1, 1}}})}));
    return anim;
}

}  // namespace

std::vector<Ref<GameObject>> StreamerRig::BodyRefs() const {
    return Refs(bodies);
}
std::vector<Ref<GameObject>> StreamerRig::DressRefs() const {
    return Refs(dresses);
}
std::vector<Ref<GameObject>> StreamerRig::HeadRefs() const {
    return Refs(heads);
}

Room BuildRoom() {
    Room room;
    room.background = &kit::MakeSprite("Background", Resources::LoadSprite(BackgroundSpritePath(0)),
                                       {0, 0, 0}, -100);
    // Order 20 lies above every streamer part (9 to 14), so the table covers the lower body. The
    // background at -100 stays behind them all.
    room.table = &kit::MakeSprite("Table", Resources::LoadSprite(TableSpritePath(0)),
                                  {0, TableHeight(0, 0), 0}, 20);
    // On a phone's tall screen the wall and the table go on into the extra height.
    auto& edges = GameObject::Create("RoomEdges").AddComponent<TallScreenEdges>();
    edges.top = room.background;
    edges.bottom = room.table;
    return room;
}

// Layers from back to front are body trunk 9, body 10, dress trunk 11, dress 12, eyes and lips 13,
// head 14. Bodies, dresses and heads start hidden, so DressStreamer must run before the figure
// looks complete.
StreamerRig BuildStreamer(Vec3 position) {
    StreamerRig rig;
    rig.root = &GameObject::Create("Character");
    rig.root->transform().localPosition = position;
    Transform* root = &rig.root->transform();
    const std::string art = "MainScene/Character/";
    // Each body and dress goes on below its picture (a trunk drawn behind it), so the figure
    // meets the table however high the scene seats it (the eating screen seats it highest,
    // over the lowest table); the trunks end above the bottom of every table, which hides them.
    for (int i = 0; i < kBodyColourCount; ++i) {
        GameObject& body = Part("Body" + std::to_string(i), art + "Body" + std::to_string(i), {0, 0, 0}, 10, root, true);
        // The trunk is a child of its body and is left active: it shows and hides with the parent.
        Part("Trunk", art + "Trunk" + std::to_string(i), {0, -3.55f, 0}, 9, &body.transform(), false);
        rig.bodies.push_back(&body);
    }
    // Slot 0 stands for no dress, which lets a stored value be used directly as an index: 2 picks
    // "Dress2". The heads follow the same scheme.
    rig.dresses.push_back(nullptr);
    for (int i = 1; i <= kDressCount; ++i) {
        GameObject& dress =
            Part("Dress" + std::to_string(i), art + "Dress" + std::to_string(i), {0, -1.3f, 0}, 12, root, true);
        Part("Trunk", art + "DressTrunk" + std::to_string(i), {0, -2.03f, 0}, 11, &dress.transform(), false);
        rig.dresses.push_back(&dress);
    }
    rig.heads.push_back(nullptr);
    for (int i = 1; i <= kHeadCount; ++i)
        rig.heads.push_back(&Part("Head" + std::to_string(i), art + "Head" + std::to_string(i),
                                  {0, 1.9f, 0}, 14, root, true));
    rig.eyes = &Part("Eyes", art + "Eyes", {0, 0.75f, 0}, 13, root, false);
    rig.lips = &Part("Lips", art + "Lips", {0, 0.05f, 0}, 13, root, false);
    rig.lipsAnimation = &LipsAnimation(*rig.lips);
    rig.reactions = &ReactionAnimation(*rig.root);
    // The idle component shares the Animation stored in the rig, so idle moves and other reactions
    // play on one object.
    rig.root->AddComponent<StreamerIdle>().reactions = rig.reactions;
    // Placed at the same point as the lips but attached to the root, so the scaling in "Talk" and
    // "Smile" doesn't resize the mouth's collider.
    rig.mouth = &GameObject::Create("Mouth", *rig.root);
    rig.mouth->transform().localPosition = {0, 0.05f, 0};
    auto& mouthZone = rig.mouth->AddComponent<Collider>();
    mouthZone.size = {1.2f, 0.8f};
    mouthZone.isTrigger = true;
    return rig;
}

// With the list {null, D1, D2, D3} and index 2, only D2 ends up active; index 0 hides all three.
// An index beyond the list also hides every entry handled here. With `zeroIsNone`, slot 0 is never
// touched.
void ShowOnly(const std::vector<GameObject*>& list, int index, bool zeroIsNone) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (zeroIsNone && i == 0) continue;
        list[i]->SetActive(static_cast<int>(i) == index);
    }
}

// Sets every option on or off from the store, so it can be called again after a choice changes
// without clearing the old one first.
void DressStreamer(const StreamerRig& rig, SettingsStore& store) {
    ShowOnly(rig.bodies,
             ClampIndex(keys::CharacterBodyColor, store.GetInt(keys::CharacterBodyColor), kBodyColourCount),
             false);
    // Dresses and heads pass their count plus one because of the empty slot 0; bodies have no such
    // slot and pass the plain count.
    ShowOnly(rig.dresses,
             ClampIndex(keys::CharacterDress, store.GetInt(keys::CharacterDress), kDressCount + 1), true);
    ShowOnly(rig.heads, ClampIndex(keys::CharacterHead, store.GetInt(keys::CharacterHead), kHeadCount + 1),
             true);
}

}  // namespace sizzle
