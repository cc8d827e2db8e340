/*
 * Checks how a toast lasts, fades, wraps and ignores touches, by showing it through the UI manager
 * and reading its components after a wait. The first test holds the time scale at zero, so the
 * toast has to run on real seconds. The expected life is two seconds, one at full opacity and one
 * fading, and the waits are chosen to land just before or after those marks.
 */
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UIToast_Message.h"
#include "support/HostTest.h"
#include "support/Pictures.h"

using Core::UIToast_Message;

namespace {

class ToastTest : public HostTest {
protected:
    static Engine::Object& Toast(std::string_view message) {
        return GameCore::UI().ForceShow<UIToast_Message>(nullptr, {message})->GetObject();
    }
};

TEST_F(ToastTest, ItStaysForASecondAndFadesForAnother_AfreshWithEachMessage) {
    Engine::Time::SetScale(0.0f);
    const Engine::Object& toast = Toast("First");
    const auto& group = toast.RequireComponent<Engine::CanvasGroup>();
    Wait(1.5f);
    // Half of the fade is over here. A linear fade would give 0.5, but 0.0625 is 0.5 to the fourth
    // power, so the curve is pinned too.
    EXPECT_NEAR(group.Alpha(), 0.0625f, 0.02f);

    // Shown in the middle of the fade, so the second message has to restore full opacity and
    // restart both timers. The old reference stays in use because the same object is shown again.
    Toast("Second");
    Wait(0.9f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(toast.GetComponentInChildren<Engine::Text>()->GetText(), "Second");
    // Now 1.9 of the 2 seconds have passed; the next 0.2 carry it past the end.
    Wait(1.0f);
    EXPECT_TRUE(toast.IsActive());
    Wait(0.2f);
    EXPECT_EQ(GameCore::UI().GetActiveView<UIToast_Message>(), nullptr);
}

TEST_F(ToastTest, ItsWaitAndItsFadeEndWithTheScene) {
    // The first age changes the scene during the wait, the second during the fade. An old timer
    // that lived on would close the new toast after 1.5 or 0.5 seconds, well before the check at
    // 1.9.
    for (const float age : {0.5f, 1.5f}) {
        Toast("Old");
        Wait(age);
        ChangeScene();
        const Engine::Object& toast = Toast("New");
        Wait(1.9f);
        EXPECT_TRUE(toast.IsActive()) << age;
    }
}

TEST_F(ToastTest, ALongMessageWrapsOnTheScreen_AndTakesNoTouches) {
    const Engine::Object& toast =
        Toast("Gerade ist leider keine Werbung verfügbar. Überprüfe deine Internetverbindung!");
    Wait(0.5f);
    const auto& text = *toast.GetComponentInChildren<Engine::Text>();
    const Engine::Rect plate = toast.Child(0).RequireComponent<Engine::Widget>().WorldRect();
    const Engine::CameraView view = Engine::Camera::MainView();

    // Equal sizes mean that the text was wrapped and not shrunk to fit.
    EXPECT_EQ(text.FittedSize(), text.FontSize());
    EXPECT_LT(plate.Size().x, view.world.Size().x);
    // Samples just inside the left edge, where the plate shows and not the text.
    EXPECT_THAT(ColorAt(TakePicture(), {plate.min.x + 0.3f, plate.Center().y}), LooksLike("#573624"));
    const Engine::Vec2 pixel = Engine::Screen::Get().ToWindow(view.WorldToScreen(plate.Center()));
    EXPECT_EQ(Engine::Pointer::Get().ObjectAt(Engine::Pointer::Locate(pixel)), nullptr);
}

} // namespace
