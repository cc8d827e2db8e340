/*
 * Builds an object tree from JSON in two phases. Build clones the template named by "extends", or
 * starts with an empty object, and Apply lays the file's keys over it, descending through
 * ApplyChild. On the way components are only found or attached, and their JSON is collected in
 * m_Pending. Once the tree stands, ReadFields fills in the fields and Validate checks the result.
 * Each Read uses a reader of its own, so loading a base template in the middle of a build does not
 * mix the pending fields of two files.
 */
#include "engine/scene/TemplateReader.h"

#include "engine/core/Quote.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/scene/schema/ClassRegistry.h"

#include <algorithm>

namespace Engine {
namespace {

// The first letter alone tells a component from a setting: an ASCII capital means a class name,
// and every other key has to pass CheckKey.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

void CheckKey(std::string_view key, const Json& value, bool isRoot) {
    std::vector<std::string_view> known{"extends",  "active",   "tag",   "layer",
                                        "position", "rotation", "scale", "children"};
    known.push_back(isRoot ? "abstract" : "before");
    if (std::ranges::find(known, key) == known.end()) {
        value.FailUnknown("key", key, known);
    }
}

void ApplyPose(const Json& json, Object& object) {
    if (const std::optional<Json> position = json.Find("position")) {
        object.SetLocalPosition(position->AsVec2());
    }
    if (const std::optional<Json> rotation = json.Find("rotation")) {
        object.SetLocalRotation(rotation->AsFloat());
    }
    if (const std::optional<Json> scale = json.Find("scale")) {
        object.SetLocalScale(scale->AsVec2());
    }
}

void MoveBefore(Object& object, const Json& siblingName) {
    const Object* sibling = object.Parent()->Find(siblingName.AsText());
    // Find may return an object that is not a direct child of the same parent, hence the
    // comparison of parents.
    if (!sibling || sibling == &object || sibling->Parent() != object.Parent()) {
        siblingName.Fail(fmt::format("{} has no sibling {}", object.Path(), Quote(siblingName.AsText())));
    }
    // Going last first takes the object out from before its sibling, so the index read next is the
    // final one. To put A before C in A, B, C: the order becomes B, C, A, C is at 1, and moving A
    // to 1 gives B, A, C.
    object.SetAsLastSibling();
    object.SetSiblingIndex(sibling->SiblingIndex());
}

} // namespace

std::unique_ptr<Object> TemplateReader::Read(const Json& file, const std::string& name) {
    TemplateReader reader;
    std::unique_ptr<Object> root = reader.Build(file, name, true);
    reader.ReadFields();
    bool isAbstract = false;
    file.GetIfPresent("abstract", isAbstract);
    // An abstract template may lack required fields. The flag is read from this file alone, so a
    // file that extends it is checked in full unless it is abstract itself.
    if (!isAbstract) {
        Validate(*root, file);
    }
    root->MarkAsRead();
    return root;
}

std::unique_ptr<Object> TemplateReader::Build(const Json& json, const std::string& name, bool isRoot) {
    Template base;
    if (const std::optional<Json> extends = json.Find("extends")) {
        base.Read(*extends, {});
    }
    std::unique_ptr<Object> object = base ? base->Clone() : std::unique_ptr<Object>(new Object(name));
    object->SetName(name);
    Apply(json, *object, isRoot);
    return object;
}

// Serves new objects and inherited children alike. An absent key leaves the present value alone,
// so an overriding file lists only what differs.
void TemplateReader::Apply(const Json& json, Object& object, bool isRoot) {
    for (const auto& [key, value] : json.Members()) {
        if (IsComponentKey(key)) {
            ApplyComponent(key, value, object);
        } else {
            CheckKey(key, value, isRoot);
        }
    }
    json.GetIfPresent("active", object.m_IsActive);
    json.GetIfPresent("tag", object.m_Tag);
    if (const std::optional<Json> layer = json.Find("layer")) {
        object.SetLayer(Layers::Get().Read(*layer));
    }
    ApplyPose(json, object);
    if (const std::optional<Json> children = json.Find("children")) {
        for (const auto& [path, child] : children->Members()) {
            ApplyChild(path, child, object);
        }
    }
}

void TemplateReader::ApplyComponent(const std::string& key, const Json& json, Object& object) {
    // "Collider#left" gives the class "Collider" and the label "left". Without a mark, npos as the
    // length takes the whole key and the label is empty.
    const std::size_t mark = key.find('#');
    const std::string className = key.substr(0, mark);
    const std::string label = mark == std::string::npos ? "" : key.substr(mark + 1);
    const ClassInfo& info = ClassRegistry::Get().Require(className, json);
    Component* const inherited = FindInherited(object, info, label);

    if (json.IsNull()) {
        if (!inherited) {
            json.Fail("there is no such component to remove");
        }
        std::erase_if(object.m_Components, [inherited](const auto& component) { return component.get() == inherited; });
        return;
    }
    Component& component =
        inherited ? *inherited : object.Attach(ClassRegistry::Get().Create<Component>(className, json));
    component.m_Label = label;
    json.GetIfPresent("enabled", component.m_IsEnabled);
    m_Pending.push_back({component, json, !inherited});
}

// An exact class match wins wherever it stands in the list; a derived one is only the fallback,
// and the first of those is kept. The label has to match in both cases.
Component* TemplateReader::FindInherited(const Object& object, const ClassInfo& info, std::string_view label) const {
    Component* derived = nullptr;
    for (const std::unique_ptr<Component>& component : object.m_Components) {
        if (component->m_Label != label) {
            continue;
        }
        if (&component->GetClass() == &info) {
            return component.get();
        }
        // Components added by this file do not count as derived matches. If it adds a "Sword",
        // derived from "Weapon", and then has a key "Weapon", that key attaches a second component
        // instead of changing the sword.
        if (!derived && std::ranges::count(component->GetClass().lineage, info.name) > 0 && !IsNew(*component)) {
            derived = component.get();
        }
    }
    return derived;
}

bool TemplateReader::IsNew(const Component& component) const {
    return std::ranges::any_of(m_Pending, [&component](const PendingFields& pending) {
        return pending.isNew && pending.component.Get() == &component;
    });
}

void TemplateReader::ApplyChild(const std::string& path, const Json& json, Object& parent) {
    // The key is tried as a path first, so it can reach an existing object further down; only a
    // plain name can make a new child.
    Object* child = parent.Find(path);
    if (json.IsNull()) {
        if (!child) {
            json.Fail("there is no such child to remove");
        }
        child->Extract();
        return;
    }
    if (child) {
        if (const std::optional<Json> extends = json.Find("extends")) {
            extends->Fail("this child is inherited; remove it and give the new one another name");
        }
        Apply(json, *child, false);
    } else if (path.empty() || path.find_first_of("/:") != std::string::npos) {
        json.Fail(fmt::format("there is no inherited child {}, and a new one needs a plain name", Quote(path)));
    } else {
        child = &Object::Insert(Build(json, path, false), &parent, nullptr);
    }
    // Done last, because the child must already be under its parent. The sibling must exist by now
    // as well: an inherited child or one applied before this one.
    if (const std::optional<Json> before = json.Find("before")) {
        MoveBefore(*child, *before);
    }
}

void TemplateReader::ReadFields() const {
    for (const auto& [component, json, isNew] : m_Pending) {
        // A later key may have removed a component that was already waiting here.
        if (component) {
            // The cast to void* yields the address of the complete object, which can differ from
            // that of its Component base.
            component->GetClass().Read(json, dynamic_cast<void*>(component.Get()), {&component->GetObject()},
                                       "enabled");
        }
    }
}

void TemplateReader::Validate(const Object& root, const Json& file) {
    for (const Component* component : root.GetComponentsInChildren<Component>(Search::All)) {
        try {
            if (const FieldInfo* missing = component->GetClass().FindMissing(dynamic_cast<const void*>(component))) {
                Fail(R"("{}" is missing)", missing->name);
            }
            // Runs after the check for missing fields, so OnValidate can count on the component's
            // required fields being set.
            component->OnValidate();
        } catch (const Error& error) {
            file.Fail(
                fmt::format("{} on {}: {}", component->GetClass().name, component->GetObject().Path(), error.what()));
        }
    }
}

} // namespace Engine
