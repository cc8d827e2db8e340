#pragma once

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <type_traits>

namespace Engine {

namespace Detail {
void AtFacilitiesEnd(void (*destroy)());
} // namespace Detail

/// Destroys every facility, the youngest first. The `Runtime` does this when it ends.
void EndFacilities();

/// Process-wide state that lasts exactly as long as the `Runtime`, so that every test starts afresh:
/// `class Scenes : public Facility<Scenes>`, then `Scenes::Get()`. A facility that needs another one in its
/// destructor gets it in its constructor. Main thread only.
template <class T>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    /// Made on first use where `T` has a default constructor; an `Error` where it had to be provided and was not.
    static T& Get() { return s_Instance ? *s_Instance : MakeDefault(); }

    /// The instance as the class that was provided; an `Error` when it is of another.
    template <class Implementation>
    static Implementation& GetAs() {
        auto* instance = dynamic_cast<Implementation*>(&Get());
        if (!instance) {
            Fail("the {} in use is no {}", TypeName<T>(), TypeName<Implementation>());
        }
        return *instance;
    }

    /// The instance if there is one yet.
    static T* Existing() { return s_Instance; }

    /// Installs an instance of `T` or of a class derived from it, in place of any earlier one.
    template <class Implementation = T, class... Args>
    static Implementation& Provide(Args&&... args) {
        Destroy();
        auto* instance = new Implementation(std::forward<Args>(args)...);
        s_Instance = instance;
        Detail::AtFacilitiesEnd(&Destroy);
        return *instance;
    }

protected:
    Facility() = default;
    ~Facility() = default;

private:
    static T& MakeDefault() {
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide();
        } else {
            Fail("no {} has been provided", TypeName<T>());
        }
    }

    static void Destroy() {
        delete s_Instance;
        s_Instance = nullptr;
    }

    static inline T* s_Instance = nullptr;
};

} // namespace Engine
