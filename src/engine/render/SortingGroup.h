#pragma once

#include "engine/render/Sortable.h"

namespace Engine {

/// Sorts the renderers on and below its object as one piece; their own layers and orders count only among themselves.
class SortingGroup final : public Sortable {
public:
    SortingGroup() { SetSortsByY(true); }

private:
    void OnCreate() override { RegroupBelow(); }
    void OnDestroy() override { RegroupBelow(); }
};

} // namespace Engine
