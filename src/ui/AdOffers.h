#pragma once

/// What the screens that offer a rewarded advertisement have in common.
namespace AdOffers {

/// Tells the player, with a toast, that there is no advertisement to watch.
void ReportUnavailable();

/// Counts a battle's bonus that the player did without, which may bring an interstitial.
void NotePassedOver();

} // namespace AdOffers
