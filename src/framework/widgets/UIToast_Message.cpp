/*
 * Hands a translated term to the toast as parameter 0, which `Fill` writes into the text.
 */
#include "framework/widgets/UIToast_Message.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"

namespace Core {

void UIToast_Message::Describe(Engine::Schema<UIToast_Message>& schema) {
    schema.Extends<FadingToast>();
    schema.Required("tmpMessage", &UIToast_Message::m_TmpMessage);
}

void UIToast_Message::ShowTerm(std::string_view term) {
    // A plain `Show` would leave an open toast with its old message and its remaining time.
    GameCore::UI().ForceShow<UIToast_Message>(nullptr, {Engine::Translate(term)});
}

void UIToast_Message::Fill(const ViewParameters& parameters) {
    m_TmpMessage->SetText(parameters.Text(0));
}

} // namespace Core
