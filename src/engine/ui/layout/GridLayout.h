#pragma once

#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace Engine {

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Schema<GridLayout>& schema);

    GridLayout() : Layout({0.5f, 1.0f}) {}

    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { m_CellSize = size; }

    Vec2 Spacing() const { return m_Spacing; }

    /// The fixed number, or else as many as fit; at least 1.
    int Columns() const { return ColumnsAt(GetWidget().Size().x); }

    /// At least 1.
    void SetColumns(int columns) { m_Columns = std::max(columns, 1); }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    void OnValidate() const override;

    int Count() const { return static_cast<int>(Children().size()); }
    int ColumnsAt(float width) const;

    /// The length of this many cells on an axis.
    float Span(int axis, int cells) const;

    Vec2 m_CellSize{100.0f};
    Vec2 m_Spacing{0.0f};
    std::optional<int> m_Columns;
    bool m_AlignsRows = false;
};

} // namespace Engine
