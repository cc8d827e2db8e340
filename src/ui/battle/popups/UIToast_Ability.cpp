/*
 * Puts the two finished texts it is shown with, the name first and the description second, on the
 * labels of a fading toast.
 */
#include "ui/battle/popups/UIToast_Ability.h"

#include "engine/ui/Text.h"

void UIToast_Ability::Describe(Engine::Schema<UIToast_Ability>& schema) {
    schema.Extends<FadingToast>();
    schema.Required("tmpName", &UIToast_Ability::m_TmpName);
    schema.Required("tmpDesc", &UIToast_Ability::m_TmpDesc);
}

void UIToast_Ability::Fill(const Core::ViewParameters& parameters) {
    m_TmpName->SetText(parameters.Text(0));
    m_TmpDesc->SetText(parameters.Text(1));
}
