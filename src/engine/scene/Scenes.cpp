/*
 * Queues scene loads and unloads and carries them out in ApplyRequests. A request only adds a
 * SceneOperation, which the caller shares as a handle on its progress. A load from LoadAsync takes
 * at least two passes: Advance first reads the asset and sets the progress to 0.9, and a later
 * pass activates the scene if that is allowed. An unload takes one pass. Operations that are done,
 * failed ones included, are dropped at the end of the pass.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view name) {
    return fmt::format("scenes/{}.json", name);
}

} // namespace

std::unique_ptr<SceneAsset> SceneAsset::Load(const std::string& name) {
    const std::optional<Json> file = Content::Get().ReadJson(FileOf(name));
    if (!file) {
        return nullptr;
    }
    std::unique_ptr<Object> contents = TemplateReader::Read(*file, name);
    if (!contents->Components().empty()) {
        file->Fail("a scene has only children; put its components on one of them");
    }
    return std::make_unique<SceneAsset>(std::move(contents));
}

void Scenes::Load(std::string_view name, SceneMode mode) {
    // Starting at ReadyProgress skips the separate reading step, so the first pass both reads and
    // activates.
    LoadAsync(name, mode)->m_Progress = SceneOperation::ReadyProgress;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, SceneMode mode) {
    // Checked here so that a wrong name fails in the caller and not later in the log.
    if (!Content::Get().Locate(FileOf(name))) {
        Fail("there is no scene {}", Quote(name));
    }
    const auto operation = m_Operations.emplace_back(std::make_shared<SceneOperation>());
    operation->m_Name = name;
    operation->m_Mode = mode;
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
    const auto operation = LoadAsync(name);
    operation->m_IsUnload = true;
    return operation;
}

const std::string& Scenes::ActiveName() const {
    return World::Get().ActiveScene().name;
}

void Scenes::ApplyRequests() {
    // What the callbacks of a scene change ask for waits for the next gap.
    for (std::size_t index = 0, count = m_Operations.size(); index < count; ++index) {
        // The reference holds even if a callback adds requests and the vector reallocates: the
        // operations live behind shared pointers, and erasing waits until the loop has ended.
        SceneOperation& operation = *m_Operations[index];
        try {
            Advance(operation);
        } catch (const std::exception& exception) {
            // A failed operation counts as done, or it would be tried again in every pass.
            operation.m_IsDone = true;
            Log::Exception(exception, fmt::format("the scene {}", Quote(operation.m_Name)));
        }
    }
    std::erase_if(m_Operations, [](const auto& operation) { return operation->m_IsDone; });
}

void Scenes::Advance(SceneOperation& operation) {
    // A Single load activated earlier in this pass may have ended this one.
    if (operation.m_IsDone) {
        return;
    }
    if (operation.m_IsUnload) {
        ++m_StepsTaken;
        World::Get().CloseScene(operation.m_Name);
        operation.m_Progress = 1.0f;
        operation.m_IsDone = true;
        return;
    }
    const SceneAsset& scene = Assets::Get().Load<SceneAsset>(operation.m_Name);
    if (operation.m_Progress < SceneOperation::ReadyProgress) {
        ++m_StepsTaken;
        operation.m_Progress = SceneOperation::ReadyProgress;
    } else if (operation.m_AllowsActivation) {
        ++m_StepsTaken;
        Activate(operation, scene);
    }
}

void Scenes::Activate(SceneOperation& operation, const SceneAsset& scene) {
    const bool replacesOthers = operation.m_Mode == SceneMode::Single;
    if (replacesOthers) {
        // Of two changes asked for by one scene the first holds: a double tap must not make a scene that never starts.
        for (const auto& other : m_Operations) {
            // This covers the current operation too, while additive loads and unloads stay queued.
            // If Single loads A and B wait and A activates first, B ends with its progress below
            // 1.
            other->m_IsDone = other->m_IsDone || (other->m_Mode == SceneMode::Single && !other->m_IsUnload);
        }
    }
    // Runs after the marking above, so a load requested by the new scene's callbacks is not ended
    // with the old ones.
    World::Get().OpenScene(operation.m_Name, *scene.contents, replacesOthers);
    m_Changes += replacesOthers ? 1 : 0;
    operation.m_Progress = 1.0f;
    operation.m_IsDone = true;
    m_OnLoaded(operation.m_Name);
}

} // namespace Engine
