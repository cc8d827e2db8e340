/*
 * Goes through the items of the canvases in drawing order and keeps those that pass as reachable
 * or as visible. A button is reachable only if Pointer, asked about a point in its shown
 * rectangle, finds an object whose click ends at that button, so whatever covers it counts.
 * Visibility is judged from tint, rectangle and transform alone.
 */
#include "engine/ui/Survey.h"

#include "engine/input/Handlers.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvases.h"

#include <algorithm>

namespace Engine {
namespace {

/// In the world; inside out when nothing is left.
Rect ShownRect(const Canvas& canvas, const Widget& widget, const Look& look) {
    const Rect onScreen = widget.WorldRect().Intersection(canvas.View().world);
    return look.clip ? onScreen.Intersection(*look.clip) : onScreen;
}

/// The object that takes a click on `object`.
const Object* ClickTaker(const Object* object) {
    return Handlers<IPointerClickHandler>(object).GetObject();
}

/// Tries the middle of `area` first, and then a grid from there outwards.
std::optional<Vec2> FindTapPoint(const Object& target, const CameraView& view, const Rect& area) {
    static constexpr std::array Fractions{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.02f, 0.98f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 exact = Screen::Get().ToWindow(view.WorldToScreen(area.At({x, y})));
            // Rounded before the test, so that the pixel handed back is the very one that was
            // tried. Up to 81 points are tried before it gives up.
            const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
            if (ClickTaker(Pointer::Get().ObjectAt(Pointer::Locate(pixel))) == &target) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

template <class Visit>
void ForEachItem(Visit visit) {
    for (Canvas* canvas : Canvases::Get().InDrawingOrder()) {
        const CanvasContents& contents = *canvas->Contents();
        for (const CanvasContents::Item& item : contents.Items()) {
            visit(*canvas, item, contents.LookOf(item));
        }
    }
}

} // namespace

std::vector<ReachableButton> ReachableButtons(const std::function<bool(const Button&)>& wanted) {
    std::vector<ReachableButton> found;
    if (!Pointer::Get().IsEnabled()) {
        return found;
    }
    ForEachItem([&found, &wanted](const Canvas& canvas, const CanvasContents::Item& item, const Look& look) {
        const Object* taker = item.part->TakesTouches() ? ClickTaker(&item.widget->GetObject()) : nullptr;
        Button* button = taker ? taker->GetComponent<Button>() : nullptr;
        const Rect area = ShownRect(canvas, *item.widget, look);
        // The cheaper checks come first, as FindTapPoint may ask Pointer 81 times. A button drawn
        // by several items is listed once, but when one item yields no point the next is tried, so
        // `wanted` may be called again for the same button.
        if (!button || !button->AcceptsClicks() || area.IsEmpty() || (wanted && !wanted(*button)) ||
            std::ranges::count(found, button, &ReachableButton::button) > 0) {
            return;
        }
        if (const std::optional<Vec2> pixel = FindTapPoint(*taker, canvas.View(), area)) {
            found.push_back({button, *pixel});
        }
    });
    return found;
}

std::vector<Graphic*> VisibleGraphics() {
    std::vector<Graphic*> found;
    ForEachItem([&found](const Canvas& canvas, const CanvasContents::Item& item, const Look& look) {
        // A rectangle without an area still counts: a text or a skeleton may draw around a mere point.
        const Vec2 size = ShownRect(canvas, *item.widget, look).Size();
        // An intersection with nothing left has a negative size on some axis, while a mere point
        // has 0 and passes. An object scaled to 0 has a determinant of 0, which is not normal.
        if (item.graphic && item.graphic->PaintWith(look).tint.a > 0.0f && size.x >= 0.0f && size.y >= 0.0f &&
            std::isnormal(item.widget->GetObject().WorldTransform().Determinant())) {
            found.push_back(item.graphic);
        }
    });
    return found;
}

} // namespace Engine
