#pragma once

#include "battle/units/effects/SOVfxData.h"
#include "battle/units/effects/SOVfxEvent.h"

/// Answers requests for effects with clones of the catalogue's templates, as its own children.
class VfxSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VfxSpawner>& schema);

    /// An id that the catalogue lacks spawns nothing. An effect is pooled, and its template must return it.
    void SpawnVfx(std::string_view id, Engine::Vec2 position, float rotation);

private:
    void OnStart() override;
    void OnDestroy() override;

    SOVfxData* m_VfxData = nullptr;
    SOVfxEvent* m_VfxEvent = nullptr;
};
