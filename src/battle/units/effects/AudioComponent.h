#pragma once

#include "data/tables/SoundTable.h"
#include "engine/animation/Skeleton.h"

class Actor;

/// Plays cues of one group of the sound table: the cue named like the animation that reaches its sound event, or a
/// fixed one whenever it is enabled.
class AudioComponent final : public Engine::Component {
public:
    /// What it listens to on its own object: a world skeleton, an interface skeleton, an actor, or nothing.
    enum class Type { Animation = 0, Graphic = 1, Actor = 2, Enable = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Animation, Graphic, Actor, Enable)

    static void Describe(Engine::Schema<AudioComponent>& schema);

    /// The cue that it looked up last; null before the first.
    const AnimSoundData* Data() const { return m_Data; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnAnimationEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    const SoundTable::Group& Group() const;

    Type m_Type = Type::Actor;
    std::string m_Key;
    /// For `Type::Enable`: the cue, and whether it loops as the music.
    std::string m_Anim;
    bool m_IsLoop = false;

    const AnimSoundData* m_Data = nullptr;
    Engine::Ref<Actor> m_Actor;
    Engine::Ref<Engine::Skeleton> m_Skeleton;
};
