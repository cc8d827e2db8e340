#pragma once

#include "engine/scene/Component.h"

class UIChapter_Main;

/// A part of the battle's screen that the hub can drive. One that runs by itself overrides neither operation.
///
/// A part lives as long as its scene, and its listeners end with it.
class UIChapter_View : public Engine::Component {
public:
    /// Once, at the hub's start.
    virtual void Init(UIChapter_Main& /*hub*/) {}

    /// The part is about to appear. Its object may still be inactive.
    virtual void Show(UIChapter_Main& /*hub*/) {}

protected:
    UIChapter_View() = default;
};
