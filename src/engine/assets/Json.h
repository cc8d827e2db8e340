#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A read-only value in a parsed JSON file that knows its place. Whatever is not as asked throws an `Error` such as
/// "rigs/Soldier.json: bones/2/parent: expected a text". Copies share the document.
class Json {
public:
    struct Member;

    /// `file` names the text in errors. A key that stands twice in one object is an error.
    static Json Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// `[x, y]`, or one number for both.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;

    /// "#rrggbb" or "#rrggbbaa".
    Color AsColor() const;

    /// `[left, bottom, width, height]`.
    Rect AsRect() const;

    /// The same readers, chosen by the type of the value.
    void Get(bool& value) const { value = AsBool(); }
    void Get(int& value) const { value = AsInt(); }
    void Get(std::int64_t& value) const { value = AsInt64(); }
    void Get(float& value) const { value = AsFloat(); }
    void Get(double& value) const { value = AsDouble(); }
    void Get(std::string& value) const { value = AsText(); }
    void Get(Vec2& value) const { value = AsVec2(); }
    void Get(Vec3& value) const { value = AsVec3(); }
    void Get(Color& value) const { value = AsColor(); }
    void Get(Rect& value) const { value = AsRect(); }

    /// Reads an optional member into `value`, which stays as it is when the member is absent.
    template <class T>
    void GetIfPresent(std::string_view key, T& value) const {
        if (const std::optional<Json> member = Find(key)) {
            if constexpr (DescribedEnum<T>) {
                value = member->AsEnum<T>();
            } else {
                member->Get(value);
            }
        }
    }

    /// A member's name.
    template <DescribedEnum E>
    E AsEnum() const {
        if (const std::optional<E> value = EnumFromName<E>(AsText())) {
            return *value;
        }
        std::vector<std::string_view> names;
        names.reserve(std::size(EnumMembers<E>));
        for (const EnumMember<E>& member : EnumMembers<E>) {
            names.push_back(member.name);
        }
        FailUnknown("value", AsText(), names);
    }

    std::vector<Json> Items() const;

    /// A list of exactly this length.
    std::vector<Json> Items(std::size_t count) const;

    /// In the order written.
    std::vector<Member> Members() const;

    /// A member that must be there.
    Json operator[](std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;

    /// Refuses an object with any other key, so that a misspelt one does not pass unnoticed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// The file and the path to this value.
    std::string Place() const;

    bool IsInFileOf(const Json& other) const { return m_Document == other.m_Document; }

    /// This value as compact JSON text.
    std::string Dump() const;

    [[noreturn]] void Fail(std::string_view what) const;

    /// `unknown field "sprit"`, followed by the choices or, when there are many, by the nearest one.
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                  const std::vector<std::string_view>& known) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    void Expect(bool holds, std::string_view expectation) const;

    std::shared_ptr<const Document> m_Document;
    const nlohmann::ordered_json* m_Value;
};

struct Json::Member {
    const std::string& key;
    Json value;
};

} // namespace Engine
