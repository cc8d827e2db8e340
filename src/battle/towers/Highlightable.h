/*
 * Lifts an object by moving it, with its children, to another object layer and its sorting group
 * to a shared layer and order. The resting values are read once on creation, and lowering the
 * object writes them back.
 */
#pragma once

#include "engine/render/SortingGroup.h"
#include "engine/scene/Variable.h"
#include "framework/objects/GameObjectExtension.h"

/// A component of class `Base` whose object can be lifted above the overlays and blockers.
template <class Base>
class Highlightable : public Base {
public:
    static void Describe(Engine::Schema<Highlightable>& schema) {
        schema.template Extends<Base>();
        schema.Required("sorting", &Highlightable::m_Sorting);
        schema.Required("highlightSortingLayer", &Highlightable::m_HighlightSortingLayer);
        schema.Required("highlightSortingOrder", &Highlightable::m_HighlightSortingOrder);
    }

    void EnableHighlight() { MoveTo("UI", m_HighlightSortingLayer->Value(), m_HighlightSortingOrder->Value()); }
    // The object layer is not remembered: the object ends on "Default" whatever it had before.
    void DisableHighlight() { MoveTo("Default", m_CacheSortingLayer, m_CacheSortingOrder); }

private:
    // Does not call an OnCreate of Base, and being final leaves none to subclasses, so neither can
    // do its setup there.
    void OnCreate() final {
        // Read here and not in EnableHighlight, where a second call in a row would store the
        // lifted values as the resting ones.
        m_CacheSortingLayer = m_Sorting->SortingLayer();
        m_CacheSortingOrder = m_Sorting->SortingOrder();
    }

    void MoveTo(std::string_view objectLayer, int sortingLayer, int sortingOrder) {
        GameObjectExtension::SetLayerRecursively(this->GetObject(), objectLayer);
        m_Sorting->SetSortingLayer(sortingLayer);
        m_Sorting->SetSortingOrder(sortingOrder);
    }

    Engine::Ref<Engine::SortingGroup> m_Sorting;
    Engine::Variable<int>* m_HighlightSortingLayer = nullptr;
    Engine::Variable<int>* m_HighlightSortingOrder = nullptr;
    int m_CacheSortingLayer = 0;
    int m_CacheSortingOrder = 0;
};

/// Lifts a tower's picture.
class TowerHighlight final : public Highlightable<Engine::Component> {};
