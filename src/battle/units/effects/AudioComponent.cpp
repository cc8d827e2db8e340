/*
 * Plays sounds from the group that `m_Key` names, in one of two ways. With `Type::Enable`, each
 * enable plays the cue `m_Anim`. With the other types, creation fetches the actor or skeleton,
 * start subscribes to its events, and each event looks up a cue by the animation's name.
 */
#include "battle/units/effects/AudioComponent.h"

#include "battle/units/actors/Actor.h"
#include "data/Database.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"

void AudioComponent::Describe(Engine::Schema<AudioComponent>& schema) {
    schema.Extends<Component>();
    schema.Field("type", &AudioComponent::m_Type);
    schema.Required("key", &AudioComponent::m_Key);
    schema.Field("anim", &AudioComponent::m_Anim);
    schema.Field("isLoop", &AudioComponent::m_IsLoop);
}

void AudioComponent::OnCreate() {
    switch (m_Type) {
    case Type::Animation: m_Skeleton = RequireComponent<Engine::SkeletonAnimation>(); break;
    case Type::Graphic: m_Skeleton = RequireComponent<Engine::SkeletonGraphic>(); break;
    case Type::Actor: m_Actor = RequireComponent<Actor>(); break;
    case Type::Enable: break;
    }
}

void AudioComponent::OnEnable() {
    if (m_Type != Type::Enable) {
        return;
    }
    m_Data = &Group()[m_Anim];
    if (m_IsLoop) {
        GameCore::Audio().PlayBGSound(*m_Data);
    } else {
        GameCore::Audio().PlayAnimSound(*m_Data);
    }
}

// With `Type::Enable` both references are empty, so nothing is subscribed.
void AudioComponent::OnStart() {
    if (m_Actor) {
        m_Actor->Animation().SubscribeEvent({this, &AudioComponent::OnAnimationEvent});
    } else if (m_Skeleton) {
        m_Skeleton->State().OnEvent().Add({this, &AudioComponent::OnAnimationEvent});
    }
}

void AudioComponent::OnAnimationEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    // An animation without a cue is silent and leaves `m_Data` as it was.
    const AnimSoundData* cue = Group().Find(entry.Name());
    if (!cue) {
        return;
    }
    // Set before the event's name is compared, so `Data` can return a cue that has not sounded.
    m_Data = cue;
    if (event.name == cue->data) {
        GameCore::Audio().PlayAnimSound(*cue);
    }
}

const SoundTable::Group& AudioComponent::Group() const {
    return Database::S()->Sound().soundTable[m_Key];
}
