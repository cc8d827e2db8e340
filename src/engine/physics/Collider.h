#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider;

/// Hears the contacts of the colliders on its own object. It must be there by the time that they are enabled.
class ITriggerHandler {
public:
    /// In the physics step, when the two have begun to touch and at least one is a trigger. The way since the last
    /// step counts, and what lay first on it comes first.
    virtual void OnTriggerBegin(Collider& other) = 0;

protected:
    ~ITriggerHandler() = default;
};

/// A shape that moves, turns and scales with its object, on that object's layer. While it is enabled, `Physics` finds
/// it, trigger or not. Nothing pushes anything.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// Of the shape's centre, in the object's space.
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }

    /// Its own handlers hear only of what is on these layers, which at first are all. Others still hear of it.
    void SetContactLayers(LayerMask layers) { m_ContactLayers = layers; }

    // These answer also while it is disabled.

    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 point) const;

    /// Makes the present place the start of its way, so that a jump to it touches nothing in between.
    void ForgetWay() { m_WayStart = GetObject().Position(); }

protected:
    void MarkChanged() const;

private:
    friend class ColliderIndex;
    friend class Contacts;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final { MarkChanged(); }

    Vec2 m_Offset{0.0f};
    bool m_IsTrigger = false;

    /// Its entry in the index, and a number that is new at every enable and 0 while it is disabled.
    std::size_t m_Slot = 0;
    std::uint64_t m_Serial = 0;

    bool m_IsListening = false;
    LayerMask m_ContactLayers = LayerMask::All();
    Vec2 m_WayStart{0.0f};
    /// The serials of what it touched in the last step.
    std::vector<std::uint64_t> m_Touching;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);

    Shape WorldShape() const override;

private:
    void OnValidate() const override;

    Vec2 m_Size{1.0f};
};

/// It stays a circle under an uneven scale, of which it takes the larger.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    Shape WorldShape() const override;

private:
    void OnValidate() const override;

    float m_Radius = 0.5f;
};

} // namespace Engine
