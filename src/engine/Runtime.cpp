/*
 * Sets the engine's facilities up, steps them frame by frame and takes them down. Step moves the
 * clock and delivers application changes, then plays a full game frame, a smaller one for the
 * cover, or nothing when the application is paused without a cover. StepGame keeps a fixed order
 * of phases, since later ones work on what earlier ones left.
 */
#include "engine/Runtime.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Random.h"
#include "engine/effects/RegisterEffects.h"
#include "engine/gui/Gui.h"
#include "engine/input/Pointer.h"
#include "engine/input/RegisterInput.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/platform/Application.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Variable.h"
#include "engine/scene/World.h"
#include "engine/scene/schema/ClassRegistry.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/StoreFile.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TrustedClock.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/RegisterUi.h"
#include "engine/video/RegisterVideo.h"

#include <malloc.h>

namespace Engine {
namespace {

/// Blocks from this size on are mapped each on its own and go back to the system when freed. Otherwise glibc raises
/// the size past the largest block freed so far, and the pages of art and the driver's copies of them, taken and
/// freed as pictures are first drawn and then left, would come from the heap and keep it grown.
constexpr int MappedBlock = 1 << 20;

// A variable of another type needs an entry of its own, as each instantiation of the template is a
// separate class.
void RegisterVariableClasses(ClassRegistry& registry) {
    registry.Add("BoolVariable", ClassOf<Variable<bool>>());
    registry.Add("IntVariable", ClassOf<Variable<int>>());
    registry.Add("FloatVariable", ClassOf<Variable<float>>());
    registry.Add("TextVariable", ClassOf<Variable<std::string>>());
    registry.Add("VectorVariable", ClassOf<Variable<Vec2>>());
    registry.Add("IntListVariable", ClassOf<Variable<std::vector<int>>>());
}

void RegisterEngineClasses(ClassRegistry& registry) {
    RegisterVariableClasses(registry);
    RegisterAudioClasses(registry);
    RegisterVideoClasses(registry);
    RegisterRenderClasses(registry);
    RegisterAnimationClasses(registry);
    RegisterEffectsClasses(registry);
    RegisterPhysicsClasses(registry);
    RegisterInputClasses(registry);
    RegisterUiClasses(registry);
}

} // namespace

Runtime::Runtime(const RuntimeConfig& config) {
    // Comes before the rest so that it already holds for what the facilities allocate.
    mallopt(M_MMAP_THRESHOLD, MappedBlock);
    const std::string installed = InstallFolder();
    // Folders from the config replace the installed content, but the atlases come from the install
    // folder either way.
    Content::Provide(config.contentFolders.empty() ? std::vector{installed + "/content"} : config.contentFolders,
                     installed + "/atlases");
    Random::Provide(config.seed);
    StoreFile::Provide(config.dataFolder);
    TrustedClock::Provide<VirtualClock>(config.clockStart);
    LinkOpener::Provide<RecordingLinkOpener>();
    Screen::Provide(config.windowSize);
    RegisterEngineClasses(ClassRegistry::Get());
}

// The body runs before the member m_Facilities is destroyed, so the world can still use the
// facilities while it quits.
Runtime::~Runtime() {
    AudioOutput::Get().FallSilent();
    World::Get().Quit();
}

// When a constructor throws, its own destructor does not run, but those of the members already
// built do. This member is built before the constructor's body, so the cleanup happens in either
// case.
Runtime::FacilityOwner::~FacilityOwner() {
    EndFacilities();
}

void Runtime::SetPaused(bool paused) {
    Application::Get().SetPaused(paused);
    Application::Get().DeliverChanges();
}

void Runtime::SetFocused(bool focused) {
    Application::Get().SetFocused(focused);
    Application::Get().DeliverChanges();
}

void Runtime::Step(float realSeconds) {
    Application& application = Application::Get();
    if (application.HasAborted()) {
        return;
    }
    // Ahead of the pause check, so this clock gets the real time even while the game stands still.
    TrustedClock::Get().OnFrame(realSeconds);
    application.DeliverChanges();
    if (!application.IsPaused()) {
        StepGame(realSeconds);
    } else if (application.IsCovered()) {
        StepCover(realSeconds);
    }
    // Changes made during the frame are delivered now and do not wait for the next one.
    application.DeliverChanges();
}

void Runtime::StepCover(float realSeconds) {
    Application::Get().StepCover(realSeconds);
    Pointer::Get().Dispatch();
}

void Runtime::StepGame(float realSeconds) {
    World& world = World::Get();
    Scenes::Get().ApplyRequests();
    // The advance decides how many physics steps the frame gets: with 2, the callback and the
    // contacts below run twice in turn; with 0, not at all.
    const int physicsSteps = Time::Get().Advance(realSeconds);
    world.RunStarts();

    ServiceQueue::Get().Deliver();

    for (int step = 0; step < physicsSteps; ++step) {
        world.Run(Callback::PhysicsStep);
        Contacts::Get().Step();
    }

    Pointer::Get().Dispatch();

    // Covers what services, physics and pointer handlers have made, so that it starts before its
    // first Frame callback.
    world.RunStarts();
    world.Run(Callback::Frame);
    TweenRunner::Get().Update();
    Scheduler::Get().Update();

    // What the updates have made starts now, so that nothing is drawn before its start.
    world.RunStarts();
    world.Run(Callback::LateFrame);

    // After LateFrame, so that changes made there count in this frame's layout, and before the Gui
    // callbacks, which then find it up to date.
    Canvases::Get().UpdateLayouts();

    world.Run(Callback::Gui);
    Gui::Get().EndFrame();
    Scheduler::Get().EndFrame();
    // Destruction waits until the other phases are over, so that an object marked in one of them
    // still exists in those that follow.
    world.DestroyMarked();
}

} // namespace Engine
