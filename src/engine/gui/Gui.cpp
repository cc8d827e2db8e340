/*
 * Lays out immediate-mode windows and controls on top of Dear ImGui, which supplies windows, hit
 * tests and scrolling, while the texts are the engine's own. Window begins the backend's frame and
 * fills a group; rows and scroll views push further groups on the same stack while their contents
 * run. A control asks BeginControl for its width in the innermost group, adds an ImGui item of
 * that size, and then shows its text in that item's rectangle. What must outlast a frame, such as
 * a row's share or a scroll position, lies in ImGui's state storage under ids that come from the
 * order of the controls.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/GuiBackend.h"
#include "engine/render/Screen.h"

#include <imgui.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr GuiSkin PlainSkin;
constexpr Vec2 TextPadding{5.0f, 5.0f};
constexpr float Spacing = 4.0f;
constexpr float Rounding = 4.0f;
constexpr float MinLabelScale = 0.6f;
constexpr float LetterSpacing = 0.03f;
constexpr float DefaultScrollHeight = 400.0f;

/// A text that wraps widens its window up to this, and no further.
constexpr float MinWrapWidth = 120.0f;

/// Closes what has been begun, also when the contents throw.
template <class Close>
struct Finally {
    ~Finally() { close(); }
    Close close;
};

template <class Close>
Finally(Close) -> Finally<Close>;

ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec2 FromImGui(ImVec2 vector) {
    return {vector.x, vector.y};
}

void ApplySkin(const GuiSkin& skin) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.ChildRounding = style.ScrollbarRounding = Rounding;
    style.WindowBorderSize = 0.0f;
    style.ItemSpacing = ToImGui(Vec2(Spacing));
    // ImGui makes a title bar as tall as its font plus twice this padding. A font of 13 gets (25 -
    // 13) * 0.5 = 6, which brings the bar to the 25 of TitleBar.
    style.FramePadding.y = (Gui::TitleBar.Size().y - ImGui::GetIO().Fonts->Fonts[0]->FontSize) * 0.5f;
    style.Colors[ImGuiCol_WindowBg] = ToImGui(skin.window);
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = ToImGui(skin.titleBar);
    style.Colors[ImGuiCol_ChildBg] = style.Colors[ImGuiCol_ScrollbarBg] = ToImGui(skin.box);
    style.Colors[ImGuiCol_ScrollbarGrab] = style.Colors[ImGuiCol_ScrollbarGrabHovered] = ToImGui(skin.button);
    style.Colors[ImGuiCol_ScrollbarGrabActive] = ToImGui(skin.selected);
}

Rect WindowRect() {
    return Rect::FromSize(FromImGui(ImGui::GetWindowPos()), FromImGui(ImGui::GetWindowSize()));
}

/// Where the text of the control that was just added goes.
Rect LastTextBox() {
    return {FromImGui(ImGui::GetItemRectMin()) + TextPadding, FromImGui(ImGui::GetItemRectMax()) - TextPadding};
}

} // namespace

Gui::Gui() = default;
Gui::~Gui() = default;

void Gui::SetScale(float scale) {
    // Written so that NaN fails too, as do infinity and subnormal numbers. ScreenSize divides by
    // the scale.
    if (!(scale > 0.0f && std::isnormal(scale))) {
        Fail("the GUI's scale must be above 0, and is {}", scale);
    }
    m_Scale = scale;
}

Vec2 Gui::ScreenSize() const {
    const Vec2 pixels = Screen::Get().Size();
    // The width comes to 640 / scale and the height keeps the screen's proportions: 1280 by 720
    // pixels are 640 by 360 units at scale 1, and 320 by 180 at scale 2.
    return pixels * (ReferenceWidth / (pixels.x * m_Scale));
}

Rect Gui::Window(int id, const Rect& rect, std::string_view title, const Contents& contents) {
    if (!m_Groups.empty()) {
        Fail("a GUI window cannot lie inside another");
    }
    // The backend creates the ImGui context, so this must come before any call to ImGui.
    if (!m_Backend) {
        m_Backend = std::make_unique<GuiBackend>();
    }
    m_Backend->BeginFrame(ScreenSize());
    ApplySkin(CurrentSkin());

    // ImGui does not show what follows "##" but still counts it in the window's identity.
    // DrawTitle writes the title instead. A window whose title changes is a new one to ImGui.
    m_WindowName = fmt::format("##{} {}", id, title);
    ImGui::SetNextWindowPos(ToImGui(PlaceWindow(m_WindowName, rect)));
    ImGui::SetNextWindowSizeConstraints({std::min(rect.Size().x, ScreenSize().x), 0.0f}, ToImGui(ScreenSize()));
    ImGui::Begin(m_WindowName.c_str(), nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_HorizontalScrollbar);
    const Finally end{[] { ImGui::End(); }};
    m_Backend->Cover(WindowRect());
    Group group;
    Fill(group, [&] {
        DrawTitle(title);
        contents();
    });
    // Worked out before `end` closes the window, since WindowRect asks for the current one.
    return WindowRect();
}

void Gui::DragWindow(const Rect& handle) {
    RequireWindow();
    const Vec2 grip = FromImGui(ImGui::GetMousePos()) - WindowRect().min;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsWindowHovered() && handle.Contains(grip)) {
        // The grip is the pointer's offset from the window's corner. From the next frame on
        // PlaceWindow holds the window at that offset, until EndFrame finds the button up.
        m_Drag = {m_WindowName, grip};
    }
}

// The width left for flexible controls is known only after all the contents have run, so each
// frame uses the share that the last one stored. In a row 300 wide with a button of 100 and two
// labels, 300 - 100 - 2 * 4 leaves 192, and each label gets 96 in the next frame. In its first
// frame a row has a share of 0, and its controls take their natural widths.
void Gui::Row(const Contents& contents) {
    const float width = BeginControl(std::nullopt, 0.0f, Sizing::Flexible);
    ImGui::PushID(CurrentGroup().controls);
    ImGui::BeginGroup();
    const Finally end{[] {
        ImGui::EndGroup();
        ImGui::PopID();
    }};
    const ImGuiID shareKey = ImGui::GetID("share");
    Group row{.isRow = true, .share = ImGui::GetStateStorage()->GetFloat(shareKey)};
    Fill(row, contents);
    const float spare = width - row.fixedWidth - Spacing * static_cast<float>(row.controls - 1);
    const float share = std::floor(spare / static_cast<float>(std::max(row.flexibleControls, 1)));
    // If one flexible control needs more than an even share, all of them get that much, even if
    // the row then outgrows its width.
    ImGui::GetStateStorage()->SetFloat(shareKey, std::max(share, row.shareNeeded));
}

void Gui::FlexibleSpace() {
    ImGui::Dummy({BeginControl(std::nullopt, 0.0f, Sizing::Flexible), 0.0f});
}

float Gui::ScrollView(float position, GuiSize size, const Contents& contents) {
    const float width = BeginControl(size.width, MinWrapWidth, Sizing::Flexible);
    ImGui::BeginChild(ImGui::GetID(std::to_string(CurrentGroup().controls).c_str()),
                      {width, size.height.value_or(DefaultScrollHeight)});
    const Finally end{[] { ImGui::EndChild(); }};

    // A position that is not the one answered last is the caller's wish. Otherwise the wheel and the bar decide.
    const ImGuiID answerKey = ImGui::GetID("answer");
    float answer = ImGui::GetScrollY();
    if (position != ImGui::GetStateStorage()->GetFloat(answerKey)) {
        // The largest float means "no wish" to Dear ImGui.
        ImGui::SetScrollY(std::clamp(position, 0.0f, 1e6f));
        // Stores what the position will come to, not what was asked: 500 with a maximum of 300
        // answers 300. The caller passes 300 next time, which equals the stored answer and so
        // leaves the wheel in charge.
        answer = std::clamp(position, 0.0f, ImGui::GetScrollMaxY());
    }
    ImGui::GetStateStorage()->SetFloat(answerKey, answer);
    Group group;
    Fill(group, contents);
    return answer;
}

void Gui::Label(std::string_view text, GuiSize size) {
    GuiText& shown = MakeText(text, true);
    // The dummy reserves the space and becomes the last item, whose rectangle LastTextBox reads.
    // Nothing may be added between the two.
    ImGui::Dummy(ToImGui(BeginTextControl(shown, size, Sizing::Flexible)));
    GuiBackend::Show(shown, LastTextBox());
}

bool Gui::Button(std::string_view label, GuiSize size) {
    GuiText& text = MakeText(label, false);
    return Clickable(text, BeginTextControl(text, size, Sizing::Natural), CurrentSkin().button);
}

bool Gui::Toggle(bool isOn, std::string_view label, GuiSize size) {
    const bool isLine = !size.width;
    GuiText& text = MakeText(label, isLine);
    // A line may be written in any colour, which must stay readable.
    const Color on = isLine ? CurrentSkin().selected.WithAlpha(0.35f) : CurrentSkin().selected;
    const Color off = isLine ? Color::Clear() : CurrentSkin().button;
    // A click flips the state, and without one it comes back unchanged.
    return isOn != Clickable(text, BeginTextControl(text, size, Sizing::Flexible), isOn ? on : off);
}

int Gui::Toolbar(int selected, std::span<const std::string> titles, GuiSize size) {
    const auto count = static_cast<float>(titles.size());
    // The entries and the gaps between them fill the width exactly: for 296 and three titles, (296
    // + 4) / 3 - 4 = 96, and 3 * 96 + 2 * 4 = 296. With no titles the result goes unused.
    const std::optional<float> entryWidth =
        size.width ? std::optional((*size.width + Spacing) / count - Spacing) : std::nullopt;
    int choice = selected;
    Row([&] {
        for (int index = 0; index < std::ssize(titles); ++index) {
            GuiText& text = MakeText(titles[index], false);
            const Vec2 entrySize = BeginTextControl(text, {entryWidth, size.height}, Sizing::Flexible);
            if (Clickable(text, entrySize, index == selected ? CurrentSkin().selected : CurrentSkin().button)) {
                choice = index;
            }
        }
    });
    return choice;
}

void Gui::EndFrame() {
    if (!m_Backend) {
        return;
    }
    m_Backend->EndFrame();
    // Read after the backend's step, which lifts the button if no window was made this frame, so a
    // drag ends then as well.
    if (!ImGui::GetIO().MouseDown[0]) {
        m_Drag.reset();
    }
}

const GuiSkin& Gui::CurrentSkin() const {
    return m_Skin ? *m_Skin : PlainSkin;
}

Vec2 Gui::PlaceWindow(const std::string& name, const Rect& rect) {
    // After a cancelled touch the pointer has no valid position, and the window stays where the
    // caller's rectangle puts it.
    const bool isDragged = m_Drag && m_Drag->window == name && ImGui::IsMousePosValid();
    const Vec2 corner = isDragged ? FromImGui(ImGui::GetMousePos()) - m_Drag->grip : rect.min;
    const Vec2 limit = ScreenSize() - rect.Size();
    // The lower bound is applied last, so a window larger than the screen keeps its top left
    // corner in view. On a screen 640 wide, a window of 200 asked for at 500 lands at 440, and one
    // of 700 at 0.
    return {std::max(std::min(corner.x, limit.x), 0.0f), std::max(std::min(corner.y, limit.y), 0.0f)};
}

void Gui::DrawTitle(std::string_view title) {
    const Rect bar = Rect::FromSize(WindowRect().min, {WindowRect().Size().x, TitleBar.Size().y});
    // ImGui clips a window's contents to the area below the title bar. Passing false replaces that
    // clip rather than narrowing it, or the title would vanish.
    ImGui::PushClipRect(ToImGui(bar.min), ToImGui(bar.max), false);
    const Finally end{[] { ImGui::PopClipRect(); }};
    GuiBackend::Show(MakeText(title, false), bar);
}

void Gui::Fill(Group& group, const Contents& contents) {
    // The stack holds a pointer to the caller's local group, so it has to be popped before that
    // group goes, also when the contents throw.
    m_Groups.push_back(&group);
    const Finally end{[this] { m_Groups.pop_back(); }};
    contents();
}

void Gui::RequireWindow() const {
    if (m_Groups.empty()) {
        Fail("a GUI control must lie inside a window");
    }
}

Gui::Group& Gui::CurrentGroup() const {
    RequireWindow();
    return *m_Groups.back();
}

/// Moves to the next control's place, and answers its width.
float Gui::BeginControl(std::optional<float> width, float naturalWidth, Sizing sizing) {
    Group& group = CurrentGroup();
    ++group.controls;
    if (!group.isRow) {
        return width.value_or(std::max(ImGui::GetContentRegionAvail().x, naturalWidth));
    }
    if (group.controls > 1) {
        ImGui::SameLine();
    }
    if (!width && sizing == Sizing::Flexible) {
        ++group.flexibleControls;
        // Row reads the widest natural width from here to set the share for the next frame.
        group.shareNeeded = std::max(group.shareNeeded, naturalWidth);
        return std::max(group.share, naturalWidth);
    }
    group.fixedWidth += width.value_or(naturalWidth);
    return width.value_or(naturalWidth);
}

GuiText& Gui::MakeText(std::string_view text, bool wraps) {
    // Also vouches for m_Backend, which Window makes before it fills the first group.
    RequireWindow();
    GuiText& made = m_Backend->NextText();
    made.layout.Set(text, {CurrentSkin().font, CurrentSkin().fontSize, MinLabelScale, wraps, 1.0f, LetterSpacing});
    made.look = {.color = CurrentSkin().text, .alignment = {wraps ? 0.0f : 0.5f, 0.5f}};
    made.tint = m_ContentColor;
    made.wraps = wraps;
    return made;
}

Vec2 Gui::BeginTextControl(const GuiText& text, GuiSize size, Sizing sizing) {
    const float natural = std::ceil(text.layout.Measure().x) + 2.0f * TextPadding.x;
    const float width = BeginControl(size.width, text.wraps ? std::min(natural, MinWrapWidth) : natural, sizing);
    // The height depends on the width just granted, since a narrower control wraps into more
    // lines. An empty text still gets the height of one line.
    const float textHeight = std::max(text.layout.Measure(width - 2.0f * TextPadding.x).y, CurrentSkin().fontSize);
    // ImGui's invisible button refuses a side of 0.
    return {std::max(width, 1.0f), std::max(size.height.value_or(std::ceil(textHeight) + 2.0f * TextPadding.y), 1.0f)};
}

bool Gui::Clickable(GuiText& text, Vec2 size, Color background) {
    // Every button has the same label, so the control's number tells them apart. BeginControl must
    // already have counted this control.
    ImGui::PushID(CurrentGroup().controls);
    const bool isClicked = ImGui::InvisibleButton("control", ToImGui(size));
    ImGui::PopID();
    const Color color = ImGui::IsItemActive() ? CurrentSkin().selected : background;
    // The background goes in before the text, as the window's list is drawn in order.
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                              ImGui::GetColorU32(ToImGui(color)), Rounding);
    GuiBackend::Show(text, LastTextBox());
    return isClicked;
}

} // namespace Engine
