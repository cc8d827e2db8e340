/*
 * Emits, ages and draws sprites whose paths follow from the values drawn at their birth. `Play`
 * throws the burst and opens the stream; each `Tick` ages the particles, lets `Stream` emit what
 * the rate owes and removes the expired ones. `Render` then places each particle from its age
 * alone, so nothing is integrated from frame to frame. `Emit` needs the random source that `Play`
 * creates on its first call.
 */
#include "engine/effects/Particles.h"

namespace Engine {
namespace {

// Limits the live particles of one emitter, and through `Validate` its burst and rate.
constexpr int MostParticles = 2000;

/// Gives every emitter another seed, the same ones in every run.
struct EmitterSeeds : RandomSource, Facility<EmitterSeeds> {};

} // namespace

void Particles::Describe(Schema<Particles>& schema) {
    schema.Extends<Animated>();
    schema.Required("sprite", &Particles::m_Sprite);
    schema.Field("playOnEnable", &Particles::m_PlayOnEnable);
    schema.Field("worldSpace", &Particles::m_WorldSpace);
    schema.Field("burst", &Particles::m_Burst);
    schema.Field("rate", &Particles::m_Rate);
    schema.Field("duration", &Particles::m_Duration);
    schema.Field("area", &Particles::m_Area);
    schema.Field("lifetime", &Particles::m_Lifetime);
    schema.Field("speed", &Particles::m_Speed);
    schema.Field("direction", &Particles::m_Direction);
    schema.Field("spread", &Particles::m_Spread);
    schema.Field("gravity", &Particles::m_Gravity);
    schema.Field("drag", &Particles::m_Drag);
    schema.Field("rotation", &Particles::m_Rotation);
    schema.Field("spin", &Particles::m_Spin);
    schema.Field("size", &Particles::m_Size);
    schema.Required("sizeOverLife", &Particles::m_SizeOverLife);
    schema.Required("colorOverLife", &Particles::m_ColorOverLife);
    schema.Operation("Play", &Particles::Play);
    schema.Operation("Stop", &Particles::Stop);
    schema.Operation("Clear", &Particles::Clear);
}

void Particles::Validate() const {
    // Drawing divides the age by the lifetime. Checking `min` is enough, since `RandomRange::Read`
    // refuses reversed ends.
    if (m_Lifetime.min <= 0.0f) {
        Fail(R"("lifetime" must be above 0)");
    }
    if (m_Burst < 0 || m_Rate < 0.0f || m_Drag < 0.0f) {
        Fail(R"("burst", "rate" and "drag" cannot be negative)");
    }
    if (m_Burst > MostParticles || m_Rate > MostParticles) {
        Fail(R"("burst" and "rate" are at most {})", MostParticles);
    }
}

void Particles::Appear() {
    if (m_PlayOnEnable) {
        Play();
    }
}

void Particles::Play() {
    // Seeded only once, so playing again continues the sequence and does not repeat the same
    // burst.
    if (!m_Random) {
        m_Random.emplace(EmitterSeeds::Get().NextBits());
    }
    // Infinity stays infinite whatever `Stream` subtracts. Without a rate the stream stays closed,
    // so that `IsPlaying` can turn false after the burst.
    m_StreamLeft = m_Rate > 0.0f ? m_Duration.value_or(std::numeric_limits<float>::infinity()) : 0.0f;
    m_Owed = 0.0f;
    for (int count = 0; count < m_Burst; ++count) {
        Emit(0.0f);
    }
}

void Particles::Clear() {
    Stop();
    m_Particles.clear();
}

void Particles::Tick(float seconds) {
    // Ageing precedes the stream, because new particles already start with their age at the
    // frame's end.
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
    }
    if (m_StreamLeft > 0.0f) {
        Stream(std::min(seconds, m_StreamLeft));
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Stream(float seconds) {
    m_StreamLeft -= seconds;
    // The cap bounds the loop below after a very long frame.
    m_Owed = std::min(m_Owed + m_Rate * seconds, static_cast<float>(MostParticles));
    // At a rate of 100, a frame of 0.035 seconds owes 3.5 particles: three are born with ages
    // 0.025, 0.015 and 0.005, and 0.5 is carried over.
    while (m_Owed >= 1.0f) {
        m_Owed -= 1.0f;
        // Born at its moment within the frame, or a slow frame would send out clumps.
        Emit(m_Owed / m_Rate);
    }
}

void Particles::Emit(float age) {
    // A birth at the limit is dropped, not postponed, and draws no random numbers.
    if (ParticleCount() == MostParticles) {
        return;
    }
    RandomSource& random = *m_Random;
    // World-space particles are converted once, at birth, so they do not follow the emitter when
    // it moves later.
    const Affine space = m_WorldSpace ? PixelsToWorld() : Affine();
    const Vec2 inArea{random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec2 direction = DirectionOf(m_Direction + m_Spread * (random.Value() - 0.5f));
    // Braces evaluate from left to right, which fixes the order of the random draws. `unit` is the
    // root of the area scale, so that sizes and gravity match the space.
    m_Particles.push_back({.start = space.Point(inArea * m_Area),
                           .velocity = space.Vector(direction * m_Speed.Draw(random)),
                           .unit = std::sqrt(std::fabs(space.Determinant())),
                           .size = m_Size.Draw(random),
                           .rotation = m_Rotation.Draw(random),
                           .spin = m_Spin.Draw(random),
                           .lifetime = m_Lifetime.Draw(random),
                           .age = age});
}

Affine Particles::PlaceOf(const Particle& particle) const {
    const float age = particle.age;
    // Speed that decays exponentially covers (1 - e^(-drag * age)) / drag: with a drag of 2 and an
    // age of 1, about 0.43 seconds' worth of the starting speed. `expm1` stays precise for tiny
    // products.
    const float travel = m_Drag > 0.0f ? -std::expm1(-m_Drag * age) / m_Drag : age;
    const Vec2 fall{0.0f, 0.5f * m_Gravity * particle.unit * age * age};
    const float width = particle.size * particle.unit * ValueOverLife(m_SizeOverLife, age / particle.lifetime);
    // One scale serves both axes and keeps the sprite's proportions: a width of 32 draws a sprite
    // 64 wide at half size.
    return Affine::From(particle.start + particle.velocity * travel - fall, particle.rotation + particle.spin * age,
                        Vec2(width / m_Sprite->size.x));
}

void Particles::Render(DrawList& list, const Paint& paint) {
    if (!m_Sprite) {
        return;
    }
    // The list is in the picture's space, so particles kept in world space have to be brought back
    // into it.
    const Affine space = m_WorldSpace ? PixelsToWorld().Inverse() : Affine();
    Paint own = paint;
    for (const Particle& particle : m_Particles) {
        own.tint = paint.tint * ValueOverLife(m_ColorOverLife, particle.age / particle.lifetime);
        list.PushTransform(space * PlaceOf(particle));
        list.AddSprite(*m_Sprite, m_Sprite->Bounds(), own);
        list.Pop();
    }
}

} // namespace Engine
