#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string_view>

/// Names for enumerations declared with `BOOST_DESCRIBE_ENUM(Type, A, B)` (`BOOST_DESCRIBE_NESTED_ENUM` in a class).
namespace Engine {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

/// Every member, in the order described.
template <DescribedEnum E>
constexpr auto EnumMembers = []<template <class...> class List, class... Members>(List<Members...>) {
    return std::array{EnumMember<E>{Members::name, Members::value}...};
}(boost::describe::describe_enumerators<E>{});

/// None for a value that no member has.
template <DescribedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const EnumMember<E>& member : EnumMembers<E>) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::nullopt;
}

template <DescribedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember<E>& member : EnumMembers<E>) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
