#pragma once

#include "engine/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Json;
class Object;
class Reflected;

/// Where a field is being read.
struct FieldContext {
    /// The object from which references are looked up; null in a data asset.
    Object* object = nullptr;
};

/// The copy that a clone has made of each object and component.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// What can be done with a value of one field type.
struct FieldType {
    void (*read)(const Json& json, void* value, const FieldContext& context);
    void (*assign)(void* to, const void* from);
    void (*relink)(void* value, const CloneMap& copies);
    bool (*isSet)(const void* value);
};

struct FieldInfo {
    std::string_view name;
    const FieldType* type = nullptr;
    std::function<void*(void* owner)> locate;
    bool isRequired = false;
};

/// An operation that a template can bind a call to.
struct OperationInfo {
    std::string_view name;
    std::vector<std::type_index> parameters;
    std::function<void(Tracked& target, void* const* arguments)> invoke;
    /// Set when the operation takes one parameter that a template can give as a constant.
    std::shared_ptr<void> (*readConstant)(const Json& json, const FieldContext& context) = nullptr;
};

/// What a class has declared through its `Schema`. An `owner` is the address of a whole object of that class.
struct Description {
    /// Sets the fields that `json` names and leaves the others alone.
    void Read(const Json& json, void* owner, const FieldContext& context, std::string_view ignoredKey = {}) const;
    void Assign(void* to, const void* from) const;
    void Relink(void* owner, const CloneMap& copies) const;

    /// The first required field that is not set, or null.
    const FieldInfo* FindMissing(const void* owner) const;

    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// The names of the class and of the classes that it extends.
    std::vector<std::string_view> lineage;
    bool isHost = false;
};

/// The callbacks that only the components which override them are asked for. `Application` stands for the three
/// notices of the application's pause, focus and quit, which a class hears if it overrides any of them.
enum class Callback : std::uint8_t { PhysicsStep, Frame, LateFrame, Gui, Application, Moved };

/// A class that content can name. There is one for each class, so two are compared by address.
struct ClassInfo : Description {
    bool Overrides(Callback callback) const { return (callbacks >> static_cast<int>(callback) & 1) != 0; }

    /// A new object with its default values. It gets no callbacks.
    std::unique_ptr<Reflected> Create() const;

    std::string_view name;
    Reflected* (*construct)() = nullptr;
    int callbacks = 0;
};

/// The base of components and data assets: an object that knows its `ClassInfo`.
class Reflected : public Tracked {
public:
    Reflected(const Reflected&) = delete;
    Reflected& operator=(const Reflected&) = delete;

    /// Not yet known in the constructor.
    const ClassInfo& GetClass() const { return *m_Class; }

protected:
    Reflected() = default;

private:
    friend struct ClassInfo;

    const ClassInfo* m_Class = nullptr;
};

} // namespace Engine
