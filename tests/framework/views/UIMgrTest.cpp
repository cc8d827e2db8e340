/*
 * Checks how UIMgr loads, shows, hides and closes views, and what it tells the views, their
 * openers and the event listeners. Define writes a template, Show builds the view from it, and
 * NotingView records each hook in the Journal, so most tests compare one list of hooks. The later
 * tests cover views that affect each other, through the stack, by hiding others or through the
 * mask beneath pop-ups.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Survey.h"
#include "framework/views/UGUIView.h"
#include "support/HostTest.h"

using namespace Core;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Journal : Engine::Facility<Journal> {
    std::vector<std::string> lines;
};

/// Notes each of its hooks as "Name.hook".
class NotingView : public UGUIView {
public:
    // A copy of what OnShow received, so a test can read it after Show has returned.
    ViewParameters given;

private:
    void OnInit() override { Note("init"); }
    void OnReshow() override { Note("reshow"); }
    void OnFree() override { Note("free"); }

    void OnShow(ViewCallback callBack, const ViewParameters& parameters) override {
        UGUIView::OnShow(std::move(callBack), parameters);
        given = parameters;
        Note("show");
    }

    void OnHide() override {
        UGUIView::OnHide();
        Note("hide");
    }

    void Note(std::string_view hook) const {
        Journal::Get().lines.push_back(fmt::format("{}.{}", GetObject().Name(), hook));
    }
};

// A class of its own is needed for Show<OfferView>, which finds its template under the class name.
class OfferView final : public NotingView {};

class UIMgrTest : public HostTest {
protected:
    UIMgrTest() { Register<NotingView, OfferView>(); }

    static UIMgr& UI() { return GameCore::UI(); }
    // Empties the journal as well, so each check sees only the hooks since the last one.
    static std::vector<std::string> TakeHooks() { return std::exchange(Journal::Get().lines, {}); }

    /// A view that is one button in the middle of the screen.
    void Define(std::string_view name, std::string_view fields = "", std::string_view viewClass = "NotingView") {
        WriteContent(fmt::format("templates/UI/{}.json", name),
                     fmt::format(R"({{"Widget": {{"size": 400}}, "Button": {{}}, "{}": {{{}}}}})", viewClass, fields));
    }

    /// The mask's alpha out of 255 and the view directly above it, or "off".
    static std::string Mask() {
        const Engine::Object& mask = *UI().MainCanvas()->GetObject().Find("Popup/UIMask");
        if (!mask.IsActive()) {
            return "off";
        }
        const int alpha = Engine::RoundToInt(mask.RequireComponent<Engine::Image>().Color().a * 255.0f);
        // An active mask must have a view right after it among its siblings; with none there, the
        // child lookup has nothing to name.
        return fmt::format("{} under {}", alpha, mask.Parent()->Child(mask.SiblingIndex() + 1).Name());
    }

    std::vector<std::string> Reachable() {
        Step();
        std::vector<std::string> paths;
        for (const Engine::ReachableButton& reachable : Engine::ReachableButtons()) {
            paths.push_back(reachable.button->GetObject().Path());
        }
        return paths;
    }
};

TEST_F(UIMgrTest, AViewIsLoadedOnceAScene_AndOnlyForceShowRestartsAnOpenOne) {
    Define("A");
    const Engine::Ref<UIView> view = UI().Show("A");
    UI().Show("A");
    EXPECT_THAT(TakeHooks(), ElementsAre("A.init", "A.show"));

    // An open view is hidden and shown again without a second init, and the same object is
    // returned.
    EXPECT_EQ(UI().ForceShow("A"), view.Get());
    UI().Close("A");
    UI().Close("A");
    EXPECT_THAT(TakeHooks(), ElementsAre("A.hide", "A.show", "A.hide"));
    EXPECT_FALSE(view->GetObject().IsActive());
    // Closing keeps the view for the next Show; it is found by GetView but no longer counts as
    // active.
    EXPECT_EQ(UI().GetView("A"), view.Get());
    EXPECT_EQ(UI().GetActiveView("A"), nullptr);

    ChangeScene();
    EXPECT_FALSE(view);
    UI().Show("A");
    EXPECT_THAT(TakeHooks(), ElementsAre("A.init", "A.show"));
}

TEST_F(UIMgrTest, EveryShowAndCloseIsAnnounced_UnderTheLastViewOfItsFrame) {
    Define("A");
    Define("B");
    std::vector<std::string> heard;
    const auto hear = [&](std::string what, const Engine::Ref<UIView>& view) {
        heard.push_back(what + view->GetObject().Name());
    };
    GameCore::Event().Subscribe<UIEnterEventArgs>({this, [&](const UIEnterEventArgs& e) { hear("+", e.UIView); }});
    GameCore::Event().Subscribe<UIExitEventArgs>({this, [&](const UIExitEventArgs& e) { hear("-", e.UIView); }});

    UI().Close("A");
    UI().Show("A");
    UI().Show("A");
    UI().Show("B");
    UI().Close("A");
    UI().Close("A");
    EXPECT_THAT(heard, IsEmpty());
    Step();
    // Events are delivered in the next frame, and by then all enter events name B, the last view
    // shown. The very first Close has nothing to close and stays unannounced, while closing A a
    // second time is announced again.
    EXPECT_THAT(heard, ElementsAre("+B", "+B", "+B", "-A", "-A"));
}

TEST_F(UIMgrTest, AViewReportsToItsOpener_UntilItIsClosed) {
    Define("OfferView", "", "OfferView");
    std::vector<std::string> choices;
    OfferView* view = UI().Show<OfferView>({this, [&](const std::string& choice) { choices.push_back(choice); }});
    view->Call("claim");
    view->CloseUI();
    // Closing cuts the link to the opener, so this choice is dropped without an error.
    view->Call("too late");
    EXPECT_THAT(choices, ElementsAre("claim"));
    EXPECT_EQ(UI().ActiveViewCount(), 0);
}

TEST_F(UIMgrTest, ParametersKeepTheirTypes_AndAMisreadOneNamesTheView) {
    Define("OfferView", "", "OfferView");
    const ViewParameters sent{7, "gems", std::string_view("gold"), std::vector{1, 2}, true};
    // The reference points into the view itself and is good only as long as the view exists.
    const ViewParameters& given = UI().Show<OfferView>(nullptr, sent)->given;

    EXPECT_EQ(given.Get<int>(0), 7);
    // A literal and a string_view can both be read back as text.
    EXPECT_EQ(given.Text(1) + given.Text(2), "gemsgold");
    EXPECT_THAT(given.Get<std::vector<int>>(3), ElementsAre(1, 2));
    // Find answers a wrong type with null, whereas Get and Text fail. A bool is not converted to
    // int.
    EXPECT_EQ(given.Find<int>(4), nullptr);
    EXPECT_THAT([&] { given.Text(0); }, FailsWith("OfferView wants text as its parameter 0, but was given int"));
    EXPECT_THAT([&] { given.Get<bool>(5); }, FailsWith("OfferView wants bool as its parameter 5, but was given none"));
}

TEST_F(UIMgrTest, AViewThatCannotBeLoadedIsReported_AndLeavesNothingBehind) {
    WriteContent("templates/UI/Plain.json", "{}");
    // An empty name gives null and is not expected to log anything, unlike the two names below.
    EXPECT_EQ(UI().Show(""), nullptr);
    EXPECT_EQ(UI().Show("Absent"), nullptr);
    ExpectError("Please Check!, UIName= Absent");
    ExpectError("Error!!!, UIName= Absent");
    EXPECT_EQ(UI().Show("Plain"), nullptr);
    ExpectError("ViewBase==null! UIName: Plain");
    // Neither a half-made view nor a waiting enter event may remain.
    EXPECT_EQ(UI().ViewCount() + GameCore::Event().EventCount(), 0);

    // The template has the name of OfferView but carries a NotingView, so the typed Show fails
    // instead of returning null.
    Define("OfferView");
    EXPECT_THAT([] { UI().Show<OfferView>(); }, FailsWith("is a NotingView, not a OfferView"));
}

TEST_F(UIMgrTest, ClosingAnyStackedViewPopsTheTopOne) {
    Define("A", R"("showMode": "ReverseChange")");
    Define("B", R"("showMode": "ReverseChange")");
    UI().Show("A");
    UI().Show("B");
    // The view below is frozen before the new one is shown, and it gets no hide.
    EXPECT_THAT(TakeHooks(), ElementsAre("A.init", "A.show", "B.init", "A.free", "B.show"));
    EXPECT_EQ(UI().StackViewCount(), 2);
    // Stacked views are kept apart from the active ones, even the one on top.
    EXPECT_EQ(UI().GetActiveView("B"), nullptr);

    // A lies below B, yet this hides B and brings A back. Two views are stacked, so one of the
    // three closes finds nothing to do.
    UI().Close("A");
    UI().Close("B");
    UI().Close("A");
    EXPECT_THAT(TakeHooks(), ElementsAre("B.hide", "A.reshow", "A.hide"));
}

TEST_F(UIMgrTest, ViewsHiddenByAnotherStayOpen_AndAreToldWhenItCloses) {
    Define("A");
    Define("Stacked", R"("showMode": "ReverseChange")");
    Define("Sole", R"("showMode": "HideOther")");
    UI().Show("Stacked");
    UI().Show("A");
    // Throws away the hooks of the setup, so the list below begins with Sole.
    TakeHooks();

    UI().Show("Sole");
    // A is still open, only hidden, so this neither calls a hook nor brings it in front of Sole.
    UI().Show("A");
    UI().Close("Sole");
    EXPECT_THAT(TakeHooks(), ElementsAre("Sole.init", "A.hide", "Stacked.hide", "Sole.show", "Sole.hide", "A.reshow",
                                         "Stacked.reshow"));
    // A counts as open again, but its object is still inactive: NotingView's OnReshow only notes
    // the call.
    EXPECT_FALSE(UI().GetActiveView("A")->GetObject().IsActive());
}

TEST_F(UIMgrTest, TheMaskFollowsTheTopmostPopUp_AndKeepsTouchesFromAllBelow) {
    auto& camera = Make(R"({"Camera": {"depth": 3}})").RequireComponent<Engine::Camera>();
    // Runs again now that the camera exists; the depth checks below depend on this camera.
    UI().OnInit();
    WriteContent("templates/UI/Bar.json",
                 R"({"Widget": {"anchor": "top", "size": 200}, "Button": {}, "NotingView": {"type": "Fixed"}})");
    Define("Low", R"("type": "Popup", "maskType": "Opacity50")");
    Define("High", R"("type": "Popup", "maskType": "Opacity220")");
    Define("Airy", R"("type": "Popup", "maskType": "Penetrate")");

    UI().Show("Bar");
    UI().Show("Low");
    UI().Show("High");
    EXPECT_EQ(Mask(), "220 under High");
    // The bar is anchored at the top, away from the centred pop-ups, so it is the mask that must
    // keep it out of reach.
    EXPECT_THAT(Reachable(), ElementsAre("UICanvas/Popup/High"));

    UI().Show("Airy");
    // Airy lets touches through, and as the topmost pop-up it decides, although High below asks
    // for a mask.
    EXPECT_EQ(Mask(), "off");
    // High closes while it is not on top. Once Airy is gone too, the mask must move down to Low
    // and take its alpha.
    UI().Close("High");
    UI().Close("Airy");
    EXPECT_EQ(Mask(), "50 under Low");
    // The camera is raised by 5 while the mask is in use and gets its own depth of 3 back with the
    // last pop-up.
    EXPECT_EQ(camera.Depth(), 8.0f);

    UI().Close("Low");
    EXPECT_EQ(camera.Depth(), 3.0f);
    EXPECT_THAT(Reachable(), ElementsAre("UICanvas/Fixed/Bar"));
}

} // namespace
