#pragma once

#include "services/ServiceMgr.h"

/// Starts the social platform and tells it that the game has been opened.
class FacebookMgr final : public ServiceMgr<FacebookMgr> {
private:
    void OnStart() override;

    void OnInitialized() const;
    void OnGameShown(bool isShown) const;
};
