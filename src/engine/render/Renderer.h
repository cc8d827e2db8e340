#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sortable.h"

namespace Engine {

class Camera;

/// A component that draws while it is enabled.
class Renderer : public Sortable {
public:
    static void Describe(Schema<Renderer>& schema);

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    /// From 0, the normal look, to 1, all white.
    float FlashAmount() const { return m_FlashAmount; }
    void SetFlashAmount(float amount) { m_FlashAmount = Clamp01(amount); }

    bool IsGrey() const { return m_Grey; }
    void SetGrey(bool grey) { m_Grey = grey; }

    /// The tint, flash, grey and blend together.
    Paint CurrentPaint() const { return {m_Tint, m_FlashAmount, m_Grey, m_Blend}; }

    /// The list's current space is the world. Pushes left open are undone. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// The upright box in the world around what it draws; the default is its object's position.
    virtual Rect WorldBounds() const;

    /// For what is fixed to the screen, the camera whose view it covers; null means the main one.
    virtual const Camera* ScreenCamera() const { return nullptr; }

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ScenePass;

    Color m_Tint;
    float m_FlashAmount = 0.0f;
    bool m_Grey = false;
    Blend m_Blend = Blend::Normal;
    /// Its place in the scene pass's list, while it is there.
    std::optional<std::size_t> m_Slot;
};

/// Whether `first` is drawn before, and so under, `second`. It needs no drawn frame, so hit tests can sort by it.
bool DrawsBefore(const Renderer& first, const Renderer& second);

} // namespace Engine
