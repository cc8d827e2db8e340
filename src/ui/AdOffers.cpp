/*
 * Holds the shared answers to an advertisement that is missing or declined.
 */
#include "ui/AdOffers.h"

#include "framework/widgets/UIToast_Message.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"

namespace AdOffers {

void ReportUnavailable() {
    Core::UIToast_Message::ShowTerm("General/Ads unavailable");
}

void NotePassedOver() {
    // Counted before the call, so that code reading the counter there already finds this refusal
    // in it.
    ++GameData::S()->CountNoClaimAbilityAndBonus;
    App::Ad()->ShowInterstitial_NoClaimAbilityAndBonus();
}

} // namespace AdOffers
