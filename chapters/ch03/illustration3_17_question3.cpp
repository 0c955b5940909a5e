// Illustration 3.17, question 3: is the line of intersection of the two
// planes found correctly?  Six drawings, drawing k in box k of the six-box
// layout; drawings 2, 4 and 6 are right, 1, 3 and 5 wrong.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace quiz3_17 {
namespace {

// The axis of the drawings that show it spans the box from x 8 to x 200.
constexpr double AxisFromX = 8;
constexpr double AxisToX = 200;

// A given point of space in its box: its x and the offsets of its front
// and of its plan from the axis.
struct BoxPoint {
    double x, front, plan;
};
Sp Placed(BoxPoint p) { return S3(p.x, p.front, p.plan); }
Pt Placed(Pt p) { return BoxPt(p.x, p.y); }

// A point found in one view and linked to the other: in the front view,
// its plan on the line h1h2 below it (or on the axis); in the plan, its
// front on the line f1f2 above it (or on the axis).
Sp WithPlanOn(Pt front, Pt h1, Pt h2) { return {front, OnLineAtX(h1, h2, front.x)}; }
Sp WithFrontOn(Pt plan, Pt f1, Pt f2) { return {OnLineAtX(f1, f2, plan.x), plan}; }
Sp WithPlanOnAxis(Pt front) { return {front, AxisFoot(front)}; }
Sp WithFrontOnAxis(Pt plan) { return {AxisFoot(plan), plan}; }

// The point of the line ba drawn on past a by t times the length ba (the
// end of a line's extension beyond a).
Pt ExtendedPast(Pt a, Pt b, double t) { return WeightedSum(1 + t, a, -t, b); }

// A plane given by its traces: the frontal trace f0 from its end f to the
// axis at x, the horizontal trace h0 from there to its end h.
struct PlaneTraces {
    Pt f, x, h;
};
// Traces given in the box's own offsets, placed in the box being drawn.
PlaneTraces Placed(const PlaneTraces& t) { return {Placed(t.f), Placed(t.x), Placed(t.h)}; }
// The traces of the two planes, thick.
void Traces(const PlaneTraces& sigma, const PlaneTraces& omega) {
    Select(ThickPen(Black));
    box.Path({sigma.f, sigma.x, sigma.h});
    box.Path({omega.f, omega.x, omega.h});
}

// The axis, the link lines of the points of the line of intersection found
// and their marks: thin, marks filled white.
void AxisAndLinks(std::initializer_list<Sp> points) {
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(AxisFromX, AxisToX);
    for (const Sp& p : points) box.Line(p.f, p.h);
}

// The radii of the marks: of the points found, and of the auxiliary points
// they are found from.
constexpr double FoundMark = 3;
constexpr double AuxiliaryMark = 2;

// The name of a trace at a design offset from its point, its index and its
// plane's name at their places after the letter: after an f, 5 right and 10
// down, then 13 right and 1 up; after the wider h, 9 and 17 right, less
// planeCloser where a name keeps its plane nearer the index.
TraceName FrontTraceName(Pt p, double dx, double dy, const char* plane) {
    return {p, "f", dx, dy, dx + 5, dy + 10, plane, dx + 13, dy - 1};
}
TraceName PlanTraceName(Pt p, double dx, double dy, const char* plane, double planeCloser = 0) {
    return {p, "h", dx, dy, dx + 9, dy + 10, plane, dx + 17 - planeCloser, dy - 1};
}
constexpr double TraceLetterH = 19;
constexpr double TraceIndexH = 13;
constexpr double TracePlaneH = 21;

// Drawing 1's givens: the triangle ABC and the frontally projecting plane
// Σ by its traces.
struct TriangleAndPlane {
    BoxPoint a, b, c;
    PlaneTraces sigma;
};
constexpr TriangleAndPlane WrongEdges = {{40, -25, 35},
                                         {170, -70, 55},
                                         {140, -10, 15},
                                         {{20, -65}, {130, 0}, {130, 72}}};

// Wrong: the plane is frontally projecting and K'', L'' are where f0 crosses
// A''B'' and A''C'', but K' is taken on A'C' and L' on A'B'.
void ProjectingPlaneLinkedToWrongEdges() {
    UseBox6(1);
    const PlaneTraces sigma = Placed(WrongEdges.sigma);
    const Sp a = Placed(WrongEdges.a), b = Placed(WrongEdges.b), c = Placed(WrongEdges.c);
    const Sp k = WithPlanOn(Meet(sigma.f, sigma.x, a.f, b.f), a.h, c.h);
    const Sp l = WithPlanOn(Meet(sigma.f, sigma.x, a.f, c.f), a.h, b.h);

    Select(ThickPen(Black));
    Select(Figure);
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Line(sigma.f, k.f);
    box.Path({l.f, sigma.x, sigma.h});
    Select(Result);
    box.Line(k.h, l.h);
    box.Line(k.f, l.f);
    AxisAndLinks({k, l});
    box.Dots({k.f, l.f, k.h, l.h}, FoundMark);
    // The trace names at the places the other drawings' names take, but set
    // with the point names: all letters, then the indices, then the planes.
    const TraceName f = FrontTraceName(sigma.f, 23, -10, "(S)");
    const TraceName h = PlanTraceName(sigma.h, -40, -18, "(S)", 1);
    box.Labels(TraceLetterH, Times, Italic,
               {BoxLabel(a.f, -20, -8, "A''"), BoxLabel(b.f, 4, -6, "B''"), BoxLabel(c.f, 7, -9, "C''"),
                BoxLabel(a.h, -18, -8, "A'"), BoxLabel(b.h, 4, -6, "B'"), BoxLabel(c.h, 9, -8, "C'"),
                BoxLabel(f.p, f.lx, f.ly, f.letter), BoxLabel(h.p, h.lx, h.ly, h.letter)});
    box.Labels(TraceIndexH, Times, Regular, {BoxLabel(f.p, f.zx, f.zy, "0"), BoxLabel(h.p, h.zx, h.zy, "0")});
    box.Labels(TracePlaneH, Symbol, Regular, {BoxLabel(f.p, f.px, f.py, f.plane), BoxLabel(h.p, h.px, h.py, h.plane)});
}

// Drawing 2's givens: the planes Σ and Ω by their traces.
constexpr PlaneTraces MAndNSigma = {{70, -70}, {170, 0}, {10, 50}};
constexpr PlaneTraces MAndNOmega = {{195, -50}, {30, 0}, {100, 70}};
// The leaders to the names of f0(Ω) and h0(Σ): a slant from the foot to a
// bend, then a level run of 40 units away from the trace under the name.
constexpr Pt FOmegaLeaderBend = {-15, -10};
constexpr Pt HSigmaLeaderBend = {25, 30};
constexpr double LeaderRun = 40;
// The line MN is drawn on past M by MN's own length, past N by 0.8 of it.
constexpr double MNPastM = 1;
constexpr double MNPastN = 0.8;

// Right: M'' = f0(Σ) x f0(Ω) and N' = h0(Σ) x h0(Ω) give the line MN.
void TracesMeetInMAndN() {
    UseBox6(2);
    const PlaneTraces sigma = Placed(MAndNSigma);
    const PlaneTraces omega = Placed(MAndNOmega);
    const Sp m = WithPlanOnAxis(Meet(sigma.f, sigma.x, omega.f, omega.x));
    const Sp n = WithFrontOnAxis(Meet(sigma.h, sigma.x, omega.h, omega.x));
    const Sp pastM = {ExtendedPast(m.f, n.f, MNPastM), ExtendedPast(m.h, n.h, MNPastM)};
    const Sp pastN = {ExtendedPast(n.f, m.f, MNPastN), ExtendedPast(n.h, m.h, MNPastN)};
    // The names of f0(Ω) and h0(Σ) stand at the ends of leaders from points
    // of those traces, 0.45 of the way from their ends at the axis to M'' and N'.
    const Pt fOmegaLeaderFoot = WeightedSum(0.45, m.f, 0.55, omega.x);
    const Pt hSigmaLeaderFoot = WeightedSum(0.45, n.h, 0.55, sigma.x);
    const Pt fOmegaLeaderEnd = FOmegaLeaderBend + Pt{-LeaderRun, 0};
    const Pt hSigmaLeaderEnd = HSigmaLeaderBend + Pt{LeaderRun, 0};

    Traces(sigma, omega);
    Select(Result);
    box.Line(m.f, n.f);
    box.Line(n.h, m.h);
    Select(Extension);
    box.Line(pastM.f, m.f);
    box.Line(pastM.h, m.h);
    box.Line(n.f, pastN.f);
    box.Line(n.h, pastN.h);
    AxisAndLinks({m, n});
    box.Dots({m.f, n.h, m.h, n.f}, FoundMark);
    Select(ThinPen(Black));
    box.Path({fOmegaLeaderFoot, (fOmegaLeaderFoot + FOmegaLeaderBend), (fOmegaLeaderFoot + fOmegaLeaderEnd)});
    box.Path({hSigmaLeaderFoot, (hSigmaLeaderFoot + HSigmaLeaderBend), (hSigmaLeaderFoot + hSigmaLeaderEnd)});
    // The names of h0(Ω) and h0(Σ) keep their plane's name a unit or two
    // nearer the index than the usual place.  The name of f0(Ω), over its
    // leader's level run, is placed from f0(Σ)'s end, as that of f0(Σ) is.
    TraceNameLabels(TraceLetterH, TraceIndexH, TracePlaneH,
                    {FrontTraceName(sigma.f, -39, -5, "(S)"), PlanTraceName(omega.h, 5, -17, "(W)", 1),
                     FrontTraceName(sigma.f, -45, 23, "(W)"), PlanTraceName(hSigmaLeaderFoot, 28, 7, "(S)", 2)});
}

// Drawing 3's givens: the planes by their traces.  h0(Ω) is parallel to
// h0(Σ): from xΩ, 120 units to the right of xΣ's 90 to its end, it drops
// 120/90 of h0(Σ)'s 50.
constexpr double SigmaAxisX = 100;
constexpr double OmegaAxisX = 30;
constexpr double HSigmaDrop = 50;
constexpr double HSigmaRun = 90;
constexpr double HOmegaRun = 120;
constexpr PlaneTraces ParallelPlanSigma = {{40, -70}, {SigmaAxisX, 0}, {SigmaAxisX + HSigmaRun, HSigmaDrop}};
constexpr PlaneTraces ParallelPlanOmega = {{140, -72},
                                           {OmegaAxisX, 0},
                                           {OmegaAxisX + HOmegaRun, HOmegaRun*(HSigmaDrop / HSigmaRun)}};
// The line of intersection runs to the box's x 190 on the right and is
// extended 45 units back to the left of N.
constexpr double ParallelLineToX = 190;
constexpr Pt ParallelLineExtensionBack = {-45, 0};

// Wrong: the horizontal traces are parallel, so the line of intersection is
// a horizontal line, but it is drawn through a point N'' of f0(Σ) that is
// not on f0(Ω).
void ParallelPlanTracesWrongPoint() {
    UseBox6(3);
    const PlaneTraces sigma = Placed(ParallelPlanSigma);
    const PlaneTraces omega = Placed(ParallelPlanOmega);
    // The wrong N'': where f0(Σ) meets, not f0(Ω), but a line from f0(Ω)'s
    // end that falls 10 units in 33.
    const double wrongLineSlope = -10.0 / 33;
    const Sp n = WithPlanOnAxis(Meet(sigma.f, Slope(sigma.f, sigma.x), omega.f, wrongLineSlope));
    const double slopePlan = Slope(sigma.x, sigma.h);
    const double lineEndX = BoxPt(ParallelLineToX, 0).x;
    const Pt extensionBack = ParallelLineExtensionBack;

    Traces(sigma, omega);
    Select(Result);
    box.Line(n.h, PointAtX(n.h, slopePlan, lineEndX));
    box.Line(n.f, {lineEndX, n.f.y});
    Select(Extension);
    box.Line(n.f, (n.f + extensionBack));
    box.Line(n.h, PointAtX(n.h, slopePlan, (n.h + extensionBack).x));
    AxisAndLinks({n});
    box.Dots({n.f, n.h}, FoundMark);

    TraceNameLabels(TraceLetterH, TraceIndexH, TracePlaneH,
                    {FrontTraceName(sigma.f, 19, -5, "(S)"), FrontTraceName(omega.f, 4, -3, "(W)"),
                     PlanTraceName(sigma.h, -29, -35, "(S)"), PlanTraceName(omega.h, -62, -13, "(W)")});
}

// Drawing 4's givens: the triangles ABC and DEF.
struct TwoTriangles {
    BoxPoint a, b, c, d, e, f;
};
constexpr TwoTriangles CutTriangles = {{40, -50, 10}, {110, -63, 65}, {170, -10, 43},
                                       {30, -15, 60}, {140, -67, 5},  {185, -30, 30}};

// Right: two triangles; the frontally projecting planes through DE and DF
// cut ABC along 1-2 and 3-4, which gives K and L; visibility is shown.
void TrianglesCutByProjectingPlanes() {
    UseBox6(4);
    const Sp a = Placed(CutTriangles.a), b = Placed(CutTriangles.b), c = Placed(CutTriangles.c);
    const Sp d = Placed(CutTriangles.d), e = Placed(CutTriangles.e), f = Placed(CutTriangles.f);
    // The plane through DE cuts A''C'' at 1 and B''C'' at 2; its line 1-2
    // meets D'E' at K'.  The plane through DF gives 3, 4 and L alike.
    const Sp one = WithPlanOn(Meet(d.f, e.f, a.f, c.f), a.h, c.h);
    const Sp two = WithPlanOn(Meet(d.f, e.f, b.f, c.f), b.h, c.h);
    const Sp k = WithFrontOn(Meet(d.h, e.h, one.h, two.h), d.f, e.f);
    const Sp three = WithPlanOn(Meet(d.f, f.f, a.f, c.f), a.h, c.h);
    const Sp four = WithPlanOn(Meet(d.f, f.f, b.f, c.f), b.h, c.h);
    const Sp l = WithFrontOn(Meet(d.h, f.h, three.h, four.h), d.f, f.f);
    // The overlap of the two plans, shaded: its corners u, v on A'C' and w, z
    // on D'E' and D'F', near where those edges cross D'F', D'E' and A'B',
    // given as the sketch places them: shares of the edges from their first
    // ends.
    const Pt u = WeightedSum(0.19, a.h, 0.81, c.h), v = WeightedSum(0.55, a.h, 0.45, c.h);
    const Pt w = WeightedSum(0.6, d.h, 0.4, e.h), z = WeightedSum(0.62, d.h, 0.38, f.h);

    Select(ThinErasePen);
    Select(Figure);
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Polygon({d.f, e.f, f.f});
    box.Polygon({d.h, e.h, f.h});
    Select(Section);
    box.Polygon({two.f, one.f, three.f, four.f});
    box.Polygon({u, v, w, z});
    Select(ThickPen(Black));
    box.Path({two.f, e.f, f.f, four.f});
    box.Path({c.f, b.f, a.f, one.f});
    box.Path({k.f, d.f, l.f});
    box.Line(c.f, three.f);
    box.Path({a.h, b.h, c.h, u});
    box.Path({l.h, f.h, e.h, k.h});
    box.Path({w, d.h, z});
    box.Line(v, a.h);
    Select(DashedPen(Black));
    box.Line(one.f, three.f);
    box.Line(four.f, l.f);
    box.Line(two.f, k.f);
    box.Line(d.h, f.h);
    box.Line(d.h, e.h);
    box.Line(a.h, c.h);
    Select(Result);
    box.Line(k.h, l.h);
    box.Line(k.f, l.f);
    // The link lines, the plans 1'2' and 3'4' of the cutting lines, and the
    // marks of the cut points and of K and L.
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    for (const Sp& p : {one, two, k, three, four, l}) box.Line(p.f, p.h);
    box.Line(two.h, one.h);
    box.Line(three.h, four.h);
    box.Dots({one.f, two.f, one.h, two.h, three.f, four.f, three.h, four.h}, AuxiliaryMark);
    box.Dots({k.h, k.f, l.h, l.f}, FoundMark);
    box.Labels(18, Times, Italic,
               {BoxLabel(a.f, -22, -10, "A''"), BoxLabel(b.f, -13, -15, "B''"), BoxLabel(c.f, 6, -8, "C''"),
                BoxLabel(a.h, -17, -10, "A'"), BoxLabel(b.h, -22, -5, "B'"), BoxLabel(c.h, 4, -4, "C'"),
                BoxLabel(d.f, -22, -10, "D''"), BoxLabel(e.f, 9, -10, "E''"), BoxLabel(f.f, -5, -21, "F''"),
                BoxLabel(d.h, -18, -10, "D'"), BoxLabel(e.h, -4, -16, "E'"), BoxLabel(f.h, -5, -21, "F'")});
}

// Drawing 5's givens: a = a1a2 and b = a2a3 cross at a2; m = m1m2 and
// n = n1n2 are parallel; the two frontal planes by the depths of their
// horizontal traces, drawn from x 10 to 190.
struct CrossingAndParallelLines {
    BoxPoint a1, a2, a3, m1, m2, n1, n2;
    double nearPlaneDepth, farPlaneDepth;
};
constexpr CrossingAndParallelLines CrossingAndParallel = {.a1 = {15, -5, 25},
                                                          .a2 = {60, -45, 65},
                                                          .a3 = {80, -25, 15},
                                                          .m1 = {105, -20, 10},
                                                          .m2 = {160, -60, 70},
                                                          .n1 = {135, 0, 10},
                                                          .n2 = {190, -40, 70},
                                                          .nearPlaneDepth = 50,
                                                          .farPlaneDepth = 32};
constexpr double FrontalTraceFromX = 10;
constexpr double FrontalTraceToX = 190;
// The front of the line KL found is drawn on past K by 0.8 of KL, past L by
// 1.5 of it.
constexpr double KLPastK = 0.8;
constexpr double KLPastL = 1.5;

// Wrong: the plane of the crossing lines a, b and the plane of the parallel
// lines m, n are cut by two frontal planes, which gives only the frontal
// projection of the line of intersection.
void FrontalPlanesGiveFrontOnly() {
    UseBox6(5);
    const Sp a1 = Placed(CrossingAndParallel.a1), a2 = Placed(CrossingAndParallel.a2),
             a3 = Placed(CrossingAndParallel.a3);
    const Sp m1 = Placed(CrossingAndParallel.m1), m2 = Placed(CrossingAndParallel.m2);
    const Sp n1 = Placed(CrossingAndParallel.n1), n2 = Placed(CrossingAndParallel.n2);
    const double nearPlaneDepth = CrossingAndParallel.nearPlaneDepth;
    const double farPlaneDepth = CrossingAndParallel.farPlaneDepth;
    const double nearY = BoxPt(0, nearPlaneDepth).y, farY = BoxPt(0, farPlaneDepth).y;
    // The point of the line pq in the frontal plane of horizontal trace y.
    auto inFrontalPlane = [](const Sp& p, const Sp& q, double y) {
        const Pt h = OnLineAtY(p.h, q.h, y);
        return Sp{OnLineAtX(p.f, q.f, h.x), h};
    };
    const Sp aNear = inFrontalPlane(a1, a2, nearY), bNear = inFrontalPlane(a2, a3, nearY),
             mNear = inFrontalPlane(m1, m2, nearY), nNear = inFrontalPlane(n1, n2, nearY);
    const Sp aFar = inFrontalPlane(a1, a2, farY), mFar = inFrontalPlane(m1, m2, farY),
             nFar = inFrontalPlane(n1, n2, farY);
    // K'' and L'': where the lines the two planes cut meet in each frontal
    // plane (in the far one, parallel to those of the near one).
    const Pt kF = Meet(mNear.f, nNear.f, aNear.f, bNear.f);
    const Pt lF = Meet(mFar.f, Slope(mNear.f, nNear.f), aFar.f, Slope(aNear.f, bNear.f));
    const Pt pastK = ExtendedPast(kF, lF, KLPastK), pastL = ExtendedPast(lF, kF, KLPastL);

    Select(ThickPen(Black));
    Select(ColorBrush(White));
    box.Path({a1.h, a2.h, a3.h});
    box.Path({a1.f, a2.f, a3.f});
    box.Line(m1.h, m2.h);
    box.Line(m1.f, m2.f);
    box.Line(n1.h, n2.h);
    box.Line(n1.f, n2.f);
    Select(Result);
    box.Line(pastK, pastL);
    Select(ThinPen(Black));
    for (double depth : {nearPlaneDepth, farPlaneDepth})
        box.Line(BoxPt(FrontalTraceFromX, depth), BoxPt(FrontalTraceToX, depth));
    for (const Sp* p : {&aNear, &aFar, &bNear, &mNear, &nNear, &nFar}) box.Line(p->f, p->h);
    box.Line(nNear.f, kF);
    box.Line(aNear.f, kF);
    box.Line(aFar.f, lF);
    box.Line(nFar.f, lF);
    box.Dots({aNear.f, aNear.h, aFar.f, aFar.h, bNear.f, bNear.h, mNear.f, mNear.h, nNear.f, nNear.h, nFar.h, nFar.f},
             AuxiliaryMark);
    box.Dots({kF, lF}, FoundMark);
    box.Labels(18, Times, Italic,
               {BoxLabel(a1.h, 10, 25, "a'"), BoxLabel(a3.h, -3, 17, "b'"), BoxLabel(a1.f, 10, -35, "a''"),
                BoxLabel(a3.f, -10, 3, "b''"), BoxLabel(m2.f, -10, -17, "m''"), BoxLabel(n2.f, -10, -17, "n''"),
                BoxLabel(m2.h, -29, -11, "m'"), BoxLabel(n2.h, -25, -11, "n'")});
}

// Drawing 6's givens: the planes by their traces.
constexpr PlaneTraces BelowAxisSigma = {{10, -70}, {50, 0}, {190, 60}};
constexpr PlaneTraces BelowAxisOmega = {{175, -65}, {105, 0}, {160, 70}};
// The line of intersection is drawn up to x 190, its extension back to x 15.
constexpr double BelowAxisLineToX = 190;
constexpr double BelowAxisExtensionFromX = 15;

// Right: the frontal traces meet only on their extensions below the axis;
// M'' is that point, N' = h0(Σ) x h0(Ω), and the line runs through M and N
// across the box.
void FrontalTracesMeetBelowAxis() {
    UseBox6(6);
    const PlaneTraces sigma = Placed(BelowAxisSigma);
    const PlaneTraces omega = Placed(BelowAxisOmega);
    const Sp n = WithFrontOnAxis(Meet(sigma.h, sigma.x, omega.h, omega.x));
    const Sp m = WithPlanOnAxis(Meet(sigma.f, sigma.x, omega.f, omega.x));
    const double extensionFromX = BoxPt(BelowAxisExtensionFromX, 0).x;
    const double lineEndX = BoxPt(BelowAxisLineToX, 0).x;

    Traces(sigma, omega);
    Select(Result);
    box.Line(n.h, OnLineAtX(m.h, n.h, lineEndX));
    box.Line(n.f, OnLineAtX(n.f, m.f, lineEndX));
    Select(DashedPen(Black));
    box.Line(m.f, omega.x);
    box.Line(m.f, sigma.x);
    Select(Extension);
    box.Line(n.h, OnLineAtX(m.h, n.h, extensionFromX));
    box.Line(n.f, OnLineAtX(n.f, m.f, extensionFromX));
    AxisAndLinks({n, m});
    box.Dots({n.h, n.f, m.f, m.h}, FoundMark);
    TraceNameLabels(TraceLetterH, TraceIndexH, TracePlaneH,
                    {FrontTraceName(sigma.f, 19, -5, "(S)"), FrontTraceName(omega.f, -46, -10, "(W)"),
                     PlanTraceName(sigma.h, -29, -32, "(S)"), PlanTraceName(omega.h, -54, -16, "(W)")});
}

// The question over the boxes, in two lines: the first from the window's
// left, the second, shorter, set to the right under it.
constexpr Pt QuestionAt = {40, 10};
constexpr Pt QuestionTailAt = {300, 35};

}  // namespace
}  // namespace quiz3_17


void quiz3_17::DrawQuestion3() {
    using namespace quiz3_17;
    ProjectingPlaneLinkedToWrongEdges();
    TracesMeetInMAndN();
    ParallelPlanTracesWrongPoint();
    TrianglesCutByProjectingPlanes();
    FrontalPlanesGiveFrontOnly();
    FrontalTracesMeetBelowAxis();
    HeadingText(QuestionAt.x, QuestionAt.y, "3. Отметьте чертежи, на которых пересечение");
    HeadingText(QuestionTailAt.x, QuestionTailAt.y, "плоскостей  найдено  правильно");
}
