#pragma once

#include "framework/core/Module.h"

class NotifyMgr final : public Core::Module {
public:
    void OnClose() override {}
};
