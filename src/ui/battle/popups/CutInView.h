#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Variable.h"
#include "framework/views/UIView.h"

#include <span>
#include <string>

namespace Engine {
class Text;
} // namespace Engine

/// A unit's art for its cut-in, under the id that the battle's events call it by.
struct ActorAnim {
    static void Describe(Engine::Schema<ActorAnim>& schema);

    std::string id;
    Engine::Ref<Engine::SkeletonGraphic> anim;
};

/// A view that interrupts the battle for a moment to present a unit.
class CutInView : public Core::UIView {
public:
    static void Describe(Engine::Schema<CutInView>& schema);

protected:
    /// Shows the art, name and description of that one of the cast. An unknown id is an `Error`.
    Engine::SkeletonGraphic& Present(std::span<const ActorAnim> cast, const std::string& id);

    /// Shows the panel and stops the battle until `Reset`, or for this many real seconds.
    void HoldBattle(Engine::Object& panel, float longestSeconds);

    /// Ends the cut-in, if one is running, and lets the battle go on at the speed that it had.
    void Reset();

    /// The last step before the view closes.
    virtual void OnFinished() = 0;

    /// None unless a unit is being presented.
    const Engine::Ref<Engine::SkeletonGraphic>& Art() const { return anim; }

private:
    Engine::Routine ResetAfter(float realSeconds);

    Engine::Variable<float>* m_ChapterTimeScale = nullptr;
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtDesc;

    Engine::Ref<Engine::SkeletonGraphic> anim;
    /// The panel, while it holds the battle.
    Engine::Ref<Engine::Object> obj;
    Engine::RoutineHandle m_TimeLimit;
};
