#include "engine/render/DriverLeaks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_CHECKS_LEAKS
#endif
#endif

#ifdef ENGINE_CHECKS_LEAKS

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libglapi.so\n"
           "leak:libEGL\n"
           "leak:libGL\n"
           // SDL never closes its line to the desktop.
           "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

void Engine::ExcuseDriverLeaks() {
    // A leak is traced to its library only if that is still loaded at exit, and SDL unloads the driver.
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void Engine::ExcuseDriverLeaks() {}

#endif
