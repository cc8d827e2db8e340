#pragma once

#include "engine/scene/Variable.h"
#include "framework/types/CurrencyType.h"
#include "player/collect/BaseCollectObject.h"

#include <cstdint>

/// Gold or gems, for the wallet.
class CurrencyCollectObject : public BaseCollectObject {
public:
    ::CurrencyType CurrencyType = CurrencyType::None;

private:
    void Grant() override;
    void AnnounceLanding() final;
};

/// Wood, which goes to the running battle and not to the wallet.
class WoodCollectObject final : public CurrencyCollectObject {
public:
    static void Describe(Engine::Schema<WoodCollectObject>& schema);

private:
    void Grant() override;
    bool IsSaved() const override { return false; }

    Engine::Variable<float>* m_ChapterWood = nullptr;
};

class StaminaCollectObject final : public BaseCollectObject {
public:
    /// The stamina that pieces still carry to the counter. It walks the world, so keep it to a tap.
    static std::int64_t OnItsWay();

private:
    void Grant() override;
    void AnnounceLanding() override;
};
