/*
 * Turns channel values into changes of one object's pose, colour, alpha and active flag. The
 * constructor records how the object looks at rest, and Claim marks the channels that may be
 * written later. For each picture the caller calls Rest, then Set for the keyed channels, then
 * Show, which blends in an unfinished fade and writes the claimed channels.
 */
#include "engine/animation/animator/AnimatedObject.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

AnimatedObject::AnimatedObject(Object& object)
    : m_Object(object),
      m_Group(object.GetComponent<CanvasGroup>()),
      m_Graphic(object.GetComponent<Graphic>()),
      m_Renderer(object.GetComponent<Renderer>()),
      m_RestPosition(object.LocalPosition()),
      m_RestRotation(object.LocalRotation()),
      m_RestScale(object.LocalScale()) {
    // With a canvas group the rest alpha is the group's, matching ShowColor, which writes a
    // claimed alpha to the group.
    m_Rest.SetTint(m_Group ? OwnColor().WithAlpha(m_Group->Alpha()) : OwnColor());
    m_Rest[Channel::Active] = object.IsActive() ? 1.0f : 0.0f;
}

void AnimatedObject::Claim(Channel channel) {
    const bool hasColor = m_Graphic || m_Renderer;
    // Red answers for the whole tint here and in ShowColor. Alpha is also accepted when there is
    // only a canvas group.
    if ((channel == Channel::Red && !hasColor) || (channel == Channel::Alpha && !hasColor && !m_Group)) {
        Fail("{} has nothing whose {} could change", m_Object->Path(), channel == Channel::Red ? "colour" : "alpha");
    }
    m_Claimed.set(static_cast<std::size_t>(channel));
}

void AnimatedObject::Show(float fadeWeight) {
    Object* object = m_Object.Get();
    if (!object) {
        return;
    }
    if (fadeWeight > 0.0f) {
        // The blend is stored in m_Values itself, so a BeginFade in the middle of a fade starts
        // from the mixed values.
        m_Values.FadeFrom(m_FadeFrom, fadeWeight);
    }
    ShowPose(*object);
    ShowColor();
    if (Claims(Channel::Active)) {
        object->SetActive(m_Values[Channel::Active] != 0.0f);
    }
}

Vec2 AnimatedObject::Merge(Vec2 present, Vec2 keyed, Channel x, Channel y) const {
    return {Claims(x) ? keyed.x : present.x, Claims(y) ? keyed.y : present.y};
}

void AnimatedObject::ShowPose(Object& object) const {
    // Keyed positions are offsets from rest: with a rest x of 10 and a keyed x of 3 the object
    // goes to 13, while an unclaimed y keeps its present value.
    object.SetLocalPosition(
        Merge(object.LocalPosition(), m_RestPosition + m_Values.Position(), Channel::X, Channel::Y));
    object.SetLocalScale(Merge(object.LocalScale(), m_RestScale * m_Values.Scale(), Channel::ScaleX, Channel::ScaleY));
    if (Claims(Channel::Rotation)) {
        object.SetLocalRotation(m_RestRotation + m_Values.Rotation());
    }
}

void AnimatedObject::ShowColor() const {
    const Color keyed = m_Values.Tint();
    Color color = OwnColor();
    if (Claims(Channel::Red)) {
        color = keyed.WithAlpha(color.a);
    }
    if (Claims(Channel::Alpha) && m_Group) {
        m_Group->SetAlpha(keyed.a);
    } else if (Claims(Channel::Alpha)) {
        color.a = keyed.a;
    }
    if (m_Graphic) {
        m_Graphic->SetColor(color);
    } else if (m_Renderer) {
        m_Renderer->SetTint(color);
    }
}

Color AnimatedObject::OwnColor() const {
    if (m_Graphic) {
        return m_Graphic->Color();
    }
    return m_Renderer ? m_Renderer->Tint() : Color::White();
}

} // namespace Engine
