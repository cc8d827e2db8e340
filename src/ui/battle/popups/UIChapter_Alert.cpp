/*
 * Holds the battle for a cut-in when a wave's boss or elite enters, and plays the music and sounds
 * that go with a boss. OnShow only notes which kind of enemy to expect; the birth of a matching
 * actor starts the alert, and the end of the wave's spawning makes it ready for another. For a
 * boss two animations run in sequence: the moving frame completes first, and its handler starts
 * the boss's own, whose completion ends the alert.
 */
#include "ui/battle/popups/UIChapter_Alert.h"

#include "battle/units/actors/Actor.h"
#include "data/Database.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/CombatEvents.h"
#include "framework/events/EventMgr.h"

namespace {

constexpr float EliteSeconds = 2.0f;
constexpr float LongestBossSeconds = 20.0f;

const AnimSoundData& Cue(const std::string& group, const std::string& key) {
    return Database::S()->Sound().soundTable[group][key];
}

} // namespace

void UIChapter_Alert::Describe(Engine::Schema<UIChapter_Alert>& schema) {
    schema.Extends<CutInView>();
    schema.Required("boss", &UIChapter_Alert::Boss);
    schema.Required("elite", &UIChapter_Alert::Elite);
    schema.Required("moveBossUI", &UIChapter_Alert::MoveBossUI);
    schema.Required("bossUI", &UIChapter_Alert::BossUI);
    schema.Required("eliteUI", &UIChapter_Alert::EliteUI);
    schema.Field("bosses", &UIChapter_Alert::Bosses);
}

void UIChapter_Alert::OnInit() {
    GameCore::Event().Subscribe(this, &UIChapter_Alert::OnActorBornHandler);
    GameCore::Event().Subscribe(this, &UIChapter_Alert::OnEndSpawnWaveHandler);
    GameCore::Event().Subscribe(this, &UIChapter_Alert::OnClearBossEventHandler);
    MoveBossUI->State().OnComplete().Add({this, &UIChapter_Alert::OnCompleteUIHandler});
    for (const ActorAnim& boss : Bosses) {
        boss.anim->State().OnEvent().Add({this, &UIChapter_Alert::OnEventHandler});
        boss.anim->State().OnComplete().Add({this, &UIChapter_Alert::OnCompleteHandler});
    }
}

void UIChapter_Alert::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    if (const auto* boss = parameters.Find<AppearBossEventArgs>(0)) {
        type = TypeAlert::Boss;
        id = boss->id;
    } else if (parameters.Find<AppearEliteEventArgs>(0)) {
        type = TypeAlert::Elite;
        id.clear();
    }
}

void UIChapter_Alert::OnFinished() {
    if (type == TypeAlert::Boss) {
        GameCore::Audio().PlayBGSound(Cue("BGM", "Boss"));
    }
    GameCore::Event().Fire(this, HideAlertEventArgs::Create());
}

// Of three elites born in one wave, the first passes the checks and sets isAlert through Alert,
// and the other two return at the top. The expected kind matters too: an enemy without its tag is
// ignored.
void UIChapter_Alert::OnActorBornHandler(const ActorBornEventArgs& args) {
    if (isAlert || type == TypeAlert::None || !args.Actor) {
        return;
    }
    const Core::Tagger& tags = args.Actor->Tagger();
    if (tags.HasTag("Enemy") && tags.HasTag(type == TypeAlert::Boss ? "Boss" : "Elite")) {
        Alert();
    }
}

// With the type back at None, births are ignored until OnShow names the next kind.
void UIChapter_Alert::OnEndSpawnWaveHandler(const EndSpawnWaveEventArgs&) {
    type = TypeAlert::None;
    isAlert = false;
}

void UIChapter_Alert::OnClearBossEventHandler(const ClearBossEventArgs& args) {
    if (args.animSound) {
        GameCore::Audio().PlayBGSound(*args.animSound);
    }
}

void UIChapter_Alert::Alert() {
    isAlert = true;
    if (type == TypeAlert::Elite) {
        EliteUI->SetAnimation("born", false);
        // EliteUI has no completion handler here, so the length of this alert is left to the
        // seconds passed on.
        HoldBattle(*Elite, EliteSeconds);
    } else {
        // The art loops its movement for as long as the frame travels; OnCompleteUIHandler then
        // switches it to "Appear".
        Present(Bosses, id).SetAnimation("Move", true);
        BossUI->SetAnimation("Born", false);
        MoveBossUI->SetAnimation("born", false);
        HoldBattle(*Boss, LongestBossSeconds);
    }
}

void UIChapter_Alert::OnCompleteUIHandler(const Engine::TrackEntry& entry) {
    // The looping idle animation completes too, again and again; without this check it would
    // restart "Appear".
    if (entry.Name() != "born") {
        return;
    }
    // The alert may have ended, and let go of its art, before the frame came to rest.
    if (const Engine::Ref<Engine::SkeletonGraphic>& art = Art()) {
        art->SetAnimation("Appear", false);
    }
    BossUI->SetAnimation("Idle", true);
    MoveBossUI->SetAnimation("idle", true);
}

void UIChapter_Alert::OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    if (entry.Name() != "Appear") {
        return;
    }
    if (event.name == "audio") {
        GameCore::Audio().PlayAnimSound(Cue(id, "Cut"));
    } else if (event.name == "audio2") {
        GameCore::Audio().PlayAnimSound(Cue(id, "Appear"));
    }
}

void UIChapter_Alert::OnCompleteHandler(const Engine::TrackEntry& entry) {
    // The looping "Move" also completes, and must not end the alert.
    if (entry.Name() == "Appear") {
        Reset();
    }
}
