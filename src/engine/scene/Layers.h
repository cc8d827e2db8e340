#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/schema/ClassInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// The names of the object layers (0 to 31) and of the sorting layers, from layers.json.
class Layers : public Facility<Layers> {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    Layers();

    std::optional<int> Find(std::string_view name) const;

    /// A sorting layer's id is also its rank: higher ones draw later, and "Default" is 0.
    std::optional<int> FindSorting(std::string_view name) const;

    /// The layer that `json` names; an unknown one is reported at its place.
    int Read(const Json& json) const;
    int ReadSorting(const Json& json) const;

private:
    std::map<std::string, int, std::less<>> m_Objects{{"Default", Default}, {"UI", UI}};
    std::map<std::string, int, std::less<>> m_Sorting{{"Default", 0}};
};

/// A set of object layers. In a template it is a list of their names.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    friend constexpr LayerMask operator|(LayerMask left, LayerMask right) { return {left.bits | right.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    void Read(const Json& json, const FieldContext& context);

    std::uint32_t bits = 0;
};

} // namespace Engine
