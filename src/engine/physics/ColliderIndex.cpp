/*
 * Finds colliders by sweep or overlap, through one Box2D tree per layer. Entries live in reusable
 * slots, and a tree leaf carries its slot number. Changes are only noted, and the next search
 * refreshes the noted entries before it walks the trees. Trees give candidates by bounds, exact
 * shape tests decide, and the results gather in one sorted list. Both searches share that list, so
 * a returned span holds only until the next search.
 */
#include "engine/physics/ColliderIndex.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

/// Box2D stretches a leaf ahead by four times this, so a walker is re-inserted about every half unit.
constexpr float Lead = 0.125f;

b2AABB ToBox2D(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

// Covers the whole way: (0, 0) to (1, 1) moved by (3, -2) becomes (0, -2) to (4, 1).
Rect Swept(const Rect& rect, Vec2 way) {
    return {rect.min + Vec2(std::min(way.x, 0.0f), std::min(way.y, 0.0f)),
            rect.max + Vec2(std::max(way.x, 0.0f), std::max(way.y, 0.0f))};
}

/// How far a ray goes before it enters `rect`; none if it has not within `distance`.
std::optional<float> DistanceInto(const Rect& rect, Vec2 origin, Vec2 direction, float distance) {
    // Each axis narrows the stretch that lies inside. With x from 2 to 4, origin 0, direction 1
    // and distance 3 it runs from 2 to 3, so the answer is 2; with distance 1 it would end before
    // it begins, so there is none. An origin inside answers 0.
    float enter = 0.0f;
    float leave = distance;
    for (int axis = 0; axis < 2; ++axis) {
        const float toMin = rect.min[axis] - origin[axis];
        const float toMax = rect.max[axis] - origin[axis];
        if (direction[axis] != 0.0f) {
            const float first = toMin / direction[axis];
            const float second = toMax / direction[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        } else if (toMin > 0.0f || toMax < 0.0f) {
            // A ray parallel to this axis and outside its range never gets in.
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// The serial settles equal distances, so the order does not depend on how the tree is walked.
bool IsNearer(const ColliderIndex::Found& left, const ColliderIndex::Found& right) {
    return std::pair(left.impact.distance, left.serial) < std::pair(right.impact.distance, right.serial);
}

template <class Visit>
struct TreeVisitor {
    bool QueryCallback(int proxy) {
        visit(proxy);
        // True tells Box2D to go on with the query.
        return true;
    }

    Visit visit;
};

} // namespace

ColliderIndex::ColliderIndex() = default;

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    if (m_FreeSlots.empty()) {
        m_FreeSlots.push_back(m_Entries.size());
        m_Entries.emplace_back();
    }
    collider.m_Slot = m_FreeSlots.back();
    // Counted up before use, so no enabled collider gets 0, the mark of a disabled one.
    collider.m_Serial = ++m_LastSerial;
    m_FreeSlots.pop_back();
    m_Entries[collider.m_Slot].collider = &collider;
    m_Entries[collider.m_Slot].serial = collider.m_Serial;
    MarkChanged(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Entry& entry = m_Entries[collider.m_Slot];
    DropProxy(entry);
    entry.collider = nullptr;
    // The slot may still be listed as changed. `Refresh` skips it while empty, and a new owner
    // finds the flag set and is not listed twice.
    m_FreeSlots.push_back(collider.m_Slot);
    collider.m_Serial = 0;
}

void ColliderIndex::MarkChanged(const Collider& collider) {
    if (!std::exchange(m_Entries[collider.m_Slot].hasChanged, true)) {
        m_ChangedSlots.push_back(collider.m_Slot);
    }
}

void ColliderIndex::Refresh(std::size_t slot) {
    Entry& entry = m_Entries[slot];
    entry.hasChanged = false;
    if (!entry.collider) {
        return;
    }
    entry.shape = entry.collider->WorldShape();
    if (!entry.shape.IsFinite()) {
        DropProxy(entry);
        return;
    }
    if (const int layer = entry.collider->GetObject().Layer(); layer != entry.layer) {
        // The proxy must go while `entry.layer` still names the tree that holds it.
        DropProxy(entry);
        entry.layer = layer;
    }
    b2DynamicTree& tree = TreeOf(entry.layer);
    const Rect before = std::exchange(entry.bounds, entry.shape.Bounds());
    const b2AABB box = ToBox2D(entry.bounds);
    if (entry.proxy == NoProxy) {
        // The slot number itself is stored in the pointer; it is never dereferenced.
        entry.proxy = tree.CreateProxy(box, std::bit_cast<void*>(slot));
    } else if (!tree.GetFatAABB(entry.proxy).Contains(box)) {
        // Only a box that has left its fattened leaf is moved, so small steps leave the tree
        // alone. The lead points the way it went, to let the next steps fit too.
        const Vec2 lead = Normalized(entry.bounds.Center() - before.Center()) * Lead;
        tree.MoveProxy(entry.proxy, box, {lead.x, lead.y});
    }
}

void ColliderIndex::DropProxy(Entry& entry) {
    if (entry.proxy != NoProxy) {
        TreeOf(entry.layer).DestroyProxy(std::exchange(entry.proxy, NoProxy));
    }
}

b2DynamicTree& ColliderIndex::TreeOf(int layer) {
    if (!m_Trees[layer]) {
        m_Trees[layer] = std::make_unique<b2DynamicTree>();
        m_UsedLayers = m_UsedLayers | LayerMask::Of(layer);
    }
    return *m_Trees[layer];
}

template <class Visit>
void ColliderIndex::Search(const Rect& area, LayerMask mask, Visit visit) {
    // However often a collider moved since the last search, its shape is worked out once here.
    for (const std::size_t slot : m_ChangedSlots) {
        Refresh(slot);
    }
    m_ChangedSlots.clear();

    b2AABB box = ToBox2D(area);
    // Each round clears the lowest set bit: 1010 in binary visits layer 1, then layer 3. Used
    // layers are those that `TreeOf` has made a tree for, so the pointer is not null.
    for (std::uint32_t layers = mask.bits & m_UsedLayers.bits; layers != 0; layers &= layers - 1) {
        const b2DynamicTree& tree = *m_Trees[std::countr_zero(layers)];
        TreeVisitor visitor([&](int proxy) {
            const Entry& entry = m_Entries[std::bit_cast<std::size_t>(tree.GetUserData(proxy))];
            visit(entry, Found{entry.collider, entry.serial});
            // `visit` may have shrunk the area. The query reads this box by reference, so the rest
            // of the walk and the later trees skip what is now out of reach.
            box = ToBox2D(area);
        });
        tree.Query(&visitor, box);
    }
}

std::span<const ColliderIndex::Found> ColliderIndex::Cast(const Shape& shape, Vec2 direction, float distance,
                                                          LayerMask mask, std::size_t limit) {
    m_Found.clear();
    // An endless or undefined way finds nothing.
    if (!shape.MovedBy(direction * distance).IsFinite()) {
        return {};
    }
    const Rect bounds = Grown(shape.Bounds(), Vec2(2.0f * Shape::Skin));
    Rect area = Swept(bounds, direction * distance);
    Search(area, mask, [&](const Entry& entry, Found found) {
        // The bounds meet no later than the shapes, which spares most of a crowd the exact test.
        const auto earliest =
            DistanceInto(Grown(entry.bounds, bounds.Size() * 0.5f), bounds.Center(), direction, distance);
        // Growing the other bounds by half of the moving size lets a ray from the centre stand for
        // the moving box. One 1 wide at 0 meets bounds that start at 3 after 2.5; if the limit is
        // 1 and a hit at 2 is kept, the exact sweep is skipped.
        if (!earliest || !HasRoomFor({found.collider, found.serial, {*earliest}}, limit)) {
            return;
        }
        if (const auto impact = Sweep(shape, direction, distance, entry.shape)) {
            found.impact = *impact;
            Keep(found, limit);
            // Once the list is full, only something nearer than its last entry can get in, so the
            // search need not reach further than that.
            if (m_Found.size() == limit) {
                area = Swept(bounds, direction * m_Found.back().impact.distance);
            }
        }
    });
    return m_Found;
}

std::span<const ColliderIndex::Found> ColliderIndex::Overlapping(const Shape& shape, LayerMask mask,
                                                                 std::size_t limit) {
    m_Found.clear();
    if (!shape.IsFinite()) {
        return {};
    }
    Search(Grown(shape.Bounds(), Vec2(Shape::Skin)), mask, [&](const Entry& entry, Found found) {
        // The distance between the centres ranks overlaps. It is cheap, so it is checked against
        // the limit before the exact test.
        found.impact = {Distance(shape.Center(), entry.shape.Center()), entry.shape.Center()};
        if (HasRoomFor(found, limit) && Overlap(shape, entry.shape)) {
            Keep(found, limit);
        }
    });
    return m_Found;
}

bool ColliderIndex::HasRoomFor(const Found& found, std::size_t limit) const {
    // A limit of 0 never has room, and testing it first keeps `back` from being called on an empty
    // list.
    return m_Found.size() < limit || (limit > 0 && IsNearer(found, m_Found.back()));
}

void ColliderIndex::Keep(const Found& found, std::size_t limit) {
    // With limit 2 and distances 1 and 4 kept, a 3 goes in between and the 4 drops off the end.
    m_Found.insert(std::ranges::upper_bound(m_Found, found, IsNearer), found);
    if (m_Found.size() > limit) {
        m_Found.pop_back();
    }
}

} // namespace Engine
