/*
 * Gives a tab's button one of two looks, depending on whether its tab is the current one. `Active`
 * is told the current tab, compares it with the button's own and changes the parts only when the
 * answer differs from last time.
 */
#include "ui/menu/bars/TabItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"

namespace {

struct Look {
    float width;
    float iconScale;
    float iconY;
};

// Flexible widths share the spare room in proportion: among three buttons the current one gets
// 1.677 / 3.677, about 46 percent.
constexpr Look Current{.width = 1.677f, .iconScale = 1.2f, .iconY = 54.0f};
constexpr Look Resting{.width = 1.0f, .iconScale = 1.0f, .iconY = -10.0f};

} // namespace

void TabItem::Describe(Engine::Schema<TabItem>& schema) {
    schema.Field("status", &TabItem::status);
    schema.Required("icon", &TabItem::icon);
    schema.Required("txtName", &TabItem::txtName);
    schema.Required("mask", &TabItem::mask);
    schema.Operation("OnClick", &TabItem::OnClick);
}

void TabItem::OnCreate() {
    layoutElement = GetObject().GetComponent<Engine::LayoutElement>();
}

void TabItem::Active(TabViewStatus current) {
    // Going from Battle to Shop, the Manage button stops here, since it rests before and after.
    if (isActive == (current == status)) {
        return;
    }
    isActive = !isActive;
    const Look& look = isActive ? Current : Resting;
    layoutElement->SetFlexibleWidth(look.width);
    icon->SetLocalScale(Engine::Vec2(look.iconScale));
    icon->SetLocalPosition({icon->LocalPosition().x, look.iconY});
    mask->SetActive(isActive);
    txtName->GetObject().SetActive(isActive);
}
