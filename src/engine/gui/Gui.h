#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Math.h"
#include "engine/gui/GuiSkin.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class GuiBackend;
struct GuiText;

/// A side that is not given is chosen by the control.
struct GuiSize {
    std::optional<float> width;
    std::optional<float> height;
};

/// The immediate-mode GUI for developers' tools, drawn over the whole game. Call it from `OnGui`, every frame:
///
///     m_Rect = gui.Window(0, m_Rect, "<b>Cheats</b>", [&] {
///         gui.DragWindow(Gui::TitleBar);
///         if (gui.Button("Win", {.width = 100})) { Win(); }
///     });
///
/// Unlike the rest of the engine it counts y down from the top left. Controls stand one below the other, and are told
/// apart by their order; one outside a window is an `Error`. Labels take the tags of `Markup.h`. It hears the pointer
/// also while that is switched off for the game, and a press on a window never reaches the game.
class Gui : public Facility<Gui> {
public:
    using Contents = std::function<void()>;

    /// The screen's width in the GUI's units at scale 1, whatever the window's size.
    static constexpr float ReferenceWidth = 640.0f;

    static constexpr Rect TitleBar{{0.0f, 0.0f}, {std::numeric_limits<float>::max(), 25.0f}};

    Gui();
    ~Gui();

    /// Null is the plain skin.
    const GuiSkin* Skin() const { return m_Skin; }
    void SetSkin(const GuiSkin* skin) { m_Skin = skin; }

    /// The scale at a frame's first window holds for that frame. Anything but a positive number is an `Error`.
    float Scale() const { return m_Scale; }
    void SetScale(float scale);

    /// Tints the texts that follow.
    Color ContentColor() const { return m_ContentColor; }
    void SetContentColor(Color color) { m_ContentColor = color; }

    /// In the GUI's units, at the present scale.
    Vec2 ScreenSize() const;

    /// A window, known by its id and title together, that is at least as wide as `rect` and as tall as its contents.
    /// Answers where it now lies, which is to be passed in again the next frame.
    Rect Window(int id, const Rect& rect, std::string_view title, const Contents& contents);

    /// Lets the window be dragged by this part of it, counted from its own corner.
    void DragWindow(const Rect& handle);

    /// Puts its contents side by side. Labels and flexible spaces share the width that the others leave.
    void Row(const Contents& contents);
    void FlexibleSpace();

    /// A box that scrolls up and down. Answers the new position; one beyond the end scrolls to the end.
    float ScrollView(float position, GuiSize size, const Contents& contents);

    /// Wraps at its width.
    void Label(std::string_view text, GuiSize size = {});

    /// True in the frame of a click.
    bool Button(std::string_view label, GuiSize size = {});

    /// Answers the new state. Without a width it is a line of a list, which wraps like a label.
    bool Toggle(bool isOn, std::string_view label, GuiSize size = {});

    /// Answers the entry that was clicked, or else `selected`, which need not be one of them.
    int Toolbar(int selected, std::span<const std::string> titles, GuiSize size = {});

    /// The frame's step after the GUI callbacks.
    void EndFrame();

private:
    /// A window, a row or a scroll view that is being filled.
    struct Group {
        bool isRow = false;
        int controls = 0;
        /// Of a row: what each flexible control gets, going by the last frame, and the figures for the next.
        float share = 0.0f;
        float shareNeeded = 0.0f;
        float fixedWidth = 0.0f;
        int flexibleControls = 0;
    };

    /// What a control does about width where it is given none.
    enum class Sizing { Natural, Flexible };

    struct Drag {
        std::string window;
        Vec2 grip{0.0f};
    };

    const GuiSkin& CurrentSkin() const;
    Vec2 PlaceWindow(const std::string& name, const Rect& rect);
    void DrawTitle(std::string_view title);
    void Fill(Group& group, const Contents& contents);

    void RequireWindow() const;
    Group& CurrentGroup() const;
    float BeginControl(std::optional<float> width, float naturalWidth, Sizing sizing);
    GuiText& MakeText(std::string_view text, bool wraps);
    Vec2 BeginTextControl(const GuiText& text, GuiSize size, Sizing sizing);
    bool Clickable(GuiText& text, Vec2 size, Color background);

    const GuiSkin* m_Skin = nullptr;
    float m_Scale = 1.0f;
    Color m_ContentColor;
    std::vector<Group*> m_Groups;
    std::string m_WindowName;
    std::optional<Drag> m_Drag;
    /// Made for the first window.
    std::unique_ptr<GuiBackend> m_Backend;
};

} // namespace Engine
