#pragma once

#include "engine/tween/Tween.h"
#include "framework/views/UIView.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Core {

/// A view that stays for a while, fades for a second and closes itself, also while the game is paused.
class FadingToast : public UIView {
public:
    static void Describe(Engine::Schema<FadingToast>& schema);

protected:
    explicit FadingToast(float staySeconds) : m_StaySeconds(staySeconds) {}

    /// Puts what the toast was shown with into its texts.
    virtual void Fill(const ViewParameters& parameters) = 0;

private:
    void OnShow(ViewCallback callBack, const ViewParameters& parameters) final;
    void OnHide() final;

    Engine::Routine HideAfterAWhile();
    void Hiding();

    float m_StaySeconds;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

    Engine::RoutineHandle m_CloseRoutine;
    Engine::Tween m_FadeTween;
};

} // namespace Core
