/*
 * Carries out reading, copying and relinking for a class by walking its field table: locate turns
 * an owner's address into a field's address, and the field's type does the work there. Create
 * makes instances and ties them to their class.
 */
#include "engine/scene/schema/ClassInfo.h"

#include "engine/assets/Json.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void Description::Read(const Json& json, void* owner, const FieldContext& context, std::string_view ignoredKey) const {
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(fields, key, &FieldInfo::name);
        if (field != fields.end()) {
            field->type->read(value, field->locate(owner), context);
        } else if (ignoredKey.empty() || key != ignoredKey) {
            std::vector<std::string_view> names;
            std::ranges::transform(fields, std::back_inserter(names), &FieldInfo::name);
            value.FailUnknown("field", key, names);
        }
    }
}

void Description::Assign(void* to, const void* from) const {
    for (const FieldInfo& field : fields) {
        // The cast is needed because locate takes a mutable owner; assign gets the source as const
        // again.
        field.type->assign(field.locate(to), field.locate(const_cast<void*>(from)));
    }
}

void Description::Relink(void* owner, const CloneMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.type->relink(field.locate(owner), copies);
    }
}

const FieldInfo* Description::FindMissing(const void* owner) const {
    const auto missing = std::ranges::find_if(fields, [owner](const FieldInfo& field) {
        return field.isRequired && !field.type->isSet(field.locate(const_cast<void*>(owner)));
    });
    return missing == fields.end() ? nullptr : &*missing;
}

std::unique_ptr<Reflected> ClassInfo::Create() const {
    std::unique_ptr<Reflected> instance(construct());
    // Set after construction, which is why GetClass cannot be used in a constructor.
    instance->m_Class = this;
    return instance;
}

} // namespace Engine
