#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ProgressBar;
class Text;
} // namespace Engine

struct QuestChangeStageEventArgs;
class PlayerQuest;
class PlayerQuestMgr;

/// The one step of the quest line on show, with its progress. A tap on a finished step takes its reward and moves on
/// to the next; the view hides once the line is done.
class UIMain_PlayerQuestView final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain_PlayerQuestView>& schema);

    /// Null while nothing is shown.
    PlayerQuest* Shown() const;

    /// Only a finished step that is not yet claimed pays.
    void OnClick_Reward();

private:
    void OnStart() override;
    void OnDestroy() override;

    void SetupQuest();
    void Listen(PlayerQuest* quest);
    void OnTrackerChange(int trackerIndex, float value);
    void OnQuestChangeStageHandler(const QuestChangeStageEventArgs& args);
    void OnLocalize();
    void ShowSentence() const;

    Engine::Ref<Engine::Text> m_TmpQuest;
    Engine::Ref<Engine::Text> m_TmpProgress;
    Engine::Ref<Engine::ProgressBar> m_ProgressBar;
    Engine::Ref<Engine::Object> m_ProgressComplete;
    Engine::Ref<Engine::Object> m_IconOn;
    Engine::Ref<Engine::Object> m_IconOff;

    Engine::Ref<PlayerQuestMgr> mgr;
    Engine::Ref<PlayerQuest> quest;
    /// The quest whose count changes the view hears, if any.
    Engine::Ref<PlayerQuest> m_Listened;
};
