#pragma once

#include <cstdint>

namespace Engine {

class Tracked;

namespace Detail {
/// The present generation of every lifetime slot. Slot 0 stands for the process.
extern std::uint32_t* g_Generations;
} // namespace Detail

/// A generation-checked token that tells whether something still goes on. It is cheap to copy and harmless to keep.
/// Refs, delegates, routines and tweens all end through one of these. Main thread only.
class Lifetime {
public:
    /// A lifetime that is already over.
    constexpr Lifetime() = default;

    static constexpr Lifetime Process() { return {0, 1}; }

    bool IsAlive() const { return Detail::g_Generations[m_Slot] == m_Generation; }

    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Scope;

    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : m_Slot(slot), m_Generation(generation) {}

    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

/// A source of lifetimes that can be cancelled: whatever was started with `Token()` ends at `Cancel()` or with the
/// scope itself. After a cancel it hands out a fresh lifetime.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Cancel(); }

    Lifetime Token() const {
        if (m_Current.m_Slot == 0) {
            Open();
        }
        return m_Current;
    }

    void Cancel();

private:
    void Open() const;

    mutable Lifetime m_Current;
};

/// The base of everything that a `Ref` or a `Delegate` can point at. A copy is another individual.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    Lifetime UntilDestroyed() const { return m_IsExpired ? Lifetime() : m_Scope.Token(); }

protected:
    /// Ends the lifetime ahead of the destructor: every `Ref` reads as none from here on.
    void Expire() {
        m_IsExpired = true;
        m_Scope.Cancel();
    }

    /// For an object that is recycled: every `Ref` made so far reads as none, and later ones are good.
    void Renew() { m_Scope.Cancel(); }

private:
    Scope m_Scope;
    bool m_IsExpired = false;
};

} // namespace Engine
