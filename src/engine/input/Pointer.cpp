/*
 * Queues the window's pointer events and plays them out once per dispatch. Each event is offered
 * to the interceptor, then located on the screen and in the world and passed to the current
 * `Touch`, or for the wheel straight to the object under it. Hits from the sources and the
 * colliders are merged into one list, sorted front to back, which serves presses, clicks and drops
 * alike.
 */
#include "engine/input/Pointer.h"

#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

// A null renderer lies under every other, and two nulls or the same renderer are level, so neither
// is under the other.
bool IsUnder(const Renderer* first, const Renderer* second) {
    return second && first != second && (!first || DrawsBefore(*first, *second));
}

// Depth counts only between level renderers: a hit of depth 0 on a later drawn renderer still
// beats one of depth 9 on an earlier one.
bool IsInFront(const Hit& first, const Hit& second) {
    if (IsUnder(second.renderer, first.renderer)) {
        return true;
    }
    return !IsUnder(first.renderer, second.renderer) && first.depth > second.depth;
}

} // namespace

Pointer::Pointer() = default;

Pointer::~Pointer() = default;

void Pointer::Down(Vec2 windowPixel) {
    m_Queue.push_back({Input::Kind::Down, windowPixel});
}

void Pointer::Move(Vec2 windowPixel) {
    m_Queue.push_back({Input::Kind::Move, windowPixel});
}

void Pointer::Up(Vec2 windowPixel) {
    m_Queue.push_back({Input::Kind::Up, windowPixel});
}

void Pointer::Wheel(Vec2 windowPixel, Vec2 notches) {
    m_Queue.push_back({Input::Kind::Wheel, windowPixel, notches});
}

void Pointer::Cancel() {
    m_Queue.push_back({Input::Kind::Cancel});
}

void Pointer::Dispatch() {
    ReviewTouch();
    // The queue is swapped out first, so what a handler feeds in meanwhile waits for the next
    // dispatch. Events that arrive while the pointer is off are dropped, not kept for later.
    for (const Input& input : std::exchange(m_Queue, {})) {
        if (!m_Interceptor(input) && m_IsEnabled) {
            Handle(input);
            ReviewTouch();
        }
    }
}

void Pointer::AddSource(Ref<IHitSource> source) {
    // Removing it first keeps a source from being listed twice, which would double its hits. It
    // also sweeps out entries whose source is gone.
    RemoveSource(source);
    m_Sources.push_back(source);
}

void Pointer::RemoveSource(const Ref<IHitSource>& source) {
    std::erase_if(m_Sources, [&source](const Ref<IHitSource>& entry) { return !entry || entry == source; });
}

PointerPosition Pointer::Locate(Vec2 windowPixel) {
    const Vec2 screen = Screen::Get().FromWindow(windowPixel);
    return {screen, Camera::MainView().ScreenToWorld(screen)};
}

std::vector<Hit> Pointer::HitsAt(const PointerPosition& position) const {
    std::vector<Hit> hits;
    // What reaches under the window's bars is not shown, so it is not hit.
    if (!Rect{Vec2(0.0f), Screen::Get().Size()}.Contains(position.screen)) {
        return hits;
    }
    for (const Ref<IHitSource>& source : m_Sources) {
        if (source) {
            source->CollectHits(position, hits);
        }
    }
    m_Colliders.CollectHits(position, hits);
    // Being stable, the sort leaves level hits in the order of collection: earlier sources first,
    // colliders last.
    std::ranges::stable_sort(hits, IsInFront);
    return hits;
}

Object* Pointer::ObjectAt(const PointerPosition& position) const {
    const std::vector<Hit> hits = HitsAt(position);
    const auto foremost = std::ranges::find_if(hits, &Hit::takesTouches);
    return foremost != hits.end() ? foremost->object : nullptr;
}

bool Pointer::IsDragging() const {
    return m_Touch && m_Touch->IsDragging();
}

void Pointer::Handle(const Input& input) {
    const PointerPosition position = Locate(input.windowPixel);
    switch (input.kind) {
    case Input::Kind::Down: Press(position); break;
    case Input::Kind::Move: MoveTo(position); break;
    case Input::Kind::Up: Release(position); break;
    case Input::Kind::Wheel: Scroll(position, input.notches); break;
    case Input::Kind::Cancel: CancelTouch(); break;
    }
}

void Pointer::Press(const PointerPosition& position) {
    // There is one finger, so a second press without an up ends the first touch as cancelled.
    CancelTouch();
    m_Touch = std::make_unique<Touch>(position, ObjectAt(position));
    m_Touch->Press();
}

void Pointer::MoveTo(const PointerPosition& position) {
    if (m_Touch) {
        m_Touch->MoveTo(position);
    }
}

void Pointer::Release(const PointerPosition& position) {
    // The last stretch counts as a move, so it can still begin a drag and turn a click into a
    // drop.
    MoveTo(position);
    // The touch leaves the member before its handlers run: `IsDragging` is false for them, and the
    // local pointer keeps it alive until they return.
    if (const std::unique_ptr<Touch> touch = std::move(m_Touch)) {
        touch->Release();
    }
}

void Pointer::Scroll(const PointerPosition& position, Vec2 notches) const {
    Handlers<IWheelHandler>(ObjectAt(position))
        .Tell(&IWheelHandler::OnWheel, PointerEvent{position, position, position, notches});
}

void Pointer::CancelTouch() {
    if (const std::unique_ptr<Touch> touch = std::move(m_Touch)) {
        touch->Cancel();
    }
}

// Runs before the queue and after each handled event, because a handler may switch off the pointer
// or disable another handler.
void Pointer::ReviewTouch() {
    if (!m_IsEnabled) {
        CancelTouch();
    } else if (m_Touch) {
        m_Touch->DismissAbsent();
    }
}

} // namespace Engine
