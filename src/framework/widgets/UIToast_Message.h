#pragma once

#include "engine/tween/Tween.h"
#include "framework/views/UIView.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Core {

/// A translated message that stays for a second, fades for another and closes itself, also while the game is paused.
///
///     GameCore::UI().ForceShow<UIToast_Message>(nullptr, {message});
class UIToast_Message final : public UIView {
public:
    static void Describe(Engine::Schema<UIToast_Message>& schema);

private:
    void OnShow(ViewCallback callBack, const ViewParameters& parameters) override;
    void OnHide() override;

    Engine::Routine HideAfterAWhile();
    void Hiding();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_TmpMessage;

    Engine::RoutineHandle m_CloseRoutine;
    Engine::Tween m_FadeTween;
};

} // namespace Core
