#pragma once

#include "engine/scene/Component.h"

class CollectCard;
class UIMain_Manage;

/// The overlay that shows the card for which the player is to give up a deck slot.
class SelectCard final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SelectCard>& schema);

    /// Shows the overlay.
    void Set(Engine::Ref<UIMain_Manage> manage, const CollectCard& card);

    /// The cancel button.
    void UnSelect() const;

private:
    Engine::Ref<CollectCard> m_CardClone;
    Engine::Ref<UIMain_Manage> m_Manage;
};
