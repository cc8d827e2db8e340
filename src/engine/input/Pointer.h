#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Facility.h"
#include "engine/input/ColliderHits.h"

#include <memory>
#include <vector>

namespace Engine {

class Touch;

/// The player's one finger, and the event system that carries it to the handlers of `PointerHandlers.h`.
class Pointer : public Facility<Pointer> {
public:
    /// How far the finger moves, in world units, before a press turns into a drag.
    static constexpr float DragThreshold = 0.2f;

    struct Input {
        enum class Kind { Down, Move, Up, Wheel, Cancel };

        Kind kind = Kind::Cancel;
        Vec2 windowPixel{0.0f};
        Vec2 notches{0.0f};
    };

    Pointer();
    ~Pointer();

    // Feeding, in window pixels, y down from the top-left corner. Events wait, in order, for the next `Dispatch`.

    void Down(Vec2 windowPixel);
    void Move(Vec2 windowPixel);
    void Up(Vec2 windowPixel);

    /// `notches.y` is positive away from the player.
    void Wheel(Vec2 windowPixel, Vec2 notches);

    /// Ends the touch without a click or a drop, as when the window loses the focus.
    void Cancel();

    /// The pointer's step of the frame.
    void Dispatch();

    /// While it is off no handler hears anything. Switching it off cancels the touch at the next dispatch.
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }
    bool IsEnabled() const { return m_IsEnabled; }

    /// Hears every event first, also while the pointer is off, and answers true to keep it from the handlers.
    void SetInterceptor(Delegate<bool(const Input&)> interceptor) { m_Interceptor = std::move(interceptor); }

    /// A source that is destroyed drops out by itself. Colliders need none: see `ColliderHits`.
    void AddSource(Ref<IHitSource> source);
    void RemoveSource(const Ref<IHitSource>& source);

    static PointerPosition Locate(Vec2 windowPixel);

    /// Everything at that place, the foremost first.
    std::vector<Hit> HitsAt(const PointerPosition& position) const;

    /// The object that a touch there would hit, or null.
    Object* ObjectAt(const PointerPosition& position) const;

    bool IsDragging() const;

private:
    void Handle(const Input& input);
    void Press(const PointerPosition& position);
    void MoveTo(const PointerPosition& position);
    void Release(const PointerPosition& position);
    void Scroll(const PointerPosition& position, Vec2 notches) const;
    void CancelTouch();
    void ReviewTouch();

    std::vector<Input> m_Queue;
    Delegate<bool(const Input&)> m_Interceptor;
    ColliderHits m_Colliders;
    std::vector<Ref<IHitSource>> m_Sources;
    std::unique_ptr<Touch> m_Touch;
    bool m_IsEnabled = true;
};

} // namespace Engine
