#pragma once

#include "battle/units/actors/ActorInitArgs.h"
#include "battle/units/actors/ActorType.h"
#include "battle/units/parts/NullParts.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "framework/tags/Tagger.h"

class BaseSpawner;
class HealthHud;
struct CollectAffixSuccessEventArgs;

/// Whatever fights, is fought or anchors the fight. Its behaviour lives in parts: components on the same object, which
/// it finds when it is created, initialises when it starts and updates every frame.
///
/// Whoever takes an actor from its pool gives it its stats and calls `Init`, all before it first starts.
class Actor : public Engine::Component {
public:
    static void Describe(Engine::Schema<Actor>& schema);

    /// Begins one life, and attaches the health display that the template names, for which it needs its spawner.
    /// The fence, the hero and the map go without.
    virtual void Init(::ActorType actorType, const ActorInitArgs& param = {});

    /// Brings a dead actor back to life, in its initial state. It runs when a pooled one is enabled again.
    virtual void Reset();

    /// Returns the object and its health display to their pools; a fence stays where it is. Without a spawner the
    /// object is destroyed for good.
    virtual void Destroy();

    // Parts. A stand-in answers for one that the object lacks.

    ICharacterStat& Stat() const { return PartOr(m_Stat, &NullParts::stat); }
    IBrain& Brain() const { return PartOr(m_Brain, &NullParts::brain); }
    Core::IAnimation& Animation() const { return PartOr(m_Animation, &NullParts::animation); }
    IFsm& Fsm() const { return PartOr(m_Fsm, &NullParts::fsm); }
    IMovement& Movement() const { return PartOr(m_Movement, &NullParts::movement); }
    ITargetFinder& TargetFinder() const { return PartOr(m_TargetFinder, &NullParts::targetFinder); }
    ISkillCaster& SkillCaster() const { return PartOr(m_SkillCaster, &NullParts::skillCaster); }
    IDamageCalculator& DamageCalculator() const { return PartOr(m_DamageCalculator, &NullParts::damageCalculator); }
    IHealth& Health() const { return PartOr(m_Health, &NullParts::health); }
    IGraphic& Graphic() const { return PartOr(m_Graphic, &NullParts::graphic); }

    // Who it is

    ::ActorType ActorType() const { return m_ActorType; }

    Core::Tagger& Tagger() { return m_Tagger; }
    const Core::Tagger& Tagger() const { return m_Tagger; }

    /// Whether its brain's rules for single states apply, and its attacks turn to their target.
    bool AI() const { return m_AI; }
    void SetAI(bool steered) { m_AI = steered; }

    /// Also true while it waits in its pool.
    bool IsDead() const { return m_IsDead; }
    void SetDead(bool dead) { m_IsDead = dead; }

    /// The cell that it belongs to. `NodeY` is its lane.
    int NodeId() const { return m_NodeId; }
    int NodeX() const { return m_NodeX; }
    int NodeY() const { return m_NodeY; }
    void SetNodeId(int id) { m_NodeId = id; }
    void SetNodeX(int x) { m_NodeX = x; }
    void SetNodeY(int y) { m_NodeY = y; }

    /// Whose pool it came from, or none.
    const Engine::Ref<BaseSpawner>& Spawner() const { return m_Spawner; }
    void SetSpawner(Engine::Ref<BaseSpawner> spawner) { m_Spawner = spawner; }

    /// The display that the last `Init` attached, or none.
    const Engine::Ref<::HealthHud>& HealthHud() const { return m_HealthHud; }
    void SetHealthHud(Engine::Ref<::HealthHud> hud) { m_HealthHud = hud; }

    // Its body, in the world

    float Width() const { return m_Width; }
    float Height() const { return m_Height; }

    /// Where its feet are.
    Engine::Vec2 Position() const { return GetObject().Position(); }
    Engine::Vec2 CenterPosition() const { return Position() + Engine::Vec2(0.0f, m_Height * 0.5f); }
    Engine::Vec2 TopPosition() const { return Position() + Engine::Vec2(0.0f, m_Height); }
    Engine::Vec2 FrontPosition() const { return Position() + ToFront(); }
    Engine::Vec2 RearPosition() const { return Position() - ToFront(); }

    /// The root of its picture, and what its health display follows. Each is its own object unless the template says.
    Engine::Object& GraphicTrans() const { return m_GraphicTrans ? *m_GraphicTrans : GetObject(); }
    Engine::Object& HealthTrans() const { return m_HealthTrans ? *m_HealthTrans : GetObject(); }

    /// May be none.
    const Engine::Ref<Engine::Collider>& Collider() const { return m_Collider; }

    /// Harmless without a collider.
    void SetActiveCollider(bool enable);
    void SetColliderTrigger(bool trigger);

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Takes on a freshly picked ability if it carries all of its tags, and answers the stat that was meant.
    std::optional<std::string> ApplyAffix(const CollectAffixSuccessEventArgs& collected);

private:
    template <class Part, class StandIn>
    static Part& PartOr(const Engine::Ref<Part>& part, StandIn NullParts::* standIn) {
        Part* own = part.Get();
        return own ? *own : NullParts::Get().*standIn;
    }

    Engine::Vec2 ToFront() const { return {Movement().DirectionSign() * m_Width * 0.5f, 0.0f}; }

    void AttachHealthHud();
    void SetPartsLocked(bool locked);

    // What every frame touches comes first.
    Engine::Ref<ITargetFinder> m_TargetFinder;
    Engine::Ref<IFsm> m_Fsm;
    Engine::Ref<ISkillCaster> m_SkillCaster;
    Engine::Ref<IBrain> m_Brain;
    Engine::Ref<IMovement> m_Movement;
    Engine::Ref<ICharacterStat> m_Stat;
    bool m_AI = false;
    bool m_IsDead = false;
    ::ActorType m_ActorType = ::ActorType::None;
    int m_NodeId = 0;
    int m_NodeX = 0;
    int m_NodeY = 0;
    float m_Width = 1.0f;
    float m_Height = 1.0f;

    Engine::Ref<Core::IAnimation> m_Animation;
    Engine::Ref<IDamageCalculator> m_DamageCalculator;
    Engine::Ref<IHealth> m_Health;
    Engine::Ref<IGraphic> m_Graphic;
    Engine::Ref<Engine::Object> m_GraphicTrans;
    Engine::Ref<Engine::Object> m_HealthTrans;
    Engine::Ref<Engine::Collider> m_Collider;
    Core::Tagger m_Tagger;
    Engine::Template<::HealthHud> m_HealthBar;
    Engine::Ref<BaseSpawner> m_Spawner;
    Engine::Ref<::HealthHud> m_HealthHud;
};
