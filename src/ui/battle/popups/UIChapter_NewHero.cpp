/*
 * Plays a hero's entrance while the battle is held. OnShow starts the hero's art and HeroUI
 * together, and each has its own completion handler: HeroUI only settles into its idle loop, while
 * the end of the art's "Appear" ends the presentation through Reset. The idle loops complete as
 * well, so both handlers check the animation's name before they act.
 */
#include "ui/battle/popups/UIChapter_NewHero.h"

#include "framework/core/GameCore.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/EventMgr.h"

namespace {

constexpr float LongestSeconds = 5.0f;

} // namespace

void UIChapter_NewHero::Describe(Engine::Schema<UIChapter_NewHero>& schema) {
    schema.Extends<CutInView>();
    schema.Required("hero", &UIChapter_NewHero::Hero);
    schema.Required("heroUI", &UIChapter_NewHero::HeroUI);
    schema.Field("heroes", &UIChapter_NewHero::Heroes);
}

void UIChapter_NewHero::OnInit() {
    HeroUI->State().OnComplete().Add({this, &UIChapter_NewHero::OnCompleteUIHandler});
    for (const ActorAnim& hero : Heroes) {
        hero.anim->State().OnComplete().Add({this, &UIChapter_NewHero::OnCompleteHandler});
    }
}

void UIChapter_NewHero::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    Present(Heroes, parameters.Get<AppearHeroEventArgs>(0).id).SetAnimation("Appear", false);
    HeroUI->SetAnimation("Born", false);
    HoldBattle(*Hero, LongestSeconds);
}

void UIChapter_NewHero::OnFinished() {
    // No `HideAlertEventArgs`: the speed buttons stay away while the tutorial goes on.
    GameCore::Event().Fire(this, HideNewHeroEventArgs::Create());
}

void UIChapter_NewHero::OnCompleteUIHandler(const Engine::TrackEntry& entry) {
    if (entry.Name() == "Born") {
        HeroUI->SetAnimation("Idle", true);
    }
}

void UIChapter_NewHero::OnCompleteHandler(const Engine::TrackEntry& entry) {
    if (entry.Name() == "Appear") {
        // This comes before Reset, after which Art may no longer hold the hero's picture.
        Art()->SetAnimation("Idle", true);
        Reset();
    }
}
