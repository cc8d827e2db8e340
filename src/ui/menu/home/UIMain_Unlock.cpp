/*
 * Presents the last unlocked chapter with an animation whose events switch on the texts one after
 * another. The chapter's id, cast to ULTower, selects both the art of the new unit and the
 * animation of the same name. Closing records the chapter in the save and hides the texts again,
 * so that the next show starts without them.
 */
#include "ui/menu/home/UIMain_Unlock.h"

#include "engine/ui/Text.h"
#include "framework/animation/SpineExtension.h"
#include "player/save/GameData.h"
#include "ui/menu/home/MenuChapters.h"

namespace {

/// For a chapter that brings no unit.
constexpr std::string_view GeneralAnimation = "born_general";

} // namespace

void UIMain_Unlock::NewUnit::Describe(Engine::Schema<NewUnit>& schema) {
    schema.Field("animation", &NewUnit::animation);
    schema.Required("art", &NewUnit::art);
}

void UIMain_Unlock::Describe(Engine::Schema<UIMain_Unlock>& schema) {
    schema.Extends<UIView>();
    schema.Required("graphic", &UIMain_Unlock::m_Graphic);
    schema.Required("txtChapter", &UIMain_Unlock::txtChapter);
    schema.Required("txtNumber", &UIMain_Unlock::txtNumber);
    schema.Required("txtNewUnlock", &UIMain_Unlock::txtNewUnlock);
    schema.Required("txtNewUnit", &UIMain_Unlock::txtNewUnit);
    schema.Field("newUnits", &UIMain_Unlock::m_NewUnits);
}

// The listener is added here because OnShow can run repeatedly and would add it again each time.
void UIMain_Unlock::OnInit() {
    chapUnlock = MenuChapters::LastUnlocked();
    m_Graphic->State().OnEvent().Add({this, &UIMain_Unlock::OnEventHandler});
}

void UIMain_Unlock::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    MenuChapters::ShowName(chapUnlock, *txtNumber, *txtChapter);

    // The id and the enum share their numbering, so reordering ULTower changes which unit a
    // chapter presents. An id without an enumerator matches no name and falls back to the general
    // animation.
    const auto animation = static_cast<Constant::ULTower>(chapUnlock);
    for (const NewUnit& unit : m_NewUnits) {
        unit.art->SetActive(unit.animation == animation);
    }
    SpineExtension::ChangeAnimation(m_Graphic, Engine::EnumName(animation).value_or(GeneralAnimation), false, false);
}

void UIMain_Unlock::OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    // The animation's own name tells whether a unit comes with it, so this agrees with the choice
    // made in OnShow. Events from animations that are neither a ULTower name nor the general one
    // are ignored.
    const bool bringsUnit = Engine::EnumFromName<Constant::ULTower>(entry.Name()).has_value();
    if (!bringsUnit && entry.Name() != GeneralAnimation) {
        return;
    }
    if (event.name == "Text_Chapter") {
        txtChapter->GetObject().SetActive(true);
        txtNumber->GetObject().SetActive(true);
    } else if (event.name == "Text_NewUnlock") {
        txtNewUnlock->SetActive(true);
    } else if (event.name == "Text_NewUnit" && bringsUnit) {
        txtNewUnit->SetActive(true);
    }
}

void UIMain_Unlock::CloseUI() {
    GameData::S()->Unlock.Compelete(chapUnlock);
    Reset();
    GetObject().SetActive(false);
    UIView::CloseUI();
}

void UIMain_Unlock::Reset() const {
    txtChapter->GetObject().SetActive(false);
    txtNumber->GetObject().SetActive(false);
    txtNewUnlock->SetActive(false);
    txtNewUnit->SetActive(false);
}
