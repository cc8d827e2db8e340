/*
 * Looks up saved chapters and judges their progress. The pointers lead into `Chapters` itself, so
 * changes through them reach the save, and growing the vector may invalidate them.
 */
#include "player/records/progress/ChapterBagSave.h"

#include "engine/core/Math.h"
#include "player/records/KeyedList.h"

#include <numeric>

int AffixSave::StackCount() const {
    // The start value 0.0 makes the sum run in double; an int 0 could overflow.
    return Engine::Truncate(std::accumulate(Stack.begin(), Stack.end(), 0.0));
}

bool ChapterSave::HasPassed(int waves) const {
    // With wave 3 due, `HasPassed(2)` is true and `HasPassed(3)` is false.
    return Status == ChapterStatus::Cleared || (Status == ChapterStatus::Open && CurrentWave > waves);
}

ChapterSave* ChapterBagSave::GetChapter(int chapterId) {
    return KeyedList::Find(Chapters, &ChapterSave::Id, chapterId);
}

const ChapterSave* ChapterBagSave::GetChapter(int chapterId) const {
    return KeyedList::Find(Chapters, &ChapterSave::Id, chapterId);
}

ChapterSave* ChapterBagSave::GetLastChapter() {
    return Chapters.empty() ? nullptr : &Chapters.back();
}

ChapterSave* ChapterBagSave::GetLastChapterUnlocked() {
    // Searched from the back, so Open, Cleared, Open, Locked gives the third.
    const auto open = std::ranges::find(Chapters.rbegin(), Chapters.rend(), ChapterStatus::Open, &ChapterSave::Status);
    return open != Chapters.rend() ? &*open : GetLastChapter();
}
