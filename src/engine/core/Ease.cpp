#include "engine/core/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace Engine {
namespace {

/// sin(x * pi / 2) for x from -1 to 1, within 2e-7 of it: the odd terms of its series up to x^11. Clips ease most of
/// their keys in and out along a sine, a few thousand a frame, where the library's cosine took a tenth of posing.
float QuarterTurnSine(float x) {
    constexpr std::array terms{1.57079637f,     -0.645964086f,   0.0796926245f,
                               -0.00468175392f, 0.000160441181f, -3.59884325e-06f};
    const float square = x * x;
    float sum = terms.back();
    for (auto term = terms.rbegin() + 1; term != terms.rend(); ++term) {
        sum = sum * square + *term;
    }
    return sum * x;
}

float Sine(float t) {
    // cos(t * pi / 2) is sin((1 - t) * pi / 2).
    return 1.0f - QuarterTurnSine(1.0f - t);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Expo(float t) {
    return std::exp2(10.0f * t - 10.0f);
}

float Back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

float Elastic(float t) {
    return -Expo(t) * std::sin((10.0f * t - 10.75f) * 2.0f * Pi / 3.0f);
}

float Bounce(float t) {
    struct Arc {
        float end;
        float peak;
        float depth;
    };
    static constexpr std::array<Arc, 3> arcs{{{1.0f, 0.0f, 0.0f}, {2.0f, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}}};
    const float fall = (1.0f - t) * 2.75f;
    Arc arc{2.75f, 2.625f, 0.984375f};
    for (const Arc& candidate : arcs) {
        if (fall < candidate.end) {
            arc = candidate;
            break;
        }
    }
    return 1.0f - (Quad(fall - arc.peak) + arc.depth);
}

} // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) {
        return t;
    }
    if (ease == Ease::Step) {
        return 0.0f;
    }
    if (ease == Ease::InOutSine) {
        // The clips' default, a few thousand keys a frame, spared the table's call: sin((t - 1/2) * pi), raised.
        return 0.5f + 0.5f * QuarterTurnSine(2.0f * t - 1.0f);
    }
    // The other members come in threes (in, out, in and out), in the order of these curves.
    static constexpr std::array curves{Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce};
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto curve = curves.at(index / 3);
    switch (index % 3) {
    case 0: return curve(t);
    case 1: return 1.0f - curve(1.0f - t);
    default: return t < 0.5f ? curve(2.0f * t) / 2.0f : 1.0f - curve(2.0f - 2.0f * t) / 2.0f;
    }
}

} // namespace Engine
