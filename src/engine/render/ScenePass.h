#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <compare>

namespace Engine {

/// Knows the enabled cameras and renderers, and turns them into a frame's `DrawList`.
class ScenePass : public Facility<ScenePass> {
public:
    ScenePass();

    /// Resets the list, then adds the cameras' backgrounds, the renderers in their order, and the overlays.
    void Draw(DrawList& list);

    /// For what lies over the whole game, such as the debug GUI. The list's space is screen pixels.
    Signal<DrawList&>& OnOverlay() { return m_OnOverlay; }

private:
    friend class Camera;
    friend class Renderer;
    friend class Sortable;
    friend bool DrawsBefore(const Renderer& first, const Renderer& second);

    /// A place among the members of one group, or among all that have none.
    struct Rank {
        float cameraDepth = 0.0f;
        int layer = 0;
        int order = 0;
        bool isScreenSpace = false;
        float nearness = 0.0f;
        /// The same for all whose ties the hierarchy decides.
        std::uint64_t arrival = 0;

        friend auto operator<=>(const Rank&, const Rank&) = default;
    };

    struct Place {
        Rank rank;
        /// The renderer's outermost group, or else itself: what `rank` belongs to.
        const Sortable* outermost;
        const Renderer* renderer;
    };

    struct Entry {
        Place place;
        Renderer* renderer;
    };

    struct Viewpoint {
        /// Null for the main view.
        const Camera* camera = nullptr;
        bool shakes = false;

        friend bool operator==(const Viewpoint&, const Viewpoint&) = default;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// The deepest camera that shows an object layer.
    const Camera* CameraOf(int layer) const;
    Rank OuterRank(const Sortable& sortable) const;
    static Rank InnerRank(const Sortable& sortable);
    Place PlaceOf(const Renderer& renderer) const;
    static bool Precedes(const Place& first, const Place& second);
    static bool PrecedesInGroup(const Sortable& first, const Sortable& second);

    void DrawBackgrounds(DrawList& list);
    void Sort();
    void DrawRenderers(DrawList& list) const;
    std::optional<Viewpoint> ViewpointOf(const Renderer& renderer) const;

    int m_InterfaceSortingLayer;
    std::uint64_t m_Arrivals = 0;
    /// In the order of enabling.
    std::vector<Camera*> m_Cameras;
    std::vector<Renderer*> m_Renderers;
    /// Both are made anew in each frame, and are members only to keep their memory.
    std::vector<const Camera*> m_ByDepth;
    std::vector<Entry> m_Sorted;
    Signal<DrawList&> m_OnOverlay;
};

} // namespace Engine
