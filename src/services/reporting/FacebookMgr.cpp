/*
 * Starts the social platform, or only activates the app if the platform is already running, and
 * stops the game's time while the platform hides the game.
 */
#include "services/reporting/FacebookMgr.h"

#include "engine/services/SocialPlatform.h"
#include "engine/time/Time.h"

using Engine::SocialPlatform;

void FacebookMgr::OnStart() {
    SocialPlatform& platform = SocialPlatform::Get();
    if (platform.IsInitialized()) {
        platform.ActivateApp();
    } else {
        platform.Initialize({this, &FacebookMgr::OnInitialized}, {this, &FacebookMgr::OnGameShown});
    }
}

void FacebookMgr::OnInitialized() const {
    SocialPlatform& platform = SocialPlatform::Get();
    // The callback also comes after a failed start, so the state is asked again.
    if (platform.IsInitialized()) {
        platform.ActivateApp();
    } else {
        // No fault: this is how every device without the platform answers.
        Engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void FacebookMgr::OnGameShown(bool isShown) const {
    Engine::Time::SetScale(isShown ? 1.0f : 0.0f);
}
