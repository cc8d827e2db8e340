#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/core/TypeName.h"
#include "engine/text/Parse.h"

namespace EnumExtensions {

/// Reads a member's exact name, or a number. None for any other text.
template <Engine::DescribedEnum E>
std::optional<E> TryToEnum(std::string_view value) {
    if (const std::optional<int> number = Engine::ParseInt(value)) {
        return static_cast<E>(*number);
    }
    return Engine::EnumFromName<E>(value);
}

/// The same, with an `Error` in place of none.
template <Engine::DescribedEnum E>
E ToEnum(std::string_view value) {
    const std::optional<E> member = TryToEnum<E>(value);
    if (!member) {
        Engine::Fail("{} is no {}", Engine::Quote(value), Engine::TypeName<E>());
    }
    return *member;
}

} // namespace EnumExtensions
