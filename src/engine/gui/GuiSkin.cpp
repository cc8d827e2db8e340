/*
 * Loads a GUI skin from a JSON file in the skins folder, laying the values it gives over the
 * defaults of a new GuiSkin. A file that cannot be found this way answers null, which Gui::SetSkin
 * takes as the plain skin.
 */
#include "engine/gui/GuiSkin.h"

#include "engine/assets/Content.h"
#include "engine/scene/schema/FieldCodec.h"
#include "engine/text/Font.h"

namespace Engine {

std::unique_ptr<GuiSkin> GuiSkin::Load(const std::string& path) {
    const std::optional<Json> json = Content::Get().ReadJson("skins/" + path + ".json");
    if (!json) {
        return nullptr;
    }
    json->AllowKeys({"font", "fontSize", "text", "window", "titleBar", "box", "button", "selected"});
    auto skin = std::make_unique<GuiSkin>();
    if (const std::optional<Json> font = json->Find("font")) {
        FieldCodec<Font*>::Read(*font, skin->font, {});
    }
    json->GetIfPresent("fontSize", skin->fontSize);
    // Checked after reading, so that 0 and negative sizes are reported against the key itself.
    if (skin->fontSize <= 0.0f) {
        (*json)["fontSize"].Fail("expected a size above 0");
    }
    json->GetIfPresent("text", skin->text);
    json->GetIfPresent("window", skin->window);
    json->GetIfPresent("titleBar", skin->titleBar);
    json->GetIfPresent("box", skin->box);
    json->GetIfPresent("button", skin->button);
    json->GetIfPresent("selected", skin->selected);
    return skin;
}

} // namespace Engine
