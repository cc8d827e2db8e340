#include "battle/ChapterMode.h"

#include "services/App.h"
#include "services/advertising/AdMgr.h"

void ChapterMode::OnModeStart() {
    BaseScene::OnModeStart();
    App::Ad()->ShowBanner();
}

void ChapterMode::OnModeDestroy() {
    BaseScene::OnModeDestroy();
    App::Ad()->HideBanner();
}
