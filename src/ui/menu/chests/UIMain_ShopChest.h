#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "framework/types/ChestType.h"
#include "framework/types/CurrencyType.h"
#include "services/advertising/AdPlacement.h"

class CurrencySave;
struct ChestData;
struct ChestSave;

namespace Core {
class TimeMgr;
} // namespace Core

namespace Engine {
class Text;
} // namespace Engine

/// A chest in the shop. It is free when its time has come, perhaps after an advertisement; else it costs a key, and
/// without one gems.
class UIMain_ShopChest : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain_ShopChest>& schema);

    ChestType Type() const { return m_Type; }
    /// Until the next free opening; zero or less once that has come.
    Engine::TimeSpan DiffTime() const;

    /// Pays the price that is on show and opens the chest. Refuses with a toast when gems are short.
    void OnClick_Open();

protected:
    /// The chest's key.
    virtual ::CurrencyType CurrencyType() const = 0;
    virtual std::string_view Placement() const = 0;
    virtual void OnLocalize() = 0;
    virtual void SetupView();

    /// Up to and including the one with the special content.
    int OpeningsToSpecial() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void RestartTimer();
    void OnTimeReach(int tick);

    void OpenFreeChest();
    void OnAdFinished(bool isComplete);
    void UseFreeOpening();
    void OpenChest();
    void OnChestClosed(const std::string&) { SetupView(); }

    ChestType m_Type = ChestType::Silver;
    Engine::Ref<Engine::Text> m_TmpGemPrice;
    Engine::Ref<Engine::Text> m_TmpKeyPrice;
    Engine::Ref<Engine::Text> m_TmpFreeIn;
    Engine::Ref<Engine::Object> m_FreePrice;
    Engine::Ref<Engine::Object> m_AdsPrice;
    Engine::Ref<Engine::Object> m_KeyPrice;
    Engine::Ref<Engine::Object> m_GemPrice;

    ChestSave* m_Save = nullptr;
    const ChestData* m_Data = nullptr;
    CurrencySave* m_Currency = nullptr;
    std::string m_FreeInLocalize;
    int m_TimerID = 0;
    Engine::Ref<Core::TimeMgr> m_Timer;
    /// As of the last `SetupView`.
    bool m_FreeClaimable = false;
    bool m_KeyClaimable = false;
};

class UIMain_ShopSilverChest final : public UIMain_ShopChest {
public:
    static void Describe(Engine::Schema<UIMain_ShopSilverChest>& schema);

private:
    ::CurrencyType CurrencyType() const override { return ::CurrencyType::SilverKey; }
    std::string_view Placement() const override { return AdPlacement::OpenSilverChest; }
    void OnLocalize() override;

    Engine::Ref<Engine::Text> m_TmpDesc;
};

/// Also counts the openings down to its special content.
class UIMain_ShopGoldenChest final : public UIMain_ShopChest {
public:
    static void Describe(Engine::Schema<UIMain_ShopGoldenChest>& schema);

private:
    ::CurrencyType CurrencyType() const override { return ::CurrencyType::GoldenKey; }
    std::string_view Placement() const override { return AdPlacement::OpenGoldenChest; }
    void OnLocalize() override;
    void SetupView() override;

    Engine::Ref<Engine::Text> m_TmpDesc;
    Engine::Ref<Engine::Text> m_TmpBonus;
};
