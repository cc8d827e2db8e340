#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

#include <list>
#include <span>

namespace Engine {

struct Scene {
    std::string name;
    std::vector<std::unique_ptr<Object>> roots;
};

/// Every live object, and the order of their callbacks. The game needs it only to search all scenes.
class World : public Facility<World> {
public:
    World();

    /// The top-level objects of the open scenes, then the long-lived ones.
    std::vector<Object*> Roots() const;

    /// Every `T` on an active object, depth first. It walks the whole world, so keep it out of the frame loop.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const Object* root : Roots()) {
            if (root->IsActive()) {
                root->CollectBelow(found, Search::Active);
            }
        }
        return found;
    }

    /// The first that `FindAll` would give; the walk stops there.
    template <class T>
    T* FindFirst() const {
        for (const Object* root : Roots()) {
            if (root->IsActive()) {
                if (T* found = root->GetComponentInChildren<T>(Search::Active)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    /// Active or not.
    int ObjectCount() const;

    /// The scene that takes new top-level objects. Before the first load it is an empty one without a name.
    const Scene& ActiveScene() const { return m_Scenes.front(); }

    /// See `Instantiate`.
    Object& AddClone(const Object& source, const Placement& placement);

    // For `Scenes`, between frames.

    /// Clones the children of `contents` into a new scene, beside the open ones or after tearing them down.
    void OpenScene(std::string name, const Object& contents, bool replacesOthers);
    void CloseScene(std::string_view name);

    // For the `Runtime`, in the order of a frame.

    /// Empties the start queue, objects made on the way included.
    void RunStarts();
    void Run(Callback callback) { m_Lists.at(static_cast<std::size_t>(callback)).Run(); }
    void DestroyMarked();

    /// Whom a change of the application's state reaches: the live components whose class hears it, started or not,
    /// hosts first, then in the order in which they came to life. One list serves the notices of a change, to the
    /// focus and to the pause.
    std::vector<Component*> ApplicationListeners() const;
    void NotifyPause(bool paused, std::span<Component* const> listeners);
    void NotifyFocus(bool focused, std::span<Component* const> listeners);

    /// The quit callback, then the scenes, then the long-lived objects.
    void Quit();

private:
    friend class Component;
    friend class Object;
    friend void Destroy(Object& object);
    friend void Destroy(Component& component);

    struct PendingStart {
        friend bool operator<(const PendingStart& left, const PendingStart& right) { return left.rank > right.rank; }

        std::pair<bool, std::uint64_t> rank;
        Ref<Component> component;
    };

    Scene& LongLived() { return m_LongLived; }
    Object& Add(std::unique_ptr<Object> object, const Placement& placement);
    void Welcome(Component& component);
    void Number(Object& object);
    static void NotifyPlaced(Object& object);
    static void NotifyMoved(Object& object);

    void UpdateActivity(Object& object);
    void SpreadActivity(Object& object);
    void RunChanged(std::size_t first);
    void Create(Component& component);
    void UpdateLiveness(Component& component);
    void Start(Component& component);

    void DestroyLater(Object& object);
    void DestroyLater(Component& component);
    void TearDown(std::span<Scene* const> scenes);
    bool Retire(const std::vector<Object*>& objects, std::vector<Component*> components);
    void Free(const std::vector<Object*>& objects, const std::vector<Component*>& components);
    static void Expire(Object& root);

    template <class Notify>
    void Broadcast(Notify notify, std::span<Component* const> listeners);

    std::list<Scene> m_Scenes;
    Scene m_LongLived;
    std::array<CallbackList, 4> m_Lists;
    /// The live components whose class hears the application, in the order in which they came to life. Few classes
    /// do, so leaving is a search.
    std::vector<Component*> m_ApplicationListeners;
    /// A heap: the host first, then by creation.
    std::vector<PendingStart> m_StartQueue;
    /// A stack, since a callback may activate further objects: the components whose activity has just changed.
    std::vector<Component*> m_Changed;
    std::vector<Ref<Object>> m_MarkedObjects;
    std::vector<Ref<Component>> m_MarkedComponents;
    std::uint64_t m_ComponentsMade = 0;
};

} // namespace Engine
