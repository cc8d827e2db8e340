#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace Engine {

/// The pool of one template. A clone bears its template's name, waits inactive under the pool's object, and keeps its
/// fields from one use to the next. Nothing is made in advance, and a pool ends with its scene.
class ObjectPool final : public Component {
public:
    /// The pool of this template, or null.
    static ObjectPool* Find(const Object& source);

    /// The pool of this template; a new one is an object "[name]" under `parent`.
    static ObjectPool& For(const Object& source, Object* parent = nullptr);

    /// The pool that made this clone, or null.
    static ObjectPool* Of(const Object& clone);

    /// Returns every clone of every pool.
    static void DespawnEverything();

    const Object& Source() const { return *m_Source; }

    /// An active clone, posed before its enable callback: as in the template, unless `placement` says otherwise.
    Object& Spawn(const Placement& placement = {});

    /// Takes the clone back, at once or after some game time. A second despawn is harmless, and a delayed one never
    /// touches a later use. A clone that is not this pool's is refused with a warning.
    void Despawn(Object& clone, float delay = 0.0f);
    void DespawnAll();

    int SpawnedCount() const;

private:
    class Member;
    class Registry;

    void OnDestroy() override;
    Member& TakeOrMake(Object* parent);
    static Routine DespawnAfter(Ref<Object> clone, float delay);

    Ref<const Object> m_Source;
    std::vector<Ref<Member>> m_Members;
    std::vector<Ref<Member>> m_Free;
};

/// Takes a clone from the template's pool.
Object& Spawn(const Object& source, const Placement& placement = {});

template <std::derived_from<Component> T>
T& Spawn(const T& source, const Placement& placement = {}) {
    return Spawn(source.GetObject(), placement).template RequireComponent<T>();
}

template <class T>
T& Spawn(const Template<T>& source, const Placement& placement = {}) {
    return Spawn(*source, placement);
}

/// Gives a clone back to its pool. An object that no pool made is refused with a warning.
void Despawn(Object& clone, float delay = 0.0f);

} // namespace Engine
