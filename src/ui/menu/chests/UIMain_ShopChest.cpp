/*
 * Offers a chest in the shop and takes the payment for it. `SetupView` decides between free, key
 * and gems and remembers the choice in two flags; `OnClick_Open` acts on those flags, so the
 * player pays what is on show. A repeating timer updates the countdown and calls `SetupView` once
 * the wait is over. Payment comes before `OpenChest`, because the chest view grants its drops as
 * soon as it is shown, and its closing refreshes the prices.
 */
#include "ui/menu/chests/UIMain_ShopChest.h"

#include "data/Database.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/time/TrustedClock.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"
#include "framework/text/DateTimeExtension.h"
#include "framework/timers/TimeMgr.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/menu/chests/ChestDrops.h"
#include "ui/menu/chests/UIMain_Chest.h"
#include "ui/menu/shop/GemPayment.h"

using Engine::Format;
using Engine::TimeSpan;
using Engine::Translate;

namespace {

// `SetupView` takes any key at all as enough, which holds only while the price is one.
constexpr int KeysPerChest = 1;
constexpr float TickSeconds = 1.0f;
constexpr int Endlessly = -1;

/// The same in every language.
std::string ColoredName(Rarity rarity) {
    return RichTextColorHelper::ToRichTextRarity(Engine::ToText(rarity), rarity);
}

std::string ContentsLine(Rarity low, Rarity middle, Rarity high) {
    return Format(Translate("General/Chest_Contain"), ColoredName(low), ColoredName(middle), ColoredName(high));
}

} // namespace

void UIMain_ShopChest::Describe(Engine::Schema<UIMain_ShopChest>& schema) {
    schema.Field("type", &UIMain_ShopChest::m_Type);
    schema.Required("tmpGemPrice", &UIMain_ShopChest::m_TmpGemPrice);
    schema.Required("tmpKeyPrice", &UIMain_ShopChest::m_TmpKeyPrice);
    schema.Required("tmpFreeIn", &UIMain_ShopChest::m_TmpFreeIn);
    schema.Required("freePrice", &UIMain_ShopChest::m_FreePrice);
    schema.Required("adsPrice", &UIMain_ShopChest::m_AdsPrice);
    schema.Required("keyPrice", &UIMain_ShopChest::m_KeyPrice);
    schema.Required("gemPrice", &UIMain_ShopChest::m_GemPrice);
    schema.Operation("OnClick_Open", &UIMain_ShopChest::OnClick_Open);
}

void UIMain_ShopChest::OnCreate() {
    // `OnEnable` already reads the record and the timer, so these must be filled in before it
    // runs.
    m_Data = &Database::S()->Chest().chestTable[m_Type];
    m_Save = &ChestDrops::RecordOf(m_Type);
    m_Currency = GameData::S()->CurrencyBag.GetCurrency(CurrencyType());
    m_Timer = &GameCore::Timer();
    m_FreeInLocalize = Translate("General/Free");
}

void UIMain_ShopChest::OnStart() {
    OnLocalize();
    Engine::Localization::Get().OnLanguageChanged().Add({this, &UIMain_ShopChest::OnLocalize});
}

void UIMain_ShopChest::OnEnable() {
    // Writes the countdown at once; the timer's first tick would leave the old text standing until
    // then.
    OnTimeReach(0);
    SetupView();
    RestartTimer();
}

void UIMain_ShopChest::OnDisable() {
    if (m_Timer) {
        // The tick stops while the offer is hidden, and `OnEnable` starts it anew.
        m_Timer->Cancel(m_TimerID);
    }
}

// The price and the countdown

TimeSpan UIMain_ShopChest::DiffTime() const {
    // Read first, since an empty stamp becomes now, which must not lie ahead.
    const Engine::DateTime freeFrom = m_Save->GetLastFreeOpenTime();
    return freeFrom - Engine::TrustedClock::UtcNow();
}

int UIMain_ShopChest::OpeningsToSpecial() const {
    // Mirrors `CountOpening`: with a MaxSpecial of 10, a counter of 0 gives 10, and 9 gives 1,
    // meaning that the very next chest is special. Has no meaning for a chest whose MaxSpecial is
    // -1.
    return m_Data->MaxSpecial - m_Save->curSpecial;
}

void UIMain_ShopChest::RestartTimer() {
    // The old timer goes first, so repeated calls never leave two of them ticking.
    m_Timer->Cancel(m_TimerID);
    m_TimerID = m_Timer->RunOnScale({this, &UIMain_ShopChest::OnTimeReach}, TickSeconds, Endlessly);
}

void UIMain_ShopChest::OnTimeReach(int) {
    // While time is left only the text changes. From zero on, each tick goes through `SetupView`,
    // which hides the countdown and offers the free opening.
    if (const TimeSpan left = DiffTime(); left > TimeSpan()) {
        const std::string time = RichTextColorHelper::ToRichTextGreenLight(DateTimeExtension::ToTimeFormat(left));
        m_TmpFreeIn->SetText(Format("{0}: {1}", m_FreeInLocalize, time));
    } else {
        RestartTimer();
        SetupView();
    }
}

void UIMain_ShopChest::SetupView() {
    // Without a currency record the player counts as having no keys.
    const int keys = m_Currency ? m_Currency->AmountInt() : 0;
    m_KeyClaimable = keys > 0;
    m_FreeClaimable = DiffTime() <= TimeSpan();
    // Exactly one of the four prices is shown. Free comes first, as an advertisement if the chest
    // asks for one, then the key, and gems only when neither applies.
    m_FreePrice->SetActive(m_FreeClaimable && !m_Data->ShowAds);
    m_AdsPrice->SetActive(m_FreeClaimable && m_Data->ShowAds);
    m_KeyPrice->SetActive(!m_FreeClaimable && m_KeyClaimable);
    m_GemPrice->SetActive(!m_FreeClaimable && !m_KeyClaimable);
    m_TmpGemPrice->SetText(Engine::ToText(m_Data->Cost));
    // The stock against the price: three keys read "3/1".
    m_TmpKeyPrice->SetText(Format("{0}/{1}", keys, KeysPerChest));
    m_TmpFreeIn->GetObject().SetActive(!m_FreeClaimable);
}

// Paying

void UIMain_ShopChest::OnClick_Open() {
    // In the same order as the prices in `SetupView`; the two must change together. If the gems
    // are not paid, nothing opens.
    if (m_FreeClaimable) {
        OpenFreeChest();
    } else if (m_KeyClaimable) {
        // Past the wallet, since keys raise no consume event.
        m_Currency->Subtract(KeysPerChest, true);
        OpenChest();
    } else if (TryPayGems(m_Data->Cost)) {
        OpenChest();
    }
}

void UIMain_ShopChest::OpenFreeChest() {
    if (m_Data->ShowAds) {
        // Nothing is used up yet. The free opening is spent in `OnAdFinished`, and only if the
        // advertisement was completed.
        App::Ad()->ShowRewardedAd({this, &UIMain_ShopChest::OnAdFinished}, Placement());
    } else {
        UseFreeOpening();
    }
}

void UIMain_ShopChest::OnAdFinished(bool isComplete) {
    if (isComplete) {
        UseFreeOpening();
    } else {
        AdOffers::ReportUnavailable();
    }
}

void UIMain_ShopChest::UseFreeOpening() {
    // Recorded before the chest opens, so that the refresh on its closing already sees the new
    // wait. Openings by key or gems do not pass through here.
    m_Save->SetLastOpenTime(m_Data->TimeFree);
    OpenChest();
}

void UIMain_ShopChest::OpenChest() {
    GameCore::UI().Show<UIMain_Chest>({this, &UIMain_ShopChest::OnChestClosed}, {m_Type});
}

// The two kinds

void UIMain_ShopSilverChest::Describe(Engine::Schema<UIMain_ShopSilverChest>& schema) {
    schema.Extends<UIMain_ShopChest>();
    schema.Required("tmpDesc", &UIMain_ShopSilverChest::m_TmpDesc);
}

void UIMain_ShopSilverChest::OnLocalize() {
    m_TmpDesc->SetText(ContentsLine(Rarity::Normal, Rarity::Rare, Rarity::Epic));
}

void UIMain_ShopGoldenChest::Describe(Engine::Schema<UIMain_ShopGoldenChest>& schema) {
    schema.Extends<UIMain_ShopChest>();
    schema.Required("tmpDesc", &UIMain_ShopGoldenChest::m_TmpDesc);
    schema.Required("tmpBonus", &UIMain_ShopGoldenChest::m_TmpBonus);
}

void UIMain_ShopGoldenChest::OnLocalize() {
    m_TmpDesc->SetText(ContentsLine(Rarity::Rare, Rarity::Epic, Rarity::Legendary));
    // The text contains the number of openings left, so it ages with each chest and not just with
    // the language.
    m_TmpBonus->SetText(Format(Translate("General/Chest_Special_Contain"), ColoredName(Rarity::Epic),
                               ColoredName(Rarity::Legendary), OpeningsToSpecial()));
}

void UIMain_ShopGoldenChest::SetupView() {
    UIMain_ShopChest::SetupView();
    // Brings the count in the bonus text up to date, since `SetupView` also runs when a chest has
    // closed.
    OnLocalize();
}
