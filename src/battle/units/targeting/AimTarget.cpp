/*
 * Shows, moves and hides one marker object through a reference that can become empty; without it
 * only the last aim position is still recorded.
 */
#include "battle/units/targeting/AimTarget.h"

void AimTarget::Describe(Engine::Schema<AimTarget>& schema) {
    schema.Extends<Component>();
    schema.Required("aimTransform", &AimTarget::m_AimTransform);
    schema.Field("lockPosition", &AimTarget::m_LockPosition);
}

void AimTarget::SetAimParent(Engine::Object& parent) {
    if (m_AimTransform) {
        m_AimTransform->SetParent(&parent, Engine::Keep::LocalPose);
        m_AimTransform->SetActive(true);
    }
}

void AimTarget::SetAimPosition(Engine::Vec2 position) {
    m_AimPosition = position;
    if (m_AimTransform) {
        m_AimTransform->SetPosition(position);
        m_AimTransform->SetActive(true);
    }
}

void AimTarget::ResetAim() {
    if (m_AimTransform) {
        m_AimTransform->SetActive(false);
    }
}

void AimTarget::OnLateFrame() {
    // The stored point is written again each time, which undoes whatever movement the marker took
    // over from its parent.
    if (m_LockPosition && m_AimTransform) {
        m_AimTransform->SetPosition(m_AimPosition);
    }
}
