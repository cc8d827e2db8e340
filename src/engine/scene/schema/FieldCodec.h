#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Ref.h"
#include "engine/scene/schema/ClassInfo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class Schema;

template <class T>
const Description& DescriptionOf();

/// How a field of type `T` is read from JSON. It covers
///   - truth values, numbers, texts, `Vec2`, `Vec3`, `Color`, `Rect` and described enumerations;
///   - `std::vector`, `std::optional` and `std::map` by text, of any of these;
///   - a `Ref` into the same template, and a pointer to an asset;
///   - a record with a `Describe`;
///   - any class with a `Read(const Json&, const FieldContext&)` of its own, such as `Template`, `ClassName` and
///     `Calls`; it adds `Relink(const CloneMap&)` if it holds references.
template <class T>
struct FieldCodec {
    static constexpr bool ReadsItself =
        requires(T& value, const Json& json, const FieldContext& context) { value.Read(json, context); };
    static constexpr bool IsRecord = !ReadsItself && requires { &T::Describe; };

    static void Read(const Json& json, T& value, const FieldContext& context) {
        if constexpr (ReadsItself) {
            value.Read(json, context);
        } else if constexpr (IsRecord) {
            DescriptionOf<T>().Read(json, &value, context);
            if (const FieldInfo* missing = DescriptionOf<T>().FindMissing(&value)) {
                json.Fail(fmt::format(R"("{}" is missing)", missing->name));
            }
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(DescribedEnum<T>, "name the members with BOOST_DESCRIBE_ENUM");
            value = json.AsEnum<T>();
        } else {
            json.Get(value);
        }
    }

    static void Relink(T& value, const CloneMap& copies) {
        if constexpr (requires { value.Relink(copies); }) {
            value.Relink(copies);
        } else if constexpr (IsRecord) {
            DescriptionOf<T>().Relink(&value, copies);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, const FieldContext& context) {
        list.clear();
        for (const Json& item : json.Items()) {
            T value{};
            FieldCodec<T>::Read(item, value, context);
            list.push_back(std::move(value));
        }
    }

    static void Relink(std::vector<T>& list, const CloneMap& copies) {
        if constexpr (std::is_class_v<T>) {
            for (T& value : list) {
                FieldCodec<T>::Relink(value, copies);
            }
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const FieldContext& context) {
        if (json.IsNull()) {
            value.reset();
        } else {
            FieldCodec<T>::Read(json, value ? *value : value.emplace(), context);
        }
    }

    static void Relink(std::optional<T>& value, const CloneMap& copies) {
        if (value) {
            FieldCodec<T>::Relink(*value, copies);
        }
    }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
    static void Read(const Json& json, std::map<std::string, T, Less>& map, const FieldContext& context) {
        for (const auto& [key, value] : json.Members()) {
            FieldCodec<T>::Read(value, map[key], context);
        }
    }

    static void Relink(std::map<std::string, T, Less>& map, const CloneMap& copies) {
        for (auto& [key, value] : map) {
            FieldCodec<T>::Relink(value, copies);
        }
    }
};

namespace Detail {
/// Runs `load`, and gives any `Error` from it the place of `json`.
void LoadAt(const Json& json, const std::function<void()>& load);

/// The object, or its one component, that `json` names and `accepts` likes.
Tracked& ResolveReference(const Json& json, const FieldContext& context, std::string_view wanted,
                          bool (*accepts)(const Tracked&));
} // namespace Detail

/// An asset, by its path.
template <class T>
struct FieldCodec<T*> {
    static void Read(const Json& json, T*& asset, const FieldContext&) {
        asset = nullptr;
        if (!json.IsNull()) {
            Detail::LoadAt(json, [&asset, &path = json.AsText()] { asset = &Assets::Get().Load<T>(path); });
        }
    }

    static void Relink(T*&, const CloneMap&) {}
};

/// An object or a component of the same template, by the object's name.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, const FieldContext& context) {
        const auto accepts = [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        ref = json.IsNull() ? nullptr
                            : dynamic_cast<T*>(&Detail::ResolveReference(json, context, TypeName<T>(), accepts));
    }

    static void Relink(Ref<T>& ref, const CloneMap& copies) {
        if (const auto copy = copies.find(dynamic_cast<const Tracked*>(ref.Get())); copy != copies.end()) {
            ref = dynamic_cast<T*>(copy->second);
        }
    }
};

template <class T>
constexpr FieldType FieldTypeOf{
    [](const Json& json, void* value, const FieldContext& context) {
        FieldCodec<T>::Read(json, *static_cast<T*>(value), context);
    },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CloneMap& copies) { FieldCodec<T>::Relink(*static_cast<T*>(value), copies); },
    []([[maybe_unused]] const void* value) {
        if constexpr (requires(const T& typed) { typed.empty(); }) {
            return !static_cast<const T*>(value)->empty();
        } else if constexpr (std::is_pointer_v<T> || (std::is_class_v<T> && std::is_constructible_v<bool, T>)) {
            return static_cast<bool>(*static_cast<const T*>(value));
        } else {
            return true;
        }
    }};

} // namespace Engine
