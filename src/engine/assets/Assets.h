#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Quote.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

/// Loads each asset once and keeps it as long as the `Runtime`, so a plain pointer to an asset never dangles.
///
/// An asset class has `static std::unique_ptr<T> Load(const std::string& path)`, which answers null when there is
/// nothing at the path and throws when what is there is broken. A class whose objects belong to another asset, as
/// sprites do to their atlas, has `static T* Find(std::string_view path)` instead.
class Assets : public Facility<Assets> {
public:
    /// Null when there is no such asset.
    template <class T>
    T* Find(std::string_view path) {
        using Class = std::remove_const_t<T>;
        if constexpr (requires { Class::Load(std::string()); }) {
            // A class derived from an asset class shares its loader, and finds only assets that are of its kind.
            using Loaded = std::remove_const_t<typename decltype(Class::Load(std::string()))::element_type>;
            auto* loaded = static_cast<Loaded*>(Cached(typeid(Loaded), path, [](const std::string& normal) {
                return std::const_pointer_cast<void>(std::shared_ptr<const void>(Loaded::Load(normal)));
            }));
            if constexpr (std::is_same_v<Loaded, Class>) {
                return loaded;
            } else {
                return dynamic_cast<T*>(loaded);
            }
        } else {
            return Class::Find(path);
        }
    }

    /// An `Error` when there is no such asset.
    template <class T>
    T& Load(std::string_view path) {
        T* asset = Find<T>(path);
        if (!asset) {
            Fail("there is no {} {}", TypeName<T>(), Quote(path));
        }
        return *asset;
    }

private:
    using Loader = std::shared_ptr<void> (*)(const std::string& path);

    struct Entry {
        std::shared_ptr<void> asset;
        bool isLoading = true;
    };

    void* Cached(std::type_index type, std::string_view path, Loader load);

    std::map<std::pair<std::type_index, std::string>, Entry> m_Entries;
};

} // namespace Engine
