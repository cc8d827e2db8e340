/*
 * Shows one ability on a card and passes a tap on it to the view that dealt it. Fill supplies the
 * ability and Deal the receiver, and OnClickCollect dereferences both, so the two must have run
 * before the card can be tapped. The card keeps only the ability's address, so the data must
 * outlive its use here.
 */
#include "ui/battle/popups/UIChapter_AbilityItem.h"

#include "battle/affixes/AffixParams.h"
#include "data/tables/ChapterAffixTable.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/StringExtension.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "ui/battle/popups/UIChapter_Ability.h"

void UIChapter_AbilityItem::Describe(Engine::Schema<UIChapter_AbilityItem>& schema) {
    schema.Required("icon", &UIChapter_AbilityItem::m_Icon);
    schema.Required("tmpName", &UIChapter_AbilityItem::m_TmpName);
    schema.Required("tmpDesc", &UIChapter_AbilityItem::m_TmpDesc);
    schema.Operation("OnClickCollect", &UIChapter_AbilityItem::OnClickCollect);
}

void UIChapter_AbilityItem::Fill(const ::AffixData& affix, int stackNumber, const Engine::Sprite* icon) {
    m_AffixData = &affix;
    m_TmpName->SetText(Engine::Translate(affix.Name));
    SetAffixDesc(Engine::Translate(affix.Desc),
                 StringExtension::ToPercentage(affix.Params.at(AffixParams::ValueIndex(stackNumber))));
    SetAffixIcon(icon);
}

void UIChapter_AbilityItem::Deal(Engine::Ref<UIChapter_Ability> abilityHud, int index, bool isSpecial) {
    m_AbilityHud = abilityHud;
    m_Index = index;
    m_IsSpecial = isSpecial;
}

void UIChapter_AbilityItem::OnClickCollect() {
    // An index alone is ambiguous: 0 is the first of the three cards or the plain card of the
    // special offer, and the flag decides which.
    if (m_IsSpecial) {
        m_AbilityHud->OnCollectSpecialAffix(m_Index, *m_AffixData);
    } else {
        m_AbilityHud->OnCollectAffix(m_Index, *m_AffixData);
    }
}

void UIChapter_AbilityItem::SetAffixDesc(std::string_view desc, std::string_view value) {
    m_TmpDesc->SetText(Engine::Format(desc, RichTextColorHelper::ToRichTextGreenLight(value)));
}

void UIChapter_AbilityItem::SetAffixIcon(const Engine::Sprite* sprite) {
    // The sprite is set first because the native size is taken from it.
    m_Icon->SetSprite(sprite);
    m_Icon->SetNativeSize();
}
