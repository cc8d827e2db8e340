#include "player/save/SaveRoot.h"

#include "player/save/RecordJson.h"

SaveRoot SaveRoot::FromJson(std::string_view text, std::string source) {
    SaveRoot root;
    RecordJson::Read(Engine::Json::Parse(text, std::move(source)), root, RecordJson::Source::Document);
    return root;
}

std::string SaveRoot::ToJson() const {
    return RecordJson::ToText(*this);
}
