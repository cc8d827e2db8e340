#pragma once

#include "engine/effects/Hosts.h"

namespace Engine {

/// A band of light that sweeps once across the picture on its own object, and lights only that picture's shape.
/// It follows the picture in the template.
class Shine : public Animated {
public:
    static void Describe(Schema<Shine>& schema);

    /// From the start, also while a sweep is under way.
    void Play() { m_Time = 0.0f; }
    void Stop() { m_Time.reset(); }
    bool IsPlaying() const { return m_Time.has_value(); }

protected:
    /// Draws the picture that is lit; the list's current space is the shine's.
    virtual void DrawSubject(DrawList& list) const = 0;

    void Appear() override;
    void Disappear() override { Stop(); }
    void Tick(float seconds) override;
    void Render(DrawList& list, const Paint& paint) override;
    void Validate() const override;

private:
    float m_Duration = 0.6f;
    float m_Width = 90.0f;
    /// The direction in which the band travels.
    float m_Direction = -25.0f;
    bool m_PlayOnEnable = false;

    std::optional<float> m_Time;
    DrawList m_Subject;
};

class ShineRenderer final : public InWorld<Shine> {
    void DrawSubject(DrawList& list) const override;
};

class ShineGraphic final : public InInterface<Shine> {
    void DrawSubject(DrawList& list) const override;
};

} // namespace Engine
