#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A plugin of the engine (`engine_plugin` in CMake). Once opened it stays loaded until the process ends, so whatever
/// it hands out may outlive this object.
class SharedLibrary {
public:
    /// Opens `lib/lib<name>.so` in the install folder; an `Error` with the loader's reason when it cannot.
    explicit SharedLibrary(std::string_view name);

    /// An `extern "C"` function of the library; an `Error` when there is none of that name.
    template <class Function>
    Function* Find(const char* symbol) const {
        return reinterpret_cast<Function*>(Address(symbol));
    }

private:
    void* Address(const char* symbol) const;

    std::string m_Path;
    void* m_Handle = nullptr;
};

} // namespace Engine
