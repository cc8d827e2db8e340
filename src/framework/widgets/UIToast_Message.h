#pragma once

#include "framework/widgets/FadingToast.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Core {

/// A translated message that stays for a second before it fades.
///
///     GameCore::UI().ForceShow<UIToast_Message>(nullptr, {message});
class UIToast_Message final : public FadingToast {
public:
    static void Describe(Engine::Schema<UIToast_Message>& schema);

    /// Shows the term's translation, in place of any message that is still on show.
    static void ShowTerm(std::string_view term);

    UIToast_Message() : FadingToast(1.0f) {}

private:
    void Fill(const ViewParameters& parameters) override;

    Engine::Ref<Engine::Text> m_TmpMessage;
};

} // namespace Core
