/*
 * Draws small SVG pictures into a temporary art folder, packs them with BuildAtlases, and reads
 * back the JSON indexes and PNG pages that come out. Draw overwrites a picture in place, so a test
 * can change its art and build again over the earlier output. The helpers find a page, and a
 * sprite's corner on it, through the index, so no test depends on where the packer puts a picture.
 * Failing builds are checked by the message of the Error thrown, which must name the culprit in
 * one line.
 */
#include "atlas/Build.h"
#include "atlas/Files.h"
#include "atlas/Page.h"
#include "atlas/Sprite.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Atlas {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing;

constexpr Texel Red{255, 0, 0, 255};
constexpr Texel Blue{0, 0, 255, 255};
constexpr Texel White{255, 255, 255, 255};
constexpr std::string_view Square = R"(viewBox="0 0 8 8")";
constexpr std::string_view RedFill = R"(<rect width="100%" height="100%" fill="red"/>)";

class AtlasTest : public Test {
protected:
    // Art and output both lie below the root, so this clears them after a failed test too.
    ~AtlasTest() override { fs::remove_all(m_Root); }

    // The first folder of `path` names the atlas and the rest, without its extension, the sprite:
    // "Kit/Card/half.svg" becomes "Card/half" in Kit.json. By default the picture is an 8 by 8 red
    // square.
    void Draw(const std::string& path, std::string_view attributes = Square, std::string_view body = RedFill) const {
        fs::create_directories((m_Art / path).parent_path());
        WriteFile(m_Art / path,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    // Gives the names of the atlases that were packed in this run, which is empty when nothing had
    // changed.
    std::vector<std::string> Build() const { return BuildAtlases(m_Art, m_Output); }
    // Parsed from disk at each call, so it reflects the latest build. It covers the Kit atlas
    // alone; tests read the other indexes themselves.
    json Index() const { return json::parse(ReadFile(m_Output / "Kit.json")); }
    Bitmap PageImage(int page) const { return Bitmap::Load(m_Output / Index()["pages"][page]["file"]); }

    /// A texel counted from the corner that the sprite's `key` gives.
    Texel TexelOf(const std::string& name, glm::ivec2 at, const char* key = "rect") const {
        // A copy, since Index() returns a temporary. at() throws on an unknown name, where
        // operator[] would quietly add a null entry. `at` may be negative, to look at the texels
        // around the sprite.
        const json sprite = Index()["sprites"].at(name);
        return PageImage(sprite["page"]).At(Point(sprite.at(key)) + at);
    }

    static glm::ivec2 Point(const json& list) { return {list[0].get<int>(), list[1].get<int>()}; }

    // The root must stay declared ahead of the two paths below, as members are initialized in this
    // order and both are built from it.
    std::string m_Root = MakeFolder();
    fs::path m_Art = m_Root + "/art";
    fs::path m_Output = m_Root + "/atlases";

private:
    static std::string MakeFolder() {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer. It returns a
        // pointer into that buffer, which is copied into the result before `pattern` goes away.
        std::string pattern = TempDir() + "atlas-XXXXXX";
        return mkdtemp(pattern.data());
    }
};

TEST_F(AtlasTest, ClipPathsAndUse_Survive) {
    // Blue covers all 20 columns and red, drawn over it, is clipped to the first 10, so the colour
    // must change exactly between columns 9 and 10.
    Draw("Kit/Card/half.svg", R"(width="20" height="10")", R"svg(
        <defs><rect id="all" width="20" height="10"/></defs>
        <clipPath id="left"><rect width="10" height="10"/></clipPath>
        <use href="#all" fill="blue"/><use href="#all" fill="red" clip-path="url(#left)"/>)svg");
    Build();

    EXPECT_EQ(TexelOf("Card/half", {9, 5}), Red);
    EXPECT_EQ(TexelOf("Card/half", {10, 5}), Blue);
    const json sprite = Index()["sprites"]["Card/half"];
    EXPECT_EQ(sprite["pivot"], json({0.5, 0.5}));
    // Neither key is written for a picture that does not ask for it.
    EXPECT_FALSE(sprite.contains("border") || sprite.contains("flash"));
}

TEST_F(AtlasTest, SizeBorderAndPivot_AreInReferencePixelsFromTheBottomLeft) {
    // The 40 by 20 units at scale 2 take 80 by 40 texels, while the size stays in units. The box
    // spans x from -20 and y down to 10, so the pivot is (-10 + 20) / 40 = 0.25 across and (10 -
    // 15) / 20 = -0.25 up, which is below the picture. Counting from the bottom also swaps the
    // second and fourth borders.
    Draw("Kit/frame.svg", R"(viewBox="-20 -10 40 20" data-scale="2" data-pivot="-10 15" data-border="1 2 3 4")");
    Build();

    const json sprite = Index()["sprites"]["frame"];
    EXPECT_THAT(sprite["rect"], ElementsAre(_, _, 80, 40));
    EXPECT_EQ(sprite["size"], json({40, 20}));
    EXPECT_EQ(sprite["pivot"], json({0.25, -0.25}));
    EXPECT_EQ(sprite["border"], json({1, 4, 3, 2}));
}

TEST_F(AtlasTest, CloseUp_IsASecondPrintOfTheSameSizeInAnAtlasOfItsOwn) {
    // The close-up has 8 * 4 = 32 texels a side but keeps the size of 8 units. Its name carries
    // the atlas, "Kit/ogre", and the flash asked for here does not extend to it.
    Draw("Kit/ogre.svg", R"(viewBox="0 0 8 8" data-close-up="4" data-flash="true")");
    Build();

    EXPECT_THAT(Index()["sprites"]["ogre"]["rect"], ElementsAre(_, _, 8, 8));
    const json closeUp = json::parse(ReadFile(m_Output / "CloseUps.json"))["sprites"]["Kit/ogre"];
    EXPECT_THAT(closeUp["rect"], ElementsAre(_, _, 32, 32));
    EXPECT_EQ(closeUp["size"], json({8, 8}));
    EXPECT_FALSE(closeUp.contains("flash"));
}

TEST_F(AtlasTest, Silhouette_IsTheShapeInInkUnderThePathThatItNames) {
    // The art has no Kit folder: the silhouette's path alone brings that atlas into being, beside
    // the Icons atlas of the picture itself.
    Draw("Icons/ogre.svg", R"(viewBox="0 0 8 8" data-silhouette="Kit/Dark/ogre")",
         R"(<rect width="4" height="8" fill="red"/>)");

    EXPECT_THAT(Build(), ElementsAre("Icons", "Kit"));
    EXPECT_EQ(TexelOf("Dark/ogre", {3, 0}), (Texel{0x33, 0x20, 0x1a, 255}));
    // The shape is 4 wide, so column 4 is the first one outside it.
    EXPECT_EQ(TexelOf("Dark/ogre", {4, 0}).a, 0);
}

TEST_F(AtlasTest, Texels_HaveStraightAlphaBledEdgesAndASilhouette) {
    Draw("Kit/veil.svg", R"(viewBox="0 0 8 8" data-flash="true")",
         R"(<rect width="4" height="8" fill="red" opacity="0.2"/>)");
    Build();

    // Opacity 0.2 gives an alpha of 0.2 * 255 = 51. With straight alpha red stays at 255;
    // premultiplied it would be 51 as well.
    EXPECT_EQ(TexelOf("veil", {0, 0}), (Texel{255, 0, 0, 51}));
    // Two texels outside the rect the corner is repeated, so that sampling at the sprite's edge
    // does not pick up a neighbour.
    EXPECT_EQ(TexelOf("veil", {-2, -2}), TexelOf("veil", {0, 0}));
    // Clear texels beside the shape take on its red with no alpha; black ones would darken the
    // edge when filtered.
    EXPECT_EQ(TexelOf("veil", {4, 0}), (Texel{255, 0, 0, 0}));
    EXPECT_EQ(TexelOf("veil", {3, 7}, "flash"), (Texel{255, 255, 255, 51}));
    EXPECT_EQ(TexelOf("veil", {4, 7}, "flash").a, 0);
}

TEST_F(AtlasTest, Layers_AreDrawnAloneTrimmedAndPivotedOnTheirJoints) {
    // The belt is a group within the body, so it makes no sprite of its own. The body has no pivot
    // and takes the picture's; the head has one at its joint, in the coordinates of the whole
    // picture.
    Draw("Kit/Hero.svg", R"(viewBox="-50 -90 100 100" data-layers="true" data-scale="2" data-pivot="0 0")", R"svg(
        <g id="body"><g id="belt"><rect x="-9.5" y="-39.5" width="19" height="39" fill="red"/></g></g>
        <g id="head" data-pivot="0 -30" transform="translate(0 -30)">
          <rect x="-4.5" y="-14.5" width="19" height="19" fill="blue"/>
        </g>)svg");
    Build();

    const json sprites = Index()["sprites"];
    EXPECT_EQ(sprites.size(), 2u);
    // The rect of 19 by 39 gains half a unit on each side and spans x -10 to 10 and y -40 to 0.
    // The pivot 0 0 is thus halfway across, on the bottom edge.
    EXPECT_EQ(sprites["Hero/body"]["size"], json({20, 40}));
    EXPECT_EQ(sprites["Hero/body"]["pivot"], json({0.5, 0}));
    EXPECT_EQ(sprites["Hero/head"]["size"], json({20, 20}));
    // Moved up by 30, the head spans x -5 to 15 and y -45 to -25. Its joint at 0 -30 lies 5 of 20
    // units from the left and 5 from the bottom.
    EXPECT_EQ(sprites["Hero/head"]["pivot"], json({0.25, 0.25}));
    // Texel 20, 10 at scale 2 is the point 0, -35 of the picture, where head and body overlap. Red
    // shows that the body was drawn without the head.
    EXPECT_EQ(TexelOf("Hero/body", {20, 10}), Red) << "the head covers this spot";
    EXPECT_EQ(TexelOf("Hero/head", {1, 1}), Blue);
}

TEST_F(AtlasTest, WhatOnePageCannotHold_SpillsOntoMoreThatGoWhenNoLongerNeeded) {
    // One picture of the greatest side allowed leaves no room for another of 300 on the same page.
    Draw("Kit/largest.svg", fmt::format(R"(width="{0}" height="{0}")", MaxSpriteSide));
    Draw("Kit/other.svg", R"(width="300" height="300")");
    Build();

    const json pages = Index()["pages"];
    ASSERT_EQ(pages.size(), 2u);
    for (int page : {0, 1}) {
        const Bitmap image = PageImage(page);
        EXPECT_EQ(image.Size(), Point(pages[page]["size"]));
        EXPECT_LE(std::max(image.Size().x, image.Size().y), 2048);
        // Each page carries an opaque white texel, and the index says where.
        EXPECT_EQ(image.At(Point(pages[page]["solid"])), White);
    }
    EXPECT_EQ(TexelOf("other", {299, 299}), Red);

    fs::remove(m_Art / "Kit/largest.svg");
    Build();
    // The second page's file would otherwise stay behind as a leftover of the earlier build.
    EXPECT_FALSE(fs::exists(m_Output / "Kit.1.png"));
}

TEST_F(AtlasTest, SmallPicturesThatOnePageCannotHold_ShareATallPageRatherThanSplitTheirBatches) {
    // Four a row and four a column fill a square page.
    constexpr int Pictures = 18;
    // The square holds 4 * 4 = 16 pictures, so the last two need a fifth row. The page grows in
    // height alone, up to TallPageHeight.
    for (int index = 0; index < Pictures; ++index) {
        Draw(fmt::format("Kit/tile{}.svg", index), R"(width="500" height="500")");
    }
    Build();

    const json pages = Index()["pages"];
    ASSERT_EQ(pages.size(), 1u);
    const glm::ivec2 size = Point(pages[0]["size"]);
    EXPECT_EQ(PageImage(0).Size(), size);
    EXPECT_LE(size.x, MaxPageSide);
    EXPECT_GT(size.y, MaxPageSide);
    EXPECT_LE(size.y, TallPageHeight);
    EXPECT_EQ(TexelOf(fmt::format("tile{}", Pictures - 1), {499, 499}), Red);
}

TEST_F(AtlasTest, OnlyTheAtlasThatChanged_IsPackedAgain) {
    Draw("Kit/a.svg");
    Draw("Units/a.svg");
    EXPECT_THAT(Build(), ElementsAre("Kit", "Units"));
    EXPECT_THAT(Build(), IsEmpty());

    // Same file name, other content: that is enough to pack Units again, and Kit is left alone.
    Draw("Units/a.svg", R"(viewBox="0 0 9 9")");
    EXPECT_THAT(Build(), ElementsAre("Units"));
    Draw("Kit/b.svg");
    EXPECT_THAT(Build(), ElementsAre("Kit"));
    // The picture's content is unchanged, but sprites are named after their files, so the index
    // has to be written anew.
    fs::rename(m_Art / "Kit/b.svg", m_Art / "Kit/c.svg");
    EXPECT_THAT(Build(), ElementsAre("Kit"));

    const std::string page = ReadFile(m_Output / "Kit.0.png");
    // The art is as before, so only the lost page can trigger this build. Packing must be
    // repeatable: the new file equals the old one byte for byte.
    fs::remove(m_Output / "Kit.0.png");
    EXPECT_THAT(Build(), ElementsAre("Kit"));
    EXPECT_EQ(ReadFile(m_Output / "Kit.0.png"), page);

    fs::remove_all(m_Art / "Units");
    // An atlas without art is not reported as packed, yet its index and page are removed.
    EXPECT_THAT(Build(), IsEmpty());
    EXPECT_FALSE(fs::exists(m_Output / "Units.json") || fs::exists(m_Output / "Units.0.png"));
}

TEST_F(AtlasTest, AtlasesOfASet_SharePagesAndEachIndexesItsOwnPictures) {
    Draw("Kit/a.svg");
    Draw("Hud/a.svg", R"(viewBox="0 0 9 9")");
    Draw("Units/a.svg");
    EXPECT_THAT(Build(), ElementsAre("Hud", "Kit", "Units"));
    ASSERT_TRUE(fs::exists(m_Output / "Kit.0.png"));

    // The set gives the shared pages their name, and the pages that Kit and Hud had to themselves
    // go. Units is in no set and is not packed again.
    WriteFile(m_Art / "pages.json", R"({"Screens": ["Kit", "Hud"]})");
    EXPECT_THAT(Build(), ElementsAre("Hud", "Kit"));
    EXPECT_THAT(Build(), IsEmpty());
    EXPECT_FALSE(fs::exists(m_Output / "Kit.0.png") || fs::exists(m_Output / "Hud.0.png"));
    const json kit = Index();
    const json hud = json::parse(ReadFile(m_Output / "Hud.json"));
    EXPECT_EQ(kit["pages"], hud["pages"]);
    EXPECT_EQ(kit["pages"][0]["file"], "Screens.0.png");
    EXPECT_THAT(kit["sprites"]["a"]["rect"], ElementsAre(_, _, 8, 8));
    EXPECT_THAT(hud["sprites"]["a"]["rect"], ElementsAre(_, _, 9, 9));
    EXPECT_NE(kit["sprites"]["a"]["rect"], hud["sprites"]["a"]["rect"]);
    EXPECT_EQ(TexelOf("a", {7, 7}), Red);

    // New art in Hud repacks Kit as well, since their pages are shared, but the picture is listed
    // in Hud's index alone.
    Draw("Hud/b.svg");
    EXPECT_THAT(Build(), ElementsAre("Hud", "Kit"));
    EXPECT_FALSE(Index()["sprites"].contains("b"));

    // Without the sets each atlas returns to pages of its own, and the shared one is deleted.
    fs::remove(m_Art / "pages.json");
    EXPECT_THAT(Build(), ElementsAre("Hud", "Kit"));
    EXPECT_FALSE(fs::exists(m_Output / "Screens.0.png"));
    EXPECT_EQ(Index()["pages"][0]["file"], "Kit.0.png");
}

TEST_F(AtlasTest, AnAtlasThatMovesToAnotherSet_KeepsItsIndex) {
    Draw("Kit/a.svg");
    Draw("Hud/a.svg");
    Draw("Units/a.svg");
    const auto indexOf = [&](const char* atlas) {
        return json::parse(ReadFile(m_Output / fmt::format("{}.json", atlas)));
    };
    // Either way round: the set that gains the atlas is packed before, and then after, the one that loses it.
    for (const std::string_view sets :
         {R"({"Early": ["Kit"], "Late": ["Hud", "Units"]})", R"({"Early": ["Hud", "Kit"], "Late": ["Units"]})",
          R"({"Early": ["Kit"], "Late": ["Hud", "Units"]})"}) {
        // The first round sets the atlases up; the second moves Hud from Late to Early, and the
        // third moves it back.
        WriteFile(m_Art / "pages.json", sets);
        Build();
        for (const char* atlas : {"Hud", "Kit", "Units"}) {
            ASSERT_TRUE(fs::exists(m_Output / fmt::format("{}.json", atlas))) << atlas << " after " << sets;
            EXPECT_TRUE(indexOf(atlas)["sprites"].contains("a")) << atlas << " after " << sets;
        }
        // A second build with nothing to do shows that the move has settled, and that the sets do
        // not keep undoing each other's output.
        EXPECT_THAT(Build(), IsEmpty()) << sets;
    }
}

TEST_F(AtlasTest, ABadSetOfAtlases_IsNamedInOneLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\n  \"Screens\": [\"Kit\",]}", "not JSON: parse error at line 2"},
        {R"(["Kit"])", "not an object"},
        {R"({"Screens": "Kit"})", "\"Screens\" is not a list"},
        {R"({"Screens": []})", "\"Screens\" is not a list"},
        {R"({"Screens": ["Kit", "Lost"]})", "\"Lost\", which is no atlas"},
        {R"({"Screens": [3]})", "3, which is no atlas"},
        {R"({"Units": ["Kit"]})", "name of an atlas"},
        {R"({"": ["Kit"]})", "\"\" needs a name"},
        {R"({"../Screens": ["Kit"]})", "\"../Screens\" needs a name"},
        {R"({"Screens": ["Kit", "Kit"]})", "names the atlas \"Kit\" twice"},
        {R"({"Screens": ["Kit"], "More": ["Units", "Kit"]})", "\"Kit\" is in both"},
    };
    // Both atlases must exist, or the cases that name Units would fail as unknown atlases instead
    // of for the clash they are about.
    Draw("Kit/a.svg");
    Draw("Units/a.svg");
    for (const auto& [sets, complaint] : cases) {
        WriteFile(m_Art / "pages.json", sets);
        EXPECT_THAT([&] { Build(); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("pages.json: "), HasSubstr(complaint), Not(HasSubstr("\n")))))
            << sets;
    }
}

TEST_F(AtlasTest, ABadPicture_IsNamedInOneLineAndTheLastGoodAtlasStays) {
    struct Case {
        std::string_view attributes;
        std::string_view body;
        std::string complaint;
    };
    // Some cases rest on their numbers: borders of 4 and 4 use up all 8 units of the width, and
    // 1500 units at scale 2 make 3000 texels.
    const Case cases[] = {
        {Square, "\n<g>", "line 2"},
        {Square, "<lost:prefix/>", "prefix"},
        {Square, R"(<use href="#gone"/>)", "#gone"},
        {Square, R"svg(<g clip-path="url(#gone)"/>)svg", "#gone"},
        {Square, R"(<g id="a"/><g id="a"/>)", "twice"},
        {"", "", "viewBox"},
        {R"(viewBox="0 0 8 8" width="16")", "", "width"},
        {R"(viewBox="0 0 8 8" data-pivot="4")", "", "data-pivot"},
        {R"(viewBox="0 0 8 8" data-pivto="4 4")", "", "data-pivto"},
        {R"(viewBox="0 0 8 8" data-border="4 0 4 0")", "", "data-border"},
        {R"(viewBox="0 0 8 8" data-scale="0")", "", "data-scale"},
        {R"(viewBox="0 0 8 8" data-flash="yes")", "", "data-flash"},
        {R"(viewBox="0 0 8 8" data-layers="true")", R"(<g id="arm"/>)", "\"arm\""},
        {R"(viewBox="0 0 8 8" data-layers="true")", R"(<g id="head"><circle r="4"/></g>)", "bad/head.svg"},
        {R"(viewBox="0 0 1500 8" data-scale="2")", "", "too large"},
        {R"(viewBox="0 0 1100 1100" data-flash="true")", "", "too large"},
    };
    // This sprite is called "bad/head", the name that a layer "head" of Kit/bad.svg would get as
    // well. It also gives the good atlas that the failing builds must leave in place.
    Draw("Kit/bad/head.svg");
    Build();
    const json good = Index();

    for (const auto& [attributes, body, complaint] : cases) {
        Draw("Kit/bad.svg", attributes, body);
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<Error>(AllOf(HasSubstr("Kit/bad.svg: "), HasSubstr(complaint),
                                                                 Not(HasSubstr("\n")))));
        // Each failure is followed by this check, so a build that writes its index before it has
        // read all the art would be caught.
        EXPECT_EQ(Index(), good);
    }
}

TEST_F(AtlasTest, Icon_FillsItsSquareAtAnySideAndABadOneIsNamed) {
    Draw("App/icon.svg", Square,
         R"(<rect width="4" height="8" fill="red"/><rect x="4" width="4" height="8" fill="blue"/>)");
    // At side 3 the red and blue halves meet within the middle column, so the checks look at
    // opposite corners, which hold one colour at all three sides.
    for (const int side : {3, 48, 256}) {
        const Bitmap icon = DrawIcon(m_Art / "App/icon.svg", side);
        EXPECT_EQ(icon.Size(), glm::ivec2(side));
        EXPECT_EQ(icon.At({0, side - 1}), Red);
        EXPECT_EQ(icon.At({side - 1, 0}), Blue);
    }

    Draw("App/broken.svg", Square, "<rect");
    EXPECT_THAT([&] { DrawIcon(m_Art / "App/broken.svg", 48); },
                ThrowsMessage<Error>(StartsWith((m_Art / "App/broken.svg").string() + ": ")));
}

} // namespace
} // namespace Atlas
