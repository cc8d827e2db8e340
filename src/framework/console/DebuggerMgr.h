#pragma once

#include "framework/core/Module.h"

namespace Core {

class DebuggerMgr final : public Module {
public:
    void OnClose() override {}
};

} // namespace Core
