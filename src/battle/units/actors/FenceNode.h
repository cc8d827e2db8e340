#pragma once

#include "engine/scene/Component.h"

/// The cell of one segment of the fence.
class FenceNode final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FenceNode>& schema) {
        schema.Field("x", &FenceNode::m_X);
        schema.Field("y", &FenceNode::m_Y);
    }

    /// The segments of that lane on and below `fence`, in the order of its children.
    static std::vector<FenceNode*> OnLane(const Engine::Object& fence, int lane) {
        std::vector<FenceNode*> segments = fence.GetComponentsInChildren<FenceNode>();
        std::erase_if(segments, [lane](const FenceNode* segment) { return segment->Y() != lane; });
        return segments;
    }

    int X() const { return m_X; }

    /// Its lane.
    int Y() const { return m_Y; }

private:
    int m_X = 0;
    int m_Y = 0;
};
