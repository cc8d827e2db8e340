#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/battle/tutorial/HandTutorial.h"
#include "ui/battle/tutorial/RaisedObjects.h"

/// What keeps the player's finger from all that is not raised.
enum class LockType { Black, Transparent, None };

/// What a tutorial lays over the battle: a blocker, the objects raised above it, the hand and a caption.
class TutorialOverlay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TutorialOverlay>& schema);

    /// Takes effect on touches at once, while the dark fades.
    void ShowLock(LockType type);

    RaisedObjects& Raised() { return m_Raised; }

    /// Puts back what was raised, and lifts the blocker.
    void Clear();

    /// Clears, then raises the button and taps on it.
    void ShowHand(LockType lockType, Engine::Object& button);

    /// A hand in place of the last. The blocker and what is raised stay as they are.
    void TapOn(Engine::Object& button);
    void Slide(Engine::Vec2 start, Engine::Vec2 end);

    void HideHand();

    void ShowText(std::string_view text);
    void HideText();

private:
    void CreateHand(bool isUI, HandType type, Engine::Object* parent);

    Engine::Ref<Engine::CanvasGroup> blackLock;
    Engine::Ref<Engine::Object> transparentLock;
    Engine::Ref<Engine::CanvasGroup> m_Caption;

    /// The part of the caption that springs up anew with each text.
    Engine::Ref<Engine::Object> m_Bubble;
    Engine::Ref<Engine::Text> txt;
    Engine::Template<HandTutorial> m_HandTemplate;

    RaisedObjects m_Raised;
    Engine::Ref<HandTutorial> hand;
    Engine::RoutineHandle handMove;
    Engine::Tween m_LockFade;
    Engine::Tween m_CaptionFade;
};
