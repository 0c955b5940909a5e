// The design point and the device point are two types: no sum of the two
// compiles, neither converts to the other, and a view's device words are
// out of a construction's reach; a table of points in space is read through
// its views as the plan, the front and the profile.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "kit/space.h"

namespace {

// Whether a + b is well formed for values of the types A and B.
template <class A, class B, class = void>
struct Adds : std::false_type {};
template <class A, class B>
struct Adds<A, B, std::void_t<decltype(std::declval<A>() + std::declval<B>())>> : std::true_type {};
template <class A, class B, class = void>
struct Subtracts : std::false_type {};
template <class A, class B>
struct Subtracts<A, B, std::void_t<decltype(std::declval<A>() - std::declval<B>())>> : std::true_type {};

// Whether a view's entry can be taken to the device by a construction.
template <class V, class = void>
struct HandsOutDevicePoints : std::false_type {};
template <class V>
struct HandsOutDevicePoints<V, std::void_t<decltype(std::declval<const V&>().At(0))>> : std::true_type {};
template <class V, class = void>
struct HandsOutPixelPoints : std::false_type {};
template <class V>
struct HandsOutPixelPoints<V, std::void_t<decltype(std::declval<const V&>().PixelPoint(Pt{}))>> : std::true_type {};
template <class V, class = void>
struct HandsOutDeviceLengths : std::false_type {};
template <class V>
struct HandsOutDeviceLengths<V, std::void_t<decltype(std::declval<const V&>().Length(1.0))>> : std::true_type {};

static_assert(Adds<Pt, Pt>::value, "design points add");
static_assert(!Adds<Pt, DevicePoint>::value, "a design point plus a device point does not compile");
static_assert(!Adds<DevicePoint, Pt>::value, "a device point plus a design point does not compile");
static_assert(!Subtracts<Pt, DevicePoint>::value, "a design point less a device point does not compile");
static_assert(!Adds<Pt3, DevicePoint>::value, "a point in space plus a device point does not compile");
static_assert(!std::is_convertible_v<DevicePoint, Pt>, "a device point is no design point");
static_assert(!std::is_convertible_v<Pt, DevicePoint>, "a design point is no device point");
static_assert(!std::is_constructible_v<Pt, DevicePoint>, "nor is one made from the other");
static_assert(!std::is_constructible_v<DevicePoint, Pt>, "nor the other way");
static_assert(!HandsOutDevicePoints<View>::value, "a view gives no device point of an entry");
static_assert(!HandsOutPixelPoints<View>::value, "a view gives no whole-pixel corner");
static_assert(!HandsOutDeviceLengths<View>::value, "a view gives no device length");
static_assert(HandsOutDevicePoints<Drawing>::value, "the detection sees the words it looks for");

TEST(PointTable, ViewsShowTwoCoordinatesOfOneTable) {
    enum : int { A, B, Count };
    PointTable<Count> p{{1, 2, 3}};
    p[B] = {4, 5, 6};
    const View plan(DesignUnits, p, Projection::Plan), front(DesignUnits, p, Projection::Front),
        profile(DesignUnits, p, Projection::Profile);
    EXPECT_EQ(plan.Stored(A).x, 1);
    EXPECT_EQ(plan.Stored(A).y, 2);
    EXPECT_EQ(front.Stored(A).y, 3);
    EXPECT_EQ(profile.Stored(B).x, 5);
    EXPECT_EQ(profile.Stored(B).y, 6);
    // A view sets its own two coordinates and leaves the third.
    front.Set(A, 7, 8);
    const Pt3 a = p[A];
    EXPECT_EQ(a.x, 7);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(a.z, 8);
    p[A].y += 10;
    EXPECT_EQ(plan.Stored(A).y, 12);
    p[B] = p[A];
    EXPECT_EQ(p[B].z, 8);
}

}  // namespace
