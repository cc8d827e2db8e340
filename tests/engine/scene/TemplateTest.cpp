/*
 * Checks how JSON templates become live objects: fields, references, bound calls, inheritance
 * between templates, and the messages for faulty ones. The fixture registers a few small
 * components and writes a belfry template that uses each kind of field once. Tests clone it,
 * extend it or break it, then look at the fields or ring the bells. A bell keeps what it heard, so
 * the order and the arguments of the calls can be read from it.
 */
#include "engine/scene/Calls.h"
#include "engine/scene/Variable.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

BOOST_DEFINE_ENUM_CLASS(Wood, Oak, Pine)

struct IRinger {
    virtual ~IRinger() = default;
};

struct Bell : Component, IRinger {
    static void Describe(Schema<Bell>& schema) {
        schema.Field("pitch", &Bell::pitch);
        schema.Operation("Ring", &Bell::Ring);
        schema.Operation("Say", &Bell::Say);
    }

    void Ring() { heard.push_back("ring"); }
    void Say(const std::string& text) { heard.push_back(text); }

    int pitch = 0;
    std::vector<std::string> heard;
};

// Without members or a description of its own, this class shows that fields and operations
// described for Bell also work on a class derived from it.
struct BigBell : Bell {};

struct Beam {
    static void Describe(Schema<Beam>& schema) {
        schema.Field("wood", &Beam::wood);
        // Unlike a plain field, a required one makes the template fail when it is left out, as the
        // case with an empty beam below shows.
        schema.Required("holds", &Beam::holds);
    }

    Wood wood = Wood::Oak;
    Ref<Object> holds;
};

struct Belfry : Component {
    static void Describe(Schema<Belfry>& schema) {
        schema.Required("bell", &Belfry::bell);
        schema.Field("beams", &Belfry::beams);
        schema.Field("spare", &Belfry::spare);
        schema.Field("kind", &Belfry::kind);
        schema.Field("hour", &Belfry::hour);
        schema.Field("onHour", &Belfry::onHour);
    }

    // Keeps what bell held when OnCreate ran. Were references filled in later, this copy would
    // stay empty and the clone test would notice.
    void OnCreate() override { bellAtCreate = bell; }

    Ref<IRinger> bell;
    Ref<IRinger> bellAtCreate;
    std::vector<Beam> beams;
    Template<Bell> spare;
    ClassName<Bell> kind;
    Variable<int>* hour = nullptr;
    Calls<const std::string&> onHour;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Register<Bell, BigBell, Belfry>();
        WriteContent("variables.json", R"({"Hour": {"class": "IntVariable", "value": 11},
                                           "Name": {"class": "TextVariable"}})");
        WriteContent("templates/Bells/Spare.json", R"({"Bell": {"pitch": 3}})");
        // The tree has four objects: Belfry, Loft, Bell and Flag. The doubled backslash is JSON
        // for a single one, so the spare bell is found although its path is written with the other
        // kind of slash. Of the two Say calls, one passes on the caller's text and the other has a
        // fixed argument.
        WriteContent("templates/Belfry.json", R"({
            "Belfry": {
                "bell": "Bell", "beams": [{"wood": "Pine", "holds": "Loft/Bell"}], "spare": "Bells\\Spare",
                "kind": "BigBell", "hour": "Hour",
                "onHour": [{"target": "Bell", "call": "Bell.Ring"}, {"target": "Bell", "call": "Bell.Say"},
                           {"target": "Bell", "call": "Bell.Say", "argument": "fixed"},
                           {"target": "Flag", "call": "Object.SetActive", "argument": false}]},
            "children": {"Loft": {"children": {"Bell": {"BigBell": {"pitch": 1}}}}, "Flag": {}}})");
    }
};

TEST_F(TemplateTest, AClone_HasEveryFieldSetAtCreate_AndItsReferencesLeadIntoItself) {
    const auto source = Template<Belfry>::Load("Belfry");
    Belfry& first = Instantiate(source);
    // Cloning a clone is the harder case: the references have to lead into the second tree and not
    // back into the first one.
    Belfry& second = Instantiate(first);
    Bell& bell = second.GetObject().Find("Loft/Bell")->RequireComponent<Bell>();

    EXPECT_EQ(second.GetObject().Name(), "Belfry");
    EXPECT_EQ(second.bellAtCreate.Get(), &bell);
    EXPECT_EQ(second.beams.at(0).holds.Get(), &bell.GetObject());
    EXPECT_EQ(second.beams.at(0).wood, Wood::Pine);
    EXPECT_EQ(second.spare->pitch, 3);
    EXPECT_EQ(second.kind.Get(), &bell.GetClass());
    // The variable is a shared asset and no part of the tree, so both clones point at the same
    // one.
    EXPECT_EQ(second.hour, first.hour);
    EXPECT_EQ(second.hour->Value(), 11);
    // The source of the clones has never run OnCreate itself.
    EXPECT_FALSE(source->bellAtCreate);

    // The four bound calls run in the order written: Ring notes "ring", the open Say notes "noon",
    // the other Say notes "fixed", and the last one switches off the flag of this clone only.
    second.onHour("noon");
    EXPECT_THAT(bell.heard, ElementsAre("ring", "noon", "fixed"));
    // The template says "Bell.Ring", yet the bound call is named after the actual class of its
    // target.
    EXPECT_EQ(second.onHour.Bound().front().Name(), "BigBell.Ring");
    EXPECT_FALSE(second.GetObject().Find("Flag")->IsActive());
    EXPECT_TRUE(first.GetObject().Find("Flag")->IsActive());
}

TEST_F(TemplateTest, LiveObjects_LeaveOutWhatIsRead_AndCountEachCloneUntilItIsFreed) {
    const int before = Object::LiveCount();
    const auto source = Template<Belfry>::Load("Belfry");
    EXPECT_EQ(Object::LiveCount(), before);

    Belfry& clone = Instantiate(source);
    // One for each of Belfry, Loft, Bell and Flag. The loaded template itself adds nothing to the
    // count, as checked above.
    EXPECT_EQ(Object::LiveCount(), before + 4);
    Destroy(clone.GetObject());
    Step();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(TemplateTest, ExtendingAndEmbedding_OverrideOnlyWhatTheyName) {
    // North changes one pitch through a path and removes its flag with null. South is written
    // second but asks to stand before North, so it becomes child 0. Its "/:Bell#high" leads to a
    // component on the root, where the two bells are told apart by the part after the hash sign.
    Object& town = Make(R"({"Bell#low": {"pitch": 5}, "Bell#high": {"pitch": 9, "enabled": false}, "children": {
        "North": {"extends": "Belfry", "children": {"Loft/Bell": {"BigBell": {"pitch": 2}}, "Flag": null}},
        "South": {"extends": "Belfry", "before": "North", "Belfry": {"bell": "/:Bell#high", "onHour": ["Bell#low.Ring"]}}}})");
    Belfry& south = town.Child(0).RequireComponent<Belfry>();
    Belfry& north = town.Child(1).RequireComponent<Belfry>();

    EXPECT_EQ(dynamic_cast<Bell&>(*north.bell).pitch, 2);
    EXPECT_EQ(north.GetObject().ChildCount(), 1);
    // One inherited call still aims at the removed flag, and ringing must get past that.
    north.onHour("its flag is gone");

    EXPECT_EQ(dynamic_cast<Bell&>(*south.bell).pitch, 9);
    EXPECT_FALSE(dynamic_cast<Bell&>(*south.bell).IsEnabled());
    EXPECT_EQ(south.beams.at(0).holds->Path(), "Root/South/Loft/Bell");
    // South's list of calls replaces the inherited four instead of adding to them. Only the low
    // bell on the root rings, and only once.
    south.onHour("");
    EXPECT_THAT(town.RequireComponent<Bell>().heard, ElementsAre("ring"));

    // Extending works on a copy: the template still has its pitch of 1 and not North's 2.
    EXPECT_EQ(Template<>::Load("Belfry")->GetComponentInChildren<Bell>()->pitch, 1);
}

TEST_F(TemplateTest, AKeyOfABaseClass_ReachesAnInheritedComponentButNotANewOne) {
    // On the root nothing is inherited under these keys, so both "BigBell" and "Bell" add a
    // component, and both count as a Bell. In the loft a BigBell is inherited already, so the key
    // of its base class changes that one's pitch from 1 to 4.
    Object& belfry = Make(R"({"extends": "Belfry", "BigBell": {}, "Bell": {},
                              "children": {"Loft/Bell": {"Bell": {"pitch": 4}}}})");
    EXPECT_EQ(belfry.GetComponents<Bell>().size(), 2u);
    EXPECT_EQ(belfry.Find("Loft/Bell")->RequireComponent<BigBell>().pitch, 4);
}

TEST_F(TemplateTest, ABrokenTemplate_NamesTheFileAndThePlace) {
    // This template contains itself by way of a child, so loading has to notice the circle instead
    // of descending for ever.
    WriteContent("templates/Loop.json", R"({"children": {"Again": {"extends": "Loop"}}})");
    // Wraps the given fields in a template that extends the belfry, so a case states just the one
    // field it breaks and inherits the rest intact.
    const auto belfry = [](std::string fields) { return R"({"extends": "Belfry", "Belfry": {)" + fields + "}}"; };
    // Each pair holds a template and the end of its message: the path of keys down to the fault,
    // then the fault. A fault in an extended template adds that file and its own path, as the case
    // of the loop shows.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": {"A": {"Bel": {}}}})", R"(children/A/Bel: unknown class "Bel")"},
        {R"({"Bell": {"pich": 1}})", R"(Bell/pich: unknown field "pich" (known: pitch))"},
        {R"({"Bell": {"pitch": "high"}})", "Bell/pitch: expected a whole number"},
        {R"({"postion": [1, 2]})", R"(postion: unknown key "postion")"},
        {R"({"layer": "Sky"})", R"(layer: unknown layer "Sky")"},
        {R"({"IntVariable": {}})", "IntVariable: IntVariable is no Component"},
        {R"({"children": {"A": {"Belfry": {}}}})", R"(Belfry on Root/A: "bell" is missing)"},
        {R"({"extends": "Nothing"})", R"(extends: there is no template "Nothing")"},
        {R"({"extends": "../scenes/Main"})", R"(extends: the path "../scenes/Main" leaves the content folder)"},
        {R"({"extends": "Loop"})", R"(extends: templates/Loop.json: children/Again/extends: "Loop" needs itself)"},
        {R"({"extends": "Belfry", "children": {"Loft/Bel": {}}})", "children/Loft/Bel: there is no inherited child"},
        {belfry(R"("bell": "Cellar")"), R"(Belfry/bell: there is no object "Cellar")"},
        {belfry(R"("bell": "Flag")"), "Belfry/bell: Root/Flag has no IRinger"},
        {belfry(R"("beams": [{"wood": "Elm"}])"), R"(Belfry/beams/0/wood: unknown value "Elm" (known: Oak, Pine))"},
        {belfry(R"("beams": [{}])"), R"(Belfry/beams/0: "holds" is missing)"},
        {belfry(R"("spare": "Belfry")"), "Belfry/spare: Belfry has no Bell"},
        {belfry(R"("kind": "Belfry")"), "Belfry/kind: Belfry is no Bell"},
        {belfry(R"("hour": "Name")"), R"(Belfry/hour: there is no Variable<int> "Name")"},
        {belfry(R"("onHour": ["Bell.Ring"])"), "Belfry/onHour/0: there is no Bell on Root or above it"},
        {belfry(R"("onHour": ["Belfry.Toll"])"), R"(Belfry/onHour/0: unknown operation "Toll")"},
        {belfry(R"("onHour": ["Belfry.SetEnabled"])"), "Belfry/onHour/0: Belfry.SetEnabled takes other arguments"},
        {R"({"Belfry": {"bell": "Bell"}, "children": {"A": {"extends": "Belfry"}, "B": {"extends": "Belfry"}}})",
         R"(Belfry/bell: "Bell" could mean Root/A/Loft/Bell or Root/B/Loft/Bell)"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Make(json); }, FailsWith("/Root.json: " + message));
    }
}

TEST_F(TemplateTest, AVariableTellsItsListeners_AlsoOfTheSameValue) {
    Variable<int>& hour = Assets::Get().Load<Variable<int>>("Hour");
    Bell& bell = Instantiate(Template<Bell>::Load("Bells/Spare"));
    // Removal further down is given a newly built pair of object and method, so listeners are
    // matched by what they call. The bell rings for the unchanged value and stays silent for 12,
    // as it has been removed by then.
    hour.AddListener({&bell, &Bell::Ring});
    hour.SetValue(hour.Value());
    hour.RemoveListener({&bell, &Bell::Ring});
    hour.SetValue(12);
    EXPECT_THAT(bell.heard, ElementsAre("ring"));
}

} // namespace
