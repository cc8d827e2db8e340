#pragma once

#include "engine/core/Lifetime.h"

class Actor;
class ICharacterStat;

/// An ability as a battle holds it, once it has been picked.
class BaseAffix : public Engine::Tracked {
public:
    explicit BaseAffix(int id) : m_Id(id) {}

    /// That of its row in tables/ChapterAffix.json.
    int Id() const { return m_Id; }

    virtual void OnEquip(ICharacterStat& /*stat*/) {}
    virtual void OnUnequip() {}
    virtual void OnHitTarget(Actor& /*owner*/, Actor& /*target*/) {}
    virtual void OnKillTarget(Actor& /*owner*/, Actor& /*target*/) {}

private:
    int m_Id;
};

/// Changes nothing.
class NullAffix final : public BaseAffix {
public:
    NullAffix() : BaseAffix(-1) {}
};
