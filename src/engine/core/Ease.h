#pragma once

#include "engine/core/Enum.h"

namespace Engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step,
                        InSine, OutSine, InOutSine,
                        InQuad, OutQuad, InOutQuad,
                        InCubic, OutCubic, InOutCubic,
                        InQuart, OutQuart, InOutQuart,
                        InExpo, OutExpo, InOutExpo,
                        InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic,
                        InBounce, OutBounce, InOutBounce)
// clang-format on

/// Exactly 0 at `t` <= 0 and exactly 1 at `t` >= 1. `Step` holds 0 until the end.
float Eased(Ease ease, float t);

} // namespace Engine
