#pragma once

#include "engine/core/Enum.h"

namespace Core {

/// The canvas layer of a view, named like the layer's object.
enum class UIType { Normal, Fixed, Popup, Guide, Toast };
BOOST_DESCRIBE_ENUM(UIType, Normal, Fixed, Popup, Guide, Toast)

enum class UIShowMode {
    /// Shown beside whatever else is open.
    Normal,
    /// Pushed on a stack. Closing any stacked view closes the top one.
    ReverseChange,
    /// Hides every other view first.
    HideOther,
};
BOOST_DESCRIBE_ENUM(UIShowMode, Normal, ReverseChange, HideOther)

/// The black mask under a pop-up, with its alpha out of 255. It catches touches unless it is `Penetrate`.
enum class UIMaskType { NoOpacity, Opacity50, Opacity200, Opacity220, Opacity255, Penetrate };
BOOST_DESCRIBE_ENUM(UIMaskType, NoOpacity, Opacity50, Opacity200, Opacity220, Opacity255, Penetrate)

} // namespace Core
