#include "ui/menu/shop/UIMain_Shop.h"

#include "engine/scene/schema/Schema.h"

void UIMain_Shop::Describe(Engine::Schema<UIMain_Shop>& schema) {
    schema.Extends<UIView>();
    schema.Required("sc", &UIMain_Shop::sc);
    schema.Field("targets", &UIMain_Shop::targets);
}

void UIMain_Shop::OnValidate() const {
    if (std::ssize(targets) != static_cast<int>(ShopStatus::Gold) + 1) {
        Engine::Fail(R"("targets" must name the offers, the chests, the gems and the gold)");
    }
}

void UIMain_Shop::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    const ShopStatus section = parameters.Has(0) ? parameters.Get<ShopStatus>(0) : ShopStatus::None;
    if (section == ShopStatus::None) {
        sc->SetNormalizedPosition(1.0f);
    } else {
        StartRoutine(SnapTo(targets.at(static_cast<std::size_t>(section))));
    }
}

Engine::Routine UIMain_Shop::SnapTo(Engine::Ref<Engine::Widget> target) {
    // At the first opening the sections have yet to make their cards, and the list to lay them out.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();

    Engine::Object& content = sc->Content().GetObject();
    const Engine::Affine toView = sc->GetObject().WorldTransform().Inverse();
    const float depth = toView.Point(content.Position()).y - toView.Point(target->WorldRect().max).y;
    content.SetLocalPosition({content.LocalPosition().x, depth});
    // The last sections cannot reach the top, so the list stops at its end instead of springing back to it.
    sc->SetNormalizedPosition(sc->NormalizedPosition());
}
