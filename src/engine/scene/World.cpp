/*
 * Brings objects into scenes, drives their components through their lives and takes them out
 * again. Objects are inserted, numbered and told of their placing before their activity is
 * settled. SpreadActivity then flips flags and gathers the affected components on m_Changed, and
 * RunChanged creates them and has UpdateLiveness sort them into the callback lists or the start
 * queue, which RunStarts empties. Destruction begins with a mark; Retire runs the last callbacks,
 * and Free gives up the memory. Retire must come first, since it takes components off
 * m_ApplicationListeners, which holds bare pointers.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Work>
void Call(const Component& component, Work work) {
    Guarded(work, [&component] { return component.GetObject().Path(); });
}

/// Parents before their children.
template <class Visit>
void ForEachObject(Object& object, Visit visit) {
    visit(object);
    for (const auto& child : object.Children()) {
        // The visitor is copied at each level, so one that gathers a result must hold it by
        // reference, as the counter in ObjectCount does.
        ForEachObject(*child, visit);
    }
}

template <class Visit>
void ForEachComponent(Object& root, Visit visit) {
    ForEachObject(root, [&visit](Object& object) {
        for (const auto& component : object.Components()) {
            visit(*component);
        }
    });
}

/// Answers where the others begin.
template <class Iterator>
Iterator PutHostsFirst(Iterator begin, Iterator end) {
    const auto isHost = [](const Component* component) { return component->GetClass().isHost; };
    // Order within both groups is kept: [a, H, b] with the host H becomes [H, a, b], and the
    // answer points at a. Without a host nothing moves and the answer is begin, which leaves the
    // hosts' range empty.
    return std::any_of(begin, end, isHost) ? std::stable_partition(begin, end, isHost) : begin;
}

template <class T>
std::vector<T*> StillThere(const std::vector<Ref<T>>& refs) {
    std::vector<T*> targets;
    for (const Ref<T>& ref : refs) {
        if (ref) {
            targets.push_back(ref.Get());
        }
    }
    return targets;
}

void AppendRoots(const Scene& scene, std::vector<Object*>& roots) {
    for (const auto& root : scene.roots) {
        roots.push_back(root.get());
    }
}

} // namespace

// Starts with one nameless scene so that m_Scenes.front() is valid from the outset. The lists must
// stand in the order of the Callback values, because Run uses the value as an index: Gui is 3 and
// finds the fourth list.
World::World()
    : m_Scenes(1),
      m_Lists{{{Callback::PhysicsStep, &Component::OnPhysicsStep},
               {Callback::Frame, &Component::OnFrame},
               {Callback::LateFrame, &Component::OnLateFrame},
               {Callback::Gui, &Component::OnGui}}} {}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const Scene& scene : m_Scenes) {
        AppendRoots(scene, roots);
    }
    AppendRoots(m_LongLived, roots);
    return roots;
}

int World::ObjectCount() const {
    int count = 0;
    for (Object* root : Roots()) {
        ForEachObject(*root, [&count](Object&) { ++count; });
    }
    return count;
}

// Making objects

Object& World::AddClone(const Object& source, const Placement& placement) {
    return Add(source.Clone(), placement);
}

Object& World::Add(std::unique_ptr<Object> object, const Placement& placement) {
    // A parent decides the scene. One without a scene is a template, which cannot take live
    // objects.
    Scene* const scene = placement.parent ? placement.parent->m_Scene : &m_Scenes.front();
    if (!scene) {
        Fail("{} cannot be put under the template {}", object->Name(), placement.parent->Path());
    }
    Object& added = Object::Insert(std::move(object), placement.parent, scene);
    // Settled before UpdateActivity, so an object placed as inactive gets no OnCreate yet. Without
    // a value the object keeps its own flag.
    added.m_IsActive = placement.active.value_or(added.m_IsActive);
    // Numbers are given before the first callback, so components that OnPlaced adds rank behind
    // these.
    Number(added);
    NotifyPlaced(added);
    // The pose comes after OnPlaced but before activation, so OnCreate and OnEnable already find
    // it.
    placement.ApplyPose(added);
    UpdateActivity(added);
    return added;
}

void World::OpenScene(std::string name, const Object& contents, bool replacesOthers) {
    if (replacesOthers) {
        std::vector<Scene*> open;
        for (Scene& scene : m_Scenes) {
            open.push_back(&scene);
        }
        // The scenes stay listed while their callbacks run, because an object made by one of them
        // goes into the first scene and must be found by the teardown.
        TearDown(open);
        m_Scenes.clear();
    }
    Scene& scene = m_Scenes.emplace_back(std::move(name));
    const std::unique_ptr<Object> clone = contents.Clone();
    // The activity of all roots is gathered first and run as one batch, so each OnCreate of the
    // scene's active components precedes the batch's OnEnable calls.
    const std::size_t first = m_Changed.size();
    // The children move out of the clone; what remains of it goes away on return and never enters
    // the scene.
    for (std::unique_ptr<Object>& child : clone->m_Children) {
        Object& root = Object::Insert(std::move(child), nullptr, &scene);
        Number(root);
        NotifyPlaced(root);
        SpreadActivity(root);
    }
    RunChanged(first);
}

// Takes one component through the steps that Add runs for a whole tree. On an inactive object
// Create does nothing, and OnCreate waits until the object becomes active.
void World::Welcome(Component& component) {
    component.m_CreationNumber = ++m_ComponentsMade;
    Call(component, [&] { component.OnPlaced(); });
    Create(component);
    UpdateLiveness(component);
}

void World::Number(Object& object) {
    ForEachComponent(object, [this](Component& component) { component.m_CreationNumber = ++m_ComponentsMade; });
}

void World::NotifyPlaced(Object& object) {
    ForEachComponent(object, [](Component& component) { Call(component, [&] { component.OnPlaced(); }); });
}

void World::NotifyMoved(Object& object) {
    for (const auto& component : object.m_Components) {
        if (component->GetClass().Overrides(Callback::Moved)) {
            component->OnMoved();
        }
    }
}

// Activity. Flags change first and callbacks follow, each of which looks at the state anew, since the one before it
// may have changed anything.

void World::UpdateActivity(Object& object) {
    const std::size_t first = m_Changed.size();
    SpreadActivity(object);
    RunChanged(first);
}

void World::SpreadActivity(Object& object) {
    const Object* parent = object.m_Parent;
    // Templates have no scene and so never become active.
    const bool active = object.m_IsActive && object.m_Scene && (!parent || parent->m_IsActiveInHierarchy);
    // Children depend on this result and their own flags, so an unchanged result ends the walk.
    // Switching on an object under an inactive parent, for instance, changes nothing yet.
    if (std::exchange(object.m_IsActiveInHierarchy, active) == active) {
        return;
    }
    object.m_Activation.Cancel();
    for (const auto& component : object.m_Components) {
        component->m_Activation.Cancel();
        m_Changed.push_back(component.get());
    }
    for (const auto& child : object.m_Children) {
        SpreadActivity(*child);
    }
}

void World::RunChanged(std::size_t first) {
    // Callbacks may nest further changes, which are pushed above end and cut off again by their
    // own RunChanged. The loops use indices because such a push can move the vector's storage.
    const std::size_t end = m_Changed.size();
    PutHostsFirst(m_Changed.begin() + static_cast<std::ptrdiff_t>(first), m_Changed.end());
    // Two passes let components find each other created: for a and b the order is OnCreate a,
    // OnCreate b, OnEnable a, OnEnable b. On deactivation this first pass does nothing.
    for (std::size_t index = first; index < end; ++index) {
        Create(*m_Changed[index]);
    }
    for (std::size_t index = first; index < end; ++index) {
        UpdateLiveness(*m_Changed[index]);
    }
    m_Changed.resize(first);
}

void World::Create(Component& component) {
    if (!component.m_IsCreated && !component.m_IsRetired && component.m_Object->m_IsActiveInHierarchy) {
        // Set before the callback, so a change of activity within OnCreate cannot run it a second
        // time.
        component.m_IsCreated = true;
        Call(component, [&] { component.OnCreate(); });
    }
}

void World::UpdateLiveness(Component& component) {
    const bool live = component.m_IsEnabled && component.m_IsCreated && !component.m_IsRetired &&
                      component.m_Object->m_IsActiveInHierarchy;
    // The new state is stored before any callback. A component that disables itself in OnEnable
    // therefore re-enters here, is seen as live and gets its OnDisable at once.
    if (std::exchange(component.m_IsLive, live) == live) {
        return;
    }
    component.m_Object->NoteChange();
    if (component.GetClass().Overrides(Callback::Application)) {
        if (live) {
            m_ApplicationListeners.push_back(&component);
        } else {
            std::erase(m_ApplicationListeners, &component);
        }
    }
    // A started component moves in and out of the lists directly. One that has not started goes to
    // the queue, and Start adds it to the lists.
    if (component.m_IsStarted) {
        for (CallbackList& list : m_Lists) {
            live ? list.Add(component) : list.Remove(component);
        }
    } else if (live) {
        // False sorts before true, so hosts lead: a host numbered 7 starts before others numbered
        // 3 and 5. Going live twice before the start queues a component twice, which RunStarts
        // tolerates.
        m_StartQueue.push_back({{!component.GetClass().isHost, component.m_CreationNumber}, component});
        std::push_heap(m_StartQueue.begin(), m_StartQueue.end());
    }
    Call(component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::RunStarts() {
    while (!m_StartQueue.empty()) {
        std::pop_heap(m_StartQueue.begin(), m_StartQueue.end());
        // The entry leaves the heap before its start, because OnStart may push new ones.
        // Destroyed, disabled or already started components are dropped; a disabled one is queued
        // again when it next goes live.
        Component* component = m_StartQueue.back().component.Get();
        m_StartQueue.pop_back();
        if (component && component->m_IsLive && !component->m_IsStarted) {
            Start(*component);
        }
    }
}

void World::Start(Component& component) {
    // Set before OnStart, so that a component which disables itself there is taken off the lists
    // again.
    component.m_IsStarted = true;
    for (CallbackList& list : m_Lists) {
        list.Add(component);
    }
    Call(component, [&] { component.OnStart(); });
}

// The application's callbacks

template <class Notify>
void World::Broadcast(Notify notify, std::span<Component* const> listeners) {
    for (Component* component : listeners) {
        // Checked at each turn, since an earlier listener may have disabled this one.
        if (component->m_IsLive) {
            Call(*component, [&] { notify(*component); });
        }
    }
}

// Answers a copy, because callbacks alter m_ApplicationListeners during a broadcast. Its pointers
// must not be used after their components are freed.
std::vector<Component*> World::ApplicationListeners() const {
    std::vector<Component*> listeners = m_ApplicationListeners;
    PutHostsFirst(listeners.begin(), listeners.end());
    return listeners;
}

void World::NotifyPause(bool paused, std::span<Component* const> listeners) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); }, listeners);
}

void World::NotifyFocus(bool focused, std::span<Component* const> listeners) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); }, listeners);
}

void World::Quit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); }, ApplicationListeners());
    std::vector<Scene*> open;
    for (Scene& scene : m_Scenes) {
        open.push_back(&scene);
    }
    // The scenes remain in m_Scenes, as objects made during the teardown still need a first scene
    // to go into.
    TearDown(open);
    // A long-lived object may have made others in a scene on its way out.
    open.insert(open.begin(), &m_LongLived);
    TearDown(open);
}

// Destruction, in two phases: every callback, then the memory

void World::DestroyLater(Object& object) {
    if (!object.m_Scene) {
        Fail("the template {} cannot be destroyed", object.Path());
    }
    m_MarkedObjects.emplace_back(object);
}

void World::DestroyLater(Component& component) {
    // A component must be marked just once: Free looks it up in its owner's list and counts on
    // finding it there.
    if (!std::exchange(component.m_IsRemoved, true)) {
        m_MarkedComponents.emplace_back(component);
    }
}

void World::DestroyMarked() {
    if (m_MarkedObjects.empty() && m_MarkedComponents.empty()) {
        return;
    }
    // OnDestroy may mark more, so the lists are read anew on each pass. If A marks B, the second
    // pass retires B and the third finds nothing.
    while (Retire(StillThere(m_MarkedObjects), StillThere(m_MarkedComponents))) {
    }
    // The lists are emptied before anything is freed, so marks made meanwhile wait for the next
    // call.
    Free(StillThere(std::exchange(m_MarkedObjects, {})), StillThere(std::exchange(m_MarkedComponents, {})));
}

void World::CloseScene(std::string_view name) {
    const auto scene = std::ranges::find(m_Scenes, name, &Scene::name);
    if (scene == m_Scenes.end()) {
        return;
    }
    TearDown(std::array{&*scene});
    m_Scenes.erase(scene);
    if (m_Scenes.empty()) {
        // Add and ActiveScene take the first scene, so there must always be one.
        m_Scenes.emplace_back();
    }
}

void World::TearDown(std::span<Scene* const> scenes) {
    const auto roots = [scenes] {
        std::vector<Object*> found;
        for (const Scene* scene : scenes) {
            AppendRoots(*scene, found);
        }
        return found;
    };
    // Freeing runs the destructors of the routines' locals, which may make objects too.
    while (!roots().empty()) {
        // The last pass finds no components to retire and runs no callbacks, so nothing new can
        // slip in before Free.
        while (Retire(roots(), {})) {
        }
        Free(roots(), {});
    }
}

/// Answers whether there was anything to do; the callbacks may have made or marked more.
bool World::Retire(const std::vector<Object*>& objects, std::vector<Component*> components) {
    for (Object* object : objects) {
        ForEachObject(*object, [](Object& doomed) { doomed.m_IsBeingDestroyed = true; });
        ForEachComponent(*object, [&components](Component& component) { components.push_back(&component); });
    }
    // Dropping what an earlier pass retired lets the callers' loops end. Objects without
    // components also yield false, yet Free still takes them.
    std::erase_if(components, [](const Component* component) { return component->m_IsRetired; });

    const auto retire = [this](auto begin, auto end) {
        std::for_each(begin, end, [this](Component* component) {
            // Retiring makes UpdateLiveness see the component as not live, which brings its
            // OnDisable, and bars Create for good. The whole group is disabled before its first
            // OnDestroy.
            component->m_IsRetired = true;
            component->m_Activation.Cancel();
            UpdateLiveness(*component);
        });
        std::for_each(begin, end, [](Component* component) {
            // Components that never became active get no OnDestroy. Clearing the flag also keeps a
            // component listed twice from hearing it twice.
            if (std::exchange(component->m_IsCreated, false)) {
                Call(*component, [&] { component->OnDestroy(); });
            }
        });
    };
    // The host is done before the others are touched, so that it closes a scene that still stands.
    const auto others = PutHostsFirst(components.begin(), components.end());
    retire(components.begin(), others);
    retire(others, components.end());
    return !components.empty();
}

void World::Free(const std::vector<Object*>& objects, const std::vector<Component*>& components) {
    // Nothing is freed before the end of the call, since the lists may name an object twice or within another.
    std::vector<std::unique_ptr<Tracked>> freed;
    for (Component* component : components) {
        auto& owned = component->m_Object->m_Components;
        const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
        component->Expire();
        freed.push_back(std::move(*place));
        owned.erase(place);
        component->m_Object->NoteChange();
    }
    for (Object* object : objects) {
        // With a parent listed before its child, expiring the parent covers the child, which is
        // then skipped. In the reverse order the child is extracted first and the parent follows
        // without it.
        if (object->UntilDestroyed().IsAlive()) {
            Expire(*object);
            freed.push_back(object->Extract());
        }
    }
    // The sweep runs while the removed objects still exist in freed, which lets them go on return.
    Scheduler::Get().Sweep();
}

void World::Expire(Object& root) {
    ForEachObject(root, [](Object& object) {
        object.Expire();
        object.m_IsActiveInHierarchy = false;
        object.m_Activation.Cancel();
    });
    ForEachComponent(root, [](Component& component) { component.Expire(); });
}

} // namespace Engine
