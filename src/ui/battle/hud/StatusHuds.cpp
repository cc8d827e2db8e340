/*
 * Keeps the battle's readouts in step with the game: wave, enemies left, the fence's health, level
 * and wood. Each HUD hooks itself to a shared variable, an event or the fence's health, and most
 * then ask for an immediate report so that they do not start out blank. Two of them do more than
 * display: the enemy HUD lowers the shared count, and the health HUD declares the fence dead.
 */
#include "ui/battle/hud/StatusHuds.h"

#include "engine/text/Localization.h"
#include "framework/core/Constant.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/CombatEvents.h"
#include "player/save/GameData.h"

namespace {

/// The share of its health at which the fence's bar begins to warn.
constexpr float LowHealth = 0.2f;

} // namespace

// The wave

void UIChapter_WaveHud::Describe(Engine::Schema<UIChapter_WaveHud>& schema) {
    schema.Required("tmpWave", &UIChapter_WaveHud::m_TmpWave);
    schema.Required("chapterCurrentWave", &UIChapter_WaveHud::m_ChapterCurrentWave);
    schema.Required("chapterMaxWave", &UIChapter_WaveHud::m_ChapterMaxWave);
}

void UIChapter_WaveHud::OnStart() {
    m_ChapterMaxWave->AddListener({this, &UIChapter_WaveHud::OnMaxWaveChanged});
    GameCore::Event().Subscribe(this, &UIChapter_WaveHud::OnStartSpawnWave);
    // The maximum may have been set before this HUD began to listen, so the listener is run once
    // by hand.
    m_ChapterMaxWave->Notify();
}

void UIChapter_WaveHud::OnStartSpawnWave(const StartSpawnWaveEventArgs& wave) {
    // `WaveId` counts from 0 while the player counts from 1.
    ShowWave(wave.WaveId + 1);
}

void UIChapter_WaveHud::ShowWave(int number) {
    // Chapter and maximum are stored from 0 as well. Chapter 0, number 1 and a maximum of 9 give
    // chapter 1, wave 1/10, with both words translated.
    m_TmpWave->SetFormat("{0} {1} - {2} {3}/{4}", Engine::Translate("General/Chapter"),
                         GameData::S()->ChapterBag.CurrentChapter + 1, Engine::Translate("General/Wave"), number,
                         m_ChapterMaxWave->Value() + 1);
}

// The enemies

void UIChapter_EnemyHud::Describe(Engine::Schema<UIChapter_EnemyHud>& schema) {
    schema.Required("tmpCountEnemy", &UIChapter_EnemyHud::m_TmpCountEnemy);
    schema.Required("totalEnemyOfWaves", &UIChapter_EnemyHud::m_TotalEnemyOfWaves);
}

void UIChapter_EnemyHud::OnStart() {
    ShowCount(0);
    GameCore::Event().Subscribe(this, &UIChapter_EnemyHud::OnStartSpawnTurn);
    GameCore::Event().Subscribe(this, &UIChapter_EnemyHud::OnActorDie);
}

void UIChapter_EnemyHud::OnStartSpawnTurn(const StartSpawnTurnEventArgs& turn) {
    // Only a wave's first turn shows the total; later turns leave the running count alone.
    if (turn.TurnId <= 0) {
        ShowCount(m_TotalEnemyOfWaves->Value());
    }
}

void UIChapter_EnemyHud::OnActorDie(const ActorDieEventArgs& death) {
    // Other actors die through the same event, and it may carry no actor at all.
    if (death.Actor && death.Actor->ActorType() == ActorType::Enemy) {
        // The shared variable itself is lowered, so it holds the enemies left, not the wave's
        // original total. With 12 in it, one death stores and shows 11.
        m_TotalEnemyOfWaves->SetValue(m_TotalEnemyOfWaves->Value() - 1);
        ShowCount(m_TotalEnemyOfWaves->Value());
    }
}

// The fence

void UIChapter_HpHud::Describe(Engine::Schema<UIChapter_HpHud>& schema) {
    schema.Required("tmpHealth", &UIChapter_HpHud::m_TmpHealth);
    schema.Required("imgBar", &UIChapter_HpHud::m_ImgBar);
    schema.Required("spriteBar0", &UIChapter_HpHud::m_SpriteBar0);
    schema.Required("spriteBar1", &UIChapter_HpHud::m_SpriteBar1);
    schema.Required("fenceReference", &UIChapter_HpHud::m_FenceReference);
    schema.Required("healthBar", &UIChapter_HpHud::m_HealthBar);
}

void UIChapter_HpHud::OnStart() {
    // Read once and kept, so the reference must be filled before this HUD starts.
    m_Fence = m_FenceReference->Value();
    IHealth& health = m_Fence->Health();
    health.OnValueChanged().Add({this, &UIChapter_HpHud::OnHealthChanged});
    // Makes it report its present value.
    health.Healing(0.0f);
}

void UIChapter_HpHud::OnHealthChanged(IHealth& health) {
    // Sums of blows and regeneration carry float noise that no player reads as a number.
    m_TmpHealth->SetFormat("{0:0.##}/{1:0.##}", health.CurrentHealth(), health.MaxHealth());
    // The bar glides to the new share while the number changes at once.
    m_HealthBar->AnimateTo(health.HealthPercentage());
    // The limit itself counts as low: 20 of 100 shows `m_SpriteBar1`, 21 of 100 shows
    // `m_SpriteBar0`.
    m_ImgBar->SetSprite(health.HealthPercentage() <= LowHealth ? m_SpriteBar1 : m_SpriteBar0);
    // This is game logic inside a display: without this HUD in the scene, this call would not be
    // made when health runs out.
    if (health.CurrentHealth() <= 0.0f) {
        m_Fence->SetDead(true);
    }
}

// The level

void UIChapter_LevelHud::Describe(Engine::Schema<UIChapter_LevelHud>& schema) {
    schema.Required("tmpLevel", &UIChapter_LevelHud::m_TmpLevel);
    schema.Required("levelBar", &UIChapter_LevelHud::m_LevelBar);
    schema.Required("chapterLevel", &UIChapter_LevelHud::m_ChapterLevel);
    schema.Required("chapterExp", &UIChapter_LevelHud::m_ChapterExp);
}

void UIChapter_LevelHud::OnEnable() {
    // The maximum comes first, so that the experience reported below is measured against the right
    // length.
    m_LevelBar->SetMaximum(Constant::EXP_PER_LEVEL);
    m_ChapterExp->AddListener({this, &UIChapter_LevelHud::ShowExp});
    m_ChapterLevel->AddListener({this, &UIChapter_LevelHud::ShowLevel});
    m_ChapterExp->Notify();
    m_ChapterLevel->Notify();
}

// Undoes what `OnEnable` added. Otherwise each time the HUD is switched off and on, it would add
// its listeners again.
void UIChapter_LevelHud::OnDisable() {
    m_ChapterExp->RemoveListener({this, &UIChapter_LevelHud::ShowExp});
    m_ChapterLevel->RemoveListener({this, &UIChapter_LevelHud::ShowLevel});
}

// The wood

void UIChapter_WoodBar::Describe(Engine::Schema<UIChapter_WoodBar>& schema) {
    schema.Required("tmpWood", &UIChapter_WoodBar::m_TmpWood);
    schema.Required("woodAmount", &UIChapter_WoodBar::m_WoodAmount);
}

void UIChapter_WoodBar::OnEnable() {
    m_WoodAmount->AddListener({this, &UIChapter_WoodBar::ShowWood});
    // Catches up with any change made while the bar was disabled and not listening.
    m_WoodAmount->Notify();
}

void UIChapter_WoodBar::OnDisable() {
    m_WoodAmount->RemoveListener({this, &UIChapter_WoodBar::ShowWood});
}
