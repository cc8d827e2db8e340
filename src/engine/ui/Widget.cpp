/*
 * Places rectangles: a widget's room is either the slot that a layout gave it or what its anchors
 * and margins cut from the parent widget's rectangle. The setters of size, anchor, pivot and slot
 * end in Resolve, which turns the room into an anchor point and an actual size and passes a
 * changed rectangle on to the children. Until OnPlaced has run, Resolve does nothing. Layout is a
 * separate pass from the top down, in which RunLayout fits a widget to its content and then lets
 * its layout arrange.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace Engine {
namespace {

void UpdateLayoutFrom(Object& object) {
    if (Widget* widget = Widget::Find(object)) {
        widget->RunLayout();
    }
    // The children come after the widget itself, because its layout may give them the slots that
    // their own layouts start from.
    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            UpdateLayoutFrom(*child);
        }
    }
}

template <class T>
T* FirstEnabled(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsEnabled()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace

void Widget::Describe(Schema<Widget>& schema) {
    schema.Field("anchor", &Widget::m_Anchor);
    schema.Field("pivot", &Widget::m_Pivot);
    schema.Field("size", &Widget::m_Size);
    schema.Field("margins", &Widget::m_Margins);
    schema.Field("fit", &Widget::m_Fit);
    schema.Field("minSize", &Widget::m_MinSize);
    schema.Field("maxSize", &Widget::m_MaxSize);
}

Widget& Widget::Of(Object& object) {
    if (auto* widget = object.GetComponent<Widget>()) {
        return *widget;
    }
    auto& widget = object.AddComponent<Widget>();
    widget.SetFit(Engine::Fit::Both);
    return widget;
}

Widget* Widget::Find(Object& object) {
    auto* widget = object.GetComponent<Widget>();
    // An object with a WidgetPart but no widget gets one here, and an object with neither gives
    // null.
    return widget || !object.GetComponent<WidgetPart>() ? widget : &Of(object);
}

bool Widget::Contains(Vec2 worldPoint) const {
    const Affine& transform = GetObject().WorldTransform();
    const Rect rect = LocalRect();
    // A transform scaled to 0 has no inverse, and no point counts as inside it.
    return !rect.IsEmpty() && std::isnormal(transform.Determinant()) &&
           rect.Contains(transform.Inverse().Point(worldPoint));
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetSizeOn(int axis, float size) {
    const float growth = size - Size()[axis];
    // The share of the growth that lies before the pivot, so that the pivot stays where it is.
    // From 100 to 140 with a pivot of 0.25, the low edge moves out by 10 and the high edge by 30.
    const float before = growth * Pivot()[axis];
    m_Size[axis] = size;
    if (m_Slot) {
        m_Slot->min[axis] -= before;
        m_Slot->max[axis] += growth - before;
    } else if (m_Anchor.Stretches(axis)) {
        (axis == 0 ? m_Margins.left : m_Margins.bottom) -= before;
        (axis == 0 ? m_Margins.right : m_Margins.top) -= growth - before;
    }
    Resolve();
}

void Widget::SetAnchor(const Anchors& anchor) {
    m_Anchor = anchor;
    Resolve();
}

void Widget::SetPivot(Vec2 pivot) {
    m_Pivot = Alignment{pivot};
    Resolve();
}

void Widget::SetFit(Engine::Fit fit) {
    m_Fit = fit;
    GetObject().NoteChange();
}

void Widget::SetSlot(const Rect& slot) {
    if (m_Slot == slot) {
        return;
    }
    // Where it was before the layout took it is no offset. One that it gets later, from a shake perhaps, is.
    if (!m_Slot) {
        GetObject().SetLocalPosition(Vec2(0.0f));
    }
    m_Slot = slot;
    Resolve();
}

// Fitting

bool Widget::Fits(int axis) const {
    return m_Fit == Engine::Fit::Both || m_Fit == (axis == 0 ? Engine::Fit::Width : Engine::Fit::Height);
}

float Widget::Limited(int axis, float size) const {
    // The minimum wins over the maximum, and a maximum of 0 means none. With limits of 50 and 100,
    // a size of 120 becomes 100.
    return std::max(m_MinSize[axis], m_MaxSize[axis] > 0.0f ? std::min(size, m_MaxSize[axis]) : size);
}

float Widget::NaturalWidth() const {
    const IPreferredSize* content = Fits(0) ? FindContent().preferred : nullptr;
    return content ? Limited(0, content->PreferredWidth()) : m_Size.x;
}

float Widget::NaturalHeight(float width) const {
    const IPreferredSize* content = Fits(1) ? FindContent().preferred : nullptr;
    return content ? Limited(1, content->PreferredHeight(width)) : m_Size.y;
}

const Widget::Content& Widget::FindContent() const {
    const Object& object = GetObject();
    // Searched again only when the object's revision differs, so a change to its components must
    // show in the revision.
    if (m_Content.revision != object.Revision()) {
        // A layout that is switched off arranges nothing, but the widget must not collapse to its background.
        auto* layout = object.GetComponent<Layout>();
        const IPreferredSize* graphic = FirstEnabled<Graphic>(object);
        m_Content = {object.Revision(), layout, layout ? layout : graphic};
    }
    return m_Content;
}

bool Widget::NeedsLayout() const {
    return m_Fit != Engine::Fit::None || FindContent().layout;
}

void Widget::RunLayout() {
    // In a slot the size is the layout's to decide. Otherwise the width comes before the height,
    // since the height of wrapped content depends on the width just set.
    if (!m_Slot) {
        if (Fits(0) && !m_Anchor.Stretches(0)) {
            SetWidth(NaturalWidth());
        }
        if (Fits(1) && !m_Anchor.Stretches(1)) {
            SetHeight(NaturalHeight(Size().x));
        }
    }
    if (Layout* layout = FindContent().layout; layout && layout->IsEnabled()) {
        layout->Arrange();
    }
}

void Widget::UpdateLayout() {
    UpdateLayoutFrom(GetObject());
}

// Anchoring

void Widget::OnPlaced() {
    Canvas::JoinInterfaceLayer(GetObject());
    const Object* above = GetObject().Parent();
    Widget* parent = above ? above->GetComponent<Widget>() : nullptr;
    if (m_Parent.Get() != parent) {
        m_Parent = parent;
        // The slot was measured in the former parent's space.
        m_Slot.reset();
    }
    m_ActualSize = Size();
    Resolve();
}

Rect Widget::AnchoredRect() const {
    const Rect parent = m_Parent ? m_Parent->LocalRect() : Rect();
    const Rect between{parent.At(m_Anchor.min), parent.At(m_Anchor.max)};
    Rect rect = m_Margins.Shrink(between);
    for (int axis = 0; axis < 2; ++axis) {
        // Without stretching, the anchor is a single point on this axis and the margins do not
        // count.
        if (!m_Anchor.Stretches(axis)) {
            rect.min[axis] = rect.max[axis] = between.min[axis];
        }
    }
    return rect;
}

void Widget::Resolve() {
    if (!m_ActualSize) {
        return;
    }
    const Rect room = m_Slot ? *m_Slot : AnchoredRect();
    for (int axis = 0; axis < 2; ++axis) {
        (*m_ActualSize)[axis] = m_Slot || m_Anchor.Stretches(axis) ? room.Size()[axis] : m_Size[axis];
    }
    GetObject().SetAnchorPoint(room.At(Pivot()));

    const Rect rect = LocalRect();
    // The children's anchors depend on this rectangle alone, so a widget that merely moved need
    // not resolve them.
    if (std::exchange(m_ResolvedRect, rect) == rect) {
        return;
    }
    for (const auto& child : GetObject().Children()) {
        if (auto* widget = child->GetComponent<Widget>()) {
            // A child may have been placed before this widget was added, as Of() can do late, and
            // then does not know its parent yet.
            widget->m_Parent = this;
            widget->Resolve();
        }
    }
}

void WidgetPart::OnPlaced() {
    Canvas::JoinInterfaceLayer(GetObject());
}

Widget& WidgetPart::GetWidget() const {
    // Looked up at first use, which may add the widget, and kept from then on.
    if (!m_Widget) {
        m_Widget = Widget::Of(GetObject());
    }
    return *m_Widget;
}

} // namespace Engine
