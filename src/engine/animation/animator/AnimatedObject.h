#pragma once

#include "engine/animation/KeyedClip.h"
#include "engine/scene/Object.h"

#include <bitset>

namespace Engine {

class CanvasGroup;
class Graphic;
class Renderer;

/// An object that an animator moves. It is touched only in the channels that some state keys, and where the present
/// state does not key one of those, that channel rests as it was when the animator first ran.
class AnimatedObject {
public:
    explicit AnimatedObject(Object& object);

    bool Is(const Ref<Object>& object) const { return m_Object == object; }

    /// An `Error` when the object has nothing that could show the channel.
    void Claim(Channel channel);

    /// The values of the next `Show` start at rest.
    void Rest() { m_Values = m_Rest; }
    void Set(Channel channel, float value) { m_Values[channel] = value; }

    /// Later fades start from what was shown last.
    void BeginFade() { m_FadeFrom = m_Values; }
    void Show(float fadeWeight);

private:
    bool Claims(Channel channel) const { return m_Claimed[static_cast<std::size_t>(channel)]; }
    Vec2 Merge(Vec2 present, Vec2 keyed, Channel x, Channel y) const;
    void ShowPose(Object& object) const;
    void ShowColor() const;
    Color OwnColor() const;

    Ref<Object> m_Object;
    Ref<CanvasGroup> m_Group;
    Ref<Graphic> m_Graphic;
    Ref<Renderer> m_Renderer;
    Vec2 m_RestPosition;
    float m_RestRotation;
    Vec2 m_RestScale;
    std::bitset<Channels::Count> m_Claimed;
    Channels m_Rest;
    Channels m_Values;
    Channels m_FadeFrom;
};

} // namespace Engine
