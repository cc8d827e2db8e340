/*
 * Compares each lane's opening wave with the current wave, and shows or lifts the locks to match.
 * A check event either begins a chapter, which loads the opening waves and the art first, or just
 * compares again, as a collected affix does. When a new lane is due, the unlock animation starts,
 * and its completion hides the locks and has the grid check its cells; otherwise the grid checks
 * at once. The list in m_UnlockLane carries the open lanes from the check to that completion.
 */
#include "battle/lanes/LockChapter.h"

#include "data/entities/ChapterEntities.h"
#include "engine/text/Localization.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/views/UIMgr.h"
#include "framework/widgets/UIToast_Message.h"
#include "player/save/GameData.h"

#include <algorithm>

namespace {

struct LockArt {
    std::string_view idle;
    std::string_view unlock;
    float worldX;
};

constexpr LockArt ArtOf(LockChapter::Type type) {
    return type == LockChapter::Type::type4 ? LockArt{"idle_4", "Unlock_4", -3.14f}
                                            : LockArt{"idle_3", "Unlock_3", -3.68f};
}

std::array<int, Grid2D::LaneCount> OpeningWavesOf(int chapter) {
    const DB_UnlockLane* row =
        DB_UnlockLane::FindEntity([chapter](const DB_UnlockLane& lanes) { return lanes.ChapterID() == chapter; });
    if (!row) {
        Engine::Log::Error("tables/UnlockLane.json has no row for chapter {}, so none of its lanes is locked", chapter);
        // All zeros. A lane is locked while its number is above the current wave, so zero holds
        // none back.
        return {};
    }
    return {row->Lane0(), row->Lane1(), row->Lane2(), row->Lane3(), row->Lane4()};
}

} // namespace

void LockChapter::Describe(Engine::Schema<LockChapter>& schema) {
    schema.Required("chapterCurWave", &LockChapter::m_ChapterCurWave);
    schema.Required("chapterMaxWave", &LockChapter::m_ChapterMaxWave);
    schema.Required("chapterUnlockWave", &LockChapter::m_ChapterUnlockWave);
    schema.Required("grid2D", &LockChapter::m_Grid2D);
    schema.Required("unlock", &LockChapter::m_Unlock);
    schema.Required("lane", &LockChapter::m_Lane);
    schema.Field("type", &LockChapter::m_Type);
    schema.Operation("ClickLock", &LockChapter::ClickLock);
}

void LockChapter::OnValidate() const {
    // The checks index m_Lane with each number below LaneCount, so a shorter list would be read
    // past its end.
    if (std::ssize(m_Lane) != Grid2D::LaneCount) {
        Engine::Fail("each of the {} lanes needs a lock, but there are {}", Grid2D::LaneCount, m_Lane.size());
    }
}

void LockChapter::OnStart() {
    GameCore::Event().Subscribe(this, &LockChapter::OnCheckUnlockChapter);
    GameCore::Event().Subscribe(this, &LockChapter::OnCollectAffix);
    m_Unlock->State().OnComplete().Add({this, &LockChapter::OnUnlockComplete});
}

void LockChapter::OnDestroy() {
    GameCore::Event().Unsubscribe(this, &LockChapter::OnCheckUnlockChapter);
    GameCore::Event().Unsubscribe(this, &LockChapter::OnCollectAffix);
}

void LockChapter::OnCheckUnlockChapter(const CheckUnlockChapterEventArgs& check) {
    if (check.isCheck) {
        CheckAfterWave();
    } else {
        BeginChapter(GameData::S()->ChapterBag.CurrentChapter);
    }
}

void LockChapter::BeginChapter(int chapter) {
    m_OpeningWaves = OpeningWavesOf(chapter);
    const Type type = chapter == 0 || chapter == 1 ? Type::type3 : Type::type4;
    // Stores the new type and compares the old one, so the locks move when the set changes: going
    // from chapter 1 to 2 shifts them from -3.68 to -3.14, going from 0 to 1 leaves them.
    if (std::exchange(m_Type, type) != type) {
        for (const Engine::Ref<LockLane>& lock : m_Lane) {
            lock->Resize(ArtOf(type).worldX);
        }
    }
    CheckUnlockLane(false);
}

void LockChapter::CheckAfterWave() {
    // The last wave is fought on the lanes of the one before.
    if (m_ChapterCurWave->Value() != m_ChapterMaxWave->Value()) {
        CheckUnlockLane(true);
    }
}

void LockChapter::CheckUnlockLane(bool isUnlock) {
    std::vector<int> open;
    for (int lane = 0; lane < Grid2D::LaneCount; ++lane) {
        LockLane& lock = *m_Lane[lane];
        // A lane opens on its own number: with opening waves 0, 0, 3, 5, 5 and the current wave at
        // 3, lanes 0 to 2 are open and 3 and 4 stay locked.
        if (m_OpeningWaves[lane] > m_ChapterCurWave->Value()) {
            lock.AnimLock(ArtOf(m_Type).idle);
            lock.ShowLock(true);
            continue;
        }
        open.push_back(lane);
        // In an unlocking check the lock stays up here, for PlayUnlock to animate and
        // OnUnlockComplete to hide.
        if (!isUnlock) {
            lock.ShowLock(false);
        }
    }
    // True if a lane is open now that was not at the last check: 0, 1 followed by 0, 1, 2 is new,
    // while the same list again is not. The algorithm needs both lists sorted, which counting the
    // lanes upwards ensures, and the old list must still be in place.
    const bool hasNewLane = !std::ranges::includes(m_UnlockLane, open);
    m_ChapterUnlockWave->Edit() = open;
    m_UnlockLane = std::move(open);
    if (isUnlock && hasNewLane) {
        PlayUnlock();
    } else {
        m_Grid2D->CheckUnlock();
    }
}

void LockChapter::PlayUnlock() {
    const std::string_view animation = ArtOf(m_Type).unlock;
    m_Unlock->SetAnimation(animation, false);
    m_Unlock->GetObject().SetActive(true);
    // Lanes that were open before are asked too. Their locks stay hidden, as AnimLock does not
    // activate them.
    for (const int lane : m_UnlockLane) {
        m_Lane[lane]->AnimLock(animation);
    }
    GameCore::Event().Fire(this, ShowUnlockLaneEventArgs::Create());
}

void LockChapter::OnUnlockComplete(const Engine::TrackEntry& track) {
    // Another animation that ends on this skeleton must not open the lanes.
    if (track.Name() != ArtOf(m_Type).unlock) {
        return;
    }
    for (const int lane : m_UnlockLane) {
        // Has to come before the lock is hidden, since ShowText does nothing for an inactive lock.
        // That also spares lanes that were already open the caption.
        m_Lane[lane]->ShowText();
        m_Lane[lane]->ShowLock(false);
    }
    m_Unlock->GetObject().SetActive(false);
    m_Grid2D->CheckUnlock();
    GameCore::Event().Fire(this, HideUnlockLaneEventArgs::Create());
}

void LockChapter::ClickLock(int lane) const {
    const int wave = m_OpeningWaves.at(lane);
    // In a chapter of 10 waves, a lane with the number 12 is put off to the next chapter, and one
    // with 4 names wave 4.
    const std::string message = wave > m_ChapterMaxWave->Value()
                                    ? Engine::Translate("General/Unlock in next chapter")
                                    : fmt::format("{} {}", Engine::Translate("General/Unlock after clear wave"), wave);
    GameCore::UI().ForceShow<Core::UIToast_Message>(nullptr, {message});
}
