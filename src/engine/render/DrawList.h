#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <span>
#include <utility>
#include <vector>

namespace Engine {

enum class Blend : std::uint8_t { Normal, Additive };
BOOST_DESCRIBE_ENUM(Blend, Normal, Additive)

/// How something is coloured.
struct Paint {
    Color tint;
    /// From 0, the normal look, to 1, all white. Only sprites flash.
    float flash = 0.0f;
    /// Draws the texture's luminance, which is then tinted.
    bool grey = false;
    Blend blend = Blend::Normal;
};

struct Vertex {
    Vec2 position{0.0f};
    Rgba color;
    Vec2 uv{0.0f};
};

/// The geometry of one frame, in drawing order. What follows on the same texture and blend joins one draw call, and so
/// does a later piece that an earlier call of its kind can take, when nothing drawn between the two overlaps it. What
/// is off screen or transparent is dropped. It keeps its memory from frame to frame.
///
/// Positions are y-up, in the space of the current transform. With none pushed that is screen pixels.
class DrawList {
public:
    /// One draw call. Its vertices and clip are in pixels from the screen's top left, and its indices count from its
    /// own first vertex. A call that has taken later pieces spans the vertices of the calls between, which its indices
    /// skip.
    struct Batch {
        /// Without one the vertices' colours are drawn.
        std::optional<Ref<const Texture>> texture;
        bool grey = false;
        Blend blend = Blend::Normal;
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Empties the list for a screen of this many pixels.
    void Reset(Vec2 screenSize);

    /// `transform` leads from the new space to the current one.
    void PushTransform(const Affine& transform);

    /// Clips to the upright box around `rect`, within the current clip.
    void PushClip(const Rect& rect);

    /// Undoes the last push, of either kind.
    void Pop();

    /// Runs `draw` in the space that `transform` leads from, as between a push of it and its pop, without copying the
    /// clip aside and back. For many small pieces, each in its own space.
    template <class Draw>
    void WithTransform(const Affine& transform, Draw&& draw) {
        // Put back also when drawing throws, as a pop to the depth before a failed renderer would put back a push.
        const OuterTransform outer{*this, m_State.transform};
        m_State.transform = outer.transform * transform;
        std::forward<Draw>(draw)();
    }

    /// The number of pushes in force, and the way back to an earlier number.
    std::size_t Depth() const { return m_Stack.size(); }
    void PopTo(std::size_t depth);

    /// How many screen pixels a unit of the current space covers.
    float PixelScale() const;

    /// False when all of `rect` would be clipped away.
    bool IsVisible(const Rect& rect) const;

    /// Stretches the sprite over `rect`. `sprite.Bounds()` draws it at its own size around its pivot.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {});

    /// Draws only `part`, in fractions from the bottom left, of what `AddSprite` would.
    void AddSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, const Paint& paint = {});

    /// The margins keep their size, `scale` units to a reference pixel, unless `rect` is too small for them.
    void AddNineSlice(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float scale = 1.0f);

    /// Repeats the sprite from the bottom left of `rect`, at `scale` units to a reference pixel.
    void AddTiled(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float scale = 1.0f);

    /// `uv.min` lands on the top left of `rect`.
    void AddQuad(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint = {});

    void AddFill(const Rect& rect, const Paint& paint);

    /// Three indices a triangle, in either winding. The tint multiplies the vertices' colours; the texture may be null.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Paint& paint = {});

    std::span<const Batch> Batches() const {
        Settle();
        return m_Batches;
    }
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const int> Indices() const {
        Settle();
        return m_Indices;
    }

private:
    /// Puts the transform back as it goes.
    struct OuterTransform {
        DrawList& list;
        Affine transform;
        ~OuterTransform() { list.m_State.transform = transform; }
    };

    /// Both lead to pixels from the top left.
    struct State {
        Affine transform;
        Rect clip;
    };

    struct Material {
        const Texture* texture = nullptr;
        bool grey = false;
        Blend blend = Blend::Normal;

        friend bool operator==(const Material&, const Material&) = default;
    };

    /// Pieces that came one after the other with one material and clip. Its indices count from its first vertex.
    struct Run {
        Material material;
        /// The material's, which may die before the list is read.
        std::optional<Ref<const Texture>> texture;
        Rect clip;
        /// What its pieces cover before clipping, and on the screen.
        Rect bounds;
        Rect visible;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Runs that become one draw call, chained in their order.
    struct Group {
        Material material;
        Rect clip;
        Rect visible;
        int firstRun = 0;
        int lastRun = 0;
    };

    void AddPiece(const Sprite& sprite, const Rect& rect, const Rect& uv, const Paint& paint);
    void EmitQuad(const Material& material, const Rect& rect, const Rect& uv, Rgba color);
    Material SolidMaterial(Blend blend) const;
    Run& RunFor(const Material& material, const Rect& bounds);

    /// Makes the batches and their indices of the runs, once after each change.
    void Settle() const;
    std::optional<std::size_t> GroupFor(const Run& run) const;
    bool Overlaps(const Group& group, const Run& run, int& testsLeft) const;

    State m_State;
    std::vector<State> m_Stack;
    std::vector<Run> m_Runs;
    std::vector<Vertex> m_Vertices;
    std::vector<int> m_RunIndices;

    mutable bool m_IsSettled = true;
    mutable std::vector<Group> m_Groups;
    /// The next run of the same group, by run.
    mutable std::vector<int> m_NextRun;
    mutable std::vector<Batch> m_Batches;
    mutable std::vector<int> m_Indices;
};

} // namespace Engine
