// The design point and the device point are two types: no sum of the two
// compiles, neither converts to the other, and a view's device words are
// out of a construction's reach; a table of points in space is read through
// its views as the plan, the front and the profile.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "kit/space.h"
#include "tests/browser_harness.h"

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
static_assert(!HandsOutDevicePoints<Drawing>::value, "nor does the drawing a view is");
static_assert(!HandsOutDeviceLengths<Drawing>::value, "nor a device length");
struct GivesDeviceValues {
    Pt At(int) const;
    double Length(double) const;
};
static_assert(HandsOutDevicePoints<GivesDeviceValues>::value && HandsOutDeviceLengths<GivesDeviceValues>::value,
              "the detection sees the words it looks for");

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

// A view laid off across draws every point, entry or free, where the same
// view not laid off draws the point moved across by that design distance,
// in both units and at a scale that rounds; what it stores is unmoved.
TEST(PointTable, AViewLaidOffAcrossDrawsEachPointMovedSo) {
    enum : int { A, Count };
    PointTable<Count> p{{10, 20.25, 30.5}};
    const float savedScale = ScaleX;
    for (const float scale : {1.0f, 1.73f})
        for (const PointUnits units : {DesignUnits, CentredMarks}) {
            ScaleX = scale;
            const View shown(units, p, Projection::Profile), laidOff(units, p, Projection::Profile, 115);
            const Drawing &plain = shown, &moved = laidOff;
            EXPECT_EQ(laidOff.Stored(A).x, 20.25);
            EXPECT_EQ(DrawnAt(moved, A).x, DrawnAt(plain, Pt{20.25 + 115, 30.5}).x);
            EXPECT_EQ(DrawnAt(moved, A).y, DrawnAt(plain, A).y);
            EXPECT_EQ(DrawnAt(moved, Pt{-3, 7}).x, DrawnAt(plain, Pt{112, 7}).x);
            EXPECT_EQ(DrawnAt(moved, Pt{-3, 7}).y, DrawnAt(plain, Pt{-3, 7}).y);
        }
    ScaleX = savedScale;
}

// A point found in one view and made whole with its third coordinate is
// the point in space that view shows so: the same point again, the other
// coordinate where its projection leaves it.
TEST(Projections, APointFoundInOneViewIsMadeWhole) {
    constexpr Pt3 p{40, 25, 60};
    for (const Projection seen : {Projection::Plan, Projection::Front, Projection::Profile}) {
        const double other = seen == Projection::Plan ? p.z : seen == Projection::Front ? p.y : p.x;
        const Pt3 whole = FromProjection(ProjectionOf(p, seen), seen, other);
        EXPECT_EQ(whole.x, p.x);
        EXPECT_EQ(whole.y, p.y);
        EXPECT_EQ(whole.z, p.z);
    }
}

// Families of numbered entries laid end to end after a table's single
// points: each names its own entries, none another's.
constexpr PointFamily Division{3, 5}, Corner{Division.End(), 4};
static_assert(Division(0) == 3 && Division(4) == 7, "the k-th entry counts from the family's first");
static_assert(Corner(0) == Division.End() && Corner.End() == 12, "a family begins where the one before ends");

TEST(PointFamily, RunsThroughItsOwnEntriesOnly) {
    std::vector<int> seen;
    for (int i : Division) seen.push_back(i);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 7}));
    int runs = 0;
    for (int i : PointFamily{9, 0}) runs += i;
    EXPECT_EQ(runs, 0);
#ifndef MORLIN_CHECKED
    // Outside the family an index names no entry: a write through it
    // changes no point of the table.
    PointTable<Corner.End()> p;
    for (int k : {-1, 4}) {
        EXPECT_EQ(Corner(k), -1) << k;
        p[Corner(k)] = {1, 2, 3};
    }
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(Pt3(p[i]).x, 0) << i;
#endif
}

}  // namespace
