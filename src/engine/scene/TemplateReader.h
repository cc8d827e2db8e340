#pragma once

#include "engine/assets/Json.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Builds the object tree of a template or scene file, as docs/CONTENT.md describes it.
class TemplateReader {
public:
    /// Any fault is an `Error` that names the file and the place in it.
    static std::unique_ptr<Object> Read(const Json& file, const std::string& name);

private:
    /// Fields are read when the whole tree stands, since they may refer to any part of it.
    struct PendingFields {
        Ref<Component> component;
        Json json;
        /// This file has added the component.
        bool isNew = false;
    };

    std::unique_ptr<Object> Build(const Json& json, const std::string& name, bool isRoot);
    void Apply(const Json& json, Object& object, bool isRoot);
    void ApplyComponent(const std::string& key, const Json& json, Object& object);

    /// The component that a key overrides: one of its class, or else an inherited one of a class derived from it.
    Component* FindInherited(const Object& object, const ClassInfo& info, std::string_view label) const;
    bool IsNew(const Component& component) const;

    void ApplyChild(const std::string& path, const Json& json, Object& parent);
    void ReadFields() const;
    static void Validate(const Object& root, const Json& file);

    std::vector<PendingFields> m_Pending;
};

} // namespace Engine
