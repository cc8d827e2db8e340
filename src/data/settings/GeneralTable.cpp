/*
 * Copies the settings into a map once, and turns a setting's text into the wanted kind at each
 * call. The getters differ in the reader that they hand to `Read`, which does the lookup, the
 * default and the error for all of them. As no parsed value is kept, a malformed one shows up when
 * its getter is called, not when the table is built.
 */
#include "data/settings/GeneralTable.h"

#include "data/entities/SettingEntities.h"
#include "data/settings/ValueAccessor.h"

GeneralTable::GeneralTable() {
    DB_General::ForEachEntity([this](const DB_General& row) {
        // The key is the column `Name`, not the row's own `name()`.
        generalTable.Add(row.Name(), {.Name = row.Name(), .Value = row.Value()}, row, "Name");
    });
}

// `T` follows from the default, so for a list it is the optional, and the reader's result must
// convert to it.
template <class Reader, class T>
T GeneralTable::Read(std::string_view key, T defaultValue) const {
    const GeneralData* setting = generalTable.Find(std::string(key));
    // An empty `Value` does not count as missing: it goes on to the reader.
    if (!setting) {
        return defaultValue;
    }
    // A reader sees the text alone, so the setting's name is added here.
    try {
        return Reader::Get(setting->Value);
    } catch (const Engine::Error& error) {
        Engine::Fail(R"(tables/General.json: the Value of "{}": {})", key, error.what());
    }
}

std::string GeneralTable::String(std::string_view key, std::string defaultValue) const {
    return Read<StringAccessor>(key, std::move(defaultValue));
}

bool GeneralTable::Bool(std::string_view key, bool defaultValue) const {
    return Read<BoolAccessor>(key, defaultValue);
}

int GeneralTable::Int(std::string_view key, int defaultValue) const {
    return Read<IntAccessor>(key, defaultValue);
}

float GeneralTable::Float(std::string_view key, float defaultValue) const {
    return Read<FloatAccessor>(key, defaultValue);
}

GeneralTable::List<std::string> GeneralTable::StringArray(std::string_view key, List<std::string> defaultValue) const {
    return Read<StringArrayAccessor>(key, std::move(defaultValue));
}

GeneralTable::List<bool> GeneralTable::BoolArray(std::string_view key, List<bool> defaultValue) const {
    return Read<BoolArrayAccessor>(key, std::move(defaultValue));
}

GeneralTable::List<int> GeneralTable::IntArray(std::string_view key, List<int> defaultValue) const {
    return Read<IntArrayAccessor>(key, std::move(defaultValue));
}

GeneralTable::List<float> GeneralTable::FloatArray(std::string_view key, List<float> defaultValue) const {
    return Read<FloatArrayAccessor>(key, std::move(defaultValue));
}

// The default is returned as it stands, with no draw.
int GeneralTable::IntRandom(std::string_view key, int defaultValue) const {
    return Read<IntRandomAccessor>(key, defaultValue);
}

float GeneralTable::FloatRandom(std::string_view key, float defaultValue) const {
    return Read<FloatRandomAccessor>(key, defaultValue);
}
