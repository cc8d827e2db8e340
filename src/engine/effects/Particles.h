#pragma once

#include "engine/effects/Hosts.h"
#include "engine/effects/OverLife.h"

namespace Engine {

/// Sprites that fly from a point or a box: a burst, a stream or both. They never touch the game's random source.
class Particles : public Animated {
public:
    static void Describe(Schema<Particles>& schema);

    /// Throws the burst and starts the stream anew. What is in the air flies on.
    void Play();

    /// Ends the stream.
    void Stop() { m_StreamLeft = 0.0f; }

    /// Ends the stream and removes what is in the air, as being disabled does.
    void Clear();

    /// Also for what is in the air.
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }

    /// True until the stream has ended and the last particle is gone.
    bool IsPlaying() const { return m_StreamLeft > 0.0f || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

protected:
    void Appear() override;
    void Disappear() override { Clear(); }
    void Tick(float seconds) override;
    void Render(DrawList& list, const Paint& paint) override;
    void Validate() const override;

private:
    /// In the picture's space, or in the world's. Its path follows from its birth, so only its age changes.
    struct Particle {
        Vec2 start{0.0f};
        Vec2 velocity{0.0f};
        /// The length of a reference pixel.
        float unit = 1.0f;
        float size = 0.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        float lifetime = 0.0f;
        float age = 0.0f;
    };

    void Stream(float seconds);
    void Emit(float age);
    Affine PlaceOf(const Particle& particle) const;

    const Sprite* m_Sprite = nullptr;
    bool m_PlayOnEnable = true;
    bool m_WorldSpace = false;
    int m_Burst = 0;
    float m_Rate = 0.0f;
    /// Of the stream; none is for ever.
    std::optional<float> m_Duration;
    Vec2 m_Area{0.0f};
    RandomRange m_Lifetime{1.0f, 1.0f};
    RandomRange m_Speed;
    float m_Direction = 90.0f;
    float m_Spread = 360.0f;
    float m_Gravity = 0.0f;
    float m_Drag = 0.0f;
    RandomRange m_Rotation;
    RandomRange m_Spin;
    RandomRange m_Size{32.0f, 32.0f};
    std::vector<float> m_SizeOverLife{1.0f};
    std::vector<Color> m_ColorOverLife{Color::White()};

    std::vector<Particle> m_Particles;
    std::optional<RandomSource> m_Random;
    float m_StreamLeft = 0.0f;
    /// The fraction of a particle that the stream still owes.
    float m_Owed = 0.0f;
};

class ParticleRenderer final : public InWorld<Particles> {};
class ParticleGraphic final : public InInterface<Particles> {};

} // namespace Engine
