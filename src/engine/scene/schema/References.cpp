/*
 * Turns the texts by which a template refers to its objects and components into the things
 * themselves. ResolveReference splits off a class after a colon, has ResolveObject walk the path
 * before it, and then picks the one component that fits. Failures are reported at the JSON value
 * that holds the text.
 */
#include "engine/scene/schema/References.h"

#include "engine/core/Quote.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Engine {
namespace {

/// The least deep objects of that name in or below `scope`.
std::vector<Object*> FindLeastDeep(Object& scope, std::string_view name) {
    std::vector<Object*> found;
    // A level is searched to its end before the loop stops, so namesakes at the same depth are all
    // found.
    for (std::vector<Object*> level{&scope}; !level.empty() && found.empty();) {
        std::vector<Object*> next;
        for (Object* object : level) {
            if (object->Name() == name) {
                found.push_back(object);
            }
            for (const auto& child : object->Children()) {
                next.push_back(child.get());
            }
        }
        level = std::move(next);
    }
    return found;
}

Object* FindNearest(Object& from, std::string_view name, const Json& place) {
    // The search widens from the object's own subtree to each ancestor's. A closer scope wins, and
    // two equally deep matches within it are an error.
    for (Object* scope = &from; scope; scope = scope->Parent()) {
        const std::vector<Object*> found = FindLeastDeep(*scope, name);
        if (found.size() > 1) {
            place.Fail(fmt::format("{} could mean {} or {}", Quote(name), found[0]->Path(), found[1]->Path()));
        }
        if (!found.empty()) {
            return found.front();
        }
    }
    return nullptr;
}

} // namespace

// The first name is searched for around the start, later ones with Find: "Door/Lock" looks for the
// nearest Door, then for Lock from there. A leading "/" or "./" moves past position 0, so Door in
// "/Door" goes through Find from the root. An empty path means the start itself.
Object& ResolveObject(Object& from, std::string_view path, const Json& place) {
    Object* object = path.starts_with('/') ? &from.Root() : &from;
    for (std::size_t begin = 0; object && begin < path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view name = path.substr(begin, end - begin);
        if (name == "..") {
            object = object->Parent();
        } else if (!name.empty() && name != ".") {
            object = begin == 0 ? FindNearest(from, name, place) : object->Find(name);
        }
        begin = end + 1;
    }
    if (!object) {
        place.Fail(fmt::format("there is no object {}", Quote(path)));
    }
    return *object;
}

bool IsMeantBy(const Component& component, std::string_view name) {
    // In "Body#left" the mark is at 4, giving the class Body and the label left. Matching against
    // the lineage lets a base class's name fit too.
    const std::size_t mark = name.find('#');
    const std::vector<std::string_view>& lineage = component.GetClass().lineage;
    return std::ranges::find(lineage, name.substr(0, mark)) != lineage.end() &&
           (mark == std::string_view::npos || name.substr(mark + 1) == component.TemplateLabel());
}

void Detail::LoadAt(const Json& json, const std::function<void()>& load) {
    try {
        load();
    } catch (const Error& error) {
        json.Fail(error.what());
    }
}

Tracked& Detail::ResolveReference(const Json& json, const FieldContext& context, std::string_view wanted,
                                  bool (*accepts)(const Tracked&)) {
    if (!context.object) {
        json.Fail("only a template can refer to an object");
    }
    const std::string_view text = json.AsText();
    const std::size_t colon = text.find(':');
    const bool namesClass = colon != std::string_view::npos;
    Object& object = ResolveObject(*context.object, text.substr(0, colon), json);
    // Without a class in the text, the object itself is preferred over its components if it has
    // the wanted type.
    if (!namesClass && accepts(object)) {
        return object;
    }
    std::vector<Component*> found = object.GetComponents<Component>();
    // Exactly one component must remain, so an ambiguous text fails instead of taking the first.
    std::erase_if(found, [&](const Component* component) {
        return !accepts(*component) || (namesClass && !IsMeantBy(*component, text.substr(colon + 1)));
    });
    if (found.empty()) {
        json.Fail(fmt::format("{} has no {}{}", object.Path(), namesClass ? "such " : "", wanted));
    }
    if (found.size() > 1) {
        json.Fail(fmt::format(R"({} has more than one {}; choose with "Object:Class" or "Object:Class#label")",
                              object.Path(), wanted));
    }
    return *found.front();
}

} // namespace Engine
