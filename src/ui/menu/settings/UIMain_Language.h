#pragma once

#include "engine/scene/Template.h"
#include "framework/views/UIView.h"

namespace Engine {
class Text;
} // namespace Engine

/// A row of the language list: the language's own name for itself, and a mark on the current one.
class UIMain_LanguageItem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain_LanguageItem>& schema);

    /// `language` as the localisation lists it, such as "German". Without a row in the table "Language" the row shows
    /// that name.
    void SetView(const std::string& language);

    const std::string& Language() const { return m_Language; }

    /// Switches to the row's language, even when it is the current one, and closes the list.
    void OnClick_ChangeLanguage() const;

private:
    Engine::Ref<Engine::Object> m_Mark;
    Engine::Ref<Engine::Text> m_TmpLanguage;
    std::string m_Language;
};

/// The list of languages, built afresh at each show.
class UIMain_Language final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Language>& schema);

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnHide() override;

    Engine::Ref<Engine::Object> m_ItemRoot;
    Engine::Template<UIMain_LanguageItem> m_LanguageItemPrefab;
};
