/*
 * Fills the fence's health from the save and its stats on start, then keeps it up to date through
 * events. The end of a wave heals it, a collected affix can change its maximum, and health at or
 * below zero marks it dead.
 */
#include "battle/units/actors/Fence.h"

#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "player/save/GameData.h"

void Fence::Describe(Engine::Schema<Fence>& schema) {
    schema.Extends<Actor>();
    schema.Required("activeAllies", &Fence::m_ActiveAllies);
}

void Fence::OnStart() {
    Actor::OnStart();
    Health().OnValueChanged().Add({this, &Fence::OnHealthChanged});
    RestoreHealth();
    m_ActiveAllies->Add(this);
    GameCore::Event().Subscribe(this, &Fence::OnEndSpawnWave);
    GameCore::Event().Subscribe(this, &Fence::OnCollectAffix);
}

void Fence::RestoreHealth() {
    const ChapterSave* chapter = GameData::S()->ChapterBag.GetCurrentChapter();
    // With no current chapter, or a saved health of 0 or less, the Hp stat keeps the value it had.
    if (chapter && chapter->Hp > 0) {
        Stat().SetBaseValue(StatKey::Hp, static_cast<float>(chapter->Hp));
    }
    Health().SetMaxHealth(Stat().GetValue(StatKey::MaxHp));
    Health().SetCurrentHealth(Stat().GetValue(StatKey::Hp));
    Health().SetInitialized(true);
}

void Fence::OnHealthChanged(IHealth& health) {
    if (health.CurrentHealth() <= 0.0f) {
        SetDead(true);
    }
}

void Fence::OnEndSpawnWave(const EndSpawnWaveEventArgs&) {
    const float regeneration = Stat().GetValue(StatKey::HpRegen);
    if (regeneration > 0.0f) {
        // Regeneration is a fraction of the maximum: 0.05 with a MaxHp of 1000 asks for 50.
        Health().Healing(Stat().GetValue(StatKey::MaxHp) * regeneration);
    }
}

void Fence::OnCollectAffix(const CollectAffixSuccessEventArgs& collected) {
    if (ApplyAffix(collected) == StatKey::MaxHp) {
        // Health holds its own maximum, so a change of the stat has to be copied over.
        Health().SetMaxHealth(Stat().GetValue(StatKey::MaxHp));
    }
}
