#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The 128-bit identity of a table, column or row. It is a hash of a name (FNV-1a), so code and content agree on it
/// without writing it down: a table has `FromName("Ally")`, and its column `FromName("Ally").Child("Hp")`.
struct Identifier {
    static constexpr Identifier FromName(std::string_view name) {
        return Identifier{0x6c62272e07bb0142, 0x62b821756295c58d}.Extended(name);
    }

    constexpr Identifier Child(std::string_view name) const { return Extended("/").Extended(name); }

    friend bool operator==(Identifier, Identifier) = default;

    std::uint64_t high = 0;
    std::uint64_t low = 0;

private:
    constexpr Identifier Extended(std::string_view text) const {
        constexpr __uint128_t prime = (__uint128_t{1} << 88) + 0x13b;
        __uint128_t hash = __uint128_t{high} << 64 | low;
        for (const char letter : text) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * prime;
        }
        return {static_cast<std::uint64_t>(hash >> 64), static_cast<std::uint64_t>(hash)};
    }
};

} // namespace Engine
