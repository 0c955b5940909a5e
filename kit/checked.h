// Fixed-size arrays whose indexing can never write outside their storage.
//
// The programs share many global tables indexed by computed numbers.  An index
// past the end is a programming error: in the checked build (MORLIN_CHECKED,
// defined by the sanitizer configuration) it stops the program with a message
// naming the index; in the normal build the access goes to a throw-away
// element instead, so a read yields a zero value and a write changes nothing.
//
// The arrays convert implicitly to a pointer to their first element, so they
// can be handed to the drawing calls that take a pointer (Polygon, Polyline,
// snprintf, TextAt ...).  Use .data() where an explicit cast is needed, e.g.
// (const POINT*)corners.data().
#pragma once

#include <cstddef>
#include <type_traits>

// Reports an index outside [0, size) and aborts (checked build only).
[[noreturn]] void CheckedIndexFault(long long index, std::size_t size);

namespace kitdetail {

// The element that takes an out-of-range access in the normal build.  It is
// reset to a value-initialised element before every such access.
template <class T>
T& OutOfRangeSink() {
    static T sink{};
    sink = T{};
    return sink;
}

template <class T, class I>
T& CheckedAt(T* base, std::size_t size, I index) {
    static_assert(std::is_integral_v<I> || std::is_enum_v<I>, "index must be an integer");
    long long i = static_cast<long long>(index);
    if (i < 0 || static_cast<unsigned long long>(i) >= size) {
#ifdef MORLIN_CHECKED
        CheckedIndexFault(i, size);
#else
        return OutOfRangeSink<std::remove_cv_t<T>>();
#endif
    }
    return base[i];
}

}  // namespace kitdetail

template <class T, std::size_t N>
struct CheckedArray {
    T items[N];

    template <class I>
    T& operator[](I index) {
        return kitdetail::CheckedAt(items, N, index);
    }
    template <class I>
    const T& operator[](I index) const {
        return kitdetail::CheckedAt(items, N, index);
    }

    operator T*() { return items; }
    operator const T*() const { return items; }
    T* data() { return items; }
    const T* data() const { return items; }
    static constexpr std::size_t size() { return N; }
    T* begin() { return items; }
    T* end() { return items + N; }
};

// A view of a CheckedArray of any length, indexed as checked as the array
// is: what a routine keeps that draws from an array it does not own.
template <class T>
class CheckedSpan {
public:
    // No entries: every index lies outside it.
    constexpr CheckedSpan() : items_(nullptr), size_(0) {}
    template <std::size_t N>
    constexpr CheckedSpan(CheckedArray<T, N>& array) : items_(array.items), size_(N) {}

    template <class I>
    T& operator[](I index) const {
        return kitdetail::CheckedAt(items_, size_, index);
    }
    std::size_t size() const { return size_; }

private:
    T* items_;
    std::size_t size_;
};
