#pragma once

#include "engine/animation/KeyedClip.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A field that holds a clip whose targets are objects of the same template. Clones share the keys.
class ObjectClip {
public:
    const KeyedClip& Keys() const { return *m_Clip; }

    /// By `Track::target`.
    const std::vector<Ref<Object>>& Targets() const { return m_Targets; }

    void Read(const Json& json, const FieldContext& context);
    void Relink(const CloneMap& copies);

private:
    std::shared_ptr<const KeyedClip> m_Clip = std::make_shared<KeyedClip>();
    std::vector<Ref<Object>> m_Targets;
};

} // namespace Engine
