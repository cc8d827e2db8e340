/*
 * Keeps colliders in step with the index that searches them. Enabling enters a collider there, and
 * a change of shape or place only marks it, leaving the new shape to be worked out later.
 * Colliders whose object has a trigger handler are also entered in `Contacts`. The subclasses
 * supply the world shape from their own size and the object's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"

#include <algorithm>

namespace Engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Extends<Component>();
    schema.Field("offset", &Collider::m_Offset);
    schema.Field("isTrigger", &Collider::m_IsTrigger);
}

void Collider::SetOffset(Vec2 offset) {
    m_Offset = offset;
    MarkChanged();
}

bool Collider::Contains(Vec2 point) const {
    const Shape shape = WorldShape();
    const Shape probe = Shape::Point(point);
    // A shape or point with infinite or undefined coordinates contains nothing.
    return shape.IsFinite() && probe.IsFinite() && Overlap(probe, shape);
}

void Collider::MarkChanged() const {
    // A serial of 0 means disabled: the slot may belong to another collider by now and must not be
    // marked.
    if (m_Serial != 0) {
        ColliderIndex::Get().MarkChanged(*this);
    }
}

void Collider::OnEnable() {
    ColliderIndex::Get().Add(*this);
    m_IsListening = GetComponent<ITriggerHandler>() != nullptr;
    if (m_IsListening) {
        Contacts::Get().Add(*this);
    }
}

void Collider::OnDisable() {
    // Goes by what was noted at the enable, not by a fresh lookup, so each removal matches an
    // addition. The index comes last because it resets the serial.
    if (m_IsListening) {
        Contacts::Get().Remove(*this);
    }
    ColliderIndex::Get().Remove(*this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::m_Size);
}

void BoxCollider::SetSize(Vec2 size) {
    m_Size = size;
    MarkChanged();
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Rect::FromCenter(Offset(), m_Size), GetObject().WorldTransform());
}

void BoxCollider::OnValidate() const {
    if (m_Size.x < 0.0f || m_Size.y < 0.0f) {
        Fail("the size must not be negative");
    }
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &CircleCollider::m_Radius);
}

void CircleCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkChanged();
}

Shape CircleCollider::WorldShape() const {
    const Affine& transform = GetObject().WorldTransform();
    // Radius 0.5 under a scale of 2 by 3 gives 1.5, so the circle covers the longer axis and
    // overshoots the shorter.
    return Shape::Circle(transform.Point(Offset()), m_Radius * std::max(Length(transform.x), Length(transform.y)));
}

void CircleCollider::OnValidate() const {
    if (m_Radius < 0.0f) {
        Fail("the radius must not be negative");
    }
}

} // namespace Engine
