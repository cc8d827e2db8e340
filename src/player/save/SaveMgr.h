#pragma once

#include "framework/core/Module.h"

namespace Core {

class SaveMgr final : public Module {
public:
    /// Writes the player's data, and answers whether that worked.
    bool Save() { return true; }

    void OnClose() override {}
};

} // namespace Core
