/*
 * Watches a set of plates and leaves a shrinking copy behind for each one that disappears. Every
 * late frame compares the plates seen in the frame before with their present state, then records
 * those now visible for the next comparison.
 */
#include "ui/battle/hud/Afterimages.h"

#include "engine/tween/Tween.h"

using Engine::Image;

namespace {

constexpr float ShrinkSeconds = 0.14f;

} // namespace

void Afterimages::Describe(Engine::Schema<Afterimages>& schema) {
    schema.Required("plates", &Afterimages::m_Plates);
    schema.Required("afterimage", &Afterimages::m_Afterimage);
}

void Afterimages::OnLateFrame() {
    for (const Engine::Ref<Image>& plate : m_Shown) {
        if (!plate->IsActiveAndEnabled()) {
            Leave(*plate);
        }
    }
    // Rebuilt after the comparison, so a hidden plate drops out and leaves one copy, not one per
    // frame.
    m_Shown.assign(m_Plates.begin(), m_Plates.end());
    std::erase_if(m_Shown, [](const Engine::Ref<Image>& plate) { return !plate->IsActiveAndEnabled(); });
}

void Afterimages::Leave(const Image& plate) {
    Image& copy = Engine::Instantiate(m_Afterimage, {.parent = &GetObject()});
    copy.SetSprite(plate.Sprite());
    copy.SetColor(plate.Color());
    copy.SetGrey(plate.IsGrey());

    Engine::Object& object = copy.GetObject();
    object.RequireComponent<Engine::Widget>().SetSize(plate.GetObject().RequireComponent<Engine::Widget>().Size());
    object.SetPosition(plate.GetObject().Position());
    const auto remove = [&object] { Engine::Destroy(object); };
    // Runs in real time, so the copy also shrinks and is removed while the battle stands still.
    Engine::Tween::Scale(object, Engine::Vec2(0.0f), ShrinkSeconds).SetRealTime().OnComplete({&object, remove});
}
