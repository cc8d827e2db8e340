/*
 * Unlocks special offers by chapter progress and finds those that still run. The record holds only
 * the player's state; the chapter, duration and limit come from the offer table.
 * `CheckUnlockInChapter` passes offers of cleared chapters to `CheckUnLock`, which sets the end
 * time that `GetAllRunTime` and, through it, `FindId` go by.
 */
#include "player/records/shop/OffersSave.h"

#include "data/Database.h"
#include "player/records/KeyedList.h"
#include "player/save/GameData.h"

namespace {

const OfferData* FindRowOrLog(const OfferSave& offer) {
    const OfferData* row = Database::S()->Offer().dic.Find(offer.Id);
    if (!row) {
        Engine::Log::Error("The offer table has no row for the offer {}", offer.Id);
    }
    return row;
}

const ChapterSave* FindChapterOrLog(const OfferSave& offer) {
    const OfferData* row = FindRowOrLog(offer);
    if (!row) {
        return nullptr;
    }
    const ChapterSave* chapter = GameData::S()->ChapterBag.GetChapter(row->Chapter);
    // An offer for new players has no chapter, and stays locked in every save that is older than the offer.
    if (!chapter && row->Chapter >= 0) {
        Engine::Log::Warning("The offer {} stays locked: there is no chapter {}", offer.Id, row->Chapter);
    }
    return chapter;
}

} // namespace

void OfferSave::CheckUnLock() {
    // Without this, each later check would start the offer's time again.
    if (UnLock) {
        return;
    }
    // Without a row the offer stays locked, so a later call tries again.
    if (const OfferData* row = FindRowOrLog(*this)) {
        SetLastOpenTime(row->Time);
        UnLock = true;
    }
}

OfferSave* OffersSave::GetOffer(int id) {
    return KeyedList::Find(offers, &OfferSave::Id, id);
}

std::vector<OfferSave*> OffersSave::GetAllRunTime() {
    std::vector<OfferSave*> running;
    for (OfferSave& offer : offers) {
        // Elapsed time is negative while the end lies ahead: ten minutes before it, the value is
        // minus ten minutes.
        if (offer.UnLock && offer.LastFreeOpenTime.Elapsed() < Engine::TimeSpan()) {
            running.push_back(&offer);
        }
    }
    return running;
}

std::optional<int> OffersSave::FindId() {
    for (const OfferSave* offer : GetAllRunTime()) {
        // With a limit of 1, an offer taken once is passed over for the next running one.
        if (const OfferData* row = FindRowOrLog(*offer); row && offer->Buy < row->Limit) {
            return offer->Id;
        }
    }
    return std::nullopt;
}

void OffersSave::CheckUnlockInChapter() {
    for (OfferSave& offer : offers) {
        // Offers already unlocked skip the lookup, and with it the log entries.
        const ChapterSave* chapter = offer.UnLock ? nullptr : FindChapterOrLog(offer);
        if (!chapter) {
            continue;
        }
        if (chapter->Status == ChapterStatus::Cleared) {
            offer.CheckUnLock();
        } else {
            // Merely reading the end time of a locked offer can stamp it, so the stamp is emptied
            // again.
            offer.LastFreeOpenTime = {};
        }
    }
}

void OffersSave::LoadDefault() {
    for (OfferSave& offer : offers) {
        offer.Buy = 0;
        offer.LastFreeOpenTime = {};
    }
}
