#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class SceneMode {
    /// The new scene replaces the open ones.
    Single,
    Additive,
};

/// The asset behind a scene: scenes/<name>.json, a template whose children become the scene's top-level objects.
struct SceneAsset {
    static std::unique_ptr<SceneAsset> Load(const std::string& name);

    std::unique_ptr<Object> contents;
};

/// A scene load or unload in the background.
class SceneOperation {
public:
    static constexpr float ReadyProgress = 0.9f;

    /// From 0 to 1. It rests at exactly `ReadyProgress` while activation is held back.
    float Progress() const { return m_Progress; }

    /// Also true for a load that failed or that another one overtook; its progress then stays below 1.
    bool IsDone() const { return m_IsDone; }

    /// Allowed unless this is called with false in the frame of the request.
    void SetAllowActivation(bool allowed) { m_AllowsActivation = allowed; }

private:
    friend class Scenes;

    std::string m_Name;
    SceneMode m_Mode = SceneMode::Single;
    bool m_IsUnload = false;
    bool m_AllowsActivation = true;
    bool m_IsDone = false;
    float m_Progress = 0.0f;
};

/// Scene changes. However asked for, they happen between frames. An unknown name is an `Error` at the request; a
/// broken file is logged, and the open scenes stay.
class Scenes : public Facility<Scenes> {
public:
    /// The scene is there in the next frame.
    void Load(std::string_view name, SceneMode mode = SceneMode::Single);

    std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

    /// Empty before the first load.
    const std::string& ActiveName() const;

    /// How many changes have replaced the open scenes so far.
    int Changes() const { return m_Changes; }

    /// After the new scene's create and enable callbacks, before its starts.
    Signal<const std::string&>& OnLoaded() { return m_OnLoaded; }

    /// For the `Runtime`, between frames.
    void ApplyRequests();

    /// How often a request has been carried a step forward: read and made ready, activated, or unloaded. A frame in
    /// which this grows is spent on loading.
    std::uint64_t StepsTaken() const { return m_StepsTaken; }

private:
    void Advance(SceneOperation& operation);
    void Activate(SceneOperation& operation, const SceneAsset& scene);

    std::vector<std::shared_ptr<SceneOperation>> m_Operations;
    Signal<const std::string&> m_OnLoaded;
    std::uint64_t m_StepsTaken = 0;
    int m_Changes = 0;
};

} // namespace Engine
