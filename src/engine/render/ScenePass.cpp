/*
 * Turns the enabled cameras and renderers into a frame's draw list: backgrounds, then sorted
 * renderers, then overlays. A renderer is ranked by its outermost group, or by itself without one;
 * only two that share that group are compared inside it, and the hierarchy settles ties. `Sort`
 * must come before `DrawRenderers`, which walks `m_Sorted`. The result is written back to
 * `m_Renderers`, where each renderer's `m_Slot` must equal its index.
 */
#include "engine/render/ScenePass.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// Counts the steps up to the root, which itself has depth 0. `std::invoke` lets `parent` be a
// member function such as `Object::Parent` or `Sortable::Group`.
template <class Node, class Parent>
int DepthOf(const Node* node, Parent parent) {
    int depth = 0;
    while ((node = std::invoke(parent, node))) {
        ++depth;
    }
    return depth;
}

/// Climbs from two nodes of a tree until they are siblings, or the same where one lies inside the other.
template <class Node, class Parent>
std::pair<const Node*, const Node*> ClimbToSiblings(const Node* first, const Node* second, Parent parent) {
    // With depths 5 and 3 the lead is 2, so `first` climbs two steps; a negative lead makes
    // `second` climb instead.
    int lead = DepthOf(first, parent) - DepthOf(second, parent);
    for (; lead > 0; --lead) {
        first = std::invoke(parent, first);
    }
    for (; lead < 0; ++lead) {
        second = std::invoke(parent, second);
    }
    // From equal depths both reach a null parent at the same step, so this ends even for nodes of
    // different trees.
    while (std::invoke(parent, first) != std::invoke(parent, second)) {
        first = std::invoke(parent, first);
        second = std::invoke(parent, second);
    }
    return {first, second};
}

auto IndexOnObject(const Component& component) {
    const auto components = component.GetObject().Components();
    return std::ranges::find(components, &component, &std::unique_ptr<Component>::get) - components.begin();
}

/// Depth first: a parent before its children, and the components of an object in their order.
bool PrecedesInHierarchy(const Component& first, const Component& second) {
    if (&first.GetObject() == &second.GetObject()) {
        return IndexOnObject(first) < IndexOnObject(second);
    }
    const auto [left, right] = ClimbToSiblings<Object>(&first.GetObject(), &second.GetObject(), &Object::Parent);
    if (left == right) {
        // One object lies inside the other and the climb ended on the outer one, which goes first.
        return left == &first.GetObject();
    }
    // Only the roots of two scenes can have the same index.
    const int lead = left->SiblingIndex() - right->SiblingIndex();
    return lead != 0 ? lead < 0 : left->Name() < right->Name();
}

/// How far an insertion sort may go, on average, before a sort from scratch is cheaper.
constexpr std::size_t MostMovesPerEntry = 4;

/// Sorts by insertion and tells whether anything moved, unless that takes more than `mostMoves` moves: none then, with
/// the range in some order.
template <class Element, class Precedes>
std::optional<bool> SortByInsertion(std::span<Element> range, Precedes precedes, std::size_t mostMoves) {
    bool moved = false;
    for (std::size_t next = 1; next < range.size(); ++next) {
        // An entry already in place costs one comparison. Equal entries are not moved past each
        // other.
        if (!precedes(range[next], range[next - 1])) {
            continue;
        }
        moved = true;
        const Element moving = range[next];
        std::size_t hole = next;
        do {
            // The budget is for the whole range, not for each element. Before giving up, `moving`
            // goes back into the hole; otherwise one element would be lost and another doubled for
            // the sort that follows.
            if (mostMoves-- == 0) {
                range[hole] = moving;
                return std::nullopt;
            }
            range[hole] = range[hole - 1];
            --hole;
        } while (hole > 0 && precedes(moving, range[hole - 1]));
        range[hole] = moving;
    }
    return moved;
}

int ObjectLayerOf(const Sortable& sortable) {
    return sortable.IsScreenSpace() ? Layers::UI : sortable.GetObject().Layer();
}

} // namespace

// Without a sorting layer "UI" this is 0.
ScenePass::ScenePass() : m_InterfaceSortingLayer(Layers::Get().FindSorting("UI").value_or(0)) {}

void ScenePass::Draw(DrawList& list) {
    list.Reset(Screen::Get().Size());
    DrawBackgrounds(list);
    Sort();
    DrawRenderers(list);
    Guarded([&] { m_OnOverlay(list); }, [] { return "an overlay"; });
    list.PopTo(0);
}

void ScenePass::Add(Renderer& renderer) {
    // The slot doubles as the mark of membership, so adding twice does nothing.
    if (!renderer.m_Slot) {
        renderer.m_Slot = m_Renderers.size();
        m_Renderers.push_back(&renderer);
    }
}

void ScenePass::Remove(Renderer& renderer) {
    if (const std::optional<std::size_t> slot = renderer.m_Slot) {
        // The last renderer fills the gap, so nothing else has to shift; the next `Sort` mends the
        // order. When the last one is itself removed, the line below sets its own slot again, so
        // the reset has to come at the end.
        m_Renderers[*slot] = m_Renderers.back();
        m_Renderers[*slot]->m_Slot = slot;
        m_Renderers.pop_back();
        renderer.m_Slot.reset();
    }
}

const Camera* ScenePass::CameraOf(int layer) const {
    const Camera* deepest = nullptr;
    for (const Camera* camera : m_Cameras) {
        // The comparison is strict: of cameras with equal depth, the one enabled first wins.
        if (camera->CullingMask().Contains(layer) && (!deepest || camera->Depth() > deepest->Depth())) {
            deepest = camera;
        }
    }
    return deepest;
}

ScenePass::Rank ScenePass::InnerRank(const Sortable& sortable) {
    // A y of -3 gives 3 and a y of 2 gives -2, so the lower one draws later. What does not sort by
    // y comes before what does, at the same layer and order.
    const float nearness = sortable.SortsByY() ? -sortable.GetObject().Position().y : -Infinity;
    // NaN is replaced because it compares with nothing, and a sort needs a consistent order.
    return {
        .layer = sortable.SortingLayer(),
        .order = sortable.SortingOrder(),
        .nearness = std::isnan(nearness) ? -Infinity : nearness,
    };
}

ScenePass::Rank ScenePass::OuterRank(const Sortable& sortable) const {
    const int objectLayer = ObjectLayerOf(sortable);
    const Camera* camera = CameraOf(objectLayer);

    Rank rank = InnerRank(sortable);
    // Where no camera shows the layer, infinity ranks it behind every finite camera depth.
    rank.cameraDepth = camera ? camera->Depth() : Infinity;
    if (objectLayer == Layers::UI) {
        // Raises it to the interface's layer at least; a higher layer of its own stays.
        rank.layer = std::max(rank.layer, m_InterfaceSortingLayer);
    }
    rank.isScreenSpace = sortable.IsScreenSpace();
    // Arrival numbers differ, so in the world the later arrival draws on top. In screen space the
    // shared 0 leaves ties to the hierarchy.
    rank.arrival = rank.isScreenSpace ? 0 : sortable.m_Arrival;
    return rank;
}

ScenePass::Place ScenePass::PlaceOf(const Renderer& renderer) const {
    const Sortable* outermost = &renderer;
    // `Group` passes over disabled groups, so the outermost one found is enabled.
    while (const Sortable* group = outermost->Group()) {
        outermost = group;
    }
    return {OuterRank(*outermost), outermost, &renderer};
}

bool ScenePass::Precedes(const Place& first, const Place& second) {
    if (first.outermost == second.outermost) {
        return PrecedesInGroup(*first.renderer, *second.renderer);
    }
    // Ranks compare member by member as declared: camera depth, layer, order, screen space,
    // nearness, arrival.
    const std::partial_ordering order = first.rank <=> second.rank;
    return order != 0 ? order < 0 : PrecedesInHierarchy(*first.outermost, *second.outermost);
}

bool ScenePass::PrecedesInGroup(const Sortable& first, const Sortable& second) {
    // A nested group stands for all it holds, so nothing outside can be drawn between its members.
    // Inner ranks leave the arrival at 0, and ties go to the hierarchy.
    const auto [left, right] = ClimbToSiblings<Sortable>(&first, &second, &Sortable::Group);
    const std::partial_ordering order = InnerRank(*left) <=> InnerRank(*right);
    return order != 0 ? order < 0 : PrecedesInHierarchy(*left, *right);
}

void ScenePass::DrawBackgrounds(DrawList& list) {
    m_ByDepth.clear();
    for (const Camera* camera : m_Cameras) {
        // `upper_bound` inserts behind cameras of equal depth, which so keep their order of
        // enabling.
        m_ByDepth.insert(std::ranges::upper_bound(m_ByDepth, camera->Depth(), {}, &Camera::Depth), camera);
    }
    for (const Camera* camera : m_ByDepth) {
        list.AddFill(camera->View().screen, {camera->BackgroundColor()});
    }
}

void ScenePass::Sort() {
    m_Sorted.clear();
    for (Renderer* renderer : m_Renderers) {
        m_Sorted.push_back({PlaceOf(*renderer), renderer});
    }
    // The renderers are kept in the last frame's order, and little changes from one frame to the next: a few moves put
    // them right, and only a larger change needs a sort from scratch.
    const auto precedes = [](const Entry& first, const Entry& second) { return Precedes(first.place, second.place); };
    // For 100 renderers the budget is 400 moves.
    const std::optional<bool> moved =
        SortByInsertion(std::span(m_Sorted), precedes, MostMovesPerEntry * m_Sorted.size());
    if (!moved) {
        std::ranges::sort(m_Sorted, precedes);
    } else if (!*moved) {
        // Nothing moved, so the list and the slots are right already.
        return;
    }
    for (std::size_t slot = 0; slot < m_Sorted.size(); ++slot) {
        m_Renderers[slot] = m_Sorted[slot].renderer;
        m_Renderers[slot]->m_Slot = slot;
    }
}

std::optional<ScenePass::Viewpoint> ScenePass::ViewpointOf(const Renderer& renderer) const {
    if (renderer.IsScreenSpace()) {
        return Viewpoint{renderer.ScreenCamera(), false};
    }
    // What is lifted onto the layer "UI" changes its rank, but must not move.
    const int layer = renderer.GetObject().Layer();
    // Objects on the layer "UI" are seen through the camera of the default layer.
    const Camera* camera = CameraOf(layer == Layers::UI ? Layers::Default : layer);
    // A layer that no camera shows is skipped, unless there are no cameras at all: then the main
    // view serves, without shake.
    if (!camera && layer != Layers::UI && !m_Cameras.empty()) {
        return std::nullopt;
    }
    return Viewpoint{camera, camera != nullptr};
}

void ScenePass::DrawRenderers(DrawList& list) const {
    std::optional<Viewpoint> current;
    for (const Entry& entry : m_Sorted) {
        const std::optional<Viewpoint> viewpoint = ViewpointOf(*entry.renderer);
        if (!viewpoint) {
            continue;
        }
        // Neighbours with the same viewpoint share one clip and transform. `current` starts empty,
        // so the first renderer drawn sets them up.
        if (viewpoint != current) {
            current = viewpoint;
            const CameraView view = Camera::ViewOf(viewpoint->camera);
            const Vec2 shake = viewpoint->shakes ? viewpoint->camera->ShakeOffset() : Vec2(0.0f);
            list.PopTo(0);
            list.PushClip(view.screen);
            list.PushTransform(view.WorldToScreen() * Affine::From(-shake));
        }
        // Taken above the view's own clip and transform, which the pop below must leave for the
        // next renderer.
        const std::size_t depth = list.Depth();
        Guarded([&] { entry.renderer->Draw(list); }, [&] { return entry.renderer->GetObject().Path(); });
        list.PopTo(depth);
    }
    list.PopTo(0);
}

} // namespace Engine
