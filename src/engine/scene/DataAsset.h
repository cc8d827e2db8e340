#pragma once

#include "engine/scene/schema/Schema.h"

#include <string>
#include <vector>

namespace Engine {

/// Settings or shared state that exist once for the whole process, with fields declared like a component's.
///
/// One is an entry of variables.json or a file assets/<path>.json, and names its registered class: `{"class":
/// "FloatVariable", "value": 1}`. A field of type `T*`, or `Assets::Get().Load<T>(path)`, finds it.
class DataAsset : public Reflected {
public:
    static std::unique_ptr<DataAsset> Load(const std::string& path);

    /// The entries of variables.json, in the order written.
    static std::vector<std::string> VariableNames();

    const std::string& AssetPath() const { return m_Path; }

protected:
    /// Runs once the fields are read. Throw an `Error` if they make no sense together.
    virtual void OnLoad() {}

private:
    std::string m_Path;
};

} // namespace Engine
