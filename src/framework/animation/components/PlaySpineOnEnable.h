/*
 * Starts one animation at each enabling and relays the skeleton's notifications to two call lists.
 * SpinePlayer subscribes the handlers at its start, and they relay without a filter, so listeners
 * must check the entry if they care about one animation.
 */
#pragma once

#include "engine/scene/Calls.h"
#include "framework/animation/components/SpinePlayer.h"

/// Plays its animation once whenever it is enabled, and passes on all of the skeleton's notifications.
class PlaySpineOnEnableBase : public SpinePlayer {
public:
    using EventCalls = Engine::Calls<const Engine::TrackEntry&, const Engine::RigEvent&>;
    using CompleteCalls = Engine::Calls<const Engine::TrackEntry&>;

    static void Describe(Engine::Schema<PlaySpineOnEnableBase>& schema);

    // A reference to the very list that the template fills, so listeners added in code join those.
    EventCalls& OnEvent() { return m_OnEvent; }
    CompleteCalls& OnComplete() { return m_OnComplete; }

protected:
    using SpinePlayer::SpinePlayer;

private:
    void OnEnable() final { PlayAnimation(false); }
    void HandleEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event) final { m_OnEvent(entry, event); }
    void HandleComplete(const Engine::TrackEntry& entry) final { m_OnComplete(entry); }

    EventCalls m_OnEvent;
    CompleteCalls m_OnComplete;
};

class PlaySpineOnEnable final : public PlaySpineOnEnableBase {
public:
    // Enabling again starts the animation over, even midway.
    PlaySpineOnEnable() : PlaySpineOnEnableBase(IfCurrent::Restart) {}
};

class PlaySpineGraphicOnEnable final : public PlaySpineOnEnableBase {
public:
    PlaySpineGraphicOnEnable() : PlaySpineOnEnableBase(IfCurrent::Leave) {}
};
