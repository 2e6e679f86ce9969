#pragma once

#include <cstddef>

namespace vexo {

namespace detail {

// Stands for the initializer of any one member.
struct AnyMember {
    template <typename T> operator T() const;
};

template <typename Aggregate, typename... Initializers> constexpr std::size_t memberCount()
{
    if constexpr (requires { Aggregate { Initializers {}..., AnyMember {} }; })
        return memberCount<Aggregate, Initializers..., AnyMember>();
    else
        return sizeof...(Initializers);
}

} // namespace detail

// How many members an aggregate has: the most initializers its braces take. Lets a table that
// must name every member of a struct check at compile time that it still does.
template <typename Aggregate> constexpr std::size_t memberCount()
{
    return detail::memberCount<Aggregate>();
}

} // namespace vexo
