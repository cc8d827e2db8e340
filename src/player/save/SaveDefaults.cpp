/*
 * Holds the longer bodies that take progress out of the default records, and the chapter cheat.
 * The loops change entries in place and keep the length of each list, because the list says which
 * entries a save should have.
 */
#include "player/save/SaveDefaults.h"

#include "data/settings/ConfigKey.h"
#include "data/settings/GeneralTable.h"

void CurrencyBagSaveDefault::SetEveryAmount(float amount) {
    for (CurrencySave& currency : Value.Currencies) {
        currency.Amount = amount;
    }
}

void StaminaSaveDefault::Clear() {
    // A tool has no `Database`.
    Value.Amount = GeneralTable().Int(ConfigKey::StaminaStartAmount);
    Value.LastRechargeTime = {};
}

void ChapterBagSaveDefault::Clear() {
    Value.CurrentChapter = 0;
    for (int id = 0; ChapterSave & chapter : Value.Chapters) {
        // The id is the position in the list, whatever the entry held before. Only chapter 0
        // starts open.
        chapter = {.Id = id, .Status = id == 0 ? ChapterStatus::Open : ChapterStatus::Locked};
        ++id;
    }
}

void ChapterBagSaveDefault::CheatChapterCompleteTo(int chapterId) {
    for (ChapterSave& chapter : Value.Chapters) {
        if (chapter.Id <= chapterId) {
            // For chapter 2, chapters 0 and 1 become cleared and 2 open, while 3 and later keep
            // their status.
            chapter.Status = chapter.Id < chapterId ? ChapterStatus::Cleared : ChapterStatus::Open;
        }
    }
}

void AchievementSaveDefault::Clear() {
    for (AchievementQuestSave& achievement : Value.Achievements) {
        // Everything but the id falls back to its default. The right side is built before the
        // assignment, so the old id is still there to be read.
        achievement = {.Id = achievement.Id};
    }
}

void DailyRewardSaveDefault::Clear() {
    for (int id = 0; DailyRewardDaySave & day : Value.Days) {
        day = {.Id = id++};
    }
    Value.LastDayReceiveTime = {};
}
