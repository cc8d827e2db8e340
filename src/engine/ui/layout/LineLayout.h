#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Children in one line, each at its own size unless it is flexible or stretched.
class LineLayout : public Layout {
public:
    static void Describe(Schema<LineLayout>& schema);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }

protected:
    using Layout::Layout;

    /// The spacing between all the children together.
    float Gaps() const;

    static float FlexibleWidth(const Child& child) { return child.element ? child.element->FlexibleWidth() : 0.0f; }
    static float FlexibleHeight(const Child& child) { return child.element ? child.element->FlexibleHeight() : 0.0f; }

    /// Whether every child fills the layout across the line.
    bool Stretches() const { return m_Stretches; }

private:
    float m_Spacing = 0.0f;
    bool m_Stretches = false;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout({0.5f, 0.5f}) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    /// What a flexible share of 1 gains when the layout has this width.
    float WidthPerShare(float width) const;
    float WidthOf(const Child& child, float perShare) const;
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout({0.5f, 1.0f}) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    /// When the layout has this width.
    float WidthOf(const Child& child, float width) const;
};

} // namespace Engine
