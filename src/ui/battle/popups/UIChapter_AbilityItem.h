#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Engine {
class Image;
class Text;
struct Sprite;
} // namespace Engine

class UIChapter_Ability;
struct AffixData;

/// One ability's card. Its button is bound to `OnClickCollect`.
class UIChapter_AbilityItem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIChapter_AbilityItem>& schema);

    /// Shows the ability with the value that a pick of so many stacks has.
    void Fill(const ::AffixData& affix, int stackNumber, const Engine::Sprite* icon);

    /// Whom a tap is reported to, and as which card of the three or, with `isSpecial`, of the special offer.
    void Deal(Engine::Ref<UIChapter_Ability> abilityHud, int index, bool isSpecial);

    int Index() const { return m_Index; }
    bool IsSpecial() const { return m_IsSpecial; }

    /// Null until it is filled.
    const ::AffixData* Affix() const { return m_AffixData; }

    void OnClickCollect();

private:
    void SetAffixDesc(std::string_view desc, std::string_view value);
    void SetAffixIcon(const Engine::Sprite* sprite);

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_TmpName;
    Engine::Ref<Engine::Text> m_TmpDesc;

    int m_Index = 0;
    bool m_IsSpecial = false;
    const ::AffixData* m_AffixData = nullptr;
    Engine::Ref<UIChapter_Ability> m_AbilityHud;
};
