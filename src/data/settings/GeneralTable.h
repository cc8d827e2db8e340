#pragma once

#include "data/tables/RecordMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GeneralData {
    std::string Name;
    std::string Value;
};

/// The named settings; `ConfigKey` lists them, and the `ValueAccessor`s say how each kind is written. A getter answers
/// its default only for a missing key: a value that does not fit is an `Error` that names the setting.
class GeneralTable {
public:
    template <class T>
    using List = std::optional<std::vector<T>>;

    GeneralTable();

    std::string String(std::string_view key, std::string defaultValue = {}) const;
    bool Bool(std::string_view key, bool defaultValue = false) const;
    int Int(std::string_view key, int defaultValue = 0) const;
    float Float(std::string_view key, float defaultValue = 0.0f) const;

    List<std::string> StringArray(std::string_view key, List<std::string> defaultValue = {}) const;
    List<bool> BoolArray(std::string_view key, List<bool> defaultValue = {}) const;
    List<int> IntArray(std::string_view key, List<int> defaultValue = {}) const;
    List<float> FloatArray(std::string_view key, List<float> defaultValue = {}) const;

    /// Every call draws anew.
    int IntRandom(std::string_view key, int defaultValue = 0) const;
    float FloatRandom(std::string_view key, float defaultValue = 0.0f) const;

private:
    template <class Reader, class T>
    T Read(std::string_view key, T defaultValue) const;

    RecordMap<std::string, GeneralData> generalTable{"setting"};
};
