/*
 * Turns a child count and a width into columns, rows and cell positions. PreferredHeight and
 * Arrange take the same steps from width to columns to rows, so the height asked for is that of
 * the rows laid out at that width.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

namespace Engine {
namespace {

// Rounds up in integers: 7 children in 3 columns take (7 - 1) / 3 + 1 = 3 rows.
int RowsFor(int count, int columns) {
    return count == 0 ? 0 : (count - 1) / columns + 1;
}

} // namespace

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Extends<Layout>();
    schema.Field("cellSize", &GridLayout::m_CellSize);
    schema.Field("spacing", &GridLayout::m_Spacing);
    schema.Field("columns", &GridLayout::m_Columns);
    schema.Field("alignRows", &GridLayout::m_AlignsRows);
}

void GridLayout::OnValidate() const {
    if (m_Columns && *m_Columns < 1) {
        Fail(R"("columns" must be at least 1)");
    }
}

int GridLayout::ColumnsAt(float width) const {
    constexpr float Tolerance = 0.01f;
    // A row has one gap fewer than cells, so one spacing is added: without padding, width 320,
    // cells of 100 and gaps of 10 give 330.01 / 110, so 3 columns. The tolerance keeps a rounding
    // error from losing an exact fit.
    const float room = width - Padding().Total().x + m_Spacing.x + Tolerance;
    return m_Columns.value_or(std::max(FloorToInt(room / (m_CellSize.x + m_Spacing.x)), 1));
}

float GridLayout::Span(int axis, int cells) const {
    return cells == 0 ? 0.0f : static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

float GridLayout::PreferredWidth() const {
    return Span(0, m_Columns.value_or(Count())) + Padding().Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return Span(1, RowsFor(Count(), ColumnsAt(width))) + Padding().Total().y;
}

void GridLayout::Arrange() {
    const Rect room = Room();
    const int columns = Columns();
    const Vec2 step = m_CellSize + m_Spacing;
    const float top = room.max.y - (room.Size().y - Span(1, RowsFor(Count(), columns))) * (1.0f - Align().y);
    int index = 0;
    for (const Child& child : Children()) {
        const int row = index / columns;
        // With 7 children in 3 columns the last row has min(3, 7 - 6) = 1 cell and is aligned by
        // that alone.
        const int cells = m_AlignsRows ? std::min(columns, Count() - row * columns) : columns;
        const float left = room.min.x + (room.Size().x - Span(0, cells)) * Align().x;
        const Vec2 corner{left + static_cast<float>(index % columns) * step.x,
                          top - static_cast<float>(row) * step.y - m_CellSize.y};
        child.widget->SetSlot(Rect::FromSize(corner, m_CellSize));
        ++index;
    }
}

} // namespace Engine
