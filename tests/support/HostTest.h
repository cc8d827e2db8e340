#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/GameCore.h"
#include "support/GameTest.h"

/// A host that does nothing but run the modules.
class BareHost final : public GameCore {
    void OnModeStart() override {}
    void OnModeUpdate() override {}
    void OnModeFixedUpdate() override {}
    void OnModeDestroy() override {}
};

/// The game in an otherwise empty scene whose modules are running.
class HostTest : public GameTest {
protected:
    HostTest() {
        WriteContent("scenes/Bare.json", R"({"children": {"Host": {"BareHost": {}}}})");
        ChangeScene();
    }

    /// Ends the scene and starts a fresh one like it.
    void ChangeScene() {
        Register<BareHost>();
        Engine::Scenes::Get().Load("Bare");
        Step();
    }

    void Restart() override {
        GameTest::Restart();
        ChangeScene();
    }

    /// An entry of variables.json: `Shared<Engine::Variable<float>>("Wood")`.
    template <class Asset>
    static Asset& Shared(std::string_view name) {
        return Engine::Assets::Get().Load<Asset>(name);
    }

    /// Every event of the class that this scene's bus delivers from now on.
    template <class Args>
    const std::vector<Args>& Heard() {
        const auto events = std::make_shared<std::vector<Args>>();
        GameCore::Event().Subscribe<Args>({this, [events](const Args& args) { events->push_back(args); }});
        return *events;
    }
};
