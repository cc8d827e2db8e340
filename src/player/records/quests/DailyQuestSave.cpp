/*
 * Keeps the daily quests on a UTC calendar: the stamp names the midnight at which they start
 * afresh. `Reset` moves the stamp on and then clears the quests, while `IsResetDue` only compares
 * it with the trusted clock.
 */
#include "player/records/quests/DailyQuestSave.h"

#include "engine/time/TrustedClock.h"
#include "framework/text/StringExtension.h"
#include "player/records/KeyedList.h"

using Engine::TrustedClock;

QuestSave* DailyQuestSave::GetQuest(int questId) {
    return KeyedList::Find(Quests, &QuestSave::Id, questId);
}

Engine::DateTime DailyQuestSave::LastResetDateTime() {
    if (LastResetTime.IsEmpty()) {
        SetResetTime();
    }
    return StringExtension::ToBinaryUniversalDateTime(LastResetTime.Text());
}

void DailyQuestSave::SetResetTime() {
    // `Date` drops the time of day, so 00:01 and 23:59 on the 5th both give 00:00 on the 6th.
    const Engine::DateTime midnight = TrustedClock::UtcNow().Date() + Engine::TimeSpan::FromDays(1);
    LastResetTime = TimeStamp(midnight);
}

bool DailyQuestSave::IsResetDue() const {
    // An empty stamp reads as now, so it has to be read before the clock is.
    const Engine::DateTime due = StringExtension::ToBinaryUniversalDateTime(LastResetTime.Text());
    // Equality counts as due, at the very instant of midnight too.
    return due <= TrustedClock::UtcNow();
}

void DailyQuestSave::Reset() {
    SetResetTime();
    std::ranges::for_each(Quests, &QuestSave::Reset);
}
