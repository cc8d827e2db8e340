/*
 * Opens a plugin from the install folder and looks up its functions, reporting the loader's
 * failures as errors.
 */
#include "engine/core/SharedLibrary.h"

#include "engine/assets/Content.h"
#include "engine/core/Error.h"

#include <dlfcn.h>

namespace Engine {

// `m_Path` is declared before `m_Handle` and so is ready for `dlopen`. `RTLD_NOW` makes an
// unresolved function fail here, not at its first call.
SharedLibrary::SharedLibrary(std::string_view name)
    : m_Path(fmt::format("{}/lib/lib{}.so", InstallFolder(), name)),
      m_Handle(dlopen(m_Path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_Handle) {
        Fail("cannot load the library '{}': {}", name, dlerror());
    }
}

void* SharedLibrary::Address(const char* symbol) const {
    void* address = dlsym(m_Handle, symbol);
    if (!address) {
        Fail("{} has no function '{}'", m_Path, symbol);
    }
    return address;
}

} // namespace Engine
