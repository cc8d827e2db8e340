/*
 * Tells Pointer, while it is enabled, which objects of its canvas lie under a point. Items are
 * tested in the order in which the canvas holds them, and a later hit gets a greater depth.
 */
#include "engine/ui/TouchReceiver.h"

#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void TouchReceiver::CollectHits(const PointerPosition& position, std::vector<Hit>& hits) const {
    auto* canvas = GetComponent<Canvas>();
    const CanvasContents* contents = canvas ? canvas->Contents() : nullptr;
    if (!contents) {
        return;
    }
    const Vec2 point = canvas->View().ScreenToWorld(position.screen);
    const Object* last = nullptr;
    int depth = 0;
    for (const CanvasContents::Item& item : contents->Items()) {
        const Look& look = contents->LookOf(item);
        Object& object = item.widget->GetObject();
        // Parts of one object that follow each other give a single hit. Clip and rectangle are
        // both in the world, hence the conversion of the screen position above.
        if (&object != last && look.takesTouches && item.part->TakesTouches() && !look.Clips(point) &&
            item.widget->Contains(point)) {
            hits.push_back({&object, canvas, ++depth});
            last = &object;
        }
    }
}

void TouchReceiver::OnEnable() {
    Pointer::Get().AddSource(this);
}

void TouchReceiver::OnDisable() {
    Pointer::Get().RemoveSource(this);
}

void TouchReceiver::OnValidate() const {
    RequireComponent<Canvas>();
}

} // namespace Engine
