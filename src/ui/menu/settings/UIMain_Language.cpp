/*
 * Lists the languages that the localisation knows and switches to the one tapped. OnShow makes a
 * row from the template for each language, and OnHide destroys the rows, so the next show starts
 * from an empty root and sets the mark anew. The tap is handled in the row itself, which closes
 * the list by its type and needs no pointer back to it.
 */
#include "ui/menu/settings/UIMain_Language.h"

#include "data/entities/SettingEntities.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"

void UIMain_LanguageItem::Describe(Engine::Schema<UIMain_LanguageItem>& schema) {
    schema.Required("mark", &UIMain_LanguageItem::m_Mark);
    schema.Required("tmpLanguage", &UIMain_LanguageItem::m_TmpLanguage);
    schema.Operation("OnClick_ChangeLanguage", &UIMain_LanguageItem::OnClick_ChangeLanguage);
}

void UIMain_LanguageItem::SetView(const std::string& language) {
    // Kept apart from the text on screen, because SetLanguage takes the localisation's name and
    // not the table's wording.
    m_Language = language;
    m_Mark->SetActive(language == Engine::Localization::Get().CurrentLanguage().name);
    const DB_Language* row = DB_Language::GetEntity(language);
    m_TmpLanguage->SetText(row ? row->Language() : language);
}

void UIMain_LanguageItem::OnClick_ChangeLanguage() const {
    // The language is set before the close, since hiding the list destroys this row along with its
    // name.
    Engine::Localization::Get().SetLanguage(m_Language);
    GameCore::UI().Close<UIMain_Language>();
}

void UIMain_Language::Describe(Engine::Schema<UIMain_Language>& schema) {
    schema.Extends<UIView>();
    schema.Required("itemRoot", &UIMain_Language::m_ItemRoot);
    schema.Required("languageItemPrefab", &UIMain_Language::m_LanguageItemPrefab);
}

void UIMain_Language::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    for (const Engine::Language& language : Engine::Localization::Get().Languages()) {
        UIMain_LanguageItem& item = Engine::Instantiate(m_LanguageItemPrefab, {.parent = &*m_ItemRoot});
        item.SetView(language.name);
        // Activated after SetView, when the mark and the text are in place. This also makes rows
        // visible that were copied from an inactive template.
        item.GetObject().SetActive(true);
    }
}

void UIMain_Language::OnHide() {
    UIView::OnHide();
    for (const std::unique_ptr<Engine::Object>& row : m_ItemRoot->Children()) {
        Engine::Destroy(*row);
    }
}
