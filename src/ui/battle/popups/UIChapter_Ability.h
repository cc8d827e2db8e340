#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/views/UIView.h"

#include <vector>

namespace Engine {
class Text;
} // namespace Engine

class ChapterAffixFactory;
class UIChapter_AbilityItem;

/// Holds the battle while the player picks one of up to three abilities. It is shown with a `ShowAbilityEventArgs`.
///
/// An advertisement draws a level-up's cards again, or takes all of the start-up's. A tap on a special ability may
/// turn into the special offer: that ability as it is, or multiplied for an advertisement.
class UIChapter_Ability final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIChapter_Ability>& schema);

    /// A tap on one of the three cards. Nothing is collected until its animation completes.
    void OnCollectAffix(int index, const AffixData& affix);

    /// A tap on the special offer's plain card (0) or its multiplied one (1).
    void OnCollectSpecialAffix(int index, const AffixData& affix);

    void OnClickSwitch();
    void OnClickPickAll();

private:
    using Card = Engine::Ref<UIChapter_AbilityItem>;

    void OnValidate() const override;
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    void OnOpeningEvent(std::string_view event);
    void OnSpecialOfferEvent(std::string_view event);
    void OnCompleteHandler(const Engine::TrackEntry& entry);
    void OnOpened();
    void OnCardChosen();
    void OnShowSpecialAbilityHandler(const AffixData& affix);

    void OnSwitchAdFinished(bool isComplete);
    void OnPickAllAdFinished(bool isComplete);
    void OnSpecialAdFinished(bool isComplete);

    /// Closes the view, unless the offer has been settled in another way already: it pays out once only.
    bool Settle();
    bool Collect(const std::vector<const AffixData*>& affixes, int stackNumber);
    void TakeFreePick(const AffixData& affix);
    void Reset();

    void FillCard(UIChapter_AbilityItem& card, const AffixData& affix, int stackNumber) const;

    /// One that the offer has no ability for stays hidden.
    void SetCardShown(std::size_t index, bool shown);
    UIChapter_AbilityItem& PlainClone() const;

    /// The name of that animation for the position of the tapped card: "Click_" gives "Click_B".
    std::string ForTappedCard(std::string_view prefix) const;

    Engine::Ref<Engine::Object> m_Title;
    Engine::Ref<Engine::Object> m_TitleSpecial;
    Engine::Ref<Engine::Object> m_TitleStartGift;
    Engine::Ref<Engine::Object> m_TxtHeader;
    Engine::Ref<Engine::Object> m_SwitchBtn;
    Engine::Ref<Engine::Object> m_PickAllBtn;
    Engine::Ref<Engine::Object> m_VideoAdLabel;
    Engine::Ref<Engine::Object> m_AbilityNormal;
    Engine::Ref<Engine::Object> m_AbilitySpecial;
    Engine::Ref<Engine::Object> m_FxAbilitySpecial;
    Engine::Ref<Engine::Text> m_TmpSpecialMul;
    std::vector<Card> m_AbilityItems;
    /// For each position, the plain card that stands beside the multiplied one.
    std::vector<Card> m_SpecialAbilityItemClone;
    Card m_SpecialAbilityItem;
    Engine::Ref<Engine::SkeletonGraphic> m_Graphic;
    ChapterAffixFactory* m_AffixFactory = nullptr;

    ShowAbilityEventArgs m_AbilityEventArgs;
    std::size_t m_AffixDataNormalIndex = 0;
    const AffixData* m_AffixDataNormal = nullptr;
    const AffixData* m_AffixDataSpecial = nullptr;
    bool m_IsSettled = false;
};
