#pragma once

#include "framework/views/UIView.h"

namespace Engine {
class Text;
} // namespace Engine

class LootItemLoader;

/// Sets a day's reward beside what an advertisement would make of it. It is shown with the day's `LootList`, answers
/// `ClaimX2` or `NoThanks` just before it closes, and grants nothing itself.
class UIMain_DailyRewardX2 final : public Core::UIView {
public:
    static constexpr const char* ClaimX2 = "claim_x2";
    static constexpr const char* NoThanks = "no_thanks";

    static void Describe(Engine::Schema<UIMain_DailyRewardX2>& schema);

    void OnClick_NoThanks() { Answer(NoThanks); }
    void OnClick_ClaimX2() { Answer(ClaimX2); }

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnHide() override;

    void Answer(const std::string& answer);

    Engine::Ref<Engine::Text> m_TmpBonus;
    Engine::Ref<Engine::Text> m_TmpClaim;
    /// The rows of the plain reward and of the multiplied one.
    Engine::Ref<Engine::Object> m_Content1;
    Engine::Ref<Engine::Object> m_Content2;
    const LootItemLoader* m_LootLoader = nullptr;
};
