/*
 * Plays the hit reaction of one fence segment. Damage events are narrowed down to enemy blows from
 * the segment's own lane; a match flashes the graphic and plays the hit animation once, and its
 * completion brings back the idle loop. Damage is heard between enabling and disabling, while the
 * completion handler is added on start.
 */
#include "battle/units/actors/FenceFlashColor.h"

#include "battle/units/actors/Actor.h"
#include "framework/core/GameCore.h"
#include "framework/events/CombatEvents.h"

namespace {

constexpr std::string_view HitAnimation = "hit";
constexpr std::string_view IdleAnimation = "idle";
constexpr float FlashSeconds = 0.14f;

} // namespace

void FenceFlashColor::Describe(Engine::Schema<FenceFlashColor>& schema) {
    schema.Required("owner", &FenceFlashColor::m_Owner);
    schema.Required("spineGraphic", &FenceFlashColor::m_SpineGraphic);
    schema.Required("skeletonAnim", &FenceFlashColor::m_SkeletonAnim);
    schema.Required("node", &FenceFlashColor::m_Node);
}

void FenceFlashColor::OnCreate() {
    m_SpineGraphic->Init(*m_Owner);
}

void FenceFlashColor::OnEnable() {
    GameCore::Event().Subscribe(this, &FenceFlashColor::OnDamageAfterHit);
}

void FenceFlashColor::OnStart() {
    m_SkeletonAnim->State().OnComplete().Add({this, &FenceFlashColor::OnComplete});
}

void FenceFlashColor::OnDisable() {
    GameCore::Event().Unsubscribe(this, &FenceFlashColor::OnDamageAfterHit);
}

bool FenceFlashColor::IsHitOnThisSegment(const DamageAfterHitEventArgs& hit) const {
    // The defender is the owning actor, not a segment, so the attacker's lane decides: an enemy at
    // NodeY 2 sets off a segment whose Y is 2. The attacker is tested for null before its type and
    // lane are read.
    return hit.HitResult.Success && hit.Defender == m_Owner && hit.Attacker &&
           hit.Attacker->ActorType() == ActorType::Enemy && hit.Attacker->NodeY() == m_Node->Y();
}

void FenceFlashColor::OnDamageAfterHit(const DamageAfterHitEventArgs& hit) {
    if (IsHitOnThisSegment(hit)) {
        m_SpineGraphic->FlashColor(FlashSeconds, 1);
        m_SkeletonAnim->SetAnimation(HitAnimation, false);
    }
}

void FenceFlashColor::OnComplete(const Engine::TrackEntry& track) {
    // A looping animation also completes at the end of each round, and the name test keeps idle
    // from restarting itself.
    if (track.Name() == HitAnimation) {
        m_SkeletonAnim->SetAnimation(IdleAnimation, true);
    }
}
