/*
 * Follows touches from window pixels to the handlers and drop targets that hear of them. Small
 * components add a word to the shared Heard log for each event, so one string shows which events
 * came and in which order. Tests queue presses, moves and releases on Pointer, and Frame steps
 * once and takes the words. The Make helpers build the button in a list, the draggable piece, the
 * cell and the cover that the tests play with.
 */
#include "engine/input/Pointer.h"

#include "engine/input/DragAndDrop.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// What the handlers have heard, a word for each.
struct Heard : Facility<Heard> {
    static void Add(const std::string& word) { Get().words += (Get().words.empty() ? "" : " ") + word; }
    // Empties the log as it answers, so words left untaken turn up in the next expectation.
    static std::string Take() { return std::exchange(Get().words, {}); }

    std::string words;
};

class Key final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { Heard::Add("down"); }
    // A cancelled touch ends through the same handler as a release and differs only in the flag.
    void OnPointerUp(const PointerEvent& event) override { Heard::Add(event.isCancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { Heard::Add("click"); }
};

class List final : public Component, public IDragHandler, public IWheelHandler {
    void OnBeginDrag(const PointerEvent&) override { Heard::Add("begin"); }
    void OnDrag(const PointerEvent&) override { Heard::Add("drag"); }
    void OnEndDrag(const PointerEvent&) override { Heard::Add("end"); }
    void OnWheel(const PointerEvent& event) override { Heard::Add(fmt::format("wheel{}", event.wheel.y)); }
};

// Draws nothing, but gives its object a sorting layer and order by which it can lie before or
// behind others.
class Look : public Renderer {
    void Draw(DrawList&) override {}
};

/// A piece of the interface that covers the whole screen.
class Cover final : public Look, public IHitSource {
    void OnCreate() override { Pointer::Get().AddSource(this); }

    void CollectHits(const PointerPosition&, std::vector<Hit>& hits) const override {
        // Passes itself as the renderer along with the object, and ignores the position, so it is
        // hit everywhere.
        hits.push_back({&GetObject(), this});
    }
};

class Piece final : public Component {
public:
    // Makes both methods callable by name, as the events in MakePiece's JSON do with "Piece.Say"
    // and "Piece.LandOn".
    static void Describe(Schema<Piece>& schema) {
        schema.Operation("Say", &Piece::Say);
        schema.Operation("LandOn", &Piece::LandOn);
    }

private:
    void Say(const std::string& word) { Heard::Add(word); }
    void LandOn(Object& target) { Heard::Add("on-" + target.Name()); }
};

class PointerTest : public EngineTest {
protected:
    PointerTest() { Register<Key, List, Look, Cover, Piece>(); }

    // Turns a place in the world into the window pixel that shows it, since Pointer is fed window
    // pixels.
    static Vec2 At(float x, float y = 0.0f) { return Screen::Get().ToWindow(Camera::MainView().WorldToScreen({x, y})); }

    // The collider is on Face, which handles nothing itself. A press has to climb to Key and a
    // drag further up to List.
    Object& MakeList() {
        return Make(R"({"List": {}, "children": {"Key": {"Key": {}, "children": {"Face": {"BoxCollider": {}}}}}})");
    }

    // A success names the target through LandOn, while the other events say a fixed word. The box
    // is one unit across, so at the origin it reaches from -0.5 to 0.5.
    Object& MakePiece() {
        return Make(R"({"BoxCollider": {}, "Piece": {}, "SortingGroup": {}, "children": {"Body": {"Look": {}}},
            "Draggable": {"onSelected": [{"call": "Piece.Say", "argument": "selected"}],
                          "onDeselected": [{"call": "Piece.Say", "argument": "deselected"}],
                          "onDropFailure": [{"call": "Piece.Say", "argument": "failed"}],
                          "onDropSuccess": ["Piece.LandOn"]}})");
    }

    Object& MakeCell(float x) {
        Object& cell = Make(R"({"BoxCollider": {}, "DropTarget": {}})", {.position = Vec2(x, 0.0f)});
        cell.SetName("cell");
        // The target's side of a drop. It is heard after the piece's own "on-cell".
        cell.RequireComponent<DropTarget>().OnDropped().Add([](Object& piece) { Heard::Add("got-" + piece.Name()); });
        return cell;
    }

    Object& MakeCover() { return Make(R"({"layer": "UI", "Cover": {"sortingLayer": "UI", "sortingOrder": 100}})"); }

    /// Steps a frame, and answers what was heard in it.
    std::string Frame() {
        Step();
        return Heard::Take();
    }

    // Press and release are queued together with no move between them, so a handler must cope with
    // a whole touch in one frame.
    std::string Swipe(float from, float to) {
        pointer.Down(At(from));
        pointer.Up(At(to));
        return Frame();
    }

    // Returns nothing because ASSERT_EQ needs a void function. A failure ends this helper alone,
    // not the test that called it.
    void PickUp() {
        pointer.Down(At(0.0f));
        ASSERT_EQ(Frame(), "selected");
    }

    Pointer& pointer = Pointer::Get();
};

TEST_F(PointerTest, WindowPixelsRunDownFromTheTopLeft) {
    Screen::Get().SetWindowSize({540, 960});
    // This window shows 10.8 by 19.2 units around the origin, so its top left corner is half of
    // that away, with y upwards.
    EXPECT_LT(Distance(Pointer::Locate({0.0f, 0.0f}).world, {-5.4f, 9.6f}), 1e-4f);
}

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnOneHandlerEvenWithinAFrame) {
    Make(R"({"Key": {}, "BoxCollider": {}})");
    EXPECT_EQ(Swipe(-0.4f, 0.4f), "down up click");
    // The release is beside the key: it still hears "up", as it had the press, but no click. The
    // other way round it hears nothing.
    EXPECT_EQ(Swipe(0.0f, 2.0f), "down up");
    EXPECT_EQ(Swipe(2.0f, 0.0f), "");
}

TEST_F(PointerTest, PastTheThresholdTheListTakesTheTouchFromItsButton) {
    MakeList();
    EXPECT_EQ(Swipe(0.0f, 0.1f), "down up click");
    pointer.Down(At(0.0f));
    // 0.1 was still a click, 0.3 is a drag. The key is cancelled before the list begins, and
    // coming back to the start does not return the touch to it.
    pointer.Move(At(0.3f));
    pointer.Move(At(0.0f));
    pointer.Up(At(0.0f));
    pointer.Wheel(At(0.0f), {0.0f, -2.0f});
    EXPECT_EQ(Frame(), "down cancel begin drag drag end wheel-2");
}

TEST_F(PointerTest, AnInterruptedTouchIsCancelledAndNeverClicks) {
    Object& key = Make(R"({"Key": {}, "BoxCollider": {}})");
    // Switching the pointer off comes last because it stays off after the loop, where the next
    // swipe is expected to go unheard.
    const std::function<void()> interruptions[] = {
        [&] { pointer.Cancel(); },
        [&] { pointer.Down(At(3.0f)); },
        [&] { key.SetActive(false), key.SetActive(true); },
        [&] { pointer.SetEnabled(false); },
    };
    for (const auto& interrupt : interruptions) {
        pointer.Down(At(0.0f));
        // Steps without taking the words, so "down" is still in the log when the interruption adds
        // "cancel".
        Step();
        interrupt();
        pointer.Up(At(0.0f));
        EXPECT_EQ(Frame(), "down cancel");
    }
    EXPECT_EQ(Swipe(0.0f, 0.0f), "");
    pointer.SetEnabled(true);
    EXPECT_EQ(Swipe(0.0f, 0.0f), "down up click");
}

TEST_F(PointerTest, APieceFollowsTheFingerWithTimeStoppedAndIsDroppedWhereTheFingerIs) {
    Time::SetScale(0.0f);
    Object& piece = MakePiece();
    MakeCell(3.0f);
    // Gripped 0.4 right of its centre, and that grip is kept: a finger at 1.4 puts the piece at
    // 1.0.
    pointer.Down(At(0.4f));
    pointer.Move(At(1.4f, 2.0f));
    EXPECT_EQ(Frame(), "selected");
    EXPECT_LT(Distance(piece.Position(), {1.0f, 2.0f}), 1e-4f);

    piece.RequireComponent<Collider>().SetEnabled(false);
    // The finger at 2.6 is within the cell, which begins at 2.5, while the piece's centre at 2.2
    // is not. The finger decides, even with the piece's own collider switched off.
    pointer.Up(At(2.6f));
    EXPECT_EQ(Frame(), "on-cell got-Root deselected");
}

TEST_F(PointerTest, ADropWhereNoTargetIsFails) {
    MakePiece();
    // The cell keeps its collider, which alone does not accept a drop.
    Destroy(MakeCell(3.0f).RequireComponent<DropTarget>());
    EXPECT_EQ(Swipe(0.0f, 3.0f), "selected failed deselected");
}

TEST_F(PointerTest, TheReleaseIsReportedWhenTheDropDespawnsThePieceOrThrows) {
    Object& piece = MakePiece();
    MakeCell(0.0f);
    auto& success = piece.RequireComponent<Draggable>().OnDropSuccess();
    success.Add(Unowned([&](Object&) { piece.SetActive(false); }));
    EXPECT_EQ(Swipe(0.0f, 0.0f), "selected on-cell got-Root deselected");

    // The listener above has switched the piece off and will do so again. It stays registered,
    // before the one that throws.
    piece.SetActive(true);
    success.Add([](Object&) { Fail("broken"); });
    // The exception keeps the cell from hearing of the drop, but the piece is still deselected.
    EXPECT_EQ(Swipe(0.0f, 0.0f), "selected on-cell deselected");
    ExpectError("Root: broken");
}

TEST_F(PointerTest, ABlockerStopsAPickUpUnlessThePieceIsLiftedAndNeverStopsADrop) {
    Object& piece = MakePiece();
    MakeCell(3.0f);
    MakeCover();
    // The cover sorts before the piece and takes the press, so no drag ever starts.
    EXPECT_EQ(Swipe(0.0f, 3.0f), "");

    for (Object* lifted : {&piece, &piece.Child(0)}) {
        lifted->SetLayer(Layers::UI);
    }
    Sortable& group = piece.RequireComponent<Sortable>();
    group.SetSortingLayer(*Layers::Get().FindSorting("UI"));
    // One above the cover's 100. The cover still lies over the cell, yet the drop gets through to
    // it.
    group.SetSortingOrder(101);
    EXPECT_EQ(Swipe(0.0f, 3.0f), "selected on-cell got-Root deselected");
}

TEST_F(PointerTest, BareCollidersAndTargetsLetAPickUpThroughAndTheForemostTargetTakesTheDrop) {
    MakePiece();
    Make(R"({"BoxCollider": {}, "Look": {"sortingOrder": 9}})");
    // Like the bare collider before it, the cell sorts in front of the piece, but has nothing that
    // wants a press.
    MakeCell(0.0f).AddComponent<Look>().SetSortingOrder(9);
    PickUp();

    Object& zone = MakeCover();
    zone.SetName("zone");
    // Makes the cover a target too. It is in front of the cell, so it alone gets the piece.
    zone.AddComponent<DropTarget>();
    pointer.Up(At(0.0f));
    EXPECT_EQ(Frame(), "on-zone deselected");
}

TEST_F(PointerTest, ADragEndsSafelyWhenItIsCancelledOrLosesItsPieceOrItsScene) {
    Object& piece = MakePiece();
    MakeCell(0.0f);
    PickUp();
    pointer.Cancel();
    EXPECT_EQ(Frame(), "failed deselected");

    PickUp();
    // Back on within the same frame, the piece must still have lost its drag: the release neither
    // drops nor moves it.
    piece.SetActive(false);
    piece.SetActive(true);
    pointer.Up(At(3.0f));
    EXPECT_EQ(Frame(), "deselected");
    EXPECT_EQ(piece.Position(), Vec2(0.0f));

    PickUp();
    WriteContent("scenes/Next.json", "{}");
    // Nothing is said when the scene goes, not even "deselected", and the pointer must let go of
    // the piece.
    Scenes::Get().Load("Next");
    pointer.Move(At(1.0f));
    EXPECT_EQ(Frame(), "");
    EXPECT_FALSE(pointer.IsDragging());
}

} // namespace
