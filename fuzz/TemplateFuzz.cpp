// A template file of any bytes: its object tree is built, or it is refused with an `Error`.

#include "FuzzHost.h"
#include "engine/scene/TemplateReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAsContent(data, size, "templates/Fuzz/Input.json",
                  [](const Engine::Json& json) { Engine::TemplateReader::Read(json, "Input"); });
    return 0;
}
