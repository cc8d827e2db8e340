/*
 * Carries pointer input into Dear ImGui and its finished draw lists out to the engine's overlay.
 * Intercept queues input as it arrives; BeginFrame feeds it in and opens the ImGui frame, the
 * windows add their shapes and texts, and EndFrame closes it for Draw to replay. The covered areas
 * of the latest frame decide both which presses are held back and whether there is anything to
 * draw.
 */
#include "engine/gui/GuiBackend.h"

#include "engine/render/ScenePass.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <imgui.h>

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

using Kind = Pointer::Input::Kind;

// The position by which ImGui knows that there is no pointer.
constexpr Vec2 Nowhere{-FLT_MAX, -FLT_MAX};

/// Marks the draw commands that stand for a `GuiText`.
void TextCommand(const ImDrawList*, const ImDrawCmd*) {}

/// The draw list counts y up.
Rect Flipped(const Rect& rect) {
    // Negating y swaps top and bottom: a span from 10 to 30 becomes -30 to -10.
    return {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
}

} // namespace

GuiBackend::GuiBackend() : m_Context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a name ImGui writes no settings file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // It insists on a font of its own. With that never shown, all it draws is plain colour and needs no texture.
    io.Fonts->Build();
    ImGui::GetStyle().AntiAliasedLinesUseTex = false;

    Pointer::Get().SetInterceptor({this, &GuiBackend::Intercept});
    ScenePass::Get().OnOverlay().Add({this, &GuiBackend::Draw});
}

GuiBackend::~GuiBackend() {
    ImGui::DestroyContext(m_Context);
}

void GuiBackend::BeginFrame(Vec2 screenSize) {
    if (std::exchange(m_IsInFrame, true)) {
        return;
    }
    // FeedInput converts positions by this figure, so it is set first. A screen of 1280 pixels and
    // 640 units gives 2.
    m_PixelsPerUnit = Screen::Get().Size().x / screenSize.x;
    m_Covered.clear();
    m_TextsUsed = 0;
    ImGui::GetIO().DisplaySize = {screenSize.x, screenSize.y};
    // ImGui demands a step above 0, which a very short frame might not give.
    ImGui::GetIO().DeltaTime = std::max(Time::RealDelta(), 0.001f);
    FeedInput();
    ImGui::NewFrame();
}

void GuiBackend::EndFrame() {
    if (std::exchange(m_IsInFrame, false)) {
        ImGui::Render();
    } else {
        // With no window this frame, stale areas would go on catching presses, the queue would
        // keep growing, and a held button would still be down when a window returns.
        m_Covered.clear();
        m_Inputs.clear();
        ImGui::GetIO().MouseDown[0] = false;
    }
}

GuiText& GuiBackend::NextText() {
    if (m_TextsUsed == m_Texts.size()) {
        m_Texts.emplace_back();
    }
    // Draw commands and callers hold on to these texts by address. A deque leaves its elements in
    // place as it grows at the end, where a vector would move them.
    return m_Texts[m_TextsUsed++];
}

void GuiBackend::Show(GuiText& text, const Rect& box) {
    text.box = box;
    text.layout.Fit(box.Size());
    // The callback is never run. It holds the text's place among the shapes, and DrawCommands
    // knows it by its address.
    ImGui::GetWindowDrawList()->AddCallback(&TextCommand, &text);
}

bool GuiBackend::Intercept(const Pointer::Input& input) {
    m_Inputs.push_back(input);
    const Vec2 position = FromWindow(input.windowPixel);
    // Moves and releases are queued too but never held back, even over a window.
    return (input.kind == Kind::Down || input.kind == Kind::Wheel) &&
           std::ranges::any_of(m_Covered, [position](const Rect& area) { return area.Contains(position); });
}

Vec2 GuiBackend::FromWindow(Vec2 windowPixel) const {
    return (windowPixel - Screen::Get().GameArea().min) / m_PixelsPerUnit;
}

void GuiBackend::FeedInput() {
    // It sees the button once a frame, so what follows a press or a release waits for the next.
    ImGuiIO& io = ImGui::GetIO();
    const bool wasDown = io.MouseDown[0];
    // Stops right after the button changes. For a press, a move and a release queued together,
    // this frame takes the press, and the next takes the move and the release, so a quick click is
    // not lost.
    for (; !m_Inputs.empty() && io.MouseDown[0] == wasDown; m_Inputs.pop_front()) {
        const Pointer::Input& input = m_Inputs.front();
        // A cancel also lifts the button below. With the pointer nowhere, that release does not
        // count as a click on the control beneath it.
        const Vec2 position = input.kind == Kind::Cancel ? Nowhere : FromWindow(input.windowPixel);
        io.MousePos = {position.x, position.y};
        if (input.kind == Kind::Wheel) {
            io.MouseWheel += input.notches.y;
        } else if (input.kind != Kind::Move) {
            io.MouseDown[0] = input.kind == Kind::Down;
        }
    }
}

void GuiBackend::Draw(DrawList& list) {
    const ImDrawData* data = ImGui::GetDrawData();
    // ImGui keeps its last draw data, so the empty list of areas is what hides the windows after a
    // frame without any.
    if (!data || m_Covered.empty()) {
        return;
    }
    // Puts the origin at the top left corner. With the flipped y, 10 units down at 2 pixels per
    // unit on a screen 720 high lands at 720 - 20 = 700.
    list.PushTransform(Affine::From({0.0f, Screen::Get().Size().y}, 0.0f, Vec2(m_PixelsPerUnit)));
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        DrawCommands(list, *source);
    }
    list.Pop();
}

void GuiBackend::DrawCommands(DrawList& list, const ImDrawList& source) {
    for (const ImDrawCmd& command : source.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        list.PushClip(Flipped({{clip.x, clip.y}, {clip.z, clip.w}}));
        if (command.UserCallback == &TextCommand) {
            const auto& text = *static_cast<const GuiText*>(command.UserCallbackData);
            DrawText(list, text.layout, Flipped(text.box), text.look, {.tint = text.tint});
        } else if (command.ElemCount > 0) {
            // All commands share one list of vertices, of which each gets only the stretch that it uses.
            const std::span indices(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            const auto [first, last] = std::ranges::minmax(indices);
            m_Vertices.clear();
            for (const ImDrawVert& vertex : std::span(source.VtxBuffer.Data + first, last - first + 1)) {
                m_Vertices.push_back({{vertex.pos.x, -vertex.pos.y}, std::bit_cast<Rgba>(vertex.col)});
            }
            m_Indices.clear();
            for (const ImDrawIdx index : indices) {
                // Counted from the first vertex copied: indices 300, 301 and 302 become 0, 1 and
                // 2.
                m_Indices.push_back(static_cast<std::uint16_t>(index - first));
            }
            list.AddTriangles(nullptr, m_Vertices, m_Indices);
        }
        list.Pop();
    }
}

} // namespace Engine
