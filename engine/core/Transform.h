// Where an object sits: local position, z rotation and scale, world values through the parents.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Every GameObject has exactly one Transform, owned by it. Rotation is about z, in
/// degrees, counter-clockwise positive. World values are derived on each read from the
/// parent chain (scenes are small; nothing is cached that could go stale).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    /// Re-parents the object (null = scene root). With `worldPositionStays` the world
    /// position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    /// Finds a descendant by a slash-separated path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    GameObject& owner_;
};

}  // namespace engine
