/*
 * Presents a unit while the battle stands still, then puts everything back. Present picks the art
 * and texts, HoldBattle shows the panel, stops time and starts a time limit, and Reset undoes
 * both, whether called early or by that limit.
 */
#include "ui/battle/popups/CutInView.h"

#include "engine/core/Quote.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/EventMgr.h"

#include <algorithm>

void ActorAnim::Describe(Engine::Schema<ActorAnim>& schema) {
    schema.Field("id", &ActorAnim::id);
    schema.Required("anim", &ActorAnim::anim);
}

void CutInView::Describe(Engine::Schema<CutInView>& schema) {
    schema.Extends<UIView>();
    schema.Required("chapterTimeScale", &CutInView::m_ChapterTimeScale);
    schema.Required("txtName", &CutInView::txtName);
    schema.Required("txtDesc", &CutInView::txtDesc);
}

Engine::SkeletonGraphic& CutInView::Present(std::span<const ActorAnim> cast, const std::string& id) {
    // The first match wins if an id occurs twice in the cast.
    const auto entry = std::ranges::find(cast, id, &ActorAnim::id);
    if (entry == cast.end()) {
        Engine::Fail("{} has no art for {}", GetClass().name, Engine::Quote(id));
    }
    anim = entry->anim;
    anim->GetObject().SetActive(true);
    txtName->SetText(Engine::Translate("ActorName/" + id));
    txtDesc->SetText(Engine::Translate("ActorDesc/" + id));
    return *anim;
}

void CutInView::HoldBattle(Engine::Object& panel, float longestSeconds) {
    obj = panel;
    panel.SetActive(true);
    Engine::Time::SetScale(0.0f);
    GameCore::Event().Fire(this, ShowAlertEventArgs::Create());
    m_TimeLimit = StartRoutine(ResetAfter(longestSeconds));
}

Engine::Routine CutInView::ResetAfter(float realSeconds) {
    // Has to count real time: game time stands still at scale 0, and the limit would never run
    // out.
    co_await Engine::RealSeconds(realSeconds);
    Reset();
}

void CutInView::Reset() {
    // The held panel doubles as the running mark, so a second call does nothing.
    if (!obj) {
        return;
    }
    // Left running, it could end a later cut-in.
    m_TimeLimit.Stop();
    // The member is emptied before the panel is hidden, so a Reset called from within that step
    // returns at once.
    std::exchange(obj, nullptr)->SetActive(false);
    if (anim) {
        std::exchange(anim, nullptr)->GetObject().SetActive(false);
    }
    Engine::Time::SetScale(m_ChapterTimeScale->Value());
    // Runs with the battle's speed already restored and the art already let go, so Art is empty by
    // now.
    OnFinished();
    CloseUI();
}
