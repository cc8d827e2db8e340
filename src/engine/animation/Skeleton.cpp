/*
 * Plays a rig on one track and works out its pose on demand. `Advance` moves the track, which
 * changes the state's revision, and `CurrentPose` computes again only when that differs from the
 * revision it last posed. Skin and pins are unknown to the state, so changing them resets
 * `m_PosedRevision` instead. The starting animation is set by `StartedState` on the first access.
 */
#include "engine/animation/Skeleton.h"

namespace Engine {

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Extends<Animated>();
    schema.Required("rig", &Skeleton::m_Rig);
    schema.Field("skin", &Skeleton::m_SkinName);
    schema.Field("animation", &Skeleton::m_StartAnimation);
    schema.Field("loop", &Skeleton::m_StartLoop);
    schema.Field("speed", &Skeleton::m_StartSpeed);
    schema.Field("manual", &Skeleton::m_IsManual);
    schema.Operation("Restart", &Skeleton::Restart);
    schema.Operation("SetSkin", &Skeleton::SetSkin);
}

void Skeleton::Validate() const {
    if (!m_SkinName.empty()) {
        m_Rig->RequireSkin(m_SkinName);
    }
    if (!m_StartAnimation.empty()) {
        m_Rig->RequireAnimation(m_StartAnimation);
    }
    if (m_StartSpeed < 0.0f) {
        Fail(R"("speed" cannot be negative)");
    }
}

const Rig& Skeleton::GetRig() const {
    if (!m_Rig) {
        Fail("the skeleton of {} has no rig", AsComponent().GetObject().Path());
    }
    return *m_Rig;
}

// Skin and pins belong to the old rig and must go with it. The pose goes stale through `Restart`,
// whose `Clear` changes the revision.
void Skeleton::SetRig(const Rig& rig) {
    m_Rig = &rig;
    m_Skin = nullptr;
    m_SkinName.clear();
    m_StartAnimation.clear();
    m_Pins.clear();
    Restart();
}

AnimationState& Skeleton::StartedState() const {
    if (!m_HasBegun) {
        m_HasBegun = true;
        m_State.SetSpeed(m_StartSpeed);
        if (!m_StartAnimation.empty()) {
            m_State.Set(GetRig().RequireAnimation(m_StartAnimation), m_StartLoop);
        }
    }
    return m_State;
}

// Clearing first leaves no shown pose, so the starting animation does not fade in. The speed
// returns to the template's too.
void Skeleton::Restart() {
    m_State.Clear();
    m_HasBegun = false;
    StartedState();
}

const RigSkin& Skeleton::Skin() const {
    if (!m_Skin) {
        m_Skin = m_SkinName.empty() ? &GetRig().skins.front() : &GetRig().RequireSkin(m_SkinName);
    }
    return *m_Skin;
}

void Skeleton::SetSkin(const std::string& name) {
    m_Skin = &GetRig().RequireSkin(name);
    m_SkinName = name;
    m_PosedRevision.reset();
}

void Skeleton::Tick(float seconds) {
    if (!m_IsManual) {
        Advance(seconds);
    }
}

void Skeleton::Advance(float seconds) {
    const Object& object = AsComponent().GetObject();
    // An object that is already inactive has no activation to lose, so its advance runs under the
    // lifetime of the process.
    State().Advance(seconds, object.IsActiveInHierarchy() ? object.WhileActive() : Lifetime::Process());
}

const Pose& Skeleton::CurrentPose() const {
    if (m_PosedRevision != State().Revision()) {
        m_Pose.Compute(GetRig(), Skin(), m_State, m_Pins);
        m_PosedRevision = m_State.Revision();
    }
    return m_Pose;
}

// Unpinning first keeps one pin to a bone, since `Pose` heeds the first it finds. The point is
// converted once, so the pin moves along with the object afterwards.
void Skeleton::PinBone(int bone, Vec2 worldPosition) {
    UnpinBone(bone);
    m_Pins.push_back({bone, PixelsToWorld().Inverse().Point(worldPosition)});
}

void Skeleton::UnpinBone(int bone) {
    std::erase_if(m_Pins, [bone](const Pose::Pin& pin) { return pin.bone == bone; });
    m_PosedRevision.reset();
}

void Skeleton::Render(DrawList& list, const Paint& paint) {
    if (m_Rig && !m_IsHidden) {
        CurrentPose().Draw(list, paint);
    }
}

Rect Skeleton::PixelBounds() const {
    return m_Rig ? CurrentPose().Bounds() : Rect();
}

} // namespace Engine
