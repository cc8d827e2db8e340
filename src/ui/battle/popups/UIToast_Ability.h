#pragma once

#include "framework/widgets/FadingToast.h"

namespace Engine {
class Text;
} // namespace Engine

/// Names the ability that was just picked, for two seconds. It is shown with the finished name and description.
class UIToast_Ability final : public Core::FadingToast {
public:
    static void Describe(Engine::Schema<UIToast_Ability>& schema);

    UIToast_Ability() : FadingToast(2.0f) {}

private:
    void Fill(const Core::ViewParameters& parameters) override;

    Engine::Ref<Engine::Text> m_TmpName;
    Engine::Ref<Engine::Text> m_TmpDesc;
};
