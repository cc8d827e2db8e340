/*
 * Works the lock of one lane on behalf of the chapter's checks: its visibility, its animation, its
 * place and the short caption.
 */
#include "battle/lanes/LockLane.h"

namespace {

constexpr float CaptionSeconds = 2.0f;

} // namespace

void LockLane::Describe(Engine::Schema<LockLane>& schema) {
    schema.Required("lock", &LockLane::m_Lock);
    schema.Field("text", &LockLane::m_Text);
    schema.Required("buton", &LockLane::m_Buton);
}

void LockLane::ShowLock(bool show) const {
    m_Lock->GetObject().SetActive(show);
    m_Buton->SetActive(show);
}

void LockLane::AnimLock(std::string_view name) {
    // The checks ask for the idle animation again each time, and the remembered name keeps that
    // from restarting it.
    if (name != m_AnimationName) {
        m_AnimationName = name;
        m_Lock->SetAnimation(name, false);
    }
}

void LockLane::ShowText() const {
    if (m_Text && m_Lock->GetObject().IsActive()) {
        StartRoutine(UntilDestroyed(), FlashText());
    }
}

Engine::Routine LockLane::FlashText() const {
    m_Text->SetActive(true);
    co_await Engine::RealSeconds(CaptionSeconds);
    m_Text->SetActive(false);
}

void LockLane::Resize(float worldX) const {
    Engine::Object& lock = m_Lock->GetObject();
    // The height stays as it is, because it belongs to the lane and not to the art.
    lock.SetPosition({worldX, lock.Position().y});
}
