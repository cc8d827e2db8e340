/*
 * Gives each field a state behaviour of its own, though only the class information knows the
 * concrete type. Copying and reading both create an object by its class and then fill its fields
 * through that class.
 */
#include "engine/animation/animator/StateBehaviour.h"

#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

AttachedBehaviour& AttachedBehaviour::operator=(const AttachedBehaviour& other) {
    std::unique_ptr<StateBehaviour> copy;
    if (other.m_Behaviour) {
        const ClassInfo& info = other->GetClass();
        // The copy is complete before the old behaviour is dropped, so assigning a field to itself
        // also works.
        copy.reset(static_cast<StateBehaviour*>(info.Create().release()));
        info.Assign(dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(other.m_Behaviour.get()));
    }
    m_Behaviour = std::move(copy);
    return *this;
}

void AttachedBehaviour::Read(const Json& json, const FieldContext& context) {
    const Json className = json["class"];
    m_Behaviour = ClassRegistry::Get().Create<StateBehaviour>(className.AsText(), className);
    // A dynamic_cast to void* yields the address of the whole object, whatever its class, which
    // the field access takes as its base.
    void* const whole = dynamic_cast<void*>(m_Behaviour.get());
    m_Behaviour->GetClass().Read(json, whole, context, "class");
    if (const FieldInfo* missing = m_Behaviour->GetClass().FindMissing(whole)) {
        json.Fail(fmt::format(R"("{}" is missing)", missing->name));
    }
}

void AttachedBehaviour::Relink(const CloneMap& copies) {
    m_Behaviour->GetClass().Relink(dynamic_cast<void*>(m_Behaviour.get()), copies);
}

} // namespace Engine
