#pragma once

#include "engine/scene/Calls.h"
#include "framework/views/UIView.h"
#include "player/loot/MixLoot.h"
#include "player/rewards/ItemSlotSet.h"

/// Shows what was just granted, with rewards of one kind folded into one slot. It grants nothing itself.
///
///     GameCore::UI().Show<UIReward_Receive>(nullptr, {loots});
///
/// The first parameter is a `LootList` or one `LootPtr`. A second one, a `bool`, says whether a backdrop hides the
/// screen; with either value the pop-up cannot be closed for two seconds.
class UIReward_Receive final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIReward_Receive>& schema);

    void CloseUI() override;

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnHide() override;

    LootList LootsToShow(const Core::ViewParameters& parameters);
    void SetClosable(bool closable);
    Engine::Routine EnableClose();

    Engine::Ref<Engine::Object> m_Background;
    Engine::Ref<Engine::Object> m_RootContent;
    ItemSlotSet m_ItemSet;
    /// Active while a tap would close the pop-up.
    Engine::Ref<Engine::Object> m_Hint;
    /// Runs once the slots are there.
    Engine::Calls<> m_OnFilled;

    MixLoot mixLoot;
    bool isClose = true;
    Engine::RoutineHandle handle;
};
