#pragma once

#include "framework/core/Module.h"

namespace Core {

class SaveMgr final : public Module {
public:
    void OnClose() override {}
};

} // namespace Core
