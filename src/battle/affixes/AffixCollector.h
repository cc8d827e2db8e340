#pragma once

#include "engine/scene/Component.h"

#include <vector>

class ChapterAffixFactory;
struct AffixData;
struct ChapterLevelUpEventArgs;

/// Offers abilities: at the start of every chapter but the first, and at every rise of the battle's level.
class AffixCollector final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AffixCollector>& schema);

    /// Three different abilities that are below their `MaxStack`, or as many as are left.
    std::vector<const AffixData*> Random3Affixes() const;

private:
    void OnStart() override;

    Engine::Routine OfferAtStartup();
    void OnChapterLevelUpHandler(const ChapterLevelUpEventArgs&);
    void OnSwitch();
    void Offer(Engine::Action onSwitch, bool isStartup);

    ChapterAffixFactory* m_AffixFactory = nullptr;
};
