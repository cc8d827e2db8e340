#pragma once

#include "ui/battle/popups/CutInView.h"

#include <vector>

struct ActorBornEventArgs;
struct ClearBossEventArgs;
struct EndSpawnWaveEventArgs;

/// Warns of a wave's boss or elites, once a wave. It is shown with an `AppearBossEventArgs` or an
/// `AppearEliteEventArgs` as the wave starts, and stays unseen until the first such enemy is born.
class UIChapter_Alert final : public CutInView {
public:
    static void Describe(Engine::Schema<UIChapter_Alert>& schema);

    std::span<const ActorAnim> Cast() const { return Bosses; }

private:
    enum class TypeAlert { Elite, Boss, None };

    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnFinished() override;

    void OnActorBornHandler(const ActorBornEventArgs& args);
    void OnEndSpawnWaveHandler(const EndSpawnWaveEventArgs& args);
    void OnClearBossEventHandler(const ClearBossEventArgs& args);

    void Alert();
    void OnCompleteUIHandler(const Engine::TrackEntry& entry);
    void OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    void OnCompleteHandler(const Engine::TrackEntry& entry);

    Engine::Ref<Engine::Object> Boss;
    Engine::Ref<Engine::Object> Elite;
    /// Carries the boss in. When it has arrived, the boss plays "Appear", and the alert ends with that.
    Engine::Ref<Engine::SkeletonGraphic> MoveBossUI;
    Engine::Ref<Engine::SkeletonGraphic> BossUI;
    Engine::Ref<Engine::SkeletonGraphic> EliteUI;
    std::vector<ActorAnim> Bosses;

    TypeAlert type = TypeAlert::None;
    /// The boss's enemy id, which is also its group of the sound table.
    std::string id;
    /// This wave has had its alert.
    bool isAlert = false;
};
