#pragma once

#include "battle/shared/ActorSets.h"
#include "battle/units/parts/ITargetFinder.h"
#include "engine/scene/Component.h"

/// Picks the living enemy that is nearest along the lanes, on whichever lane, and keeps it for `cooldown` seconds.
/// A search walks all enemies, which suits the hero; the many soldiers use `SingleRaycastTargetQuery`.
class ClosestTargetQuery final : public Engine::Component, public ITargetQuery {
public:
    static void Describe(Engine::Schema<ClosestTargetQuery>& schema);

    /// Whether only enemies count whose object has the tag `tagFilter`.
    bool UsingTagFilter() const { return m_UsingTagFilter; }
    void SetUsingTagFilter(bool filters) { m_UsingTagFilter = filters; }

    void Init(ITargetFinder& finder) override { m_Actor = finder.Owner(); }
    Engine::Ref<Actor> GetTarget() override;
    void ForceUpdateTarget() override;
    void OnUpdate() override;

private:
    /// Of two that are equally near, the one that came first.
    Actor* Search() const;
    bool IsCandidate(const Actor& enemy) const;
    void EndCooldown();

    bool m_UsingTagFilter = false;
    std::string m_TagFilter;
    float m_Cooldown = 0.0f;
    SOStorageActiveEnemies* m_ActiveEnemies = nullptr;

    Engine::Ref<Actor> m_Actor;
    Engine::Ref<Actor> m_Target;
    float m_Timer = 0.0f;
    bool m_IsCooldown = false;
};
