/*
 * Binds calls written in JSON to live objects and runs them later. Read resolves each entry to a
 * target and an operation and compares the argument types, so that Invoke can hand over untyped
 * pointers without a check of its own. The calls run in the order in which they were listed.
 */
#include "engine/scene/Calls.h"

#include "engine/core/Quote.h"
#include "engine/scene/Component.h"
#include "engine/scene/schema/References.h"

#include <algorithm>

namespace Engine {
namespace {

Component* FindOn(const Object& object, std::string_view className) {
    // If several components match, the first in the object's order is taken.
    for (Component* component : object.GetComponents<Component>()) {
        if (IsMeantBy(*component, className)) {
            return component;
        }
    }
    return nullptr;
}

Component& FindComponent(Object& start, bool searchesUp, std::string_view className, const Json& place) {
    // Without the upward search the loop ends after the start object. With it, the nearest match
    // wins, beginning with the start object itself.
    for (const Object* object = &start; object; object = searchesUp ? object->Parent() : nullptr) {
        if (Component* component = FindOn(*object, className)) {
            return *component;
        }
    }
    place.Fail(fmt::format("there is no {} on {}{}", className, start.Path(), searchesUp ? " or above it" : ""));
}

/// The search runs from the back, so a class's own operation hides one that it took over.
const OperationInfo& FindOperation(const Description& own, const Description& common, std::string_view name,
                                   const Json& place) {
    // Collects the names passed over, which serve only the error message at the end.
    std::vector<std::string_view> names;
    for (const Description* description : {&own, &common}) {
        for (auto entry = description->operations.rbegin(); entry != description->operations.rend(); ++entry) {
            if (entry->name == name) {
                return *entry;
            }
            names.push_back(entry->name);
        }
    }
    place.FailUnknown("operation", name, names);
}

BoundCall FindCall(const Json& name, const std::optional<Json>& target, Object& from) {
    const std::string_view text = name.AsText();
    // Splitting at the last dot leaves earlier dots to the class name: "A.B.Open" is the operation
    // "Open" of "A.B".
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        name.Fail(fmt::format(R"(expected "Class.Operation", found {})", Quote(text)));
    }
    const std::string_view className = text.substr(0, dot);
    const std::string_view operation = text.substr(dot + 1);
    Object& object = target ? ResolveObject(from, target->AsText(), *target) : from;
    // This name addresses the object itself rather than a component, so no component is searched
    // for and no parent is tried.
    if (className == "Object") {
        return {object, &FindOperation(DescriptionOf<Object>(), {}, operation, name)};
    }
    // Only a call without a target looks further up; a named target must carry the component
    // itself.
    Component& component = FindComponent(object, !target, className, name);
    return {component, &FindOperation(component.GetClass(), DescriptionOf<Component>(), operation, name)};
}

BoundCall ReadCall(const Json& json, const FieldContext& context, std::span<const std::type_index> arguments) {
    // An entry is either plain text, which names just the call, or an object that may add a target
    // and a constant.
    const bool isBrief = json.IsText();
    if (!isBrief) {
        json.AllowKeys({"target", "call", "argument"});
    }
    BoundCall call = isBrief ? FindCall(json, std::nullopt, *context.object)
                             : FindCall(json["call"], json.Find("target"), *context.object);
    // A constant replaces whatever the event passes, so the event's argument types are not
    // compared in this branch.
    if (const std::optional<Json> constant = isBrief ? std::nullopt : json.Find("argument")) {
        if (!call.operation->readConstant) {
            constant->Fail(fmt::format("{} takes no constant", call.Name()));
        }
        call.constant = call.operation->readConstant(*constant, context);
        call.constantText = constant->Dump();
    } else if (!call.operation->parameters.empty() && !std::ranges::equal(call.operation->parameters, arguments)) {
        // An operation without parameters suits any event. Otherwise the types must agree in
        // number, order and kind, because Invoke passes the event's pointers straight on.
        json.Fail(fmt::format("{} takes other arguments than this event gives", call.Name()));
    }
    return call;
}

} // namespace

std::string BoundCall::Name() const {
    // The name comes from the object behind the reference, so the target must still exist.
    const Tracked& concrete = *target;
    return fmt::format("{}.{}", TypeName(typeid(concrete)), operation->name);
}

void BoundCalls::Read(const Json& json, const FieldContext& context, std::span<const std::type_index> arguments) {
    // The search for targets starts at this object, so nothing can be resolved without one.
    if (!context.object) {
        json.Fail("only a template can bind calls");
    }
    m_Calls.clear();
    for (const Json& item : json.Items()) {
        m_Calls.push_back(ReadCall(item, context, arguments));
    }
}

void BoundCalls::Relink(const CloneMap& copies) {
    for (BoundCall& call : m_Calls) {
        // Only the targets go through the map of copies; operations and constants stay as they
        // were read.
        FieldCodec<Ref<Tracked>>::Relink(call.target, copies);
    }
}

void BoundCalls::Invoke(void* const* arguments) const {
    for (const BoundCall& call : m_Calls) {
        // A target may have been destroyed since it was bound; its call is skipped and the others
        // still run.
        if (call.target) {
            void* const constant = call.constant.get();
            // The address of the single constant serves as an argument array of one element.
            // Otherwise the caller's array must match the types that were given to Read.
            call.operation->invoke(*call.target, constant ? &constant : arguments);
        }
    }
}

} // namespace Engine
