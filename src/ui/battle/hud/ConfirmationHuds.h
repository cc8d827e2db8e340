#pragma once

#include "engine/scene/Variable.h"
#include "engine/time/Time.h"
#include "ui/battle/BattleExit.h"
#include "ui/battle/hud/UIChapter_View.h"

/// A question that is part of the battle's screen, and holds the battle still until it is answered. The pause menu asks
/// through pop-ups instead, so nothing shows these at present.
class ConfirmationHud : public UIChapter_View {
public:
    static void Describe(Engine::Schema<ConfirmationHud>& schema) {
        schema.Required("chapterTimeScale", &ConfirmationHud::m_ChapterTimeScale);
        schema.Operation("OnClickYes", &ConfirmationHud::OnClickYes);
        schema.Operation("OnClickNo", &ConfirmationHud::OnClickNo);
    }

    void Show(UIChapter_Main&) override { Engine::Time::SetScale(0.0f); }

    virtual void OnClickYes() = 0;

    void OnClickNo() {
        GetObject().SetActive(false);
        Engine::Time::SetScale(m_ChapterTimeScale->Value());
    }

private:
    Engine::Variable<float>* m_ChapterTimeScale = nullptr;
};

class UIChapter_QuitHud final : public ConfirmationHud {
public:
    void OnClickYes() override { BattleExit::Quit(); }
};

class UIChapter_ReplayHud final : public ConfirmationHud {
public:
    void OnClickYes() override { BattleExit::Replay(); }
};
