#pragma once

#include "framework/core/Module.h"

namespace Core {

class AudioMgr final : public Module {
public:
    void OnClose() override {}
};

} // namespace Core
