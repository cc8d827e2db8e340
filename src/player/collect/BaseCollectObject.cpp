/*
 * Carries one share of a reward from spawn to payment. Spawn starts a routine that waits and then
 * flies, and the end of the flight calls OnCollect, which pays, announces and despawns. A save may
 * pay earlier, so both ways go through GrantOnce, and m_IsOwed makes sure that one spawn pays
 * once.
 */
#include "player/collect/BaseCollectObject.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"
#include "player/save/SaveMgr.h"

using Engine::Ease;
using Engine::Tween;

namespace {

constexpr int ShortestWaitMs = 100;
constexpr int WaitLimitMs = 500;
constexpr float ScatterSeconds = 0.5f;
constexpr float ShortestHover = 0.25f;
constexpr float LongestHover = 0.75f;
constexpr float FlightSeconds = 1.0f;

} // namespace

void BaseCollectObject::Describe(Engine::Schema<BaseCollectObject>& schema) {
    schema.Required("graphic", &BaseCollectObject::m_Graphic);
}

void BaseCollectObject::Spawn() {
    // Set before anything can land, since without a counter OnCollect runs inside this call.
    m_IsOwed = true;
    m_Graphic->SetActive(false);
    if (!Collector) {
        OnCollect();
        return;
    }
    if (IsSaved()) {
        Core::SaveMgr::OnBeforeSave().Add({this, &BaseCollectObject::GrantOnce});
    }
    StartRoutine(m_Cts.Token(), Play());
}

void BaseCollectObject::Despawn() {
    GameCore::Pool().Despawn(*this);
}

void BaseCollectObject::OnDisable() {
    // Cancelling stops the wait and the flight, and dropping the save listener keeps a piece that
    // is out of play from being paid by a later save.
    m_Cts.Cancel();
    Core::SaveMgr::OnBeforeSave().Remove({this, &BaseCollectObject::GrantOnce});
}

Engine::Routine BaseCollectObject::Play() {
    // The upper limit is exclusive, so the wait is 100 to 499 ms, which keeps pieces spawned
    // together from moving in step.
    const int waitMs = Engine::Random::Get().Range(ShortestWaitMs, WaitLimitMs);
    co_await Engine::RealSeconds(static_cast<float>(waitMs) / 1000.0f);
    // Checked again because the counter may have gone during the wait. The piece then lands
    // without ever being shown.
    if (Collector) {
        Fly();
    } else {
        OnCollect();
    }
}

void BaseCollectObject::Fly() {
    m_Graphic->SetActive(true);
    // Around the world's origin, which is the middle of the screen, wherever the piece was spawned.
    const Engine::Vec2 scattered = Engine::Random::Get().InsideUnitCircle();
    // The flight takes 1.75 to 2.25 seconds: 0.5 to scatter, 0.25 to 0.75 hovering and 1 to the
    // counter, whose position is read here, as the sequence is built.
    Engine::Sequence(this)
        .Append(Tween::Move(GetObject(), scattered, ScatterSeconds).SetEase(Ease::OutQuad))
        .AppendInterval(Engine::Random::Get().Range(ShortestHover, LongestHover))
        .Append(Tween::Move(GetObject(), Collector->GetObject().Position(), FlightSeconds).SetEase(Ease::InQuad))
        .SetRealTime()
        .SetLifetime(m_Cts.Token())
        .OnComplete({this, &BaseCollectObject::OnCollect});
}

void BaseCollectObject::GrantOnce() {
    // The flag is cleared before Grant runs, so a grant that fails is not tried again.
    if (std::exchange(m_IsOwed, false)) {
        // A counter whose listener fails must not keep the other pieces from paying before a save.
        Engine::Guarded([this] { Grant(); }, [this] { return GetObject().Path(); });
    }
}

// After a save has paid, the landing is still announced and the counter still told; only the
// payment is skipped.
void BaseCollectObject::OnCollect() {
    GrantOnce();
    AnnounceLanding();
    if (Collector) {
        Collector->HandleDrop();
    }
    Despawn();
}
