#pragma once

#include "engine/ui/Widget.h"

#include <span>

namespace Engine {

/// How the layout on the parent treats this widget.
class LayoutElement final : public WidgetPart {
public:
    static void Describe(Schema<LayoutElement>& schema);

    /// Its share of the room that is left along a row or column. Across one, any share makes it fill the layout.
    float FlexibleWidth() const { return m_FlexibleWidth; }
    void SetFlexibleWidth(float share) { m_FlexibleWidth = share; }
    float FlexibleHeight() const { return m_FlexibleHeight; }
    void SetFlexibleHeight(float share) { m_FlexibleHeight = share; }

    /// It keeps to its anchors and takes no room, as a background or a badge does.
    bool IgnoresLayout() const { return m_IgnoresLayout; }

private:
    float m_FlexibleWidth = 0.0f;
    float m_FlexibleHeight = 0.0f;
    bool m_IgnoresLayout = false;
};

/// Places the active child widgets, in their order, at the end of every frame. Disabled, it leaves them where they are.
class Layout : public WidgetPart, public IPreferredSize {
public:
    static void Describe(Schema<Layout>& schema);

    const Insets& Padding() const { return m_Padding; }
    void SetPadding(const Insets& padding) { m_Padding = padding; }

    virtual void Arrange() = 0;

protected:
    struct Child {
        Widget* widget = nullptr;
        /// Null when it has none.
        const LayoutElement* element = nullptr;
    };

    explicit Layout(Vec2 align) : m_Align{align} {}

    std::span<const Child> Children() const;

    /// The rectangle inside the padding.
    Rect Room() const { return m_Padding.Shrink(GetWidget().LocalRect()); }

    /// Where the children gather in the room.
    Vec2 Align() const { return m_Align.fraction; }

private:
    Insets m_Padding;
    Alignment m_Align;

    mutable std::vector<Child> m_Children;
    mutable std::optional<std::uint32_t> m_Revision;
};

} // namespace Engine
