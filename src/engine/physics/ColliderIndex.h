#pragma once

#include "engine/core/Facility.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class b2DynamicTree;

namespace Engine {

/// The enabled colliders, in one tree of bounds for each layer, so that a search never wades through a crowd that it
/// does not ask for. Those that have changed are brought up to date by the next search.
class ColliderIndex : public Facility<ColliderIndex> {
public:
    static constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

    struct Found {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        Impact impact;
    };

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(const Collider& collider);

    // Both answer the nearest `limit`; of two that are equally near, the one enabled first. The span is good until the
    // next search.

    /// `direction` is a unit vector, or zero.
    std::span<const Found> Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask, std::size_t limit);

    /// The distance is that between the centres.
    std::span<const Found> Overlapping(const Shape& shape, LayerMask mask, std::size_t limit);

private:
    static constexpr int NoProxy = -1;

    struct Entry {
        /// Null while the slot is free.
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        Shape shape;
        Rect bounds;
        /// Its leaf in the tree of that layer.
        int proxy = NoProxy;
        int layer = 0;
        bool hasChanged = false;
    };

    void Refresh(std::size_t slot);
    void DropProxy(Entry& entry);
    b2DynamicTree& TreeOf(int layer);

    /// `visit` may shrink `area`, to narrow the rest of the search.
    template <class Visit>
    void Search(const Rect& area, LayerMask mask, Visit visit);

    bool HasRoomFor(const Found& found, std::size_t limit) const;
    void Keep(const Found& found, std::size_t limit);

    std::array<std::unique_ptr<b2DynamicTree>, Layers::Count> m_Trees;
    /// Those that have a tree by now.
    LayerMask m_UsedLayers;
    std::vector<Entry> m_Entries;
    std::vector<std::size_t> m_FreeSlots;
    std::vector<std::size_t> m_ChangedSlots;
    std::vector<Found> m_Found;
    std::uint64_t m_LastSerial = 0;
};

} // namespace Engine
