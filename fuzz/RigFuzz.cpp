// A rig file of any bytes: it is read, or refused with an `Error`.

#include "FuzzHost.h"
#include "engine/animation/rig/Rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAsContent(data, size, "rigs/Fuzz/Input.json",
                  [](const Engine::Json& json) { Engine::Rig::Read(json, "Fuzz/Input"); });
    return 0;
}
