/*
 * Chooses what stands behind each service facility: files in the data folder take analytics and
 * attribution events, and one configured address feeds the remote configuration.
 */
#include "engine/services/LocalServices.h"

#include "engine/services/PushMessaging.h"
#include "engine/services/local/AbsentServices.h"
#include "engine/services/local/FileReporting.h"
#include "engine/services/local/HttpRemoteConfiguration.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/storage/StoreFile.h"

namespace Engine {

void InstallLocalServices(const LocalServiceSettings& settings) {
    // Both file paths are built from the folder as it is now, so one chosen afterwards does not
    // move them.
    const std::string& folder = StoreFile::Get().Folder();
    Advertising::Provide<LocalAdvertising>();
    // Each file has the limit to itself: with the default of 1 << 20, the two may reach 2 MiB
    // together.
    Analytics::Provide<FileAnalytics>(EventFile(folder + "/analytics.jsonl", settings.eventFileLimit));
    Attribution::Provide<FileAttribution>(EventFile(folder + "/attribution.jsonl", settings.eventFileLimit));
    RemoteConfiguration::Provide<HttpRemoteConfiguration>(HttpRequest{.address = settings.remoteConfigurationAddress});
    StoreReview::Provide<AbsentStoreReview>();
    PushMessaging::Provide();
    SocialPlatform::Provide<AbsentSocialPlatform>();
    PhoneBridge::Provide<AbsentPhoneBridge>();
}

} // namespace Engine
