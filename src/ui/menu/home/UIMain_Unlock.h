#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/core/Constant.h"
#include "framework/views/UIView.h"

#include <vector>

namespace Engine {
class Text;
} // namespace Engine

/// Announces the chapter that has just opened. The events of its animation bring on the words.
class UIMain_Unlock final : public Core::UIView {
public:
    /// What presents the unit that comes with an animation's chapter.
    struct NewUnit {
        static void Describe(Engine::Schema<NewUnit>& schema);

        Constant::ULTower animation = Constant::ULTower::born_Shield;
        Engine::Ref<Engine::Object> art;
    };

    static void Describe(Engine::Schema<UIMain_Unlock>& schema);

    /// Notes that the chapter has been announced, and hands the player its unit.
    void CloseUI() override;

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    void Reset() const;

    Engine::Ref<Engine::SkeletonGraphic> m_Graphic;
    Engine::Ref<Engine::Text> txtChapter;
    Engine::Ref<Engine::Text> txtNumber;
    Engine::Ref<Engine::Object> txtNewUnlock;
    Engine::Ref<Engine::Object> txtNewUnit;
    std::vector<NewUnit> m_NewUnits;

    /// The chapter's id.
    int chapUnlock = 0;
};
