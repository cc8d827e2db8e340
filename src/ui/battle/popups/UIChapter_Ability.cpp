/*
 * Offers abilities while the battle stands still, and grants what the player picks. OnShow stores
 * the offer and starts the skeleton's animation; its events reveal titles and cards, and its
 * completions move the flow on, so a tap on a card records the choice and starts the next clip.
 * When that clip ends, the pick is either paid out or turned into the special offer. Free picks
 * and advertisements all end in Settle, which lets the first of them through.
 * m_AffixDataNormalIndex links the steps: it selects the tapped card's animations and its clone,
 * so it must be set before the special offer is built.
 */
#include "ui/battle/popups/UIChapter_Ability.h"

#include "battle/affixes/ChapterAffixFactory.h"
#include "data/tables/ChapterAffixTable.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/animation/SpineExtension.h"
#include "framework/events/EventMgr.h"
#include "framework/hosts/BaseScene.h"
#include "framework/icons/IconDatabase.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/battle/popups/UIChapter_AbilityItem.h"

#include <algorithm>
#include <array>

namespace {

using AffixParams::NormalStack;
using SpineExtension::ChangeAnimation;

/// Each is the event that deals its card, and the last letter of that card's animations.
constexpr std::array<std::string_view, 3> Positions = {"A", "B", "C"};

constexpr std::string_view Opening = "born_One";
constexpr std::string_view Waiting = "idle";
constexpr std::string_view CardClick = "Click_";
constexpr std::string_view SpecialOpening = "choose_";
constexpr std::string_view SpecialWaiting = "idle_";
constexpr std::string_view PlainCloneClick = "Click_notRare_";

constexpr float SpecialOfferChance = 0.5f;
constexpr int SpecialStack = 3;
constexpr int PlainCard = 0;
constexpr int MultipliedCard = 1;

// Divides the ability's value at the special stack by its value at the normal one, so the label
// shows the real gain. Values of 0.3 and 0.1 give 3, and rounding absorbs the small error of float
// division. The normal value must not be zero.
int SpecialMultiplier(const AffixData& affix) {
    const auto valueOf = [&](int stackNumber) {
        return AffixParams::ReadStatChange(affix.Id, affix.Params, stackNumber).value().value;
    };
    return Engine::RoundToInt(valueOf(SpecialStack) / valueOf(NormalStack));
}

} // namespace

void UIChapter_Ability::Describe(Engine::Schema<UIChapter_Ability>& schema) {
    schema.Extends<UIView>();
    schema.Required("title", &UIChapter_Ability::m_Title);
    schema.Required("titleSpecial", &UIChapter_Ability::m_TitleSpecial);
    schema.Required("titleStartGift", &UIChapter_Ability::m_TitleStartGift);
    schema.Required("txtHeader", &UIChapter_Ability::m_TxtHeader);
    schema.Required("switchBtn", &UIChapter_Ability::m_SwitchBtn);
    schema.Required("pickAllBtn", &UIChapter_Ability::m_PickAllBtn);
    schema.Required("videoAdLabel", &UIChapter_Ability::m_VideoAdLabel);
    schema.Required("abilityNormal", &UIChapter_Ability::m_AbilityNormal);
    schema.Required("abilitySpecial", &UIChapter_Ability::m_AbilitySpecial);
    schema.Required("fxAbilitySpecial", &UIChapter_Ability::m_FxAbilitySpecial);
    schema.Required("tmpSpecialMul", &UIChapter_Ability::m_TmpSpecialMul);
    schema.Required("abilityItems", &UIChapter_Ability::m_AbilityItems);
    schema.Required("specialAbilityItemClone", &UIChapter_Ability::m_SpecialAbilityItemClone);
    schema.Required("specialAbilityItem", &UIChapter_Ability::m_SpecialAbilityItem);
    schema.Required("graphic", &UIChapter_Ability::m_Graphic);
    schema.Required("affixFactory", &UIChapter_Ability::m_AffixFactory);
    schema.Operation("OnClickSwitch", &UIChapter_Ability::OnClickSwitch);
    schema.Operation("OnClickPickAll", &UIChapter_Ability::OnClickPickAll);
}

// The other methods index both lists with positions 0 to 2, so a shorter list would be read past
// its end.
void UIChapter_Ability::OnValidate() const {
    if (m_AbilityItems.size() != Positions.size() || m_SpecialAbilityItemClone.size() != Positions.size()) {
        Engine::Fail("expected {} cards, and as many clones", Positions.size());
    }
}

void UIChapter_Ability::OnInit() {
    m_Graphic->State().OnEvent().Add({this, &UIChapter_Ability::OnEventHandler});
    m_Graphic->State().OnComplete().Add({this, &UIChapter_Ability::OnCompleteHandler});
    Reset();
}

void UIChapter_Ability::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    m_AbilityEventArgs = parameters.Get<ShowAbilityEventArgs>(0);
    // Arms Settle again, which would otherwise refuse to pay for this offer.
    m_IsSettled = false;

    // Cards that were drawn again lie on the table at once.
    const bool isRedrawn = m_AbilityEventArgs.OnSwitchCallback.IsEmpty();
    m_Graphic->State().Clear();
    // A redrawn offer, known by its empty switch callback, loops the waiting animation and never
    // plays the opening. OnOpened therefore does not run for it, and both advertisement buttons
    // stay hidden.
    m_Graphic->SetAnimation(isRedrawn ? Waiting : Opening, isRedrawn);
    // The arguments must be stored by now, since SetCardShown compares the index with their count.
    // With two abilities the third card is neither filled nor dealt, and is hidden.
    for (std::size_t index = 0; index < Positions.size(); ++index) {
        if (index < m_AbilityEventArgs.AffixData.size()) {
            FillCard(*m_AbilityItems[index], *m_AbilityEventArgs.AffixData[index], NormalStack);
            m_AbilityItems[index]->Deal(this, static_cast<int>(index), false);
        }
        SetCardShown(index, isRedrawn);
    }

    m_SwitchBtn->SetActive(false);
    m_PickAllBtn->SetActive(false);
    m_AbilityNormal->SetActive(true);
    m_AbilitySpecial->SetActive(false);
    Engine::Time::SetScale(0.0f);
}

// The animation's cues

void UIChapter_Ability::OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    // The animation decides what an event means: "Red" brings up the first title during the
    // opening and the special one during the offer. Before any tap the index is 0, so
    // ForTappedCard still yields a valid name.
    if (entry.Name() == Opening) {
        OnOpeningEvent(event.name);
    } else if (entry.Name() == ForTappedCard(SpecialOpening)) {
        OnSpecialOfferEvent(event.name);
    }
}

void UIChapter_Ability::OnOpeningEvent(std::string_view event) {
    if (event == "Red") {
        (m_AbilityEventArgs.Startup ? m_TitleStartGift : m_Title)->SetActive(true);
    } else if (event == "ChooseYourSkill") {
        m_TxtHeader->SetActive(true);
    } else if (const auto position = std::ranges::find(Positions, event); position != Positions.end()) {
        SetCardShown(static_cast<std::size_t>(position - Positions.begin()), true);
    }
}

void UIChapter_Ability::OnSpecialOfferEvent(std::string_view event) {
    if (event == "Rare") {
        PlainClone().GetObject().SetActive(true);
        m_SpecialAbilityItem->GetObject().SetActive(true);
        m_FxAbilitySpecial->SetActive(true);
    } else if (event == "EndRed") {
        m_Title->SetActive(false);
    } else if (event == "Red") {
        m_TitleSpecial->SetActive(true);
    }
}

// A looping animation completes at the end of each round, so the idle ones also arrive here and
// fall through without effect. The ones named below play once, and each leads to the next stage.
void UIChapter_Ability::OnCompleteHandler(const Engine::TrackEntry& entry) {
    if (entry.Name() == Opening) {
        OnOpened();
    } else if (entry.Name() == ForTappedCard(CardClick)) {
        OnCardChosen();
    } else if (entry.Name() == ForTappedCard(SpecialOpening)) {
        ChangeAnimation(m_Graphic, ForTappedCard(SpecialWaiting), true, false);
    } else if (entry.Name() == ForTappedCard(PlainCloneClick)) {
        TakeFreePick(*m_AffixDataSpecial);
    }
}

void UIChapter_Ability::OnOpened() {
    ChangeAnimation(m_Graphic, Waiting, true, false);
    m_PickAllBtn->SetActive(m_AbilityEventArgs.Startup);
    m_SwitchBtn->SetActive(!m_AbilityEventArgs.Startup);
}

// The start-up offer never turns special. Elsewhere the random draw is made only for a special
// ability, and a value up to and including 0.5 opens the offer.
void UIChapter_Ability::OnCardChosen() {
    const bool canBeSpecial = !m_AbilityEventArgs.Startup && m_AffixDataNormal->IsSpecial;
    if (canBeSpecial && Engine::Random::Get().Value() <= SpecialOfferChance) {
        OnShowSpecialAbilityHandler(*m_AffixDataNormal);
    } else {
        TakeFreePick(*m_AffixDataNormal);
    }
}

// Both cards get the same ability at different stacks, and are dealt as special so that their taps
// go to OnCollectSpecialAffix. They stay hidden until the "Rare" event of the animation started
// here.
void UIChapter_Ability::OnShowSpecialAbilityHandler(const AffixData& affix) {
    FillCard(PlainClone(), affix, NormalStack);
    PlainClone().Deal(this, PlainCard, true);
    FillCard(*m_SpecialAbilityItem, affix, SpecialStack);
    m_SpecialAbilityItem->Deal(this, MultipliedCard, true);
    m_TmpSpecialMul->SetText(Engine::Format("x{0}", SpecialMultiplier(affix)));
    m_Graphic->SetAnimation(ForTappedCard(SpecialOpening), false);

    m_VideoAdLabel->SetActive(true);
    m_AbilityNormal->SetActive(false);
    m_AbilitySpecial->SetActive(true);
}

// The player's answers

void UIChapter_Ability::OnCollectAffix(int index, const AffixData& affix) {
    // Only the address is kept, and it is read again when the click animation completes, so the
    // ability's data must outlive that wait.
    m_AffixDataNormal = &affix;
    m_AffixDataNormalIndex = static_cast<std::size_t>(index);
    for (std::size_t position = 0; position < Positions.size(); ++position) {
        SetCardShown(position, position == m_AffixDataNormalIndex);
    }
    ChangeAnimation(m_Graphic, ForTappedCard(CardClick), false, false);
    m_SwitchBtn->SetActive(false);
}

// Both cards record the ability first, because the advertisement's result and the plain card's
// animation each read it later. The multiplied card returns without changing the view, so after an
// unfinished advertisement both cards can still be chosen.
void UIChapter_Ability::OnCollectSpecialAffix(int index, const AffixData& affix) {
    m_AffixDataSpecial = &affix;
    if (index == MultipliedCard) {
        App::Ad()->ShowRewardedAd({this, &UIChapter_Ability::OnSpecialAdFinished}, AdPlacement::CollectSpecialAbility);
        return;
    }
    m_VideoAdLabel->SetActive(false);
    m_FxAbilitySpecial->SetActive(false);
    m_SpecialAbilityItem->GetObject().SetActive(false);
    ChangeAnimation(m_Graphic, ForTappedCard(PlainCloneClick), false, false);
}

void UIChapter_Ability::OnClickSwitch() {
    App::Ad()->ShowRewardedAd({this, &UIChapter_Ability::OnSwitchAdFinished}, AdPlacement::SwitchAbility);
}

void UIChapter_Ability::OnClickPickAll() {
    App::Ad()->ShowRewardedAd({this, &UIChapter_Ability::OnPickAllAdFinished}, AdPlacement::CollectAllAbility);
}

// An advertisement that completes after the offer has been settled brings no new cards. Settling
// comes before the callback, because closing afterwards could shut an offer that the callback has
// just shown.
void UIChapter_Ability::OnSwitchAdFinished(bool isComplete) {
    if (!isComplete) {
        AdOffers::ReportUnavailable();
    } else if (Settle()) {
        // The battle stays still and the titles stay up for the offer that this brings.
        m_AbilityEventArgs.OnSwitchCallback();
    }
}

void UIChapter_Ability::OnPickAllAdFinished(bool isComplete) {
    if (isComplete) {
        Collect(m_AbilityEventArgs.AffixData, NormalStack);
    } else {
        AdOffers::ReportUnavailable();
    }
}

void UIChapter_Ability::OnSpecialAdFinished(bool isComplete) {
    if (isComplete) {
        Collect({m_AffixDataSpecial}, SpecialStack);
    } else {
        AdOffers::ReportUnavailable();
    }
}

// Paying out

bool UIChapter_Ability::Settle() {
    // The first caller finds false here and closes the view; a later one, such as an advertisement
    // that finishes after a click animation, finds true and is turned away.
    if (std::exchange(m_IsSettled, true)) {
        return false;
    }
    CloseUI();
    return true;
}

// Settle is asked before anything is granted, so a late caller changes nothing. Time runs again
// only after the last ability is added and announced, and the result tells TakeFreePick whether
// its pick counted.
bool UIChapter_Ability::Collect(const std::vector<const AffixData*>& affixes, int stackNumber) {
    if (!Settle()) {
        return false;
    }
    Reset();
    for (const AffixData* affix : affixes) {
        m_AffixFactory->AddAffix(affix->Id, affix->Params, stackNumber);
        GameCore::Event().Fire(this, CollectAffixSuccessEventArgs::Create(affix, stackNumber));
    }
    Engine::Time::SetScale(1.0f);
    return true;
}

// A pass is noted only when this pick settled the offer; one that came too late does not count as
// declining the advertisement.
void UIChapter_Ability::TakeFreePick(const AffixData& affix) {
    if (Collect({&affix}, NormalStack)) {
        AdOffers::NotePassedOver();
    }
}

// Leaves the two buttons and the two panels alone, since OnShow sets those itself.
void UIChapter_Ability::Reset() {
    for (std::size_t index = 0; index < Positions.size(); ++index) {
        SetCardShown(index, false);
        m_SpecialAbilityItemClone[index]->GetObject().SetActive(false);
    }
    m_SpecialAbilityItem->GetObject().SetActive(false);
    for (const auto& part :
         {m_Title, m_TitleSpecial, m_TitleStartGift, m_VideoAdLabel, m_TxtHeader, m_FxAbilitySpecial}) {
        part->SetActive(false);
    }
}

// The cards

void UIChapter_Ability::FillCard(UIChapter_AbilityItem& card, const AffixData& affix, int stackNumber) const {
    card.Fill(affix, stackNumber, UIMgr().SceneController()->IconDatabase().GetAffixIcon(affix.Icon));
}

void UIChapter_Ability::SetCardShown(std::size_t index, bool shown) {
    m_AbilityItems[index]->GetObject().SetActive(shown && index < m_AbilityEventArgs.AffixData.size());
}

UIChapter_AbilityItem& UIChapter_Ability::PlainClone() const {
    return *m_SpecialAbilityItemClone.at(m_AffixDataNormalIndex);
}

std::string UIChapter_Ability::ForTappedCard(std::string_view prefix) const {
    return std::string(prefix).append(Positions.at(m_AffixDataNormalIndex));
}
