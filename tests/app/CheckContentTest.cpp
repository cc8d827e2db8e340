/*
 * Runs the built `check-content` program on spoilt copies of the shipped content and checks which
 * faults it prints. Apart from the test for wrong folders, each test copies the content into its
 * fresh folder, breaks the copy with `Write` or `sed`, runs the program through `Shell` and looks
 * in the output for the lines that tell of the damage. The `sed` patterns quote the text of the
 * shipped files, so rewording such a file can turn an edit into a no-op: `sed` still succeeds, and
 * the test then fails because the fault is missing.
 */
#include "app/Shell.h"

using namespace testing;

using CheckContent = Shell;

// All broken files are in place before the single run, so a fault in one file must not keep the
// program from checking the others. The total on the last line is compared with the number of
// entries, so an entry has to bring one fault and no more: 13 entries, "13 faults".
TEST_F(CheckContent, NamesEveryBrokenFileWithThePlaceInIt) {
    struct Case {
        std::string file;
        std::string text;
        std::string place;
    };
    const Case cases[] = {
        {"audio/Broken.ogg", "noise", "damaged"},
        {"fonts/Broken.json", R"({"fil": "Broken.ttf"})", "fil"},
        {"rigs/Broken.json", R"({"extends": "Nonesuch"})", "extends"},
        {"videos/Broken.mp4", "noise", "Broken.mp4"},
        {"terms/Broken.json", R"({"General/Wave": 3})", "General/Wave"},
        {"tables/Stray.json", R"({"rows": []})", "no such table"},
        {"tables/Strayer.json", R"({"rows": []})", "no such table"},
        {"assets/Broken.json", R"({"class": "IntVariable", "value": "one"})", "value"},
        {"assets/Default/OffersSaveDefault.json", R"({"class": "OffersSaveDefault"})", "the table's offers"},
        {"assets/Default/RateSaveDefault.json", R"({"class": "RateSaveDefault", "value": {"Later": true}})",
         "not a new player's"},
        {"templates/Broken/Syntax.json", "{\n,}", "line 2"},
        {"templates/Broken/Sprite.json", R"({"SpriteRenderer": {"sprite": "Kit/none"}})", "SpriteRenderer/sprite"},
        {"scenes/Broken.json", R"({"children": {"Host": {"Nonesuch": {}}}})", "children/Host/Nonesuch"},
    };
    // $BUILD/content is a symbolic link. Without -L the copy would be a link too, and the writes
    // below would land in the real content.
    Run(R"(cp -rL "$BUILD/content" copy)");
    for (const auto& [file, text, place] : cases) {
        Write("copy/" + file, text);
    }

    const Result result = Run("check-content --content copy");
    EXPECT_EQ(result.status, 1);
    for (const auto& [file, text, place] : cases) {
        EXPECT_THAT(result.output, Contains(AllOf(StartsWith(file), HasSubstr(place))));
    }
    // The space before the number matters: without it, "113 faults" would also pass for 13.
    EXPECT_THAT(result.output, Contains(EndsWith(" " + std::to_string(std::size(cases)) + " faults")));
}

// Three edits to one language file, each breaking a different rule, and a total of 3, so that no
// edit may bring a second fault.
TEST_F(CheckContent, Translations_MustHaveEveryTermAndTheEnglishPlaceholders_InCharactersThatAFontHas) {
    Run(R"(cp -rL "$BUILD/content" copy)");
    // The first edit deletes the line of one term, the second turns the placeholder {0} into {1},
    // and the third adds the character 木, which is U+6728, the code that the message must show.
    Run(R"(sed -i '/"Settings\/Title"/d; /"YouWereOfflineTime"/s/{0}/{1}/; /"Settings\/Language"/s/Язык/Язык 木/' )"
        "copy/terms/Russian.json");
    const Result result = Run("check-content --content copy");
    EXPECT_EQ(result.status, 1);
    for (const std::string fault : {R"(Russian.json: "Settings/Title": the term is missing)",
                                    R"(Russian.json: "YouWereOfflineTime": its placeholders differ)",
                                    R"(Russian.json: "Settings/Language": no font has the character U+6728)"}) {
        EXPECT_THAT(result.output, Contains(HasSubstr(fault)));
    }
    EXPECT_THAT(result.output, Contains(EndsWith(" 3 faults")));
}

TEST_F(CheckContent, WrongFolder_IsNoSuccess) {
    // A folder that does not exist is refused before any check, with one line on standard error
    // and nothing on standard output.
    ExpectRefusal("check-content --content nowhere", "there is no folder nowhere");

    // An existing but empty folder is checked like any other, so its faults go to standard output.
    // Having nothing to read must not count as having nothing wrong.
    const Result result = Run("mkdir empty && check-content --content empty");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, Contains(StartsWith("scenes/Main.json")));
}

// These files can be read, but they break rules about what scenes and views must contain. No total
// is compared, so further faults that the edits bring do not matter.
TEST_F(CheckContent, ScenesAndViews_AreHeldToWhatTheGameReliesOn) {
    Run(R"(cp -rL "$BUILD/content" copy)");
    // The whole scene is replaced by one object with an AdMgr, which brings three faults at once:
    // the AdMgr itself, the lack of a host and the lack of a TutorialManager.
    Write("copy/scenes/Main.json", R"({"children": {"Ads": {"AdMgr": {}}}})");
    // The second edit puts "TimeScale" in the place of two names in a list, so it tests both
    // directions: a name that must not be there, and "MaxTower", which must.
    Run(R"(sed -i '/"dailyQuest"/d; s/"StartWaveComplete", "MaxTower"/"TimeScale"/' copy/scenes/Game.json)");
    // One template breaks three rules: its name does not fit its view, and neither its show mode
    // nor its mask is the one required.
    Write("copy/templates/UI/Misnamed.json",
          R"({"UIMain_TabView": {"type": "Popup", "showMode": "HideOther", "maskType": "Penetrate"}})");
    Write("copy/templates/Free.json", R"({"Text": {}, "UIMain": {"tmpChapter": ".", "tmpChapterNumber": "."}})");
    // The template overrides only the touch setting of the toast that it extends, so the rule has
    // to be applied to the result of the inheritance.
    Write("copy/templates/UI/Wall.json",
          R"({"extends": "UI/UIToast_Message", "CanvasGroup": {"blocksTouches": true}})");
    // The first edit binds "Pause" where "StartWave/Button" was. The second keeps the matched
    // text, for which & stands, and adds "active": false behind it.
    Run(R"(sed -i 's|"StartWave/Button"|"Pause"|; s|"Hud/Sell",|& "active": false,|' copy/templates/UI/UIChapter_Main.json)");
    const std::pair<std::string, std::string> faults[] = {
        {"scenes/Main.json", "AdMgr is a singleton"},
        {"scenes/Main.json", "exactly one host, a MainScene"},
        {"scenes/Main.json", "exactly one TutorialManager"},
        {"scenes/Game.json", R"(lacks its "dailyQuest")"},
        {"scenes/Game.json", R"("TimeScale" must not be reset)"},
        {"scenes/Game.json", R"("MaxTower" must be reset)"},
        {"templates/UI/Misnamed.json", "belongs in UI/UIMain_TabView"},
        {"templates/UI/Misnamed.json", "show mode Normal"},
        {"templates/UI/Misnamed.json", "must block touches"},
        {"templates/Free.json", "cost no stamina"},
        {"templates/UI/Wall.json", "must let touches through"},
        {"templates/UI/UIChapter_Main.json", "always active parent"},
        {"templates/UI/UIChapter_Main.json", "the tutorial hides only"},
    };

    const Result result = Run("check-content --content copy");
    for (const auto& [file, fault] : faults) {
        EXPECT_THAT(result.output, Contains(AllOf(StartsWith(file), HasSubstr(fault))));
    }
}

// Each of the three edits breaks one rule of the same template, and all three faults must be told
// under its name in a single run.
TEST_F(CheckContent, BossAlert_NeedsEveryBossRealTimeAndFreeTouches) {
    Run(R"(cp -rL "$BUILD/content" copy)");
    // The entry for "100,0" is renamed to "100,9" rather than deleted, so the number of entries
    // stays the same and only a check by key can notice.
    Run(R"(sed -i 's/"100,0"/"100,9"/; s/"Fixed"/"Popup"/; s/, "realTime": true//' copy/templates/UI/UIChapter_Alert.json)");

    const Result result = Run("check-content --content copy");
    for (const char* fault : {R"(one entry for "100,0")", "must let touches through", "must move in real time"}) {
        EXPECT_THAT(result.output, Contains(AllOf(StartsWith("templates/UI/UIChapter_Alert.json"), HasSubstr(fault))));
    }
}

// The templates are edited, yet the faults are expected under tables/, not under the edited file.
// Only the two deleted templates are expected under their own paths.
TEST_F(CheckContent, Units_AreHeldToWhatTheFightReliesOn) {
    struct Case {
        std::string file;
        std::string edit;
        std::string fault;
    };
    // An edit with & inserts text before the match: the Mage gets a TargetFinder in front of its
    // "Movement", and the rest of the line stays as it is.
    const Case cases[] = {
        {"Enemies/Enemy", "s/Unit_Dead_State/Unit_Idle_State/", "must lead to the dead state"},
        {"Allies/Mage", R"(s/"Movement"/"TargetFinder": {"scanTargetPeriod": 2}, &/)", "outlast the target scan"},
        {"Allies/Archer", R"(s/"xHigh": [0-9.]*/"xHigh": 7/)", "where the enemies enter"},
        {"Allies/Swordsman", R"(s/"xHigh": [0-9.]*/"xHigh": 1/)", "could not strike back"},
        {"Heroes/Hero0", R"(s/"priority": 1/"priority": 0/)", "able to interrupt"},
    };
    // The two removals share the run with the edits below, so a missing template must not hide the
    // faults of the others.
    Run(R"(cp -rL "$BUILD/content" copy && rm copy/templates/Enemies/Enemy21.json copy/templates/Maps/Frost.json)");
    for (const Case& change : cases) {
        Run("sed -i '" + change.edit + "' copy/templates/" + change.file + ".json");
    }
    const Result result = Run("check-content --content copy");
    for (const Case& change : cases) {
        EXPECT_THAT(result.output, Contains(AllOf(StartsWith("tables/"), HasSubstr(change.fault))));
    }
    EXPECT_THAT(result.output, Contains(StartsWith("templates/Enemies/Enemy21.json")));
    EXPECT_THAT(result.output, Contains(StartsWith("templates/Maps/Frost.json")));

    // The earlier damage is still in the copy here, so only the presence of the new fault is
    // checked.
    Run(R"(sed -i 's/0.6, 0.7/0.6, 4/' copy/templates/Units/Unit.json)");
    EXPECT_THAT(Run("check-content --content copy").output, Contains(HasSubstr("on its own lane, and on no other")));
}

// Each case runs the program once on a copy with a single edit. The expected place is the table
// row for towers and for the battlefield, but the template itself for the fence.
TEST_F(CheckContent, TowersMapsAndTheFence_AreHeldToWhatTheBattleReliesOn) {
    struct Case {
        std::string file;
        std::string edit;
        std::string place;
        std::string fault;
    };
    // The Battlefield edits work on its grid of numbers. Turning the first 0 into a 1 takes away
    // one ally cell, so 20 become 19; turning the last 0, 1, 1 into 1, 1, 1 upsets the queue's 6
    // cells; dropping a 1 at the end of a row leaves it short of 8 columns. In the tower edits,
    // null takes away a component, as the fault "lacks a Draggable" shows.
    const Case cases[] = {
        {"Towers/Tower00", R"(s/"id": 0/"id": 1/)", "tables/Tower.json: rows/0/", "a bought tower would keep"},
        {"Towers/Tower01", R"(s/"children"/"Draggable": null, &/)", "tables/Tower.json: rows/1/", "lacks a Draggable"},
        {"Towers/Tower02", R"(s|Towers/Tower02|Map/Fence|)", "tables/Tower.json: rows/2/", R"(play "Lv2_Born")"},
        {"Towers/Tower03", R"(s/"children"/"Fsm": {"initStateType": "Tower_Selected_State"}, &/)",
         "tables/Tower.json: rows/3/", "must start in Tower_Born_State"},
        {"Towers/Tower04", R"(s/"children"/"Animation": null, &/)", "tables/Tower.json: rows/4/", "Animation"},
        {"Map/Battlefield", R"(s/\[\[0/[[1/)", "tables/Chapter.json: rows/0/", "19 ally cells, not 20"},
        {"Map/Battlefield", R"(s/0, 1, 1\]\]/1, 1, 1]]/)", "tables/Chapter.json: rows/0/", "queue needs 6 cells"},
        {"Map/Battlefield", R"(s/1, 1\]/1]/)", "tables/Chapter.json: rows/0/", "needs 8 columns"},
        {"Map/Battlefield", R"(/"HighlightMergeTower"/d)", "tables/Chapter.json: rows/0/", "HighlightMergeTower"},
        {"Map/Fence", R"(s/"y": 2/"y": 1/)", "templates/Map/Fence.json", "lane 2 has no segment"},
        {"Map/Fence", R"(s/0, -3.26/0, -5/)", "templates/Map/Fence.json", "lane 4 would miss the collider"},
    };
    Run(R"(cp -rL "$BUILD/content" copy)");
    // One at a time, since only a row's first fault is told.
    for (const Case& change : cases) {
        const std::string file = "templates/" + change.file + ".json";
        Run("sed -i '" + change.edit + "' copy/" + file);
        EXPECT_THAT(Run("check-content --content copy").output,
                    Contains(AllOf(StartsWith(change.place), HasSubstr(change.fault))));
        // Puts the shipped file back, since several cases edit the same template and the next edit
        // must find the original text.
        Run(R"(cp "$BUILD/content/)" + file + R"(" copy/)" + file);
    }
}
