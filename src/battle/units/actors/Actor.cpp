#include "battle/units/actors/Actor.h"

#include "battle/affixes/AffixParams.h"
#include "battle/pooling/PoolSpawner.h"
#include "battle/units/hud/HealthHud.h"
#include "battle/waves/BaseSpawner.h"
#include "data/tables/ChapterAffixTable.h"
#include "framework/events/BattleNoticeEvents.h"

namespace {

// The fold gives each reference the component of its own type, and leaves it empty where the
// object has none.
template <class... Parts>
void FindParts(const Engine::Object& object, Engine::Ref<Parts>&... parts) {
    ((parts = object.GetComponent<Parts>()), ...);
}

// The fold runs from left to right, so the order of the arguments is the order of initialisation.
template <class... Parts>
void InitParts(Actor& actor, const Engine::Ref<Parts>&... parts) {
    ((parts ? parts->Init(actor) : void()), ...);
}

template <class... Parts>
void UpdateParts(const Engine::Ref<Parts>&... parts) {
    ((parts ? parts->OnUpdate() : void()), ...);
}

} // namespace

void Actor::Describe(Engine::Schema<Actor>& schema) {
    schema.Extends<Component>();
    schema.Field("ai", &Actor::m_AI);
    schema.Field("actorType", &Actor::m_ActorType);
    schema.Field("width", &Actor::m_Width);
    schema.Field("height", &Actor::m_Height);
    schema.Field("graphicTrans", &Actor::m_GraphicTrans);
    schema.Field("healthTrans", &Actor::m_HealthTrans);
    schema.Field("collider", &Actor::m_Collider);
    schema.Field("tagger", &Actor::m_Tagger);
    schema.Field("healthBar", &Actor::m_HealthBar);
}

void Actor::Init(::ActorType actorType, const ActorInitArgs&) {
    m_ActorType = actorType;
    if (m_HealthBar) {
        AttachHealthHud();
    }
}

void Actor::AttachHealthHud() {
    if (!m_Spawner || !m_Spawner->Pool()) {
        Engine::Fail("{} has no spawner's pool to take its health display from", GetObject().Path());
    }
    // Overwrites the reference to the last life's display, so Destroy has to have returned that
    // one to the pool before.
    m_HealthHud = m_Spawner->Pool()->Spawn(SpawnCategory::Health, m_HealthBar);
    m_HealthHud->SetOwner(*this);
    m_HealthHud->SetParentConstraint(HealthTrans());
}

void Actor::Reset() {
    m_IsDead = false;
    SetPartsLocked(false);
    TargetFinder().Clear();
    Graphic().ClearFlashColor();
    Fsm().BackToDefaultState();
    SetActiveCollider(true);
}

void Actor::Destroy() {
    PoolSpawner* pool = m_Spawner ? m_Spawner->Pool() : nullptr;
    if (!pool) {
        Engine::Destroy(GetObject());
        return;
    }
    switch (m_ActorType) {
    case ActorType::Tower: pool->Despawn(SpawnCategory::Tower, *this); break;
    case ActorType::Ally: pool->Despawn(SpawnCategory::Ally, *this); break;
    case ActorType::Enemy: pool->Despawn(SpawnCategory::Enemy, *this); break;
    case ActorType::Fence: break;
    case ActorType::Hero:
    case ActorType::None: pool->Despawn(*this); break;
    }
    // By a second call the display may be serving somebody else.
    if (m_HealthHud && m_HealthHud->Owner().Get() == this) {
        pool->Despawn(SpawnCategory::Health, *m_HealthHud);
    }
}

void Actor::SetActiveCollider(bool enable) {
    if (m_Collider) {
        m_Collider->SetEnabled(enable);
    }
}

void Actor::SetColliderTrigger(bool trigger) {
    if (m_Collider) {
        m_Collider->SetTrigger(trigger);
    }
}

void Actor::OnCreate() {
    FindParts(GetObject(), m_Stat, m_Brain, m_Animation, m_Fsm, m_Movement, m_TargetFinder, m_SkillCaster,
              m_DamageCalculator, m_Health, m_Graphic);
}

void Actor::OnEnable() {
    // The flag starts out false, so the first enable does not reset parts that OnStart has yet to
    // initialise.
    if (m_IsDead) {
        Reset();
    }
}

void Actor::OnStart() {
    InitParts(*this, m_Stat, m_Animation, m_Movement, m_TargetFinder, m_Fsm, m_SkillCaster, m_Brain, m_DamageCalculator,
              m_Health, m_Graphic);
}

void Actor::OnFrame() {
    // The target finder goes first, so that the states, skills and brain can act on what it found
    // in the same frame.
    UpdateParts(m_TargetFinder, m_Fsm, m_SkillCaster, m_Brain);
}

// The counterpart of Reset, which clears the flag, unlocks the parts and turns the collider on
// again.
void Actor::OnDisable() {
    m_IsDead = true;
    SetPartsLocked(true);
    TargetFinder().Clear();
    SetActiveCollider(false);
}

void Actor::OnDestroy() {
    Animation().Clear();
    Reset();
}

void Actor::SetPartsLocked(bool locked) {
    Brain().SetLock(locked);
    Animation().SetLock(locked);
    SkillCaster().SetLocked(locked);
    Movement().SetLockMovement(locked);
}

std::optional<std::string> Actor::ApplyAffix(const CollectAffixSuccessEventArgs& collected) {
    const AffixData* affix = collected.AffixData;
    // An affix without tags applies to nobody. The explicit test settles that, whatever HasTags
    // answers for an empty list.
    if (!affix || affix->Tags.empty() || !m_Tagger.HasTags(affix->Tags)) {
        return std::nullopt;
    }
    const std::optional<StatChange> change =
        AffixParams::ReadStatChange(affix->Id, affix->Params, collected.StackNumber);
    // Parameters that describe no stat change leave the actor as it was, and the caller gets no
    // stat name.
    if (!change) {
        return std::nullopt;
    }
    Stat().AddModifier(change->statName, std::make_shared<Core::StatModifier>(change->value, change->type), this);
    return change->statName;
}
