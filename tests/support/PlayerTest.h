#pragma once

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/storage/EncryptedPreferences.h"
#include "engine/time/TrustedClock.h"
#include "player/save/GameData.h"
#include "player/save/SaveMgr.h"
#include "support/HostTest.h"

/// The modules running, the tables built and a new player's save loaded. `Restart` quits, which saves, and loads again.
class PlayerTest : public HostTest {
protected:
    PlayerTest() {
        OpenStore();
        Player().Init();
    }

    static GameData& Player() { return *GameData::S(); }

    void Restart() override {
        RestartWithoutLoading();
        Player().Init();
    }

    void RestartAfter(Engine::TimeSpan away) {
        RestartWithoutLoading();
        Engine::VirtualClock::Skip(away);
        Player().Init();
    }

    /// Starts anew with this JSON text as the stored save. What it leaves out is as the load completes it.
    void RestartWithSave(std::string_view document) {
        RestartWithoutLoading();
        Engine::EncryptedPreferences::Get().Write(Core::SaveMgr::SaveFileName, document);
        Player().Init();
    }

    /// Stops short of `GameData::Init`.
    void RestartWithoutLoading() {
        HostTest::Restart();
        OpenStore();
    }

private:
    static void OpenStore() {
        Database::S()->Init();
        const GeneralTable& general = Database::S()->General();
        Engine::EncryptedPreferences::Get().Open(general.String(ConfigKey::PasswordKey),
                                                 general.String(ConfigKey::SaltKey));
    }
};
