// A save document of any bytes: it is refused with an `Error`, or every load strategy makes it ready for play and the
// document that it then gives reads back the same.

#include "FuzzHost.h"
#include "data/Database.h"
#include "engine/core/Error.h"
#include "player/save/strategies/RecordLoaders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzHost();
    static const std::vector<std::shared_ptr<ILoadStrategy>> strategies = [] {
        Database::S()->Init();
        return MakeRecordLoaders();
    }();
    SaveRoot root;
    try {
        root = SaveRoot::FromJson(AsText(data, size), "the fuzzed save");
    } catch (const Engine::Error&) {
        return 0;
    }
    for (const std::shared_ptr<ILoadStrategy>& strategy : strategies) {
        strategy->Load(root, false);
    }
    const std::string text = root.ToJson();
    if (SaveRoot::FromJson(text, "the fuzzed save, written").ToJson() != text) {
        std::abort();
    }
    return 0;
}
