/*
 * Measures and places children along a line, across the page or down it. Natural sizes and gaps
 * add up to the preferred length, and what the widget has beyond that goes to the flexible
 * children by share, or, when there are none, is spread around the line by the alignment.
 * Measuring and arranging use the same WidthOf, since a child's height may depend on its width.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

namespace Engine {

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Extends<Layout>();
    schema.Field("spacing", &LineLayout::m_Spacing);
    schema.Field("stretch", &LineLayout::m_Stretches);
}

float LineLayout::Gaps() const {
    // The size is unsigned, so without the check an empty layout would wrap around to a huge
    // number of gaps.
    return Children().empty() ? 0.0f : m_Spacing * static_cast<float>(Children().size() - 1);
}

// Horizontal

float HorizontalLayout::PreferredWidth() const {
    float width = Padding().Total().x + Gaps();
    for (const Child& child : Children()) {
        width += child.widget->NaturalWidth();
    }
    return width;
}

float HorizontalLayout::PreferredHeight(float width) const {
    // Widths are settled first, because the natural height is asked for at the width that the
    // child will get.
    const float perShare = WidthPerShare(width);
    float tallest = 0.0f;
    for (const Child& child : Children()) {
        tallest = std::max(tallest, child.widget->NaturalHeight(WidthOf(child, perShare)));
    }
    return tallest + Padding().Total().y;
}

float HorizontalLayout::WidthPerShare(float width) const {
    float shares = 0.0f;
    for (const Child& child : Children()) {
        shares += FlexibleWidth(child);
    }
    // At width 300 with a preferred width of 200, shares of 1 and 3 gain 100 / 4 = 25 each, so 25
    // and 75. It is negative when the layout is too narrow, and then the flexible children shrink.
    return shares > 0.0f ? (width - PreferredWidth()) / shares : 0.0f;
}

float HorizontalLayout::WidthOf(const Child& child, float perShare) const {
    // A shrinking child stops at 0, so the line can still be longer than the room.
    return std::max(child.widget->NaturalWidth() + perShare * FlexibleWidth(child), 0.0f);
}

void HorizontalLayout::Arrange() {
    const Rect room = Room();
    const float perShare = WidthPerShare(GetWidget().Size().x);
    // Flexible children use up the difference themselves. Without them it may be negative, and a
    // centred line then sticks out equally on both sides.
    const float spare = perShare == 0.0f ? GetWidget().Size().x - PreferredWidth() : 0.0f;
    float left = room.min.x + spare * Align().x;
    for (const Child& child : Children()) {
        const float width = WidthOf(child, perShare);
        const bool fills = Stretches() || FlexibleHeight(child) > 0.0f;
        const float height = fills ? room.Size().y : child.widget->NaturalHeight(width);
        const float bottom = room.min.y + (room.Size().y - height) * Align().y;
        child.widget->SetSlot(Rect::FromSize({left, bottom}, {width, height}));
        left += width + Spacing();
    }
}

// Vertical

float VerticalLayout::PreferredWidth() const {
    float widest = 0.0f;
    for (const Child& child : Children()) {
        widest = std::max(widest, child.widget->NaturalWidth());
    }
    return widest + Padding().Total().x;
}

float VerticalLayout::PreferredHeight(float width) const {
    float height = Padding().Total().y + Gaps();
    for (const Child& child : Children()) {
        height += child.widget->NaturalHeight(WidthOf(child, width));
    }
    return height;
}

float VerticalLayout::WidthOf(const Child& child, float width) const {
    return Stretches() || FlexibleWidth(child) > 0.0f ? width - Padding().Total().x : child.widget->NaturalWidth();
}

void VerticalLayout::Arrange() {
    const Rect room = Room();
    const Vec2 size = GetWidget().Size();
    // The preferred height already holds padding and gaps, so this is what remains for the
    // children, or what they lack if negative.
    const float spare = size.y - PreferredHeight(size.x);
    float shares = 0.0f;
    for (const Child& child : Children()) {
        shares += FlexibleHeight(child);
    }
    // With flexible children the line starts at the top of the room. Otherwise an alignment of 1
    // keeps it there, and 0 moves it down by all of the spare height.
    float top = room.max.y - (shares > 0.0f ? 0.0f : spare * (1.0f - Align().y));
    for (const Child& child : Children()) {
        const float width = WidthOf(child, size.x);
        // A spare height of 60 with shares of 1 and 2 adds 20 and 40.
        const float gain = shares > 0.0f ? spare * FlexibleHeight(child) / shares : 0.0f;
        const float height = std::max(child.widget->NaturalHeight(width) + gain, 0.0f);
        const float left = room.min.x + (room.Size().x - width) * Align().x;
        child.widget->SetSlot(Rect::FromSize({left, top - height}, {width, height}));
        top -= height + Spacing();
    }
}

} // namespace Engine
