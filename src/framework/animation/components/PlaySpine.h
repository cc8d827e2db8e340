#pragma once

#include "engine/scene/Calls.h"
#include "framework/animation/components/SpinePlayer.h"

/// Plays its animation on request or when enabled, and passes the skeleton's notifications on by name.
class PlaySpineBase : public SpinePlayer {
public:
    static void Describe(Engine::Schema<PlaySpineBase>& schema);

    void Play() { PlayAnimation(m_Loop); }

protected:
    using SpinePlayer::SpinePlayer;

private:
    void OnEnable() final;
    void HandleEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event) final;
    void HandleComplete(const Engine::TrackEntry& entry) final;

    bool Forwards(const Engine::TrackEntry& entry) const { return !m_EventOnlyThisAnimation || IsOwnAnimation(entry); }

    bool m_Loop = false;
    bool m_PlayOnEnable = false;
    bool m_EventOnlyThisAnimation = false;
    /// With the names of the animation and of the event.
    Engine::Calls<const std::string&, const std::string&> m_OnEvent;
    /// With the name of the animation.
    Engine::Calls<const std::string&> m_OnComplete;
};

class PlaySpine final : public PlaySpineBase {
public:
    PlaySpine() : PlaySpineBase(IfCurrent::Restart) {}
};

class PlaySpineGraphic final : public PlaySpineBase {
public:
    PlaySpineGraphic() : PlaySpineBase(IfCurrent::Leave) {}
};

/// Plays its animation on request, and passes nothing on.
class PlayClipSpineGraphic final : public SpinePlayer {
public:
    static void Describe(Engine::Schema<PlayClipSpineGraphic>& schema);

    PlayClipSpineGraphic() : SpinePlayer(IfCurrent::Leave) {}

    void Play() { PlayAnimation(m_Loop); }

private:
    bool m_Loop = false;
};
