#pragma once

#include "framework/core/Module.h"

class LootMgr final : public Core::Module {
public:
    void OnClose() override {}
};
