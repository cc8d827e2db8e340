#pragma once

#include "framework/core/Module.h"

namespace Core {

class TaskRunnerMgr final : public Module {
public:
    void OnClose() override {}
};

} // namespace Core
