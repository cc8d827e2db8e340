#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class SortingGroup;

/// What has a place in the drawing order: a `Renderer` or a `SortingGroup`. The rules are in docs/content/drawing.md.
class Sortable : public Component {
public:
    static void Describe(Schema<Sortable>& schema);

    /// An id from `Layers::FindSorting`. Higher layers draw later.
    int SortingLayer() const { return m_SortingLayer.id; }
    void SetSortingLayer(int id) { m_SortingLayer.id = id; }

    /// Within the layer, higher orders draw later.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Within the order, what stands lower on the screen draws later.
    bool SortsByY() const { return m_SortByY; }
    void SetSortsByY(bool sorts) { m_SortByY = sorts; }

    /// True for what is fixed to the screen, as a screen canvas is: it counts as being on the layer "UI", belongs to no
    /// group and does not shake.
    virtual bool IsScreenSpace() const { return false; }

    /// The nearest enabled group around it, or null.
    const SortingGroup* Group() const;

protected:
    /// An override calls this one too.
    void OnPlaced() override;

    /// Makes everything on and below the object look for its group again.
    void RegroupBelow() const;

private:
    friend class ScenePass;

    /// In a template it is the layer's name.
    struct LayerId {
        void Read(const Json& json, const FieldContext& context);

        int id = 0;
    };

    const SortingGroup* NearestGroup() const;

    LayerId m_SortingLayer;
    int m_SortingOrder = 0;
    bool m_SortByY = false;
    /// When it entered the world.
    std::uint64_t m_Arrival = 0;
    mutable std::optional<Ref<const SortingGroup>> m_NearestGroup;
};

} // namespace Engine
