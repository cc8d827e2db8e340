#pragma once

#include "battle/units/actors/FenceNode.h"
#include "battle/units/actors/SpineGraphic.h"

struct DamageAfterHitEventArgs;

/// Makes one segment of the fence flash and shake when an enemy of its lane lands a blow.
class FenceFlashColor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FenceFlashColor>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsHitOnThisSegment(const DamageAfterHitEventArgs& hit) const;
    void OnDamageAfterHit(const DamageAfterHitEventArgs& hit);
    void OnComplete(const Engine::TrackEntry& track);

    Engine::Ref<Actor> m_Owner;
    Engine::Ref<SpineGraphic> m_SpineGraphic;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnim;
    Engine::Ref<FenceNode> m_Node;
};
