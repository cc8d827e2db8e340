#pragma once

#include "engine/core/Quote.h"
#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

namespace Engine {

/// The asset behind a template: the tree of templates/<path>.json, built once and never part of a scene.
struct TemplateAsset {
    static std::unique_ptr<TemplateAsset> Load(const std::string& path);

    std::unique_ptr<Object> root;
};

/// A template, seen through its root object or through the component `T` of its root. It can be read, as in
/// `tower->Type()`, and cloned. As a field it is the template's path.
template <class T = Object>
class Template {
public:
    Template() = default;

    template <class U>
        requires std::is_same_v<T, Object>
    Template(const Template<U>& other) : m_Root(other ? &other.Root() : nullptr), m_Target(m_Root) {}

    /// None when there is no such file; an `Error` when it is broken or its root has no `T`.
    static Template Find(std::string_view path) {
        const TemplateAsset* asset = Assets::Get().Find<TemplateAsset>(path);
        return asset ? Template(*asset->root) : Template();
    }

    /// An `Error` also when there is no such file.
    static Template Load(std::string_view path) {
        const Template found = Find(path);
        if (!found) {
            Fail("there is no template {}", Quote(path));
        }
        return found;
    }

    explicit operator bool() const { return m_Root != nullptr; }

    /// These throw on none.
    const Object& Root() const { return *Checked(m_Root); }
    const T& operator*() const { return *Checked(m_Target); }
    const T* operator->() const { return Checked(m_Target); }

    friend bool operator==(const Template&, const Template&) = default;

    void Read(const Json& json, const FieldContext&) {
        *this = {};
        if (!json.IsNull()) {
            Detail::LoadAt(json, [this, &path = json.AsText()] { *this = Load(path); });
        }
    }

private:
    explicit Template(const Object& root) : m_Root(&root) {
        if constexpr (std::is_same_v<T, Object>) {
            m_Target = &root;
        } else {
            m_Target = &root.RequireComponent<T>();
        }
    }

    template <class U>
    static const U* Checked(const U* pointer) {
        if (!pointer) {
            Fail("used a template that is not set");
        }
        return pointer;
    }

    const Object* m_Root = nullptr;
    const T* m_Target = nullptr;
};

/// Clones a template or a live object, with its name. If the clone is active, its create and enable callbacks run
/// inside the call, with every field and inner reference set.
Object& Instantiate(const Object& source, const Placement& placement = {});

/// Clones the component's object and answers the clone's `T`.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
    return Instantiate(source.GetObject(), placement).template RequireComponent<T>();
}

template <class T>
T& Instantiate(const Template<T>& source, const Placement& placement = {}) {
    return Instantiate(*source, placement);
}

} // namespace Engine
