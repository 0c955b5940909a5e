// Illustration 1.10, intersecting and skew segments on a two-view drawing.
//
//   steps 0-6    two segments in general position that intersect at N, then
//                skew ones whose crossings are competing points L;
//   steps 7-11   two horizontal segments in one level plane (N), then with
//                CD raised, so that they are skew;
//   steps 12-17  a profile segment AB: N divides both projections in the
//                same ratio, then it does not, which the proportional
//                division on an auxiliary ray shows without a third view;
//   steps 18-24  two profile segments; Monge's line gives their profile
//                projections, whose crossing N''' is carried back.
//
// The point table holds device values: tx[i] the x, ty[i] the y of the
// horizontal projection, tz[i] that of the frontal projection; the names of
// the entries change from section to section (SegmentsScene ...).
// OriginY is the device y of the axis X.
#include <cmath>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The point table, scene by scene.  Steps 0-11: the segments AB and CD, the
// crossing N, and the competing points L1 (on CD) and L2 (on AB) where the
// projections of skew segments cross.
namespace SegmentsScene {
enum : int { N, A, B, C, D, L2, L1 };
}
// Steps 12-17: the profile segment AB with the point N and the line CD
// through it; the middles of AN and NB (step 13); the auxiliary ray from A
// that carries AN and AB in their true ratio (RayN, RayB: the same entries
// as those middles, set again at step 15), its middles, the line through
// RayN parallel to RayB B that meets AB's front view at NBack, and the
// middles and marks of the equal parts.
namespace ProfileScene {
// clang-format off
enum : int { A = 5, B, C, D, N = 10, MidAN, MidNB, MidRayNB, MidRayAN, NBack, MidTurnedB, MarkB1, MarkB2, MidNLink,
             MarkN1, MarkN2, RayN = MidAN, RayB = MidNB };
// clang-format on
}  // namespace ProfileScene
// Steps 18-24: two profile segments AB and CD, the x of their profile
// projections A''' ... D''' (in tx only, their heights those of the front
// views), the end of the construction line of the plans, and the crossing
// N''' (its plan found at step 23).
namespace TwoProfilesScene {
enum : int { A = 5, B, C, D, AProfile = 10, BProfile, CProfile, DProfile, ProfileLineEnd, NProfile };
}

// The front view of the segment turned into a frontal (step 16), along
// which the equal-length marks are drawn; the line of the profile
// construction (step 19) on which step 23 finds N'.
double TurnedLineSlope, ProfileLineSlope;

// Point i from design x and the heights of its projections above (negative)
// or below the axis.
void SetPoint(int i, double x, double h, double f) {
    tx[i] = x * Sx();
    ty[i] = OriginY + h * Sy();
    tz[i] = OriginY + f * Sy();
}

// Entry `into` at device x on the line through the entries `start` and
// `through`, in both views.
void PutOnLineThrough(int into, int start, int through, double x) {
    const double planSlope = Slope(tx[start], ty[start], tx[through], ty[through]);
    const double frontSlope = Slope(tx[start], tz[start], tx[through], tz[through]);
    tx[into] = x;
    ty[into] = ty[start] + (tx[into] - tx[start]) * planSlope;
    tz[into] = tz[start] + (tx[into] - tx[start]) * frontSlope;
}

// -------------------------------------------------------------- clearing
// The right edge of the drawing area: 40 units right of D of the first
// sections, which the later sections keep clearing to.
double ClearRight() { return tx[SegmentsScene::D] + 40 * Sx(); }
void ClearArea(double right) { WhiteRectPx(0, 0, Trunc(right), ScreenHeight); }
void ClearBoth() {
    ClearArea(ClearRight());
    WhiteRectPx(Trunc(ClearRight()), Trunc(OriginY + 4 * Sy()), ScreenWidth, ScreenHeight);
}

// ---------------------------------------------------------- the labels
struct LabelSet {
    PointLabel h[4];  // A', B', C', D'
    PointLabel f[4];  // A'', B'', C'', D''
};
const LabelSet FirstSet = {
    {{-15, 5, "A'"}, {0, 3, "B'"}, {-5, 3, "C '"}, {0, 3, "D '"}},
    {{-17, -23, "A''"}, {3, -25, "B''"}, {-10, -25, "C ''"}, {5, -23, "D ''"}},
};
const LabelSet SecondSet = {
    {{-15, -25, "A'"}, {-15, 5, "B'"}, {-15, 4, "C '"}, {-5, -25, "D '"}},
    {{-15, 5, "A''"}, {-15, -25, "B''"}, {-22, 4, "C ''"}, {8, -15, "D ''"}},
};
const LabelSet ThirdSet = {
    {{-25, -25, "A'"}, {-30, -15, "B'"}, {-30, -15, "C '"}, {-30, -15, "D '"}},
    {{-20, 5, "A''"}, {-20, -25, "B''"}, {-32, -15, "C ''"}, {-32, -15, "D ''"}},
};

// The two labels of N: N' at (hx, hy), N'' at (fx, fy), offsets (dx, dy).
struct NLabels {
    double hx, hy;
    PointLabel h;
    double fx, fy;
    PointLabel f;
};

void LabelSegments(int a, const LabelSet& set, const NLabels* n) {
    SelectTextColour(BlackText);
    LabelFont(22, Times, Italic);
    for (int k = 0; k < 4; ++k) {
        TwoViewLabels(a + k, set.h[k].text, set.h[k].dx, set.h[k].dy, set.f[k].text, set.f[k].dx, set.f[k].dy);
    }
    if (n) {
        Label(n->hx, n->hy, n->h.dx, n->h.dy, n->h.text);
        Label(n->fx, n->fy, n->f.dx, n->f.dy, n->f.text);
    }
    Label(0, OriginY, 20, -25, "X");
    ReleaseFont();
}

// ------------------------------------------------------ configurations
// The four projections A'B', A''B'', C'D', C''D'' and the eight hollow end
// marks of the segments AB (indices a, a + 1) and CD (a + 2, a + 3).
void DrawSegments(int a) {
    Select(ThickPen(Blue));
    for (int s = 0; s < 2; ++s) {
        int p = a + 2 * s, q = p + 1;
        DrawLine(tx[p], ty[p], tx[q], ty[q]);
        DrawLine(tx[p], tz[p], tx[q], tz[q]);
    }
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (int s = 0; s < 2; ++s) {
        int p = a + 2 * s, q = p + 1;
        Dot(tx[p], ty[p], 3);
        Dot(tx[q], ty[q], 3);
        Dot(tx[p], tz[p], 3);
        Dot(tx[q], tz[q], 3);
    }
}

// Marks of N centred one unit below its projections, in the red pen with the
// given brush.
void DrawNMarks(int n, Brush brush) {
    Select(ThinPen(Red));
    Select(brush);
    Dot(tx[n], ty[n] + Sy(), 3);
    Dot(tx[n], tz[n] + Sy(), 3);
}

void DrawConfiguration(int a, const LabelSet& set) {
    ProjectionAxis(ScreenWidth, ThickPen(Black));
    DrawSegments(a);
    LabelSegments(a, set, nullptr);
}

// ------------------------------------------------------ competing points
void SubscriptLabel(double x, double y, double dx, double dy, const char* text) {
    Labels(12, Regular, {{x, y, dx, dy, text}});
}

void CompetingPointsFrontal() {
    using namespace SegmentsScene;
    const double abFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    const double cdFront = Slope(tx[C], tz[C], tx[D], tz[D]);
    const Pt l2Front = IntersectLines({tx[A], tz[A]}, abFront, {tx[C], tz[C]}, cdFront);
    tx[L2] = l2Front.x;
    tz[L2] = l2Front.y;
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double cdPlan = Slope(tx[C], ty[C], tx[D], ty[D]);
    tx[L1] = tx[L2];
    ty[L2] = ty[A] + (tx[L2] - tx[A]) * abPlan;
    ty[L1] = ty[C] + (tx[L2] - tx[C]) * cdPlan;
    Select(ThickPen(Green));
    DrawLine(tx[L2], tz[L2], tx[L1], ty[L1]);
    Select(ThickPen(Blue));
    Select(ColorBrush(Blue));
    Dot(tx[L2], tz[L2], 2);
    Dot(tx[L2], ty[L2], 2);
    Dot(tx[L1], ty[L1], 2);
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {{tx[L2], tz[L2], 6, 3, "L'' = L''"}, {tx[L2], ty[L2], 5, -18, "L'"}, {tx[L1], ty[L1], 2, 4, "L'"}});
    SubscriptLabel(tx[L2], tz[L2], 17, 12, "1");
    SubscriptLabel(tx[L2], tz[L2], 53, 12, "2");
    SubscriptLabel(tx[L2], ty[L2], 16, -9, "2");
    SubscriptLabel(tx[L1], ty[L1], 13, 13, "1");
}

void CompetingPointsHorizontal() {
    using namespace SegmentsScene;
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double cdPlan = Slope(tx[C], ty[C], tx[D], ty[D]);
    const Pt l2Plan = IntersectLines({tx[A], ty[A]}, abPlan, {tx[C], ty[C]}, cdPlan);
    tx[L2] = l2Plan.x;
    ty[L2] = l2Plan.y;
    const double onAB = OriginY - 60 * Sy(), onCD = OriginY - 160 * Sy();
    Select(ThickPen(Green));
    DrawLine(tx[L2], ty[L2], tx[L2], onCD);
    Select(ThickPen(Blue));
    Select(ColorBrush(Blue));
    Dot(tx[L2], ty[L2], 2);
    Dot(tx[L2], onAB, 2);
    Dot(tx[L2], onCD, 2);
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {{tx[L2], ty[L2], 16, -9, "L' = L'"}, {tx[L2], onAB, 5, -23, "L''"}, {tx[L2], onCD, 5, 4, "L''"}});
    SubscriptLabel(tx[L2], ty[L2], 27, 0, "1");
    SubscriptLabel(tx[L2], ty[L2], 60, 0, "2");
    SubscriptLabel(tx[L2], onAB, 16, -14, "2");
    SubscriptLabel(tx[L2], onCD, 16, 13, "1");
}

// ---------------------------------------------------------- tick strokes
// A stroke across the vertical AB (at x) at height m, moved by shift.
void StrokeAcross(double x, double m, double shift) {
    DrawLine(x - 10 * Sx(), m + (3 + shift) * Sy(), x + 10 * Sx(), m + (-3 + shift) * Sy());
}
void StrokeOnRay(double x, double f, double x1, double y1, double x2, double y2) {
    DrawLine(x + x1 * Sx(), f + y1 * Sy(), x + x2 * Sx(), f + y2 * Sy());
}

// Two parallel marks beside the line through the midpoint (mx, my) along
// TurnedLineSlope: the chord 8 * ScaleY pixels either side of the midpoint, drawn
// twice, moved by (0, -5) and (-4, +2).
void ParallelMarks(int mid, int first, int second) {
    const Crossings markEnds = PointsAlong({tx[mid], tz[mid]}, TurnedLineSlope, 8 * Sy());
    tx[first] = markEnds.a.x;
    tz[first] = markEnds.a.y;
    tx[second] = markEnds.b.x;
    tz[second] = markEnds.b.y;
    Select(ThinPen(Black));
    DrawLine(tx[first], tz[first] - 5 * Sy(), tx[second], tz[second] - 5 * Sy());
    DrawLine(tx[first] - 4 * Sx(), tz[first] + 2 * Sy(), tx[second] - 4 * Sx(), tz[second] + 2 * Sy());
}

// -------------------------------------------------------------- steps
void IntersectingSegments() {
    using namespace SegmentsScene;
    SetCaption("   1.10  Пересекающиеся  и  скрещивающиеся  отрезки  и  прямые");
    OriginY = 260 * Sy();
    SetPoint(A, 70, 105, -70);
    SetPoint(B, 265, 180, -205);
    SetPoint(C, 100, 225, -130);
    SetPoint(N, 196.75, 153.75, -157.75);
    PutOnLineThrough(D, C, N, 310 * Sx());
    ProjectionAxis(ScreenWidth, ThickPen(Black));
    DrawSegments(A);
    Select(ThickPen(Green));
    TwoViewLink(N);
    DrawNMarks(N, ColorBrush(Red));
    const NLabels n = {tx[N], ty[N], {-7, 10, "N '"}, tx[N], tz[N], {-15, -25, "N ''"}};
    LabelSegments(A, FirstSet, &n);
    Text1_10Page1();
}

void ProfileSegmentThroughN() {
    using namespace ProfileScene;
    ClearBoth();
    SetPoint(A, 160, 50, -70);
    SetPoint(B, 160, 240, -210);
    SetPoint(N, 160, 145, -140);
    SetPoint(C, 60, 180, -120);
    PutOnLineThrough(D, C, N, 300 * Sx());
    ProjectionAxis(ScreenWidth, ThickPen(Black));
    DrawSegments(A);
    DrawNMarks(N, ColorBrush(Red));
    const NLabels n = {tx[N], ty[N], {-32, -15, "N '"}, tx[N], tz[N], {8, 0, "N ''"}};
    LabelSegments(A, SecondSet, &n);
    Text1_10Page5();
}

void EqualRatiosAtN() {
    using namespace ProfileScene;
    for (int i = 0; i < 2; ++i) {
        int from = i == 0 ? A : N, to = i == 0 ? N : B;
        tx[MidAN + i] = (tx[from] + tx[to]) / 2;
        ty[MidAN + i] = (ty[from] + ty[to]) / 2;
        tz[MidAN + i] = (tz[from] + tz[to]) / 2;
    }
    Select(ThickPen(Black));
    const double x = tx[A];
    StrokeAcross(x, tz[MidAN], 0);
    StrokeAcross(x, tz[MidNB], 0);
    StrokeAcross(x, ty[MidAN], 0);
    StrokeAcross(x, ty[MidAN], -6);
    StrokeAcross(x, ty[MidNB], 0);
    StrokeAcross(x, ty[MidNB], 6);
}

void NOffTheProfileSegment() {
    using namespace ProfileScene;
    ClearBoth();
    for (int i : {A, B, N}) tx[i] = 120 * Sx();
    tz[A] += 20 * Sy();
    ty[B] += 10 * Sy();
    ty[C] -= 20 * Sy();
    tz[C] -= 25 * Sy();
    ty[N] = 0.38 * ty[A] + 0.62 * ty[B];
    tz[N] = 0.3 * tz[A] + 0.7 * tz[B];
    PutOnLineThrough(D, C, N, 260 * Sx());
    DrawSegments(A);
    DrawNMarks(N, ColorBrush(White));
    ProjectionAxis(ScreenWidth, ThickPen(Black));
    const NLabels n = {tx[N], ty[N], {-32, 3, "N '"}, tx[N], tz[N], {-38, -17, "N ''"}};
    LabelSegments(A, SecondSet, &n);
    Text1_10Page6();
}

void AuxiliaryRaysFromA() {
    using namespace ProfileScene;
    const double turnSlope = -std::tan(Pi / 18);
    const double ax = tx[A], af = tz[A];
    const Crossings rayNEnds = PointsAlong({ax, af}, turnSlope, 1.1 * (ty[N] - ty[A]));
    tx[RayN] = rayNEnds.b.x;
    tz[RayN] = rayNEnds.b.y;
    const Crossings rayBEnds = PointsAlong({ax, af}, turnSlope, 1.1 * (ty[B] - ty[A]));
    tx[RayB] = rayBEnds.b.x;
    tz[RayB] = rayBEnds.b.y;
    tx[MidRayNB] = (tx[RayN] + tx[RayB]) / 2;
    tz[MidRayNB] = (tz[RayN] + tz[RayB]) / 2;
    ty[MidRayNB] = (ty[N] + ty[B]) / 2;
    tx[MidRayAN] = (ax + tx[RayN]) / 2;
    tz[MidRayAN] = (af + tz[RayN]) / 2;
    ty[MidRayAN] = (ty[A] + ty[N]) / 2;

    Select(ThickPen(DarkGreen));
    DrawLine(ax, af, tx[RayB], tz[RayB]);
    Select(ColorBrush(White));
    Select(ThinPen(Red));
    Dot(tx[RayN], tz[RayN], 3);
    Select(ThinPen(Blue));
    Dot(tx[RayB], tz[RayB], 3);
    Dot(ax, af, 3);

    Select(ThickPen(Black));
    StrokeAcross(ax, ty[MidRayNB], 0);
    StrokeOnRay(tx[MidRayNB], tz[MidRayNB], -8, -7, 8, 7);
    StrokeAcross(ax, ty[MidRayAN], 0);
    DrawLine(ax - 10 * Sx(), ty[MidRayAN] - 2 * Sy(), ax + 10 * Sx(), ty[MidRayAN] - 8 * Sy());
    StrokeOnRay(tx[MidRayAN], tz[MidRayAN], -8, -7, 8, 7);
    StrokeOnRay(tx[MidRayAN], tz[MidRayAN], -15, -6, 1, 8);
}

void RayEndJoinedToB() {
    using namespace ProfileScene;
    TurnedLineSlope = Slope(tx[RayB], tz[RayB], tx[B], tz[B]);
    tx[NBack] = tx[N];
    tz[NBack] = tz[RayN] + (tx[N] - tx[RayN]) * TurnedLineSlope;
    Select(ThickPen(Green));
    DrawLine(tx[RayB], tz[RayB], tx[B], tz[B]);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    Dot(tx[B], tz[B], 3);
    Dot(tx[RayB], tz[RayB], 3);
}

void ParallelThroughN() {
    using namespace ProfileScene;
    Select(ThickPen(Green));
    DrawLine(tx[RayN], tz[RayN], tx[NBack], tz[NBack]);
    tx[MidTurnedB] = (tx[B] + tx[RayB]) / 2;
    tz[MidTurnedB] = (tz[B] + tz[RayB]) / 2;
    ParallelMarks(MidTurnedB, MarkB1, MarkB2);
    tx[MidNLink] = (tx[RayN] + tx[NBack]) / 2;
    tz[MidNLink] = (tz[RayN] + tz[NBack]) / 2;
    ParallelMarks(MidNLink, MarkN1, MarkN2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[NBack], tz[NBack], 3);
    Dot(tx[RayN], tz[RayN], 3);
    Text1_10Page7();
}

void TwoProfileSegments() {
    using namespace TwoProfilesScene;
    ClearBoth();
    for (int i = A; i <= D; ++i) tx[i] = 110 * Sx();
    ty[B] -= 70 * Sy();
    ty[D] += 30 * Sy();
    ty[C] -= 80 * Sy();
    tz[A] += 10 * Sy();
    tz[B] -= 10 * Sy();
    tz[C] += 40 * Sy();
    tz[D] += 10 * Sy();
    DrawConfiguration(A, ThirdSet);
    Text1_10Page8();
}

void MongeLineForProfiles() {
    using namespace TwoProfilesScene;
    for (int k = 0; k < 4; ++k) {
        tx[AProfile + k] = tx[A] + (ty[A + k] - OriginY) * Sx() / Sy() * 1.07;
    }
    ProfileLineSlope = Slope(tx[AProfile], ty[A], tx[DProfile], ty[D]);
    tx[ProfileLineEnd] = tx[DProfile] + 20 * Sx();
    ty[ProfileLineEnd] = ty[A] + (tx[ProfileLineEnd] - tx[AProfile]) * ProfileLineSlope;
    Select(ThinPen(Black));
    DrawLine(tx[A], OriginY, tx[ProfileLineEnd], ty[ProfileLineEnd]);
    Text1_10Page9();
}

void ProfileLinks() {
    using namespace TwoProfilesScene;
    Select(ThickPen(Green));
    for (int k = 0; k < 4; ++k) {
        int p = A + k;
        double x3 = tx[AProfile + k];
        Path({{tx[p], ty[p]}, {x3, ty[p]}, {x3, tz[p]}, {tx[p], tz[p]}});
    }
}

void ProfileProjections() {
    using namespace TwoProfilesScene;
    Select(ThickPen(Blue));
    DrawLine(tx[AProfile], tz[A], tx[BProfile], tz[B]);
    DrawLine(tx[CProfile], tz[C], tx[DProfile], tz[D]);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (int k = 0; k < 4; ++k) Dot(tx[AProfile + k], tz[A + k], 3);
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {{tx[AProfile], tz[A], -20, -22, "A'''"},
            {tx[BProfile], tz[B], 8, -10, "B'''"},
            {tx[CProfile], tz[C], -36, 3, "C '''"},
            {tx[DProfile], tz[D], -12, -24, "D '''"}});
}

void CrossingOfProfiles() {
    using namespace TwoProfilesScene;
    const double abProfile = Slope(tx[AProfile], tz[A], tx[BProfile], tz[B]);
    const double cdProfile = Slope(tx[CProfile], tz[C], tx[DProfile], tz[D]);
    const Pt nProfile = IntersectLines({tx[AProfile], tz[A]}, abProfile, {tx[CProfile], tz[C]}, cdProfile);
    tx[NProfile] = nProfile.x;
    tz[NProfile] = nProfile.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[NProfile], tz[NProfile], 3);
    SelectTextColour(BlackText);
    Labels(22, Italic, {{tx[NProfile], tz[NProfile], 6, -3, "N '''"}});
}

void DrawNViews(const NLabels& n) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(n.fx, n.fy, 3);
    Dot(n.hx, n.hy, 3);
}

void CrossingCarriedBack() {
    using namespace TwoProfilesScene;
    ty[NProfile] = ty[A] + (tx[NProfile] - tx[AProfile]) * ProfileLineSlope;
    Select(ThickPen(Green));
    DrawLine(tx[NProfile], tz[NProfile], tx[A], tz[NProfile]);
    Path({{tx[NProfile], tz[NProfile]}, {tx[NProfile], ty[NProfile]}, {tx[A], ty[NProfile]}});
    const NLabels n = {tx[A], ty[NProfile], {6, 3, "N '"}, tx[A], tz[NProfile], {6, -22, "N ''"}};
    DrawNViews(n);
    Dot(tx[NProfile], tz[NProfile], 3);
    SelectTextColour(BlackText);
    Labels(22, Italic, {{n.hx, n.hy, n.h.dx, n.h.dy, n.h.text}, {n.fx, n.fy, n.f.dx, n.f.dy, n.f.text}});
}

void CrossingOnBothViews() {
    using namespace TwoProfilesScene;
    ClearArea(tx[ProfileLineEnd] + 5 * Sx());
    ProjectionAxis(ScreenWidth, ThickPen(Black));
    DrawSegments(A);
    const NLabels n = {tx[A], ty[NProfile], {6, 3, "N '"}, tx[A], tz[NProfile], {6, -22, "N ''"}};
    DrawNViews(n);
    LabelSegments(A, ThirdSet, &n);
}

}  // namespace

namespace {

void SkewSegments() {
    using namespace SegmentsScene;
    ClearBoth();
    tz[B] -= 10 * Sy();
    ty[D] += 70 * Sy();
    tz[D] += 20 * Sy();
    DrawConfiguration(A, FirstSet);
    Text1_10Page2();
}

void SkewSegmentsMoved() {
    using namespace SegmentsScene;
    ClearArea(ClearRight());
    ty[D] += 30 * Sy();
    ty[B] -= 50 * Sy();
    DrawConfiguration(A, FirstSet);
}

void SkewWithParallelPlans() {
    using namespace SegmentsScene;
    ClearArea(ClearRight());
    ty[C] -= 30 * Sy();
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    ty[D] = ty[C] + (tx[D] - tx[C]) * abPlan;
    tz[A] -= 20 * Sy();
    DrawConfiguration(A, FirstSet);
}

void HorizontalsInOneLevel() {
    using namespace SegmentsScene;
    ClearBoth();
    SetPoint(A, 60, 70, -60);
    SetPoint(B, 270, 200, -60);
    SetPoint(C, 90, 180, -60);
    SetPoint(D, 320, 60, -60);
    DrawConfiguration(A, FirstSet);
    Text1_10Page3();
}

void CrossingOfThePlans() {
    using namespace SegmentsScene;
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double cdPlan = Slope(tx[C], ty[C], tx[D], ty[D]);
    const Pt l2Plan = IntersectLines({tx[A], ty[A]}, abPlan, {tx[C], ty[C]}, cdPlan);
    tx[L2] = l2Plan.x;
    ty[L2] = l2Plan.y;
    tz[L2] = OriginY - 60 * Sy();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[L2], ty[L2], 3);
    SelectTextColour(BlackText);
    Labels(22, Italic, {{tx[L2], ty[L2], -7, 10, "N '"}});
}

void CrossingLinkedUp() {
    using namespace SegmentsScene;
    Select(ThickPen(Green));
    DrawLine(tx[L2], ty[L2], tx[L2], tz[L2]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[L2], tz[L2], 3);
    Dot(tx[L2], ty[L2], 3);
    SelectTextColour(BlackText);
    Labels(22, Italic, {{tx[L2], tz[L2], -15, -25, "N ''"}});
}

void CDRaised() {
    using namespace SegmentsScene;
    ClearBoth();
    tz[C] = OriginY - 160 * Sy();
    tz[D] = OriginY - 160 * Sy();
    DrawConfiguration(A, FirstSet);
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

// ------------------------------------------------------------ text pages
namespace {

// Every page's body in one height and with the shift of very tall screens;
// the proportions of pages 5 and 6 in italic below their lines.
constexpr HeightRule Body = FixedHeight(20.5);
constexpr HeightRule ProportionHeight = FixedHeight(20);
constexpr ShiftRule Shift = WholeShift(0, 0, 0, 0, -15);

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
    {427, 280, "На  рис.  точка  N ( N', N'' ) принадлежит  каж-"},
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
                               .runs = Page1Runs};
MORLIN_PAGE("1.10", Page1);
const TextLine Page2Lines[] = {
    {430, 280, "На рис. пересечения одноимённых проекций не"},
    {410, 300, "находятся в проекционной связи, так что отрезки"},
    {410, 320, "не  пересекаются,  а скрещиваются.  Пересечение"},
    {410, 340, "проекций в данном случае - это попросту наложе-"},
    {410, 360, "ние  конкурирующих  точек."},
};
const TextLine Page3Lines[] = {
    {425, 280, "На  рис.  точка  N ( N', N'' )  принадлежит каж-"},
    {405, 300, "дому  из  двух  отрезков,   AB ( A' B',  A'' B'' )  и"},
    {405, 320, "CD ( C' D',  C'' D'' ) ,  являясь их пересечением."},
};
const TextLine Page4Lines[] = {
    {430, 280, "На рис. пересечения одноимённых проекций не"},
    {410, 300, "находятся в проекционной связи, так что отрезки"},
    {410, 320, "не  пересекаются,  а  скрещиваются.  Пересечение"},
    {410, 340, "проекций - это наложение конкурирующих точек."},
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
    {405, 490, "лежит на  AB , то есть отрезки пересекаются."},
};
const TextLine Page5Proportion[] = {
    {440, 445, "| A' N' | : | N' B' | = | A'' N'' | : | N'' B'' | ,"},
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
    {431, 445, "| A' N' | : | N' B' | = | A'' N'' | : | N'' B'' | ."},
};
const TextLine Page7Lines[] = {
    {435, 490, "Оказывается, точка  N  лежит лишь на отрезке"},
    {405, 510, "CD ,  так  что  AB  и  CD  не пересекаются."},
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
    {435, 420, "Результат :   отрезки пересекаются в точке  N."},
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
                               .runs = Page5Runs};
MORLIN_PAGE("1.10", Page5);
const PageBlock Page6Runs[] = {
    {.height = ProportionHeight, .colour = BlackText, .lines = Page6Proportion, .style = Italic, .shift = Shift},
};
const PageDescription Page6 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = Shift,
                               .runs = Page6Runs};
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
