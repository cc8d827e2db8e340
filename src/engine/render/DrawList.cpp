/*
 * Gathers shapes as vertices in screen pixels and packs them into batches for drawing. The Add
 * methods cull a shape against the clip and append it to the last run, or begin a new run when
 * material or clip differ. Settle then joins runs that are not neighbours into groups, as long as
 * nothing drawn between them would change places with them on the screen, and writes one batch per
 * group. Transform and clip live in m_State, which each push saves on m_Stack. Adding a shape
 * makes the batches stale until the next Settle.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Error.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// A tiled area with more tiles a side than this is stretched, so that a stray size cannot stall the frame.
constexpr int MostTiles = 256;

/// How many earlier runs a run is compared with in looking for an earlier call to join. Past that it begins a call of
/// its own, so that a crowded frame costs no more than a bounded search per run.
constexpr int MostOverlapTests = 64;

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& first, const Rect& second) {
    return first.min.x < second.max.x && first.max.x > second.min.x && first.min.y < second.max.y &&
           first.max.y > second.min.y;
}

// The box around both may cover ground that neither does, so a test against it can report an
// overlap too many but never miss one.
Rect Union(const Rect& first, const Rect& second) {
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

/// Another clip does no harm where it leaves the same part of the geometry.
bool ClipsAlike(const Rect& first, const Rect& second, const Rect& bounds) {
    return first == second || first.Intersection(bounds) == second.Intersection(bounds);
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
Vec2 Rounded(Vec2 point) {
    return {std::nearbyint(point.x), std::nearbyint(point.y)};
}

// Parts count y upwards while uv counts it downwards, so the part's top left corner becomes the
// minimum of the uv.
Rect UvOfPart(const Sprite& sprite, const Rect& part) {
    return {sprite.UvAt({part.min.x, part.max.y}), sprite.UvAt({part.max.x, part.min.y})};
}

/// The three slices along one axis: where each begins and ends on the screen, and in fractions of the sprite.
struct Slices {
    Slices(float from, float to, float firstMargin, float lastMargin, float spriteSize, float scale) {
        const float margins = firstMargin + lastMargin;
        // Margins that do not fit shrink together until they meet. Two margins of 20 at scale 1 in
        // a width of 30 are fitted by 0.75, which puts the edges at 0, 15, 15 and 30 and leaves no
        // middle. Without margins the comparison fails for a rectangle that is not empty, so
        // nothing is divided by zero.
        const float fitted = margins * scale > to - from ? (to - from) / margins : scale;
        edges = {from, from + firstMargin * fitted, to - lastMargin * fitted, to};
        // Taken from the unscaled margins, so a shrunken corner still shows its whole part of the
        // picture.
        fractions = {0.0f, firstMargin / spriteSize, 1.0f - lastMargin / spriteSize, 1.0f};
    }

    std::array<float, 4> edges;
    std::array<float, 4> fractions;
};

// Adding 127 rounds the quotient to nearest, and 255 leaves the other factor as it is: 128 times
// 128 gives 16511 / 255 = 64.
Rgba Multiplied(Rgba first, Rgba second) {
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

/// SDL refuses a whole draw call for one coordinate that rounding has pushed off the texture.
Vec2 OnTexture(Vec2 uv) {
    return {Clamp01(uv.x), Clamp01(uv.y)};
}

} // namespace

void DrawList::Reset(Vec2 screenSize) {
    // Shapes count y up from the bottom and pixels count it down from the top: on a screen 1920
    // high, y = 100 lands at 1820.
    m_State = {Affine::From({0.0f, screenSize.y}, 0.0f, {1.0f, -1.0f}), {Vec2(0.0f), screenSize}};
    m_Stack.clear();
    m_Runs.clear();
    m_Vertices.clear();
    m_RunIndices.clear();
    m_IsSettled = false;
}

void DrawList::PushTransform(const Affine& transform) {
    m_Stack.push_back(m_State);
    // The new transform works inside those already pushed, so a shape goes through it first.
    m_State.transform = m_State.transform * transform;
}

void DrawList::PushClip(const Rect& rect) {
    m_Stack.push_back(m_State);
    // A clip is always upright: under a rotation it becomes the box around the turned rectangle.
    const Rect pixels = m_State.transform.Bounds(rect);
    // Intersecting with the present clip means that a nested clip can only shrink what is visible.
    const Rect clip = m_State.clip.Intersection({Rounded(pixels.min), Rounded(pixels.max)});
    // Nothing overlaps a rectangle that is turned inside out this far.
    constexpr float Far = std::numeric_limits<float>::infinity();
    // An empty clip left in place could still pass Overlap: with both edges at 5, a shape from 0
    // to 10 satisfies 5 < 10 and 5 > 0.
    m_State.clip = clip.IsEmpty() ? Rect{Vec2(Far), Vec2(-Far)} : clip;
}

void DrawList::Pop() {
    if (m_Stack.empty()) {
        Fail("a draw list was popped more often than pushed");
    }
    PopTo(m_Stack.size() - 1);
}

// The entry at `depth` is the state from before the push that went beyond that depth, so restoring
// it undoes that push and all later ones. A depth that is not below the present one changes
// nothing.
void DrawList::PopTo(std::size_t depth) {
    if (depth < m_Stack.size()) {
        m_State = m_Stack[depth];
        m_Stack.resize(depth);
    }
}

// The pixels that one unit covers, along the longer axis where the two differ.
float DrawList::PixelScale() const {
    return std::max(Length(m_State.transform.x), Length(m_State.transform.y));
}

// It tests the upright box, so a turned shape may count as visible when only an empty corner of
// its box is inside the clip.
bool DrawList::IsVisible(const Rect& rect) const {
    return Overlap(m_State.transform.Bounds(rect), m_State.clip);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    AddPiece(sprite, rect, sprite.uv, paint);
}

// `rect` is where the whole sprite would lie, and the part keeps its place in it: the left half of
// a sprite from 0 to 100 fills 0 to 50.
void DrawList::AddSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, const Paint& paint) {
    if (!part.IsEmpty()) {
        AddPiece(sprite, {rect.At(part.min), rect.At(part.max)}, UvOfPart(sprite, part), paint);
    }
}

void DrawList::AddNineSlice(const Sprite& sprite, const Rect& rect, const Paint& paint, float scale) {
    // EmitQuad culls each piece anyway; testing the whole first saves the work of slicing.
    if (rect.IsEmpty() || !IsVisible(rect)) {
        return;
    }
    const Slices x(rect.min.x, rect.max.x, sprite.border.left, sprite.border.right, sprite.size.x, scale);
    // The bottom border comes first because y counts upwards here.
    const Slices y(rect.min.y, rect.max.y, sprite.border.bottom, sprite.border.top, sprite.size.y, scale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.edges[column], y.edges[row]}, {x.edges[column + 1], y.edges[row + 1]}};
            const Rect part{{x.fractions[column], y.fractions[row]}, {x.fractions[column + 1], y.fractions[row + 1]}};
            if (!cell.IsEmpty()) {
                AddPiece(sprite, cell, UvOfPart(sprite, part), paint);
            }
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, float scale) {
    // The negated comparison also turns away a scale that is NaN.
    if (rect.IsEmpty() || !(scale > 0.0f) || !IsVisible(rect)) {
        return;
    }
    const Vec2 smallestTile = rect.Size() / static_cast<float>(MostTiles);
    // Tiles of 10 units over a length of 5120 would number 512, so they are stretched to 5120 /
    // 256 = 20 units.
    const Vec2 tile{std::max(sprite.size.x * scale, smallestTile.x), std::max(sprite.size.y * scale, smallestTile.y)};
    const Vec2 count = rect.Size() / tile;
    for (int row = 0; row < CeilToInt(count.y); ++row) {
        for (int column = 0; column < CeilToInt(count.x); ++column) {
            const Vec2 index(column, row);
            // Tiles at the far edges are cut rather than squeezed. A width of 25 with tiles of 10
            // makes three columns, the last one 5 wide and showing the left half of the sprite.
            const Rect cell = rect.Intersection({rect.min + tile * index, rect.min + tile * (index + 1.0f)});
            if (!cell.IsEmpty()) {
                AddPiece(sprite, cell, UvOfPart(sprite, {Vec2(0.0f), cell.Size() / tile}), paint);
            }
        }
    }
}

void DrawList::AddQuad(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint) {
    EmitQuad({&texture, paint.grey, paint.blend}, rect, uv, Rgba::From(paint.tint));
}

void DrawList::AddFill(const Rect& rect, const Paint& paint) {
    const Material material = SolidMaterial(paint.blend);
    // SolidMaterial hands out a texture only if it has a solid uv, so value() cannot fail. Without
    // a texture the uv is a placeholder, which RunFor may fill in later.
    const Vec2 uv = material.texture ? material.texture->SolidUv().value() : Vec2(0.0f);
    EmitQuad(material, rect, {uv, uv}, Rgba::From(paint.tint));
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, const Paint& paint) {
    const Rgba tint = Rgba::From(paint.tint);
    if (indices.empty() || tint.a == 0) {
        return;
    }
    // The largest index is sought only after the empty case has returned, as it needs at least one
    // element. Passing this check also proves that there is a first vertex to start the extent
    // from.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        Fail("{} indices make no triangles of {} vertices", indices.size(), vertices.size());
    }
    Rect extent{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        extent.min = {std::min(extent.min.x, vertex.position.x), std::min(extent.min.y, vertex.position.y)};
        extent.max = {std::max(extent.max.x, vertex.position.x), std::max(extent.max.y, vertex.position.y)};
    }
    const Rect bounds = m_State.transform.Bounds(extent);
    if (!Overlap(bounds, m_State.clip)) {
        return;
    }

    const Material material = texture ? Material{texture, paint.grey, paint.blend} : SolidMaterial(paint.blend);
    // Shapes without a texture of their own take their uv from the borrowed texture's solid block,
    // whatever their vertices say.
    const std::optional<Vec2> solidUv = !texture && material.texture ? material.texture->SolidUv() : std::nullopt;
    Run& run = RunFor(material, bounds);
    for (const Vertex& vertex : vertices) {
        m_Vertices.push_back({m_State.transform.Point(vertex.position), Multiplied(vertex.color, tint),
                              OnTexture(solidUv.value_or(vertex.uv))});
    }
    for (const std::uint16_t index : indices) {
        // Indices count from the start of the run, so the run's vertex count may grow only after
        // they are all in. Settle moves them to the start of the batch.
        m_RunIndices.push_back(run.vertexCount + index);
    }
    run.vertexCount += static_cast<int>(vertices.size());
    run.indexCount += static_cast<int>(indices.size());
}

void DrawList::AddPiece(const Sprite& sprite, const Rect& rect, const Rect& uv, const Paint& paint) {
    const Material material{sprite.texture, paint.grey, paint.blend};
    EmitQuad(material, rect, uv, Rgba::From(paint.tint));
    if (paint.flash > 0.0f) {
        // The flash fades along with the sprite: a flash of 0.5 over a tint with alpha 0.5 is
        // drawn at 0.25.
        const Rgba white = Rgba::From(Color::White().WithAlpha(Clamp01(paint.flash) * paint.tint.a));
        if (sprite.flashOffset) {
            // The silhouette is in the same texture, so the flash keeps the material and can share
            // the sprite's run.
            EmitQuad(material, rect, {uv.min + *sprite.flashOffset, uv.max + *sprite.flashOffset}, white);
        } else {
            // Without a silhouette the best that can be done is to brighten it.
            EmitQuad({sprite.texture, paint.grey, Blend::Additive}, rect, uv, white);
        }
    }
}

void DrawList::EmitQuad(const Material& material, const Rect& rect, const Rect& uv, Rgba color) {
    // The test comes after rounding to bytes, so a tint too faint to reach an alpha of 1 in 255 is
    // dropped as well.
    if (color.a == 0) {
        return;
    }
    const Affine& transform = m_State.transform;
    const Rect bounds = transform.Bounds(rect);
    if (bounds.IsEmpty() || !Overlap(bounds, m_State.clip)) {
        return;
    }

    Run& run = RunFor(material, bounds);
    // The corners go in as top left, top right, bottom right, bottom left; the two triangles share
    // the diagonal from corner 0 to corner 2.
    const Vec2 topLeft = OnTexture(uv.min);
    const Vec2 bottomRight = OnTexture(uv.max);
    // Made in place, rather than built aside and copied in.
    m_Vertices.emplace_back(transform.Point({rect.min.x, rect.max.y}), color, topLeft);
    m_Vertices.emplace_back(transform.Point(rect.max), color, Vec2(bottomRight.x, topLeft.y));
    m_Vertices.emplace_back(transform.Point({rect.max.x, rect.min.y}), color, bottomRight);
    m_Vertices.emplace_back(transform.Point(rect.min), color, Vec2(topLeft.x, bottomRight.y));
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        m_RunIndices.push_back(run.vertexCount + corner);
    }
    run.vertexCount += 4;
    run.indexCount += 6;
}

// A plain shape borrows the texture and grey setting of the last run if that texture has a solid
// block, so that a fill between two pictures need not break the run.
DrawList::Material DrawList::SolidMaterial(Blend blend) const {
    if (!m_Runs.empty()) {
        const Material& last = m_Runs.back().material;
        if (last.texture && last.texture->SolidUv()) {
            return {last.texture, last.grey, blend};
        }
    }
    return {.blend = blend};
}

// Returns the run that the caller must extend at once: a new run records the present ends of the
// vertex and index arrays as its start. The reference holds only until the next run is added.
DrawList::Run& DrawList::RunFor(const Material& material, const Rect& bounds) {
    m_IsSettled = false;
    const Rect visible = m_State.clip.Intersection(bounds);
    if (!m_Runs.empty()) {
        Run& last = m_Runs.back();
        if (!last.material.texture && material.texture && material.texture->SolidUv() &&
            last.material.blend == material.blend) {
            // Plain shapes drawn before any picture move onto the picture's white block, as later ones would.
            for (Vertex& vertex : std::span(m_Vertices).subspan(last.firstVertex, last.vertexCount)) {
                vertex.uv = *material.texture->SolidUv();
            }
            last.material.texture = material.texture;
            last.material.grey = material.grey;
            last.texture.emplace(material.texture);
        }
        // The run keeps its first clip. With clips of 0 to 100 and 0 to 200, a shape from 10 to 50
        // is cut the same by both and may join.
        if (last.material == material && ClipsAlike(last.clip, m_State.clip, bounds)) {
            // Both boxes are kept because clips are compared over the full bounds, while drawing
            // order depends only on what is visible.
            last.bounds = Union(last.bounds, bounds);
            last.visible = Union(last.visible, visible);
            return last;
        }
    }
    return m_Runs.emplace_back(Run{
        .material = material,
        .texture = material.texture ? std::optional<Ref<const Texture>>(material.texture) : std::nullopt,
        .clip = m_State.clip,
        .bounds = bounds,
        .visible = visible,
        .firstVertex = static_cast<int>(m_Vertices.size()),
        .firstIndex = static_cast<int>(m_RunIndices.size()),
    });
}

// The group's joint box comes first, as one miss there clears all its members at the price of one
// test. When the tests run out the answer is yes, which costs a draw call but never changes the
// picture.
bool DrawList::Overlaps(const Group& group, const Run& run, int& testsLeft) const {
    if (!Overlap(group.visible, run.visible)) {
        --testsLeft;
        return false;
    }
    for (int member = group.firstRun; member >= 0; member = m_NextRun[member]) {
        if (--testsLeft < 0 || Overlap(m_Runs[member].visible, run.visible)) {
            return true;
        }
    }
    return false;
}

// Walks back from the latest group in search of one that the run can join. With pictures, text and
// then more pictures, the last run joins the first group unless it touches the text.
std::optional<std::size_t> DrawList::GroupFor(const Run& run) const {
    int testsLeft = MostOverlapTests;
    for (std::size_t index = m_Groups.size(); index-- > 0 && testsLeft > 0;) {
        const Group& group = m_Groups[index];
        // The match is tested before the overlap: a run may cover the group it joins, since it is
        // drawn after the members already there.
        if (group.material == run.material && ClipsAlike(group.clip, run.clip, run.bounds)) {
            return index;
        }
        // Drawn earlier, the run would go under this group.
        if (Overlaps(group, run, testsLeft)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void DrawList::Settle() const {
    if (m_IsSettled) {
        return;
    }
    m_IsSettled = true;
    m_Groups.clear();
    // Members of a group form a chain through this array, in the order they were added, and -1
    // ends it.
    m_NextRun.assign(m_Runs.size(), -1);
    for (int index = 0; index < std::ssize(m_Runs); ++index) {
        const Run& run = m_Runs[index];
        if (const std::optional<std::size_t> joined = GroupFor(run)) {
            Group& group = m_Groups[*joined];
            m_NextRun[group.lastRun] = index;
            group.lastRun = index;
            // Later runs are tested against this box, so it must grow with each member.
            group.visible = Union(group.visible, run.visible);
        } else {
            m_Groups.push_back({run.material, run.clip, run.visible, index, index});
        }
    }

    m_Batches.clear();
    m_Indices.clear();
    for (const Group& group : m_Groups) {
        const Run& first = m_Runs[group.firstRun];
        const Run& last = m_Runs[group.lastRun];
        // The vertices stay where they are, so the range runs from the first member to the end of
        // the last and may take in vertices of other groups, which no index of this batch refers
        // to.
        Batch& batch = m_Batches.emplace_back(Batch{
            .texture = first.texture,
            .grey = group.material.grey,
            .blend = group.material.blend,
            .clip = group.clip,
            .firstVertex = first.firstVertex,
            .vertexCount = last.firstVertex + last.vertexCount - first.firstVertex,
            .firstIndex = static_cast<int>(m_Indices.size()),
        });
        for (int member = group.firstRun; member >= 0; member = m_NextRun[member]) {
            const Run& run = m_Runs[member];
            // A run that starts at vertex 40, in a batch that starts at 12, has its indices raised
            // by 28.
            const int offset = run.firstVertex - batch.firstVertex;
            for (const int index : std::span(m_RunIndices).subspan(run.firstIndex, run.indexCount)) {
                m_Indices.push_back(index + offset);
            }
            batch.indexCount += run.indexCount;
        }
    }
}

} // namespace Engine
