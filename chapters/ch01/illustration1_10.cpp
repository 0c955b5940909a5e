// Illustration 1.10, intersecting and skew segments on a two-view drawing.
//
//   two segments in general position that intersect at N, then skew ones
//     whose crossings are competing points L;
//   two horizontal segments in one level plane (N), then with CD raised, so
//     that they are skew;
//   a profile segment AB: N divides both projections in the same ratio, then
//     it does not, which the proportional division on an auxiliary ray shows
//     without a third view;
//   two profile segments; Monge's line gives their profile projections,
//     whose crossing N''' is carried back.
//
// Each part keeps its points in a table of its own in design units: x, the
// y of the horizontal projection and the y of the frontal one.  The
// segments take a layout a step within a part, each layout found from the
// one before.
#include <cmath>
#include <utility>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The drawing's axis X, a design y.
constexpr double AxisY = 260;

// ----------------------------------------------------------------- givens
// Points as PlaceXYZ takes them: x, the depth below the axis on the plan,
// the height above it on the front.  The first part's segments intersect
// at N (D on CN at IntersectingDX); then each layout moves ends on from
// the one before by sheet offsets: skew, moved, and with C'D' parallel to
// A'B' (D' put on the parallel); then two horizontals at LevelHeight, and
// CD raised to CDRaisedHeight.
constexpr Pt3 IntersectingA = {70, 105, 70}, IntersectingB = {265, 180, 205}, IntersectingC = {100, 225, 130},
              IntersectingN = {196.75, 153.75, 157.75};
constexpr double IntersectingDX = 310;
constexpr Pt3 SkewMoveOfB = {0, 0, -10}, SkewMoveOfD = {0, 70, 20};
constexpr Pt3 MoveOfD = {0, 30, 0}, MoveOfB = {0, -50, 0};
constexpr Pt3 ParallelMoveOfC = {0, -30, 0}, ParallelMoveOfA = {0, 0, -20};
constexpr double LevelHeight = 60, CDRaisedHeight = 160;
constexpr Pt3 LevelA = {60, 70, LevelHeight}, LevelB = {270, 200, LevelHeight}, LevelC = {90, 180, LevelHeight},
              LevelD = {320, 60, LevelHeight};
enum class Layout { Intersecting, Skew, SkewMoved, SkewWithParallelPlans, Horizontals, CDRaised };
// The profile part: AB through N with CD through N (D at ProfileDX); then
// AB moved to OffX, its ends and C by sheet offsets, N off it by its
// weights of A and B, D at OffDX; the auxiliary ray from A'' turned
// RayTurn up from the level carries A'N' and A'B' RayReach times; then
// both segments profile at TwoProfilesX, each end moved on, their profile
// projections ProfileReach times each plan's depth right of the segments,
// the plans' construction line ProfileLinePast past D'''.
constexpr Pt3 ProfileA = {160, 50, 70}, ProfileB = {160, 240, 210}, ProfileN = {160, 145, 140},
              ProfileC = {60, 180, 120};
constexpr double ProfileDX = 300;
constexpr double OffX = 120, OffDX = 260;
constexpr Pt3 OffMoveOfA = {0, 0, 20}, OffMoveOfB = {0, 10, 0}, OffMoveOfC = {0, -20, -25};
constexpr double NWeightOfA = 0.38, NWeightOfB = 0.62, NHeightWeightOfA = 0.3, NHeightWeightOfB = 0.7;
constexpr double RayTurn = Pi / 18, RayReach = 1.1;
constexpr double TwoProfilesX = 110;
constexpr Pt3 TwoMoveOfA = {0, 0, 10}, TwoMoveOfB = {0, -70, -10}, TwoMoveOfC = {0, -80, 40}, TwoMoveOfD = {0, 30, 10};
constexpr double ProfileReach = 1.07, ProfileLinePast = 20;
enum class ProfileLayout { ThroughN, NOff, TwoProfiles };


// The segments AB and CD: each part's table begins with their ends.
namespace Segments {
enum : int { A, B, C, D, SegmentsCount };
}
// The steps from IntersectingSegments to CompetingPointsHorizontal: the
// crossing N, the competing points L1 (on CD) and L2 (on AB) where the
// projections of skew segments cross, and the crossing of the plans of the
// two horizontals (N' and N'', CrossingOfThePlans and CrossingLinkedUp).
namespace SegmentsScene {
using namespace Segments;
enum : int { N = SegmentsCount, L2, L1, LevelN, PointCount };
PointTable<PointCount> P;
const TwoViews V(P, AxisY);
}  // namespace SegmentsScene
// The steps from ProfileSegmentThroughN to CrossingOnBothViews: the profile
// segment AB with the point N and the line CD through it, the auxiliary ray
// from A that carries AN and AB in their true ratio (its points RayN and
// RayB) and the line through RayN parallel to RayB B that meets AB's front
// view at NBack; then (from TwoProfileSegments on) AB and CD both profile, their profile projections A''' ... D'''
// (each at the height of its point's front view), the end of the
// construction line of the plans, and the crossing N''' carried back to N.
namespace ProfileScene {
using namespace Segments;
// clang-format off
enum : int { N = SegmentsCount, RayN, RayB, NBack, AProfile, BProfile, CProfile, DProfile, ProfileLineEnd, NProfile,
             CrossingN, PointCount };
// clang-format on
PointTable<PointCount> P;
const TwoViews V(P, AxisY);
}  // namespace ProfileScene

// Point `into` at design x on the line through the points `start` and
// `through`, in both views.
void PutOnLineThrough(const TwoViews& v, int into, int start, int through, double x) {
    v.planView.PointAtX(into, start, v.planView.Slope(start, through), x);
    v.frontView.PointAtX(into, start, v.frontView.Slope(start, through), x);
}

// -------------------------------------------------------------- clearing
// The right edge of the drawing area: 40 units right of D of the first
// parts, which the later parts keep clearing to.
double ClearRight() { return SegmentsScene::P[Segments::D].x + 40; }
// Entry i moved by a sheet offset.
template <std::size_t N>
void Move(PointTable<N>& P, int i, Pt3 by) {
    P[i] = P[i] + by;
}

// The first part at a layout: the segments (each layout from the one
// before), and their crossing N, the competing points L1, L2 of the skew
// ones' front views, or the crossing of the horizontals' plans.
void BuildSegmentsScene(Layout layout) {
    using namespace SegmentsScene;
    if (layout >= Layout::Horizontals) {
        PlaceXYZ(V, A, LevelA.x, LevelA.y, LevelA.z);
        PlaceXYZ(V, B, LevelB.x, LevelB.y, LevelB.z);
        PlaceXYZ(V, C, LevelC.x, LevelC.y, LevelC.z);
        PlaceXYZ(V, D, LevelD.x, LevelD.y, LevelD.z);
        V.planView.Meet(LevelN, A, V.planView.Slope(A, B), C, V.planView.Slope(C, D));
        P[LevelN].z = AxisY - LevelHeight;
        if (layout == Layout::CDRaised) {
            P[C].z = AxisY - CDRaisedHeight;
            P[D].z = AxisY - CDRaisedHeight;
            V.planView.Meet(L2, A, V.planView.Slope(A, B), C, V.planView.Slope(C, D));
            P[L2].z = P[A].z;
        }
        return;
    }
    PlaceXYZ(V, A, IntersectingA.x, IntersectingA.y, IntersectingA.z);
    PlaceXYZ(V, B, IntersectingB.x, IntersectingB.y, IntersectingB.z);
    PlaceXYZ(V, C, IntersectingC.x, IntersectingC.y, IntersectingC.z);
    PlaceXYZ(V, N, IntersectingN.x, IntersectingN.y, IntersectingN.z);
    PutOnLineThrough(V, D, C, N, IntersectingDX);
    if (layout >= Layout::Skew) {
        Move(P, B, SkewMoveOfB);
        Move(P, D, SkewMoveOfD);
    }
    if (layout >= Layout::SkewMoved) {
        Move(P, D, MoveOfD);
        Move(P, B, MoveOfB);
    }
    if (layout >= Layout::SkewWithParallelPlans) {
        Move(P, C, ParallelMoveOfC);
        V.planView.PointAtX(D, C, V.planView.Slope(A, B), P[D].x);
        Move(P, A, ParallelMoveOfA);
    }
    if (layout >= Layout::Skew) {
        V.frontView.Meet(L2, A, V.frontView.Slope(A, B), C, V.frontView.Slope(C, D));
        V.planView.PointAtX(L2, A, V.planView.Slope(A, B), P[L2].x);
        P[L1].z = P[L2].z;
        V.planView.PointAtX(L1, C, V.planView.Slope(C, D), P[L2].x);
    }
}

// The slope of the line from RayB to B'', along which RayN is carried back.
double TurnedLineSlope() {
    using namespace ProfileScene;
    return V.frontView.Slope(RayB, B);
}

// The profile part at a layout: AB and CD through N; then N off AB, the
// ray from A'' with RayN and RayB, and NBack; then the two profile
// segments with their profile projections, the construction line of the
// plans, the crossing N''' and N carried back from it.
void BuildProfileScene(ProfileLayout layout) {
    using namespace ProfileScene;
    PlaceXYZ(V, A, ProfileA.x, ProfileA.y, ProfileA.z);
    PlaceXYZ(V, B, ProfileB.x, ProfileB.y, ProfileB.z);
    PlaceXYZ(V, N, ProfileN.x, ProfileN.y, ProfileN.z);
    PlaceXYZ(V, C, ProfileC.x, ProfileC.y, ProfileC.z);
    PutOnLineThrough(V, D, C, N, ProfileDX);
    if (layout == ProfileLayout::ThroughN) return;
    P[A].x = P[B].x = P[N].x = OffX;
    Move(P, A, OffMoveOfA);
    Move(P, B, OffMoveOfB);
    Move(P, C, OffMoveOfC);
    P[N].y = NWeightOfA * P[A].y + NWeightOfB * P[B].y;
    P[N].z = NHeightWeightOfA * P[A].z + NHeightWeightOfB * P[B].z;
    PutOnLineThrough(V, D, C, N, OffDX);
    const double turnSlope = -std::tan(RayTurn);
    V.frontView.PointAlong(RayN, A, turnSlope, RayReach * (P[N].y - P[A].y), LargerX);
    V.frontView.PointAlong(RayB, A, turnSlope, RayReach * (P[B].y - P[A].y), LargerX);
    V.frontView.PointAtX(NBack, RayN, TurnedLineSlope(), P[N].x);
    if (layout == ProfileLayout::NOff) return;
    for (int i : {A, B, C, D}) P[i].x = TwoProfilesX;
    Move(P, A, TwoMoveOfA);
    Move(P, B, TwoMoveOfB);
    Move(P, C, TwoMoveOfC);
    Move(P, D, TwoMoveOfD);
    const std::pair<int, int> pairs[] = {{A, AProfile}, {B, BProfile}, {C, CProfile}, {D, DProfile}};
    for (auto [point, profile] : pairs) {
        P[profile].x = P[A].x + (P[point].y - AxisY) * ProfileReach;
        P[profile].y = P[point].y;
        P[profile].z = P[point].z;
    }
    V.planView.PointAtX(ProfileLineEnd, AProfile, V.planView.Slope(AProfile, DProfile),
                        P[DProfile].x + ProfileLinePast);
    V.frontView.Meet(NProfile, AProfile, V.frontView.Slope(AProfile, BProfile), CProfile,
                     V.frontView.Slope(CProfile, DProfile));
    V.planView.PointAtX(NProfile, AProfile, V.planView.Slope(AProfile, DProfile), P[NProfile].x);
    P[CrossingN].x = P[A].x;
    P[CrossingN].y = P[NProfile].y;
    P[CrossingN].z = P[NProfile].z;
}

void ClearArea(double right) { ClearUpToPage(right, 0); }
void ClearBoth() {
    ClearArea(ClearRight());
    WhiteToBottomRight(ClearRight(), AxisY + 4);
}

// ---------------------------------------------------------- the labels
struct LabelSet {
    PointLabel h[4];  // A', B', C', D'
    PointLabel f[4];  // A'', B'', C'', D''
};
const LabelSet FirstSet = {
    {{-15, 5, "A'"}, {0, 3, "B'"}, {-5, 3, "C'"}, {0, 3, "D'"}},
    {{-17, -23, "A''"}, {3, -25, "B''"}, {-10, -25, "C''"}, {5, -23, "D''"}},
};
const LabelSet SecondSet = {
    {{-15, -25, "A'"}, {-15, 5, "B'"}, {-15, 4, "C'"}, {-5, -25, "D'"}},
    {{-15, 5, "A''"}, {-15, -25, "B''"}, {-22, 4, "C''"}, {8, -15, "D''"}},
};
const LabelSet ThirdSet = {
    {{-25, -25, "A'"}, {-30, -15, "B'"}, {-30, -15, "C'"}, {-30, -15, "D'"}},
    {{-20, 5, "A''"}, {-20, -25, "B''"}, {-32, -15, "C''"}, {-32, -15, "D''"}},
};

// The two labels of N: N' at the design point h, N'' at f, offsets (dx,
// dy).
struct NLabels {
    Pt hAt;
    PointLabel h;
    Pt fAt;
    PointLabel f;
};

void LabelSegments(const TwoViews& v, const LabelSet& set, const NLabels* n) {
    using namespace Segments;
    const View& d = v.planView;
    SelectTextColour(BlackText);
    LabelFont(22, Times, Italic);
    for (int k : {A, B, C, D}) {
        d.Label(v.InPlan(k), set.h[k].dx, set.h[k].dy, set.h[k].text);
        d.Label(v.InFront(k), set.f[k].dx, set.f[k].dy, set.f[k].text);
    }
    if (n) {
        d.Label(n->hAt, n->h.dx, n->h.dy, n->h.text);
        d.Label(n->fAt, n->f.dx, n->f.dy, n->f.text);
    }
    d.Label({0, AxisY}, 20, -25, "X");
    ReleaseFont();
}

// ------------------------------------------------------ configurations
// The four projections A'B', A''B'', C'D', C''D'' and the eight hollow end
// marks of the segments AB and CD.
void DrawSegments(const TwoViews& v) {
    using namespace Segments;
    const std::pair<int, int> segments[] = {{A, B}, {C, D}};
    Select(ThickPen(Blue));
    for (auto [p, q] : segments) {
        v.planView.Line(ThickPen(Blue), p, q);
        v.frontView.Line(ThickPen(Blue), p, q);
    }
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (auto [p, q] : segments) {
        v.planView.Dots({p, q});
        v.frontView.Dots({p, q});
    }
}

// Marks of N centred one unit below its projections, in the red pen with the
// given brush.
void DrawNMarks(const TwoViews& v, int n, Brush brush) {
    Select(ThinPen(Red));
    Select(brush);
    v.planView.Dots({v.InPlan(n) + Pt{0, 1}, v.InFront(n) + Pt{0, 1}});
}

// The axis X across the whole window in ThickPen(Black) (left selected).
void AxisAcross(const TwoViews& v) { v.planView.LineAcross(ThickPen(Black), AxisY); }

void DrawConfiguration(const TwoViews& v, const LabelSet& set) {
    AxisAcross(v);
    DrawSegments(v);
    LabelSegments(v, set, nullptr);
}

// ------------------------------------------------------ competing points
// The names of competing points in 18-unit italics, then their indices in
// the 12-unit upright face.
void CompetingNames(const TwoViews& v, std::initializer_list<FreeLabel> names,
                    std::initializer_list<FreeLabel> indices) {
    SelectTextColour(BlackText);
    v.planView.Labels(18, Times, Italic, names);
    for (const FreeLabel& index : indices) v.planView.Labels(12, Times, Regular, {index});
}

// L2'' = L1'' where the front views cross, L2' and L1' below it on AB's
// and CD's plans.
void CompetingPointsFrontal() {
    using namespace SegmentsScene;
    Select(ThickPen(Green));
    TwoViewLink(V.frontView, V.planView, L1);
    Select(ThickPen(Blue));
    Select(ColorBrush(Blue));
    V.frontView.Dot(L2, 2);
    V.planView.Dot(L2, 2);
    V.planView.Dot(L1, 2);
    CompetingNames(V, {{V.InFront(L2), 6, 3, "L'' = L''"}, {V.InPlan(L2), 5, -18, "L'"}, {V.InPlan(L1), 2, 4, "L'"}},
                   {{V.InFront(L2), 17, 12, "1"},
                    {V.InFront(L2), 53, 12, "2"},
                    {V.InPlan(L2), 16, -9, "2"},
                    {V.InPlan(L1), 13, 13, "1"}});
}

// L1' = L2' where the plans cross, L2'' and L1'' above it on the two
// horizontals.
void CompetingPointsHorizontal() {
    using namespace SegmentsScene;
    const Pt onCD{P[L2].x, P[C].z};
    V.planView.Line(ThickPen(Green), V.InPlan(L2), onCD);
    Select(ThickPen(Blue));
    Select(ColorBrush(Blue));
    V.planView.Dots({V.InPlan(L2), V.InFront(L2), onCD}, 2);
    CompetingNames(
        V, {{V.InPlan(L2), 16, -9, "L' = L'"}, {V.InFront(L2), 5, -23, "L''"}, {onCD, 5, 4, "L''"}},
        {{V.InPlan(L2), 27, 0, "1"}, {V.InPlan(L2), 60, 0, "2"}, {V.InFront(L2), 16, -14, "2"}, {onCD, 16, 13, "1"}});
}

// ---------------------------------------------------------- tick strokes
// A stroke across the upright AB at the design point `at`, moved down by
// shift.
void StrokeAcross(const View& d, Pt at, double shift) { d.Line(at + Pt{-10, 3 + shift}, at + Pt{10, -3 + shift}); }
// A stroke about a point of the ray from design offset (x1, y1) to (x2,
// y2).
void StrokeOnRay(const View& d, Pt at, double x1, double y1, double x2, double y2) {
    d.Line(at + Pt{x1, y1}, at + Pt{x2, y2});
}

// Two parallel marks across the turned line at its point `mid`: the chord
// 8 units either side of the point along the turned line's slope k, drawn
// twice, moved by (0, -5) and (-4, +2).
void ParallelMarks(const View& d, Pt mid, double k) {
    const Crossings ends = PointsAlong(mid, k, 8);
    d.Line(ThinPen(Black), ends.a + Pt{0, -5}, ends.b + Pt{0, -5});
    d.Line(ThinPen(Black), ends.a + Pt{-4, 2}, ends.b + Pt{-4, 2});
}

// -------------------------------------------------------------- steps
void IntersectingSegments() {
    using namespace SegmentsScene;
    BuildSegmentsScene(Layout::Intersecting);
    SetCaption("   1.10  Пересекающиеся  и  скрещивающиеся  отрезки  и  прямые");
    AxisAcross(V);
    DrawSegments(V);
    Select(ThickPen(Green));
    TwoViewLink(V.frontView, V.planView, N);
    DrawNMarks(V, N, ColorBrush(Red));
    const NLabels n = {V.InPlan(N), {-7, 10, "N'"}, V.InFront(N), {-15, -25, "N''"}};
    LabelSegments(V, FirstSet, &n);
    Text1_10Page1();
}

void ProfileSegmentThroughN() {
    using namespace ProfileScene;
    BuildProfileScene(ProfileLayout::ThroughN);
    ClearBoth();
    AxisAcross(V);
    DrawSegments(V);
    DrawNMarks(V, N, ColorBrush(Red));
    const NLabels n = {V.InPlan(N), {-32, -15, "N'"}, V.InFront(N), {8, 0, "N''"}};
    LabelSegments(V, SecondSet, &n);
    Text1_10Page5();
}

// The middles of AN and NB marked on both views: one stroke on the front,
// two and three on the plan.
void EqualRatiosAtN() {
    using namespace ProfileScene;
    const View& d = V.planView;
    const Pt frontAN = Midpoint(V.InFront(A), V.InFront(N)), frontNB = Midpoint(V.InFront(N), V.InFront(B));
    const Pt planAN = Midpoint(V.InPlan(A), V.InPlan(N)), planNB = Midpoint(V.InPlan(N), V.InPlan(B));
    Select(ThickPen(Black));
    StrokeAcross(d, frontAN, 0);
    StrokeAcross(d, frontNB, 0);
    StrokeAcross(d, planAN, 0);
    StrokeAcross(d, planAN, -6);
    StrokeAcross(d, planNB, 0);
    StrokeAcross(d, planNB, 6);
}

void NOffTheProfileSegment() {
    using namespace ProfileScene;
    BuildProfileScene(ProfileLayout::NOff);
    ClearBoth();
    DrawSegments(V);
    DrawNMarks(V, N, ColorBrush(White));
    AxisAcross(V);
    const NLabels n = {V.InPlan(N), {-32, 3, "N'"}, V.InFront(N), {-38, -17, "N''"}};
    LabelSegments(V, SecondSet, &n);
    Text1_10Page6();
}

// The ray from A'' carrying A'N' and A'B' to RayN and RayB; the middles of
// both pieces marked on the plan and on the ray.
void AuxiliaryRaysFromA() {
    using namespace ProfileScene;
    const View& d = V.planView;
    const Pt rayNB = Midpoint(V.InFront(RayN), V.InFront(RayB)), rayAN = Midpoint(V.InFront(A), V.InFront(RayN));
    const Pt planNB = Midpoint(V.InPlan(N), V.InPlan(B)), planAN = Midpoint(V.InPlan(A), V.InPlan(N));

    V.frontView.Line(ThickPen(DarkGreen), A, RayB);
    Select(ColorBrush(White));
    Select(ThinPen(Red));
    V.frontView.Dot(RayN);
    Select(ThinPen(Blue));
    V.frontView.Dot(RayB);
    V.frontView.Dot(A);

    Select(ThickPen(Black));
    StrokeAcross(d, {P[A].x, planNB.y}, 0);
    StrokeOnRay(d, rayNB, -8, -7, 8, 7);
    StrokeAcross(d, {P[A].x, planAN.y}, 0);
    StrokeAcross(d, {P[A].x, planAN.y}, -5);
    StrokeOnRay(d, rayAN, -8, -7, 8, 7);
    StrokeOnRay(d, rayAN, -15, -6, 1, 8);
}

void RayEndJoinedToB() {
    using namespace ProfileScene;
    V.frontView.Line(ThickPen(Green), RayB, B);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    V.frontView.Dots({B, RayB});
}

void ParallelThroughN() {
    using namespace ProfileScene;
    const View& d = V.planView;
    Select(ThickPen(Green));
    V.frontView.Line(ThickPen(Green), RayN, NBack);
    ParallelMarks(d, Midpoint(V.InFront(B), V.InFront(RayB)), TurnedLineSlope());
    ParallelMarks(d, Midpoint(V.InFront(RayN), V.InFront(NBack)), TurnedLineSlope());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    V.frontView.Dots({NBack, RayN});
    Text1_10Page7();
}

void TwoProfileSegments() {
    using namespace ProfileScene;
    BuildProfileScene(ProfileLayout::TwoProfiles);
    ClearBoth();
    DrawConfiguration(V, ThirdSet);
    Text1_10Page8();
}

// The construction line of the plans through A'''s level, from where the
// segments cross the axis.
void MongeLineForProfiles() {
    using namespace ProfileScene;
    V.planView.Line(ThinPen(Black), {P[A].x, AxisY}, V.InPlan(ProfileLineEnd));
    Text1_10Page9();
}

void ProfileLinks() {
    using namespace ProfileScene;
    Select(ThickPen(Green));
    const std::pair<int, int> pairs[] = {{A, AProfile}, {B, BProfile}, {C, CProfile}, {D, DProfile}};
    for (auto [point, profile] : pairs) MongeLink(V.planView, V.frontView, point, P[profile].x);
}

void ProfileProjections() {
    using namespace ProfileScene;
    V.frontView.Line(ThickPen(Blue), AProfile, BProfile);
    V.frontView.Line(ThickPen(Blue), CProfile, DProfile);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    V.frontView.Dots({AProfile, BProfile, CProfile, DProfile});
    SelectTextColour(BlackText);
    V.frontView.Labels(22, Times, Italic,
                       {{AProfile, -20, -22, "A'''"},
                        {BProfile, 8, -10, "B'''"},
                        {CProfile, -36, 3, "C'''"},
                        {DProfile, -12, -24, "D'''"}});
}

void CrossingOfProfiles() {
    using namespace ProfileScene;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    V.frontView.Dot(NProfile);
    SelectTextColour(BlackText);
    V.frontView.Labels(22, Times, Italic, {{NProfile, 6, -3, "N'''"}});
}

// The marks of N in both views, red.
void DrawNViews(const TwoViews& v, int n) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    v.frontView.Dot(n);
    v.planView.Dot(n);
}

// The names N' and N'' of the crossing carried back.
NLabels CrossingNames() {
    using namespace ProfileScene;
    return {V.InPlan(CrossingN), {6, 3, "N'"}, V.InFront(CrossingN), {6, -22, "N''"}};
}

// N''' carried across to the segments' front views, and down to the
// construction line and across to their plans.
void CrossingCarriedBack() {
    using namespace ProfileScene;
    Select(ThickPen(Green));
    V.frontView.Line(ThickPen(Green), NProfile, CrossingN);
    V.planView.Path(ThickPen(Green), {V.InFront(NProfile), V.InPlan(NProfile), V.InPlan(CrossingN)});
    DrawNViews(V, CrossingN);
    V.frontView.Dot(NProfile);
    const NLabels n = CrossingNames();
    SelectTextColour(BlackText);
    V.planView.Labels(22, Times, Italic, {{n.hAt, n.h.dx, n.h.dy, n.h.text}, {n.fAt, n.f.dx, n.f.dy, n.f.text}});
}

void CrossingOnBothViews() {
    using namespace ProfileScene;
    ClearArea(P[ProfileLineEnd].x + 5);
    AxisAcross(V);
    DrawSegments(V);
    DrawNViews(V, CrossingN);
    const NLabels n = CrossingNames();
    LabelSegments(V, ThirdSet, &n);
}

}  // namespace

namespace {

void SkewSegments() {
    using namespace SegmentsScene;
    BuildSegmentsScene(Layout::Skew);
    ClearBoth();
    DrawConfiguration(V, FirstSet);
    Text1_10Page2();
}

void SkewSegmentsMoved() {
    using namespace SegmentsScene;
    BuildSegmentsScene(Layout::SkewMoved);
    ClearArea(ClearRight());
    DrawConfiguration(V, FirstSet);
}

// C'D' moved parallel to A'B'.
void SkewWithParallelPlans() {
    using namespace SegmentsScene;
    BuildSegmentsScene(Layout::SkewWithParallelPlans);
    ClearArea(ClearRight());
    DrawConfiguration(V, FirstSet);
}

// Two horizontals in one level.
void HorizontalsInOneLevel() {
    using namespace SegmentsScene;
    BuildSegmentsScene(Layout::Horizontals);
    ClearBoth();
    DrawConfiguration(V, FirstSet);
    Text1_10Page3();
}

// N' where the plans cross, N'' above it in the horizontals' level.
void CrossingOfThePlans() {
    using namespace SegmentsScene;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    V.planView.Dot(LevelN);
    SelectTextColour(BlackText);
    V.planView.Labels(22, Times, Italic, {{LevelN, -7, 10, "N'"}});
}

void CrossingLinkedUp() {
    using namespace SegmentsScene;
    Select(ThickPen(Green));
    TwoViewLink(V.planView, V.frontView, LevelN);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    V.frontView.Dot(LevelN);
    V.planView.Dot(LevelN);
    SelectTextColour(BlackText);
    V.frontView.Labels(22, Times, Italic, {{LevelN, -15, -25, "N''"}});
}

// CD raised above AB's level.
void CDRaised() {
    using namespace SegmentsScene;
    BuildSegmentsScene(Layout::CDRaised);
    ClearBoth();
    DrawConfiguration(V, FirstSet);
    Text1_10Page4();
}

// clang-format off
const StepRoutine Steps[] = {
    IntersectingSegments, SkewSegments, CompetingPointsFrontal, SkewSegmentsMoved, CompetingPointsFrontal,
    SkewWithParallelPlans, CompetingPointsFrontal, HorizontalsInOneLevel, CrossingOfThePlans, CrossingLinkedUp,
    CDRaised, CompetingPointsHorizontal, ProfileSegmentThroughN, EqualRatiosAtN, NOffTheProfileSegment,
    AuxiliaryRaysFromA, RayEndJoinedToB, ParallelThroughN, TwoProfileSegments, MongeLineForProfiles, ProfileLinks,
    ProfileProjections, CrossingOfProfiles, CrossingCarriedBack, CrossingOnBothViews,
};
// clang-format on

}  // namespace

void Illustration1_10() { RunStep(Steps); }

intersecting_and_skew_segments::Findings intersecting_and_skew_segments::Found() { return {AxisY}; }

// ------------------------------------------------------------ text pages
namespace {

// Every page's body in one height and with the shift of very tall screens;
// the proportions of pages 5 and 6 in italic below their lines.
constexpr Banded Body = FixedHeight(20.5);
constexpr Banded ProportionHeight = FixedHeight(20);
constexpr Banded Shift = Shift15(0, 0, 0, 0, -15).Truncated();

const TextLine Page1Violet[] = {
    {422, 10, "Если отрезки не параллельны, то они либо пере-"},
    {405, 30, "секаются, либо скрещиваются. Если отрезки пере-"},
    {405, 50, "секаются,  то и их одноимённые проекции пересе-"},
    {405, 70, "каются,  а пересечения проекций находятся в про-"},
    {405, 90, "екционной  связи."},
    {428, 110, "Это  позволяет  по  изображению  отрезков на"},
    {405, 130, "двух  плоскостях проекций  отличить пересечение"},
    {405, 150, "от  скрещивания,"},
    {422, 170, "Если один из отрезков параллелен третьей плос-"},
    {405, 190, "кости проекций, различить пересечение и скрещи-"},
    {405, 210, "вание  можно  по  изображению  на  третьей плос-"},
    {405, 230, "кости  проекций (или по сохранению пропорций)."},
};
const TextLine Page1Black[] = {
    {427, 280, "На  рис.  точка  N (N', N'') принадлежит  каж-"},
    {405, 300, "дому из двух отрезков,  AB  и  CD, являясь, таким"},
    {405, 320, "образом,  их  пересечением."},
};
// The first page: the violet paragraphs on intersecting and skew segments,
// then the black lines on the drawing's crossing N.
constexpr COLORREF PageViolet = 6553700;  // (100, 0, 100)
const PageBlock Page1Runs[] = {
    {.height = Body, .colour = BlackText, .lines = Page1Black, .shift = Shift},
};
const PageDescription Page1 = {.height = Body,
                               .colour = PageViolet,
                               .lines = Page1Violet,
                               .shift = Shift,
                               .blocks = Page1Runs};
MORLIN_PAGE("1.10", Page1);
const TextLine Page2Lines[] = {
    {430, 280, "На рис. пересечения одноимённых проекций не"},
    {410, 300, "находятся в проекционной связи, так что отрезки"},
    {410, 320, "не  пересекаются,  а скрещиваются.  Пересечение"},
    {410, 340, "проекций в данном случае – это попросту наложе-"},
    {410, 360, "ние  конкурирующих  точек."},
};
const TextLine Page3Lines[] = {
    {425, 280, "На  рис.  точка  N (N', N'')  принадлежит каж-"},
    {405, 300, "дому  из  двух  отрезков,   AB (A'B',  A''B'')  и"},
    {405, 320, "CD (C'D',  C''D''),  являясь их пересечением."},
};
const TextLine Page4Lines[] = {
    {430, 280, "На рис. пересечения одноимённых проекций не"},
    {410, 300, "находятся в проекционной связи, так что отрезки"},
    {410, 320, "не  пересекаются,  а  скрещиваются.  Пересечение"},
    {410, 340, "проекций – это наложение конкурирующих точек."},
};
const TextLine Page5Lines[] = {
    {434, 280, "На  рис.  отрезок  AB  параллелен профильной"},
    {405, 300, "плоскости  проекций.   Вследствие  этого наличие"},
    {405, 320, "линии связи  между  пересечениями проекций ос-"},
    {405, 340, "тавляет  ситуацию  недоопределённой."},
    {435, 360, "Различить пересечение и скрещивание можно"},
    {405, 380, "по изображению на третьей плоскости проекций."},
    {435, 400, "Однако обратим внимание, что на рис. соблю-"},
    {405, 420, "дается  пропорция"},
    {405, 470, "Этого достаточно, чтобы заключить, что точка  N"},
    {405, 490, "лежит на  AB, то есть отрезки пересекаются."},
};
const TextLine Page5Proportion[] = {
    {440, 445, "|A'N'| : |N'B'| = |A''N''| : |N''B''|,"},
};
const TextLine Page6Lines[] = {
    {423, 280, "Если даны два отрезка, один из которых парал-"},
    {396, 300, "лелен третьей плоскости проекций, то проверить их"},
    {396, 320, "на пересечение можно  и  без  построения третьей"},
    {396, 340, "проекции. Достаточно проверить, соблюдается ли"},
    {395, 360, "пропорция деления сомнительного отрезка на двух"},
    {396, 380, "плоскостях  проекций."},
    {425, 400, "На рис. отрезки как бы пересекаются. Если это"},
    {396, 420, "так,  то  должна  соблюдаться  пропорция"},
    {396, 470, "Проверим это известным приёмом. "},
};
const TextLine Page6Proportion[] = {
    {431, 445, "|A'N'| : |N'B'| = |A''N''| : |N''B''|."},
};
const TextLine Page7Lines[] = {
    {435, 490, "Оказывается, точка  N  лежит лишь на отрезке"},
    {405, 510, "CD,  так  что  AB  и  CD  не пересекаются."},
};
const TextLine Page8Lines[] = {
    {435, 280, "На  рис.  два  отрезка  являются профильными"},
    {405, 300, "(параллельны  профильной  плоскости проекций)."},
    {405, 320, "Взаимное положение отрезков  можно установить"},
    {405, 340, "только по изображению на третьей плоскости про-"},
    {405, 360, "екций."},
};
const TextLine Page9Lines[] = {
    {434, 380, "Выберем прямую Монжа и построим профиль-"},
    {405, 400, "ное  изображение."},
    {435, 420, "Результат:   отрезки пересекаются в точке  N."},
};

const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .shift = Shift};
MORLIN_PAGE("1.10", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines, .shift = Shift};
MORLIN_PAGE("1.10", Page3);
const PageDescription Page4 = {.height = Body, .colour = BlackText, .lines = Page4Lines, .shift = Shift};
MORLIN_PAGE("1.10", Page4);
const PageBlock Page5Runs[] = {
    {.height = ProportionHeight, .colour = BlackText, .lines = Page5Proportion, .style = Italic, .shift = Shift},
};
const PageDescription Page5 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .shift = Shift,
                               .blocks = Page5Runs};
MORLIN_PAGE("1.10", Page5);
const PageBlock Page6Runs[] = {
    {.height = ProportionHeight, .colour = BlackText, .lines = Page6Proportion, .style = Italic, .shift = Shift},
};
const PageDescription Page6 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = Shift,
                               .blocks = Page6Runs};
MORLIN_PAGE("1.10", Page6);
const PageDescription Page7 = {.height = Body, .colour = BlackText, .lines = Page7Lines, .shift = Shift};
MORLIN_PAGE("1.10", Page7);
const PageDescription Page8 = {.height = Body, .colour = BlackText, .lines = Page8Lines, .shift = Shift};
MORLIN_PAGE("1.10", Page8);
const PageDescription Page9 = {.height = Body, .colour = BlackText, .lines = Page9Lines, .shift = Shift};
MORLIN_PAGE("1.10", Page9);

}  // namespace

void Text1_10Page1() { PrintPage(Page1); }
void Text1_10Page2() { PrintPage(Page2); }
void Text1_10Page3() { PrintPage(Page3); }
void Text1_10Page4() { PrintPage(Page4); }
void Text1_10Page5() { PrintPage(Page5); }
void Text1_10Page6() { PrintPage(Page6); }
void Text1_10Page7() { PrintPage(Page7); }
void Text1_10Page8() { PrintPage(Page8); }
void Text1_10Page9() { PrintPage(Page9); }
