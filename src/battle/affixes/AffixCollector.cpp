/*
 * Draws up to three different abilities and fires them as an offer, shortly after the start of a
 * chapter and at each level-up. Every path ends in Offer, which asks Random3Affixes for the
 * abilities and fires another event when none is left. The stack counts are read from the affix
 * factory at each draw, so picks stored since the last offer already count.
 */
#include "battle/affixes/AffixCollector.h"

#include "battle/affixes/ChapterAffixFactory.h"
#include "data/Database.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "player/save/GameData.h"

namespace {

constexpr std::ptrdiff_t OfferSize = 3;
constexpr float StartupDelay = 1.0f;

} // namespace

void AffixCollector::Describe(Engine::Schema<AffixCollector>& schema) {
    schema.Extends<Component>();
    schema.Required("affixFactory", &AffixCollector::m_AffixFactory);
}

// First gathers the abilities that may still be stacked, then draws from the whole table and keeps
// a draw only if it is among them. The table's own way of drawing thus decides the order, and
// rejected draws are simply repeated.
std::vector<const AffixData*> AffixCollector::Random3Affixes() const {
    const ChapterAffixTable& table = Database::S()->ChapterAffix();
    std::vector<const AffixData*> left;
    // A draw reaches only the ids below the number of rows.
    for (int id = 0; id < table.Count(); ++id) {
        const AffixData* affix = table.GetAffixData(id);
        if (affix && m_AffixFactory->CountStackAffix(id) < affix->MaxStack) {
            left.push_back(affix);
        }
    }

    std::vector<const AffixData*> offer;
    while (std::ssize(offer) < OfferSize && !left.empty()) {
        const AffixData* drawn = table.GetRandomAffixData();
        // Erasing both tests the draw and prevents a repeat. It compares addresses, so the random
        // draw must return the same row objects as GetAffixData. With two abilities left, the
        // offer ends at two.
        if (std::erase(left, drawn) > 0) {
            offer.push_back(drawn);
        }
    }
    return offer;
}

void AffixCollector::OnStart() {
    GameCore::Event().Subscribe(this, &AffixCollector::OnChapterLevelUpHandler);
    StartRoutine(OfferAtStartup());
}

Engine::Routine AffixCollector::OfferAtStartup() {
    co_await Engine::Seconds(StartupDelay);
    const ChapterSave* chapter = GameData::S()->ChapterBag.GetCurrentChapter();
    // The chapter is read after the wait. One that is resumed at a later wave gets no opening
    // offer.
    if (chapter && chapter->Id > 0 && chapter->CurrentWave == 0) {
        // It cannot be drawn again, but only an offer with a callback gets the opening animation.
        Offer([] {}, true);
    }
}

void AffixCollector::OnChapterLevelUpHandler(const ChapterLevelUpEventArgs&) {
    // The callback leads to OnSwitch, whose own offer carries none, so a level-up's offer can be
    // replaced once.
    Offer({this, &AffixCollector::OnSwitch}, false);
}

void AffixCollector::OnSwitch() {
    Offer(nullptr, false);
}

void AffixCollector::Offer(Engine::Action onSwitch, bool isStartup) {
    std::vector<const AffixData*> offer = Random3Affixes();
    if (offer.empty()) {
        // After a level-up the lanes wait for the pick, and there will be none.
        GameCore::Event().Fire(this, CheckUnlockChapterEventArgs::Create(true));
    } else {
        GameCore::Event().Fire(this, ShowAbilityEventArgs::Create(std::move(offer), std::move(onSwitch), isStartup));
    }
}
