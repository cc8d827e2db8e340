#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Builds compact JSON text in the order of the calls. The caller closes what it opens, and gives each member of an
/// object its `Key` first.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    void Key(std::string_view key);

    void Bool(bool value) { Append(value ? "true" : "false"); }
    void Int(std::int64_t value) { Append(std::to_string(value)); }

    /// `Json::AsFloat` reads back exactly this value. JSON has no words for the others, so NaN is written as 0 and an
    /// infinity as the largest float of its sign.
    void Float(float value);

    /// Bytes that are not UTF-8 become U+FFFD.
    void Text(std::string_view value);

    const std::string& Result() const { return m_Result; }

private:
    void Append(std::string_view token);
    void Open(char bracket);
    void Close(char bracket);

    std::string m_Result;
    bool m_NeedsComma = false;
};

} // namespace Engine
