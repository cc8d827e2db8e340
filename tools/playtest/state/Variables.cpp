/*
 * Writes the values of the game's variable assets into the state, keyed by asset path. Each asset
 * is tried against a fixed list of value kinds, and one of another kind is left out silently.
 */
#include "engine/scene/Variable.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

// Takes what converts to JSON unchanged. An int or a bool lands here as an exact match, ahead of
// the conversion to the float overload.
template <class T>
Json ToJson(const T& value) {
    return value;
}

Json ToJson(float value) {
    return AsWritten(value);
}

Json ToJson(Engine::Vec2 value) {
    return {AsWritten(value.x), AsWritten(value.y)};
}

// Converts element by element, so that floats in a list go through AsWritten too.
template <class T>
Json ToJson(const std::vector<T>& values) {
    Json list = Json::array();
    for (const T& value : values) {
        list.push_back(ToJson(value));
    }
    return list;
}

template <class T>
void AddIfOfKind(const Engine::DataAsset& asset, Json& variables) {
    if (const auto* variable = dynamic_cast<const Engine::Variable<T>*>(&asset)) {
        variables[asset.AssetPath()] = ToJson(variable->Value());
    }
}

// Tries the kinds one after another; a cast that does not match adds nothing.
template <class... Kinds>
void AddIfPlain(const Engine::DataAsset& asset, Json& variables) {
    (AddIfOfKind<Kinds>(asset, variables), ...);
}

} // namespace

void DescribeVariables(Json& state) {
    Json& variables = state["variables"] = Json::object();
    for (const std::string& name : Engine::DataAsset::VariableNames()) {
        AddIfPlain<bool, int, float, std::string, Engine::Vec2, std::vector<int>, std::vector<float>>(
            Engine::Assets::Get().Load<Engine::DataAsset>(name), variables);
    }
}

} // namespace Playtest
