/*
 * Draws and lays out a tree of widgets through flat lists, which are collected again only when the
 * revision of the outermost canvas's object has changed. Both UpdateLayout and Draw go through
 * Refresh, which also turns away a canvas that is hidden or drawn by the one around it. A screen
 * canvas at the top fits its object to the view before its layouts run. While enabled, each canvas
 * stands in the list that Canvases works through.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"

namespace Engine {
namespace {

void DrawItem(DrawList& list, const CanvasContents::Item& item, const Look& look) {
    const Paint paint = item.graphic->PaintWith(look);
    // Put as a negation so that an alpha that is not a number is skipped as well.
    if (!(paint.tint.a > 0.0f) || (look.clip && look.clip->IsEmpty())) {
        return;
    }
    const std::size_t depth = list.Depth();
    // The clip is a world rectangle, so it is pushed before the widget's transform.
    if (look.clip) {
        list.PushClip(*look.clip);
    }
    list.PushTransform(item.widget->GetObject().WorldTransform());
    item.graphic->Draw(list, item.widget->LocalRect(), paint);
    list.PopTo(depth);
}

/// Rounding must not count as a move, which would make every widget work out its place again.
bool Differs(Vec2 a, Vec2 b) {
    // The tolerance grows with the length of `a`: 0.01 at a length of 1000. The floor keeps it at
    // 1e-7 near zero, where it would otherwise vanish.
    return Distance(a, b) > 1e-5f * std::fmax(Length(a), 0.01f);
}

} // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Sortable>();
    schema.Field("mode", &Canvas::m_Mode);
    schema.Field("camera", &Canvas::m_Camera);
    schema.Field("overridesSorting", &Canvas::m_OverridesSorting);
}

void Canvas::SetOverridesSorting(bool overrides) {
    m_OverridesSorting = overrides;
    // The flag decides which canvas lists the widgets below, so the lists must be collected again.
    GetObject().NoteChange();
}

Camera* Canvas::WorldCamera() const {
    Camera* camera = RootCanvas().m_Camera.Get();
    return camera ? camera : Camera::Main();
}

Rect Canvas::WorldBounds() const {
    const auto* widget = GetComponent<Widget>();
    return widget ? widget->WorldRect() : Renderer::WorldBounds();
}

const CanvasContents* Canvas::Contents() {
    if (!Refresh()) {
        return nullptr;
    }
    // Done at each call, because a look can change without a new revision, as through
    // CanvasGroup::SetAlpha.
    m_Contents.UpdateLooks();
    return &m_Contents;
}

bool Canvas::Refresh() {
    if (!IsShown() || (m_Parent && !m_OverridesSorting)) {
        return false;
    }
    const Object& outermost = RootCanvas().GetObject();
    // An empty revision equals no number, so the first call collects, and so does the first after
    // FindParent.
    if (m_Revision != outermost.Revision()) {
        m_Contents.Collect(GetObject(), outermost);
        m_Scaler = GetComponent<CanvasScaler>();
        m_Revision = outermost.Revision();
    }
    return true;
}

void Canvas::Draw(DrawList& list) {
    if (const CanvasContents* contents = Contents()) {
        for (const CanvasContents::Item& item : contents->Items()) {
            if (item.graphic) {
                DrawItem(list, item, contents->LookOf(item));
            }
        }
    }
}

void Canvas::UpdateLayout() {
    if (Refresh()) {
        CoverView();
        m_Contents.RunLayouts();
    }
}

void Canvas::CoverView() {
    if (m_Parent || m_Mode != CanvasMode::Screen || !GetObject().IsActiveInHierarchy()) {
        return;
    }
    Object& object = GetObject();
    // This can run from OnCreate, before any Refresh has looked for the scaler. The pivot in the
    // middle lets the object's position be the centre of the view.
    if (!m_Widget) {
        m_Scaler = GetComponent<CanvasScaler>();
        m_Widget = Widget::Of(object);
        m_Widget->SetFit(Fit::None);
        m_Widget->SetAnchor({});
        m_Widget->SetPivot(Vec2(0.5f));
    }
    const Rect view = View().world;
    // With the default reference of 1080 x 1920, a view of 540 x 1200 gives min(0.5, 0.625) = 0.5,
    // and so a widget of 1080 x 2400 canvas pixels.
    const float pixelSize = CanvasScaler::PixelSize(m_Scaler.Get(), view.Size());
    m_Widget->SetSize(view.Size() / pixelSize);
    if (Differs(Vec2(pixelSize), object.WorldScale())) {
        // The pixel size is wanted as a world scale, so the parent's scale is divided out.
        object.SetLocalScale(pixelSize / (object.Parent() ? object.Parent()->WorldScale() : Vec2(1.0f)));
    }
    if (Differs(view.Center(), object.Position())) {
        object.SetPosition(view.Center());
    }
}

// Nesting

void Canvas::FindParent() {
    // The search starts one object up, so that a canvas cannot find itself.
    const Object* above = GetObject().Parent();
    m_Parent = above ? above->GetComponentInParent<Canvas>() : nullptr;
    // The outermost canvas may be another one now, whose revision could happen to equal the stored
    // number.
    m_Revision.reset();
}

void Canvas::ReparentNested() const {
    for (Canvas* canvas : GetObject().GetComponentsInChildren<Canvas>(Search::All)) {
        canvas->FindParent();
    }
}

void Canvas::OnPlaced() {
    Renderer::OnPlaced();
    ReparentNested();
    // Comes after the parents are found, since IsScreenSpace asks the outermost canvas.
    JoinInterfaceLayer(GetObject());
}

void Canvas::JoinInterfaceLayer(Object& object) {
    const auto* canvas = object.Layer() == Layers::Default ? object.GetComponentInParent<Canvas>() : nullptr;
    if (canvas && canvas->IsScreenSpace()) {
        object.SetLayer(Layers::UI);
    }
}

void Canvas::OnCreate() {
    CoverView();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Canvases::Get().m_Enabled.push_back(this);
    CoverView();
}

void Canvas::OnStart() {
    // The scene's camera may have been enabled after this canvas.
    CoverView();
}

void Canvas::OnDisable() {
    // The list holds bare pointers, so a canvas has to leave it here.
    std::erase(Canvases::Get().m_Enabled, this);
    Renderer::OnDisable();
}

void Canvas::OnDestroy() {
    ReparentNested();
}

} // namespace Engine
