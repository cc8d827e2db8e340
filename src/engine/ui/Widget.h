#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

#include <optional>

namespace Engine {

class Layout;

/// The axes on which a widget takes the size of its content.
enum class Fit { None, Width, Height, Both };
BOOST_DESCRIBE_ENUM(Fit, None, Width, Height, Both)

/// What a widget can be fitted to: a layout or a graphic. Both are asked every frame, so they must be cheap.
class IPreferredSize {
public:
    virtual float PreferredWidth() const = 0;

    /// When it is given this width.
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~IPreferredSize() = default;
};

/// A rectangle that hangs in its parent's, in canvas pixels. The object's origin is the pivot, and its local position
/// is the offset from where the anchors, or the parent's layout, put the pivot. A parent without a widget is a point.
class Widget final : public Component {
public:
    static void Describe(Schema<Widget>& schema);

    /// The object's widget. One that has none gets a centred one that fits its content.
    static Widget& Of(Object& object);

    /// The same, but null for an object with neither a widget nor a `WidgetPart`.
    static Widget* Find(Object& object);

    /// In the object's own space.
    Rect LocalRect() const { return Rect::FromSize(-Pivot() * Size(), Size()); }

    /// The upright rectangle around it in the world.
    Rect WorldRect() const { return GetObject().WorldTransform().Bounds(LocalRect()); }
    bool Contains(Vec2 worldPoint) const;

    /// The size that it has now; in a template, the size that is written.
    Vec2 Size() const { return m_ActualSize.value_or(m_Size); }

    /// On a stretched axis it changes the margins. Fitting, and a layout that sizes its children, hold over it.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSizeOn(0, width); }
    void SetHeight(float height) { SetSizeOn(1, height); }

    const Anchors& Anchor() const { return m_Anchor; }
    void SetAnchor(const Anchors& anchor);

    /// Unless it is set it follows the anchor, so that a widget anchored at the top hangs from its top edge.
    Vec2 Pivot() const { return m_Pivot ? m_Pivot->fraction : m_Anchor.Center(); }
    void SetPivot(Vec2 pivot);

    Engine::Fit Fit() const { return m_Fit; }
    void SetFit(Engine::Fit fit);

    /// Fits and lays out this widget and all below it now, which otherwise happens at the end of the frame.
    void UpdateLayout();

    // For layouts and canvases.

    /// The content's size on a fitted axis, otherwise the size that was set.
    float NaturalWidth() const;
    float NaturalHeight(float width) const;

    /// Puts it at a rectangle in its parent's space, whatever its anchors say, until it gets another parent.
    void SetSlot(const Rect& slot);

    bool NeedsLayout() const;

    /// Fits this widget and arranges its children, but not theirs.
    void RunLayout();

private:
    struct Content {
        std::optional<std::uint32_t> revision;
        Layout* layout = nullptr;
        const IPreferredSize* preferred = nullptr;
    };

    void OnPlaced() override;

    void SetSizeOn(int axis, float size);
    bool Fits(int axis) const;
    float Limited(int axis, float size) const;
    const Content& FindContent() const;
    Rect AnchoredRect() const;
    void Resolve();

    Anchors m_Anchor;
    std::optional<Alignment> m_Pivot;
    Vec2 m_Size{0.0f};
    /// The distances from the anchors. They count on stretched axes only.
    Insets m_Margins;
    Engine::Fit m_Fit = Engine::Fit::None;
    Vec2 m_MinSize{0.0f};
    Vec2 m_MaxSize{0.0f};

    std::optional<Vec2> m_ActualSize;
    /// The rectangle that the children were last anchored in.
    Rect m_ResolvedRect;
    Ref<Widget> m_Parent;
    std::optional<Rect> m_Slot;
    mutable Content m_Content;
};

/// A component that works on its object's rectangle.
class WidgetPart : public Component {
public:
    /// See `Widget::Of`.
    Widget& GetWidget() const;

    /// Whether a touch inside the rectangle ends here.
    virtual bool TakesTouches() const { return false; }

protected:
    /// An override calls this one too.
    void OnPlaced() override;

private:
    mutable Ref<Widget> m_Widget;
};

} // namespace Engine
