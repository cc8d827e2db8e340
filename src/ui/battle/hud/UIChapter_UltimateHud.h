#pragma once

#include "battle/shared/ActorVariable.h"
#include "engine/effects/Shine.h"
#include "engine/ui/Image.h"
#include "ui/battle/hud/UIChapter_View.h"

/// The button of the hero's ultimate: locked without a hero, ready, or cooling down. The cooldown counts game time,
/// and rests while the part is hidden between two waves.
class UIChapter_UltimateHud final : public UIChapter_View {
public:
    static constexpr int UltimateSkillId = 1;

    static void Describe(Engine::Schema<UIChapter_UltimateHud>& schema);

    void Init(UIChapter_Main& hub) override;

    /// Takes the hero's present cooldown length, also for a cooldown that is under way.
    void Show(UIChapter_Main& hub) override;

    /// For a hero who arrives in mid-wave: shows the ready button, and sets the cooldown's length in seconds.
    void ShowCDT(float time);

    /// An ultimate that the hero refuses costs no cooldown.
    void CastSkill();
    void OnClick_LockState();
    void OnClick_CooldownState();

    Engine::Object& BtnOn() const { return *m_BtnOn; }
    Engine::Object& BtnOff() const { return *m_BtnOff; }

private:
    void OnFrame() override;

    void SetCooling(bool isCooling);
    void ShowButtons(bool hasHero);

    Engine::Ref<Engine::Object> m_BtnOn;
    Engine::Ref<Engine::Object> m_BtnOff;
    Engine::Ref<Engine::Object> m_BtnLock;
    Engine::Ref<Engine::Image> m_ImgFilled;
    Engine::Ref<Engine::ShineGraphic> m_VfxCooldownComplete;
    ActorVariable* m_HeroActor = nullptr;

    float m_Cooldown = 0.0f;
    /// How much of it has passed.
    float m_CooldownTimer = 0.0f;
    bool m_IsCooldown = false;
};
