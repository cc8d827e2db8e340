/*
 * Runs the opening of a chest: everything is rolled and granted in `OnShow`, and the taps then
 * play the drops back. `m_Loots` holds the drops in order, `m_Count` how many are still to be
 * revealed, and `m_Cards` the earlier records of the cards among them. A tap starts a reveal
 * animation and locks further taps; the animation's events bring up the captions and unlock them.
 * When no drop is left, the next tap opens the summary and closes the view, so two drops take
 * three taps.
 */
#include "ui/menu/chests/UIMain_Chest.h"

#include "data/Database.h"
#include "engine/tables/TableRepository.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/GameCore.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/UIReward_Receive.h"
#include "player/save/GameData.h"
#include "ui/menu/chests/ChestDrops.h"

#include <algorithm>

namespace {

constexpr std::string_view RestAnimation = "Idle";
constexpr std::string_view CurrencyAnimation = "Gold_Atk";
constexpr std::string_view NameEvent = "text_Card";
constexpr std::string_view DetailsEvent = "text";

// One animation for currencies and one for each rarity in the table. A name may occur twice, since
// the callers only ask whether it is there.
std::vector<std::string_view> RevealAnimations() {
    std::vector<std::string_view> names{CurrencyAnimation};
    for (const auto& [rarity, name] : Constant::RarityToAnimChest) {
        names.push_back(name);
    }
    return names;
}

// Keeps the handlers from reacting to the resting animation, which loops on the same rig.
bool IsReveal(const Engine::TrackEntry& entry) {
    return std::ranges::count(RevealAnimations(), entry.Name()) > 0;
}

} // namespace

void UIMain_Chest::Describe(Engine::Schema<UIMain_Chest>& schema) {
    schema.Extends<UIView>();
    schema.Required("chest", &UIMain_Chest::m_Chest);
    schema.Required("text_cardR", &UIMain_Chest::m_TextCardR);
    schema.Required("text_money", &UIMain_Chest::m_TextMoney);
    schema.Required("text_cardL", &UIMain_Chest::m_TextCardL);
    schema.Required("openObj", &UIMain_Chest::m_OpenObj);
    schema.Required("continueObj", &UIMain_Chest::m_ContinueObj);
    schema.Required("countObj", &UIMain_Chest::m_CountObj);
    schema.Required("txtCount", &UIMain_Chest::m_TxtCount);
    schema.Required("card", &UIMain_Chest::m_Card);
    schema.Required("currency", &UIMain_Chest::m_Currency);
    schema.Operation("OnClick", &UIMain_Chest::OnClick);
}

void UIMain_Chest::OnValidate() const {
    // Without its "text", a reveal would keep the player in the view for good.
    for (const std::string_view name : RevealAnimations()) {
        const Engine::RigAnimation& reveal = m_Chest->GetRig().RequireAnimation(name);
        for (const std::string_view event : {NameEvent, DetailsEvent}) {
            if (std::ranges::none_of(reveal.cues, [&](const auto& cue) { return cue.event->name == event; })) {
                Engine::Fail(R"(the chest's animation "{}" lacks the event "{}")", name, event);
            }
        }
    }
}

void UIMain_Chest::OnInit() {
    m_Chest->State().OnEvent().Add({this, &UIMain_Chest::OnEventHandler});
    m_Chest->State().OnComplete().Add({this, &UIMain_Chest::OnCompleteHandler});
}

void UIMain_Chest::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    const auto type = parameters.Get<ChestType>(0);
    m_Data = &Database::S()->Chest().chestTable[type];
    // Both pointers must be set before `AddData`, which counts the opening through them.
    m_Save = &ChestDrops::RecordOf(type);
    m_IsFirst = true;
    // The first tap has no reveal before it that could unlock it.
    m_IsClick = true;
    m_Chest->SetSkin(std::string(Constant::ChestToSkin.at(type)));
    Rest();
    m_OpenObj->SetActive(true);
    m_ContinueObj->SetActive(false);
    AddData();
}

void UIMain_Chest::CloseUI() {
    m_IsFirst = true;
    for (const auto& prompt : {m_OpenObj, m_ContinueObj, m_CountObj}) {
        prompt->SetActive(false);
    }
    m_Loots.clear();
    HideReward();
    // The opener hears of the closing before the base class closes the view. Leaving early costs
    // the player no drop, as all were granted on show.
    Call({});
    UIView::CloseUI();
}

// The contents

void UIMain_Chest::AddData() {
    m_Loots.clear();
    m_Cards.clear();
    m_Count = 0;
    // Advances the counter in the save, so this must run just once for each paid chest.
    const Engine::Table& table = Engine::TableRepository::Get().Require(ChestDrops::CountOpening(*m_Data, *m_Save));
    // Each drop is granted before the next is rolled, so a card is new only once.
    table.ForEach([this](const Engine::Row& row) {
        if (const std::optional<LootParams> drop = ChestDrops::Roll(row, GameData::S()->Asset)) {
            AddReward(*drop);
        }
    });
}

void UIMain_Chest::AddReward(const LootParams& drop) {
    if (drop.LootType() == LootType::UnitCard) {
        // Copied before the grant below changes the record. If a card with 3 fragments drops
        // twice, with 5 and then 2, the copies hold 3 and 8, and the reveals show 8 and then 10.
        m_Cards.push_back(*GameData::S()->Asset.GetTroop(drop.Params().front()));
    }
    m_Loots.push_back(drop);
    ++m_Count;
    GameCore::Loot().Grant({&drop, 1});
}

// The show

void UIMain_Chest::OnClick() {
    // Takes the permission and clears it in one step, so a second tap during the reveal does
    // nothing.
    if (!std::exchange(m_IsClick, false)) {
        return;
    }
    if (std::exchange(m_IsFirst, false)) {
        m_OpenObj->SetActive(false);
        m_ContinueObj->SetActive(true);
    }
    if (m_Count > 0) {
        ShowReward();
    } else {
        ShowSummary();
    }
}

void UIMain_Chest::ShowReward() {
    HideReward();
    // Counts from the end: of three drops, a count of 3 gives the first and a count of 1 the last.
    // The count must be above zero, which `OnClick` checks, and is lowered only after this.
    const LootParams& drop = *(m_Loots.end() - m_Count);
    if (drop.LootType() == LootType::UnitCard) {
        m_Card->Set(drop, {m_Cards.front()});
        Reveal(*m_Card, Constant::RarityToAnimChest.at(CardRarityOf(m_Cards.front().id)));
        // Dropped last, since both calls above read the front. The queue stays in step because it
        // is used up only by card drops, in the order they were rolled.
        m_Cards.pop_front();
    } else {
        m_Currency->Set(drop, {});
        Reveal(*m_Currency, CurrencyAnimation);
    }
    m_TxtCount->SetText(Engine::ToText(--m_Count));
    // The new number stays hidden until the reveal completes, so it does not give away the
    // progress early.
    m_CountObj->SetActive(false);
}

void UIMain_Chest::Reveal(ChestReward& display, std::string_view animation) {
    display.FollowSpine(true);
    display.GetObject().SetActive(true);
    m_Chest->SetAnimation(animation, false);
}

// Clears both displays, as the next drop may be of the other kind; the captions return with the
// events of its animation.
void UIMain_Chest::HideReward() {
    m_Card->GetObject().SetActive(false);
    m_Currency->GetObject().SetActive(false);
    for (const auto& caption : {m_TextCardR, m_TextMoney, m_TextCardL}) {
        caption->SetActive(false);
    }
}

void UIMain_Chest::ShowSummary() {
    // The summary must be built before `CloseUI`, which empties `m_Loots`.
    OpenUI<UIReward_Receive>(nullptr, {GameCore::Loot().Factory().CreateLoot(m_Loots), true});
    GameCore::Event().Fire(this, OpenChestSuccessEventArgs::Create(m_Data->Type));
    CloseUI();
}

void UIMain_Chest::OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    if (!IsReveal(entry)) {
        return;
    }
    if (event.name == NameEvent) {
        m_TextMoney->SetActive(true);
        m_TextCardL->SetActive(true);
    } else if (event.name == DetailsEvent) {
        m_TextCardR->SetActive(true);
        // Taps count again from here, before the animation has ended. One that comes early starts
        // the next reveal without a rest in between.
        m_IsClick = true;
    }
}

void UIMain_Chest::OnCompleteHandler(const Engine::TrackEntry& entry) {
    if (IsReveal(entry)) {
        Rest();
        m_CountObj->SetActive(true);
    }
}

void UIMain_Chest::Rest() {
    // Let go before the rig changes to its resting animation, so the parts keep the place to which
    // the reveal brought them. Both are released, whichever was on show.
    m_Card->FollowSpine(false);
    m_Currency->FollowSpine(false);
    m_Chest->SetAnimation(RestAnimation, true);
}
