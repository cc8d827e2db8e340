#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>

namespace Engine {

class Font;

/// The look of the immediate-mode GUI: the asset `content/skins/<path>.json`, which may set any of these members.
struct GuiSkin {
    static std::unique_ptr<GuiSkin> Load(const std::string& path);

    /// Null is the default font.
    Font* font = nullptr;
    float fontSize = 14.0f;

    Color text;
    Color window{0.13f, 0.12f, 0.13f, 0.95f};
    Color titleBar{0.24f, 0.22f, 0.24f};
    /// Behind a scroll view.
    Color box{0.0f, 0.0f, 0.0f, 0.4f};
    Color button{0.3f, 0.28f, 0.3f};
    /// A toggle that is on, the chosen entry of a toolbar, and whatever is being pressed.
    Color selected{0.15f, 0.34f, 0.62f};
};

} // namespace Engine
