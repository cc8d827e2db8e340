/*
 * Lights a badge's image from its conditions. It registers with `NotifyMgr` on creation, is
 * validated through it, and leaves it on destruction. The image's enabled flag is itself the lit
 * state, so no second flag has to be kept in step.
 */
#include "meta/badges/NotifiableMono.h"

#include "engine/scene/schema/Schema.h"
#include "engine/ui/Image.h"
#include "framework/core/GameCore.h"
#include "meta/badges/NotifyMgr.h"

#include <algorithm>

void NotifiableMono::Describe(Engine::Schema<NotifiableMono>& schema) {
    schema.Field("conditions", &NotifiableMono::m_Conditions);
    schema.Field("notiImage", &NotifiableMono::m_NotiImage);
    schema.Field("onLit", &NotifiableMono::m_OnLit);
}

void NotifiableMono::OnCreate() {
    if (m_NotiImage) {
        // Starting unlit lets the first validation that finds a condition holding run `m_OnLit`.
        m_NotiImage->SetEnabled(false);
    }
    Register();
}

void NotifiableMono::Register() {
    m_NotifyMgr = GameCore::Notify();
    m_NotifyMgr->AddNotify(this);
}

void NotifiableMono::Unregister() {
    if (m_NotifyMgr) {
        m_NotifyMgr->RemoveNotify(this);
    }
}

bool NotifiableMono::IsNotify() const {
    return m_NotiImage && m_NotiImage->IsEnabled();
}

void NotifiableMono::Validate(BaseScene& scene) {
    if (!m_NotiImage) {
        return;
    }
    // Read before `SetEnabled` overwrites it, so that a badge that stays lit does not run
    // `m_OnLit` again.
    const bool wasLit = IsNotify();
    m_NotiImage->SetEnabled(std::ranges::any_of(m_Conditions, [&scene](const Engine::Ref<NotifyCondition>& condition) {
        // An empty slot counts as a condition that does not hold.
        return condition && condition->Validate(scene);
    }));
    if (IsNotify() && !wasLit) {
        m_OnLit();
    }
}
