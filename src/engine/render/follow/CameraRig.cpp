/*
 * Each late frame blends the targets in or out, works out a goal from them and moves the object
 * part of the way there. The home position doubles as the switch: adding a target sets it if there
 * is none, the goal is measured from it, and it is cleared once no target is left and the object
 * has arrived.
 */
#include "engine/render/follow/CameraRig.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// A tenth of a reference pixel.
constexpr float RestDistance = 0.001f;

} // namespace

void CameraRig::Describe(Schema<CameraRig>& schema) {
    schema.Extends<Component>();
    schema.Field("smoothness", &CameraRig::m_Smoothness);
}

void CameraRig::AddTarget(Object& target, Vec2 influence, float duration, Vec2 offset) {
    if (!m_Home) {
        m_Home = GetObject().Position();
    }
    Target* known = Find(target);
    Target& entry = known ? *known : m_Targets.emplace_back();
    // The blend carries over, so a target added again while it is leaving turns back from where it
    // was.
    entry = {target, influence, offset, duration, false, entry.blend};
}

void CameraRig::RemoveTarget(const Object& target, float duration) {
    if (Target* entry = Find(target)) {
        entry->isLeaving = true;
        entry->blendDuration = duration;
    }
}

void CameraRig::OnLateFrame() {
    if (!m_Home) {
        return;
    }
    BlendTargets();
    const Vec2 goal = Goal(*m_Home);
    // The exponential makes two half-length frames cover as much as one whole, whatever the frame
    // rate. With a smoothness of 0.15, a frame of 0.15 seconds covers 63% of the way.
    const float progress = m_Smoothness > 0.0f ? 1.0f - std::exp(-Time::Delta() / m_Smoothness) : 1.0f;
    Vec2 position = Lerp(GetObject().Position(), goal, progress);
    // Each smoothed step covers only a share of the gap, so the last bit is closed by a jump too
    // small to notice.
    if (m_Targets.empty() && Distance(position, goal) < RestDistance) {
        position = goal;
        m_Home.reset();
    }
    GetObject().SetPosition(position);
}

CameraRig::Target* CameraRig::Find(const Object& object) {
    const auto found = std::ranges::find(m_Targets, &object, [](const Target& target) { return target.object.Get(); });
    return found != m_Targets.end() ? &*found : nullptr;
}

void CameraRig::BlendTargets() {
    for (Target& target : m_Targets) {
        const float step = target.blendDuration > 0.0f ? Time::Delta() / target.blendDuration : 1.0f;
        target.blend = Clamp01(target.blend + (target.isLeaving ? -step : step));
    }
    // The clamp yields exactly 0, so the comparison is reliable. Dropping destroyed targets here
    // lets Goal use each object without a check.
    std::erase_if(m_Targets,
                  [](const Target& target) { return !target.object || (target.isLeaving && target.blend == 0.0f); });
}

Vec2 CameraRig::Goal(Vec2 home) const {
    Vec2 pull(0.0f);
    Vec2 total(0.0f);
    for (const Target& target : m_Targets) {
        const Vec2 weight = target.influence * target.blend;
        pull += (target.object->Position() + target.offset - home) * weight;
        total += weight;
    }
    // The divisor never falls below 1, so weak influences lean instead of centring. One target 10
    // units away with influence 0.5 moves the goal by 5; two with influence 1 at 10 and 20 move it
    // by 15.
    return home + pull / Vec2(std::max(total.x, 1.0f), std::max(total.y, 1.0f));
}

} // namespace Engine
