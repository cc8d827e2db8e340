#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/schema/Schema.h"

#include <map>

namespace Engine {

/// The component and data asset classes that content may name, each under its own name without namespaces.
class ClassRegistry : public Facility<ClassRegistry> {
public:
    template <class... Classes>
    void Add() {
        (Add(ClassOf<Classes>().name, ClassOf<Classes>()), ...);
    }

    /// For a class template's instance, which has no plain name. Two classes under one name are an `Error`.
    void Add(std::string_view name, const ClassInfo& info);

    const ClassInfo* Find(std::string_view name) const;

    /// A new object of the named class, which must be a `Base`; a failure is reported at `place`.
    template <class Base>
    std::unique_ptr<Base> Create(std::string_view name, const Json& place) const {
        std::unique_ptr<Reflected> instance = Require(name, place).Create();
        if (!dynamic_cast<Base*>(instance.get())) {
            place.Fail(fmt::format("{} is no {}", name, TypeName<Base>()));
        }
        return std::unique_ptr<Base>(dynamic_cast<Base*>(instance.release()));
    }

    const ClassInfo& Require(std::string_view name, const Json& place) const;

private:
    std::map<std::string_view, const ClassInfo*> m_Classes;
};

/// A field that names a registered class derived from `Base`.
template <class Base>
class ClassName {
public:
    ClassName() = default;
    ClassName(const ClassInfo& info) : m_Class(&info) {}

    /// Null when no class is named. Compare with `&component.GetClass()` or `&ClassOf<T>()`.
    const ClassInfo* Get() const { return m_Class; }
    explicit operator bool() const { return m_Class != nullptr; }

    friend bool operator==(ClassName, ClassName) = default;

    void Read(const Json& json, const FieldContext&) {
        m_Class = nullptr;
        if (!json.IsNull()) {
            ClassRegistry::Get().Create<Base>(json.AsText(), json);
            m_Class = ClassRegistry::Get().Find(json.AsText());
        }
    }

private:
    const ClassInfo* m_Class = nullptr;
};

} // namespace Engine
