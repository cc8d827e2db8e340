/*
 * Drives the ultimate's button through its locked, ready and cooling states. A press asks the
 * hero's caster for the skill, and an accepted cast starts the timer that OnFrame advances. Every
 * start or end of a cooldown goes through SetCooling, which keeps flag, timer, fill and buttons in
 * step.
 */
#include "ui/battle/hud/UIChapter_UltimateHud.h"

#include "battle/tutorial/TutorialManager.h"
#include "engine/time/Time.h"
#include "framework/widgets/UIToast_Message.h"

void UIChapter_UltimateHud::Describe(Engine::Schema<UIChapter_UltimateHud>& schema) {
    schema.Required("btnOn", &UIChapter_UltimateHud::m_BtnOn);
    schema.Required("btnOff", &UIChapter_UltimateHud::m_BtnOff);
    schema.Required("btnLock", &UIChapter_UltimateHud::m_BtnLock);
    schema.Required("imgFilled", &UIChapter_UltimateHud::m_ImgFilled);
    schema.Required("vfxCooldownComplete", &UIChapter_UltimateHud::m_VfxCooldownComplete);
    schema.Required("heroActor", &UIChapter_UltimateHud::m_HeroActor);
    schema.Operation("CastSkill", &UIChapter_UltimateHud::CastSkill);
    schema.Operation("OnClick_LockState", &UIChapter_UltimateHud::OnClick_LockState);
    schema.Operation("OnClick_CooldownState", &UIChapter_UltimateHud::OnClick_CooldownState);
}

void UIChapter_UltimateHud::Init(UIChapter_Main&) {
    GetObject().SetActive(false);
}

void UIChapter_UltimateHud::Show(UIChapter_Main&) {
    const Actor* hero = m_HeroActor->Value().Get();
    if (hero) {
        // Only the length is replaced, not the time already passed. With 6 seconds gone, a change
        // from 10 to 5 ends the cooldown on the next frame that runs.
        m_Cooldown = hero->Stat().GetValue(StatKey::CooldownModifier);
    }
    ShowButtons(hero != nullptr);
}

void UIChapter_UltimateHud::ShowCDT(float time) {
    m_Cooldown = time;
    ShowButtons(true);
    m_BtnOn->SetActive(true);
}

void UIChapter_UltimateHud::CastSkill() {
    const Actor* hero = m_HeroActor->Value().Get();
    if (m_IsCooldown || !hero) {
        return;
    }
    ISkillCaster& caster = hero->SkillCaster();
    // A cast that is merely queued counts as used too, so the cooldown starts at the press and not
    // when the skill comes out.
    if (caster.CastSkillById(UltimateSkillId) || caster.IsSkillQueued(UltimateSkillId)) {
        SetCooling(true);
    }
    // The tutorial holds the battle still until this press, so it must hear of a refused one too.
    TutorialManager::Instance().CheckSkillNewHero();
}

void UIChapter_UltimateHud::OnClick_LockState() {
    Core::UIToast_Message::ShowTerm("General/Unlock hero at chapter 2");
}

void UIChapter_UltimateHud::OnClick_CooldownState() {
    Core::UIToast_Message::ShowTerm("General/Ultimate is on cooldown");
}

void UIChapter_UltimateHud::OnFrame() {
    if (!m_IsCooldown) {
        return;
    }
    m_CooldownTimer += Engine::Time::Delta();
    if (m_CooldownTimer < m_Cooldown) {
        // With 3 of 12 seconds gone the fill is 0.75. A length of zero never reaches this
        // division, since the timer is then not below it.
        m_ImgFilled->SetFillAmount(1.0f - m_CooldownTimer / m_Cooldown);
    } else {
        SetCooling(false);
        m_VfxCooldownComplete->Play();
    }
}

void UIChapter_UltimateHud::SetCooling(bool isCooling) {
    // The flag must change before ShowButtons, which picks the button from it.
    m_IsCooldown = isCooling;
    m_CooldownTimer = 0.0f;
    m_ImgFilled->SetFillAmount(isCooling ? 1.0f : 0.0f);
    ShowButtons(true);
}

// Leaves exactly one of the three active; without a hero the lock wins, whatever the cooldown's
// state.
void UIChapter_UltimateHud::ShowButtons(bool hasHero) {
    m_BtnOn->SetActive(hasHero && !m_IsCooldown);
    m_BtnOff->SetActive(hasHero && m_IsCooldown);
    m_BtnLock->SetActive(!hasHero);
}
