#pragma once

#include "engine/input/Pointer.h"
#include "engine/text/DrawText.h"

#include <deque>

struct ImDrawList;
struct ImGuiContext;

namespace Engine {

/// A text of the GUI. Ours rather than Dear ImGui's, for its tags, its languages and its sharpness at any scale.
struct GuiText {
    TextLayout layout;
    TextLook look;
    Color tint;
    bool wraps = false;
    Rect box;
};

/// Ties a Dear ImGui context to the engine: the pointer goes in, and its draw lists come out over the scene.
/// Private to this folder.
class GuiBackend : public Tracked {
public:
    GuiBackend();
    GuiBackend(const GuiBackend&) = delete;
    GuiBackend& operator=(const GuiBackend&) = delete;
    ~GuiBackend() override;

    /// Does nothing when the frame has begun already.
    void BeginFrame(Vec2 screenSize);

    /// A frame that was never begun leaves nothing to draw or to touch.
    void EndFrame();

    /// Presses here are kept from the game.
    void Cover(const Rect& area) { m_Covered.push_back(area); }

    /// It lasts for this frame, and was most likely the same text in the last one.
    GuiText& NextText();

    /// Draws the text in the current window, over what that has drawn so far.
    static void Show(GuiText& text, const Rect& box);

private:
    bool Intercept(const Pointer::Input& input);
    Vec2 FromWindow(Vec2 windowPixel) const;
    void FeedInput();
    void Draw(DrawList& list);
    void DrawCommands(DrawList& list, const ImDrawList& source);

    ImGuiContext* m_Context;
    bool m_IsInFrame = false;
    float m_PixelsPerUnit = 1.0f;
    std::deque<Pointer::Input> m_Inputs;
    std::vector<Rect> m_Covered;
    std::deque<GuiText> m_Texts;
    std::size_t m_TextsUsed = 0;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint16_t> m_Indices;
};

} // namespace Engine
