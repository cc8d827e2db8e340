/*
 * Reads anchors, alignments and insets from template values, with the shape of the JSON choosing
 * the way. Text is looked up in one table of named presets, a list of more than two items is taken
 * as four numbers, and the rest goes to the vector reader. Alignments share the preset table but
 * accept only the names that stand for a single point.
 */
#include "engine/ui/Anchors.h"

#include "engine/assets/Json.h"

namespace Engine {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Each entry is min, then max. Those with equal corners are points and the others stretch;
// ReadPreset tells them apart by that alone.
constexpr Preset Presets[] = {
    {"topLeft", {{0.0f, 1.0f}, {0.0f, 1.0f}}},      {"top", {{0.5f, 1.0f}, {0.5f, 1.0f}}},
    {"topRight", {{1.0f, 1.0f}, {1.0f, 1.0f}}},     {"left", {{0.0f, 0.5f}, {0.0f, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},       {"right", {{1.0f, 0.5f}, {1.0f, 0.5f}}},
    {"bottomLeft", {{0.0f, 0.0f}, {0.0f, 0.0f}}},   {"bottom", {{0.5f, 0.0f}, {0.5f, 0.0f}}},
    {"bottomRight", {{1.0f, 0.0f}, {1.0f, 0.0f}}},  {"stretch", {{0.0f, 0.0f}, {1.0f, 1.0f}}},
    {"stretchTop", {{0.0f, 1.0f}, {1.0f, 1.0f}}},   {"stretchBottom", {{0.0f, 0.0f}, {1.0f, 0.0f}}},
    {"stretchLeft", {{0.0f, 0.0f}, {0.0f, 1.0f}}},  {"stretchRight", {{1.0f, 0.0f}, {1.0f, 1.0f}}},
    {"stretchWidth", {{0.0f, 0.5f}, {1.0f, 0.5f}}}, {"stretchHeight", {{0.5f, 0.0f}, {0.5f, 1.0f}}},
};

Anchors ReadPreset(const Json& json, bool mayStretch) {
    std::vector<std::string_view> names;
    for (const Preset& preset : Presets) {
        // Without stretching, a name such as "stretchTop" is neither matched nor listed among the
        // names for the error.
        if (mayStretch || preset.anchors.min == preset.anchors.max) {
            if (preset.name == json.AsText()) {
                return preset.anchors;
            }
            names.push_back(preset.name);
        }
    }
    // No return follows, so FailUnknown must not come back.
    json.FailUnknown("place", json.AsText(), names);
}

bool IsLongList(const Json& json) {
    return json.IsList() && json.Items().size() > 2;
}

} // namespace

void Anchors::Read(const Json& json, const FieldContext&) {
    if (json.IsText()) {
        *this = ReadPreset(json, true);
    } else if (IsLongList(json)) {
        const std::vector<Json> items = json.Items(4);
        *this = {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
    } else {
        *this = At(json.AsVec2());
    }
}

void Alignment::Read(const Json& json, const FieldContext&) {
    // A point preset has equal corners, so min alone says it all: "top" gives (0.5, 1).
    fraction = json.IsText() ? ReadPreset(json, false).min : json.AsVec2();
}

void Insets::Read(const Json& json, const FieldContext&) {
    if (IsLongList(json)) {
        const std::vector<Json> items = json.Items(4);
        *this = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
    } else {
        // `[10, 20]` gives 10 at the left and right and 20 at the top and bottom.
        const Vec2 both = json.AsVec2();
        *this = {both.x, both.y, both.x, both.y};
    }
}

} // namespace Engine
