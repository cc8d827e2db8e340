#pragma once

#include <string>
#include <string_view>

/// The paths of a card's sprites.
namespace CardPictures {

inline std::string Frame(int rarity) {
    return "Textures/Card/Card_" + std::to_string(rarity);
}

/// Stands in for the portrait until the card is owned.
inline std::string Shadow(std::string_view unitId) {
    return "Textures/Troop/Ally" + std::string(unitId) + "_Shadow";
}

} // namespace CardPictures
