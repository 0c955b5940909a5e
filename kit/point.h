// The kit's point types: Pt, and whole-pixel POINTs in a caller's container.
#pragma once

#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/win.h"

// A point in device pixels (or design units, where a routine says so).
struct Pt {
    double x, y;
};

// Points and their differences add, subtract and scale as vectors do.
constexpr Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
constexpr Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
constexpr Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
constexpr Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
constexpr Pt operator/(Pt a, double k) { return {a.x / k, a.y / k}; }

// Enables a routine over a contiguous container of POINTs (a C array,
// std::array, std::vector), read through std::data and std::size.
template <class Corners>
using IfCornerContainer = std::enable_if_t<std::is_same_v<
    std::remove_cv_t<std::remove_reference_t<decltype(*std::data(std::declval<const Corners&>()))>>, POINT>>;
