/*
 * Writes small source files, some with an include that the layering of the folders forbids, and
 * checks that `check-includes` reports exactly the forbidden ones in a single run.
 */
#include "app/Shell.h"

using namespace testing;

using CheckIncludes = Shell;

TEST_F(CheckIncludes, AcceptsWhatPointsDownAndNamesWhatDoesNot) {
    struct Case {
        std::string file;
        std::string header;
        bool isAllowed;
    };
    // Some pairs differ only in the kind of file: BaseScene.cpp may include "player/SaveMgr.h"
    // while BaseScene.h may not, and <sqlite3.h> is likewise accepted in Wrapper.cpp but not in
    // Wrapper.h.
    const Case cases[] = {
        {"battle/Down.h", R"("framework/core/Module.h")", true},
        {"ui/Engine.h", R"("engine/ui/Button.h")", true},
        {"ui/Common.h", "<fmt/core.h>", true},
        {"engine/storage/Wrapper.cpp", "<sqlite3.h>", true},
        {"framework/core/BaseScene.cpp", R"("player/SaveMgr.h")", true},
        {"framework/core/BaseScene.h", R"("player/SaveMgr.h")", false},
        {"data/Up.cpp", R"("battle/Grid.h")", false},
        {"data/Relative.cpp", R"("data/../battle/Grid.h")", false},
        {"engine/ui/Game.cpp", R"("framework/core/Module.h")", false},
        {"engine/storage/Wrapper.h", "<sqlite3.h>", false},
        {"engine/gui/Gui.h", R"("engine/gui/GuiBackend.h")", false},
        {"engine/ui/Foreign.cpp", "<SDL.h>", false},
        {"player/Json.cpp", "<nlohmann/json.hpp>", false},
        {"player/Unknown.cpp", "<zstd/zstd.hpp>", false},
    };
    std::vector<Matcher<std::string>> faults;
    for (const auto& [file, header, isAllowed] : cases) {
        // The include under test stands on the second line, after a harmless one, so the ":2: "
        // expected below proves that the line is counted and not assumed.
        Write("src/" + file, "#include <vector>\n#include " + header + "\n");
        if (!isAllowed) {
            faults.push_back(AllOf(StartsWith("src/" + file + ":2: "), HasSubstr(header)));
        }
    }

    const Result result = Run("check-includes src");
    EXPECT_EQ(result.status, 1);
    // The match is exact but in any order, so a complaint about an allowed include fails the test
    // as well as a missing one.
    EXPECT_THAT(result.errors, UnorderedElementsAreArray(faults));
}
