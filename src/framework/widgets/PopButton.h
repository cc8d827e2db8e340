/*
 * Sets its object to one fixed scale on pointer down and to another on pointer up.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

/// Makes its object a little smaller while a finger is on it.
class PopButton final : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Schema<PopButton>& schema) {
        schema.Field("clickDownScale", &PopButton::m_ClickDownScale);
        schema.Field("normalScale", &PopButton::m_NormalScale);
    }

    void OnPointerDown(const Engine::PointerEvent&) override { GetObject().SetLocalScale(m_ClickDownScale); }
    // The scale before the press is not remembered, so an object laid out at scale 2 needs
    // `normalScale` 2 to return to its size.
    void OnPointerUp(const Engine::PointerEvent&) override { GetObject().SetLocalScale(m_NormalScale); }

private:
    Engine::Vec2 m_ClickDownScale{0.95f};
    Engine::Vec2 m_NormalScale{1.0f};
};
