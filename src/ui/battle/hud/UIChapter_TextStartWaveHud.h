/*
 * Declares a banner that reads the wave number when shown and writes a completion flag when its
 * animation ends.
 */
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Variable.h"
#include "engine/ui/Text.h"
#include "ui/battle/hud/UIChapter_View.h"

/// The banner that names the coming wave. The spawner waits for its end.
class UIChapter_TextStartWaveHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_TextStartWaveHud>& schema);

    void Show(UIChapter_Main& hub) override;

private:
    void OnStart() override;
    void OnValidate() const override;
    void OnAnimationComplete(const Engine::TrackEntry&);

    Engine::Ref<Engine::Text> m_TmpStartWave;
    Engine::Ref<Engine::SkeletonGraphic> m_Graphic;
    Engine::Variable<int>* m_ChapterCurrentWave = nullptr;
    // This class sets it to true and never back to false, so it stays raised here from one banner
    // to the next.
    Engine::Variable<bool>* m_StartWaveComplete = nullptr;
};
