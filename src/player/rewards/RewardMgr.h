#pragma once

#include "framework/core/Module.h"

class RewardMgr final : public Core::Module {
public:
    void OnClose() override {}
};
