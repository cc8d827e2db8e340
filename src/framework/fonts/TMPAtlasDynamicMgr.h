#pragma once

#include "engine/time/Routine.h"
#include "framework/core/Module.h"
#include "framework/events/BaseEventArgs.h"

#include <string_view>

namespace Engine {
class Font;
} // namespace Engine

namespace Core {

struct TMPAtlasDynamicChangingEventArgs : BaseEventArgs<TMPAtlasDynamicChangingEventArgs> {};
struct TMPAtlasDynamicChangedEventArgs : BaseEventArgs<TMPAtlasDynamicChangedEventArgs> {};

/// Looks after the fallback of the default font whose characters are filled in at run time. A list of fallbacks is
/// read up to its first empty entry.
class TMPAtlasDynamicMgr final : public Module {
public:
    void OnInit() override;
    void OnClose() override {}

    /// The first dynamic one among the font's own fallbacks, or null.
    static Engine::Font* GetNextDynamicFontAsset(const Engine::Font& font);

    /// Whether the font or its fallbacks hold the character for good; what a dynamic font holds does not count.
    static bool HasCharacter(const Engine::Font& font, char32_t character);

    /// Characters enter the atlas as they are drawn, so no language needs anything prepared or added.
    Engine::Routine ChangeLanguage(std::string_view /*language*/) { co_return; }
    bool AddCharacters(std::string_view /*language*/) { return false; }

    void ClearFontAssetData();

private:
    Engine::Font* m_DynamicFontAsset = nullptr;
};

} // namespace Core
