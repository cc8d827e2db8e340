#pragma once

#include "ui/battle/popups/CutInView.h"

#include <vector>

/// Presents the hero who joins the battle. It is shown with an `AppearHeroEventArgs`, and ends with a
/// `HideNewHeroEventArgs`.
class UIChapter_NewHero final : public CutInView {
public:
    static void Describe(Engine::Schema<UIChapter_NewHero>& schema);

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnFinished() override;

    void OnCompleteUIHandler(const Engine::TrackEntry& entry);
    void OnCompleteHandler(const Engine::TrackEntry& entry);

    Engine::Ref<Engine::Object> Hero;
    Engine::Ref<Engine::SkeletonGraphic> HeroUI;
    std::vector<ActorAnim> Heroes;
};
