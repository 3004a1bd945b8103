#pragma once
// An allocator that leaves new elements of a trivial type as they are instead of zeroing them:
// a vector resized to make room for thousands of values written next writes each one once.
#include <memory>
#include <type_traits>
#include <utility>

template <typename T> struct TUnzeroedAllocator : std::allocator<T> {
    static_assert(std::is_trivial_v<T>);
    template <typename U> struct rebind { using other = TUnzeroedAllocator<U>; };
    TUnzeroedAllocator() = default;
    template <typename U> TUnzeroedAllocator(const TUnzeroedAllocator<U> &) noexcept {}

    template <typename U> void construct(U *place) noexcept {
        ::new (static_cast<void *>(place)) U;
    }
    template <typename U, typename... TArgs> void construct(U *place, TArgs &&...args) {
        ::new (static_cast<void *>(place)) U(std::forward<TArgs>(args)...);
    }
};
