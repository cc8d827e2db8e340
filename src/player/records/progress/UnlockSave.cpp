/*
 * Notes announced chapters, each at most once, and unlocks their starter cards in the collection
 * of `GameData`.
 */
#include "player/records/progress/UnlockSave.h"

#include "player/save/GameData.h"

bool UnlockSave::IsComplete(int chapterId) const {
    return std::ranges::count(lstComplete, chapterId) > 0;
}

void UnlockSave::Compelete(int chapterId) {
    if (!IsComplete(chapterId)) {
        lstComplete.push_back(chapterId);
    }
    AssetSave& collection = GameData::S()->Asset;
    for (CardSave* card : collection.GetStarterCards(chapterId)) {
        // The position is asked for anew for each card, since the previous unlock may have taken a
        // slot.
        card->NewUnlock(collection.GetPosition());
    }
}
