#pragma once

#include "battle/grid/Grid2D.h"
#include "battle/lanes/LockLane.h"
#include "engine/core/Enum.h"

#include <array>

struct CheckUnlockChapterEventArgs;
struct CollectAffixSuccessEventArgs;

/// Opens the lanes as the waves are cleared, by tables/UnlockLane.json. It keeps "ChapterUnlockWave", shows a lock over
/// each closed lane, and has the grid open a lane's cells once its lock has burst.
class LockChapter final : public Engine::Component {
public:
    /// The locks' two sets of art. The first two chapters have `type3`.
    enum class Type { type3, type4 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, type3, type4)

    static void Describe(Engine::Schema<LockChapter>& schema);

    /// Says in a toast when the lane opens.
    void ClickLock(int lane) const;

private:
    void OnValidate() const override;
    void OnStart() override;
    void OnDestroy() override;

    void OnCheckUnlockChapter(const CheckUnlockChapterEventArgs& check);
    void OnCollectAffix(const CollectAffixSuccessEventArgs&) { CheckAfterWave(); }
    void OnUnlockComplete(const Engine::TrackEntry& track);

    void BeginChapter(int chapter);
    void CheckAfterWave();

    /// With `isUnlock` a lane that is due bursts open; without, it simply is.
    void CheckUnlockLane(bool isUnlock);
    void PlayUnlock();

    Engine::Variable<int>* m_ChapterCurWave = nullptr;
    Engine::Variable<int>* m_ChapterMaxWave = nullptr;
    Engine::Variable<std::vector<int>>* m_ChapterUnlockWave = nullptr;
    Engine::Ref<Grid2D> m_Grid2D;

    /// Plays over the lanes while they open, and its end opens their cells.
    Engine::Ref<Engine::SkeletonAnimation> m_Unlock;

    /// By lane.
    std::vector<Engine::Ref<LockLane>> m_Lane;
    Type m_Type = Type::type3;

    /// The lanes that were open at the last check.
    std::vector<int> m_UnlockLane;

    /// For each lane of this chapter, the number of cleared waves from which it is open.
    std::array<int, Grid2D::LaneCount> m_OpeningWaves{};
};
