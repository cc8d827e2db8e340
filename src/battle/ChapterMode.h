#pragma once

#include "framework/hosts/BaseScene.h"

/// The host of the battle scene. It builds on what the menu has started, so "Game" is never the first scene.
class ChapterMode final : public BaseScene {
private:
    void OnScenePreload() override {}
    void OnModeStart() override;
    void OnModeDestroy() override;
};
