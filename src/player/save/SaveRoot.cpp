/*
 * Turns the save document's text into a root and back. Both ways of reading share one helper and
 * differ only in the kind they pass on.
 */
#include "player/save/SaveRoot.h"

#include "player/save/RecordJson.h"

namespace {

SaveRoot Read(std::string_view text, std::string source, RecordJson::Source kind) {
    SaveRoot root;
    // An error leaves from here, so no caller gets a half-filled root.
    RecordJson::Read(Engine::Json::Parse(text, std::move(source)), root, kind);
    return root;
}

} // namespace

SaveRoot SaveRoot::FromJson(std::string_view text, std::string source) {
    return Read(text, std::move(source), RecordJson::Source::Document);
}

SaveRoot SaveRoot::FromJsonToStore(std::string_view text, std::string source) {
    return Read(text, std::move(source), RecordJson::Source::DocumentToStore);
}

std::string SaveRoot::ToJson() const {
    return RecordJson::ToText(*this);
}
