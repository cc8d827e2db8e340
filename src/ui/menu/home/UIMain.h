#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

/// A menu of one screen, for trying battles out. They cost nothing here, so no shipped scene may hold it.
class UIMain final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain>& schema);

    /// Enters the last unlocked chapter without the loading view.
    void OnClick_Battle() const;
    void OnClick_Rate() const;

private:
    void OnStart() override;

    Engine::Ref<Engine::Text> m_TmpChapterNumber;
    Engine::Ref<Engine::Text> m_TmpChapter;

    int m_LastChapterUnlocked = 0;
};
