#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

/// A screen canvas to build in. Places are canvas pixels from the middle of the screen.
class UiTest : public EngineTest {
protected:
    using Vec2 = Engine::Vec2;

    /// `children` is the inside of the canvas's "children".
    void Build(std::string_view children) {
        m_Root = &Make(fmt::format(R"({{"Canvas": {{}}, "TouchReceiver": {{}}, "children": {{{}}}}})", children));
        Step();
    }

    Engine::Object& Root() const { return *m_Root; }

    Engine::Object& At(std::string_view path) const {
        Engine::Object* object = m_Root->Find(path);
        if (!object) {
            Engine::Fail("there is no {}", path);
        }
        return *object;
    }

    template <class T>
    T& Get(std::string_view path) const {
        return At(path).RequireComponent<T>();
    }

    /// "left bottom right top".
    std::string Box(std::string_view path) const {
        const Engine::Rect rect = m_Root->WorldTransform().Inverse().Bounds(Get<Engine::Widget>(path).WorldRect());
        return fmt::format("{} {} {} {}", Engine::RoundToInt(rect.min.x), Engine::RoundToInt(rect.min.y),
                           Engine::RoundToInt(rect.max.x), Engine::RoundToInt(rect.max.y));
    }

    Vec2 Pixel(Vec2 place) const {
        const Vec2 world = m_Root->WorldTransform().Point(place);
        return Engine::Screen::Get().ToWindow(Engine::Camera::MainView().WorldToScreen(world));
    }

    /// The name of what a touch there hits; empty for nothing.
    std::string HitAt(Vec2 place) const {
        const Engine::Object* object = Engine::Pointer::Get().ObjectAt(Engine::Pointer::Locate(Pixel(place)));
        return object ? object->Name() : "";
    }

    void TapPixel(Vec2 pixel) {
        Engine::Pointer::Get().Down(pixel);
        Step();
        Engine::Pointer::Get().Up(pixel);
        Step();
    }

    /// Takes ten frames, and leaves the finger down.
    void Pull(Vec2 from, Vec2 to) {
        Engine::Pointer::Get().Down(Pixel(from));
        for (int frame = 1; frame <= 10; ++frame) {
            Engine::Pointer::Get().Move(Pixel(Engine::Lerp(from, to, 0.1f * static_cast<float>(frame))));
            Step();
        }
    }

    void Release(Vec2 place) {
        Engine::Pointer::Get().Up(Pixel(place));
        Step();
    }

private:
    Engine::Ref<Engine::Object> m_Root;
};
