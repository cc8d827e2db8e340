#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/views/UIView.h"

enum class ShopStatus { None = -1, Offer = 0, Chest = 1, Gem = 2, Gold = 3 };
BOOST_DESCRIBE_ENUM(ShopStatus, None, Offer, Chest, Gem, Gold)

/// The Shop tab: one list of sections. It opens at its top, or at the section that a `ShopStatus` parameter names.
class UIMain_Shop final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Shop>& schema);

private:
    void OnValidate() const override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    Engine::Routine SnapTo(Engine::Ref<Engine::Widget> target);

    Engine::Ref<Engine::ScrollView> sc;
    /// By `ShopStatus`.
    std::vector<Engine::Ref<Engine::Widget>> targets;
};
