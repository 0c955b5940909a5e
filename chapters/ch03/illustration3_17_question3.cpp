// Illustration 3.17, question 3: is the line of intersection of the two
// planes found correctly?  Six drawings, drawing k in box k of the six-box
// layout; drawings 2, 4 and 6 are right, 1, 3 and 5 wrong.  Each drawing
// reads as its givens, the figure its construction finds from them (placed
// in its box, each point of space one Sp of its two projections), and the
// routine that draws that figure.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace positional_quiz {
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
// end of a line's extension beyond a), in one view and in both.
Pt ExtendedPast(Pt a, Pt b, double t) { return WeightedSum(1 + t, a, -t, b); }
Sp ExtendedPast(const Sp& a, const Sp& b, double t) { return {ExtendedPast(a.f, b.f, t), ExtendedPast(a.h, b.h, t)}; }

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
// The height of the names of points and lines.
constexpr double PointNameH = 18;

// The name of a trace at a design offset from its point, its index and its
// plane's name at their offsets from the letter's (the index lower, the
// plane's name after it a unit higher): further right after the wider h
// than after f.  A plane's name less planeCloser where a name keeps it
// nearer the index.
struct TraceLetter {
    const char* letter;
    Pt indexAfter, planeAfter;
};
constexpr TraceLetter FrontTrace = {"f", {5, 10}, {13, -1}};
constexpr TraceLetter PlanTrace = {"h", {9, 10}, {17, -1}};
TraceName NameOfTrace(const TraceLetter& trace, Pt p, double dx, double dy, const char* plane, double planeCloser = 0) {
    const Pt letter = {dx, dy};
    const Pt index = letter + trace.indexAfter;
    const Pt name = letter + trace.planeAfter;
    return {p, trace.letter, dx, dy, index.x, index.y, plane, name.x - planeCloser, name.y};
}
constexpr double TraceLetterH = 19;
constexpr double TraceIndexH = 13;
constexpr double TracePlaneH = 21;

// ------------------------------------------------------------- drawing 1
// The triangle ABC and the frontally projecting plane Σ by its traces.
struct TriangleAndPlane {
    BoxPoint a, b, c;
    PlaneTraces sigma;
};
constexpr TriangleAndPlane WrongEdges = {{40, -25, 35},
                                         {170, -70, 55},
                                         {140, -10, 15},
                                         {{20, -65}, {130, 0}, {130, 72}}};

// K'' and L'' where f0 crosses A''B'' and A''C', K' and L' linked to the
// wrong edges A'C' and A'B'.
struct WrongEdgesFigure {
    PlaneTraces sigma;
    Sp a, b, c, k, l;
};
WrongEdgesFigure ConstructWrongEdges() {
    WrongEdgesFigure p;
    p.sigma = Placed(WrongEdges.sigma);
    p.a = Placed(WrongEdges.a);
    p.b = Placed(WrongEdges.b);
    p.c = Placed(WrongEdges.c);
    p.k = WithPlanOn(Meet(p.sigma.f, p.sigma.x, p.a.f, p.b.f), p.a.h, p.c.h);
    p.l = WithPlanOn(Meet(p.sigma.f, p.sigma.x, p.a.f, p.c.f), p.a.h, p.b.h);
    return p;
}

// Wrong: the plane is frontally projecting and K'', L'' are where f0 crosses
// A''B'' and A''C'', but K' is taken on A'C' and L' on A'B'.
void ProjectingPlaneLinkedToWrongEdges() {
    UseBox6(1);
    const WrongEdgesFigure p = ConstructWrongEdges();
    const Sp &a = p.a, &b = p.b, &c = p.c, &k = p.k, &l = p.l;

    Select(ThickPen(Black));
    Select(Figure);
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Line(p.sigma.f, k.f);
    box.Path({l.f, p.sigma.x, p.sigma.h});
    Select(Result);
    box.Line(k.h, l.h);
    box.Line(k.f, l.f);
    AxisAndLinks({k, l});
    box.Dots({k.f, l.f, k.h, l.h}, FoundMark);
    // The trace names at the places the other drawings' names take, but set
    // with the point names: all letters, then the indices, then the planes.
    const TraceName f = NameOfTrace(FrontTrace, p.sigma.f, 23, -10, "(S)");
    const TraceName h = NameOfTrace(PlanTrace, p.sigma.h, -40, -18, "(S)", 1);
    box.Labels(TraceLetterH, Times, Italic,
               {BoxLabel(a.f, -20, -8, "A''"), BoxLabel(b.f, 4, -6, "B''"), BoxLabel(c.f, 7, -9, "C''"),
                BoxLabel(a.h, -18, -8, "A'"), BoxLabel(b.h, 4, -6, "B'"), BoxLabel(c.h, 9, -8, "C'"),
                BoxLabel(f.p, f.lx, f.ly, f.letter), BoxLabel(h.p, h.lx, h.ly, h.letter)});
    box.Labels(TraceIndexH, Times, Regular, {BoxLabel(f.p, f.zx, f.zy, "0"), BoxLabel(h.p, h.zx, h.zy, "0")});
    box.Labels(TracePlaneH, Symbol, Regular, {BoxLabel(f.p, f.px, f.py, f.plane), BoxLabel(h.p, h.px, h.py, h.plane)});
}

// ------------------------------------------------------------- drawing 2
// The planes Σ and Ω by their traces.
constexpr PlaneTraces MAndNSigma = {{70, -70}, {170, 0}, {10, 50}};
constexpr PlaneTraces MAndNOmega = {{195, -50}, {30, 0}, {100, 70}};
// The line MN is drawn on past M by MN's own length, past N by 0.8 of it.
constexpr double MNPastM = 1;
constexpr double MNPastN = 0.8;
// The leaders to the names of f0(Ω) and h0(Σ): from a foot on the trace,
// 0.45 of the way from its end at the axis to M'' or N', a slant to a
// bend, then a level run of 40 units away from the trace under the name.
constexpr double LeaderFootShare = 0.45;
constexpr Pt FOmegaLeaderBend = {-15, -10};
constexpr Pt HSigmaLeaderBend = {25, 30};
constexpr double LeaderRun = 40;

// M'' where the frontal traces cross, N' where the horizontal ones do, the
// ends of MN's extensions, and the feet of the leaders.
struct MAndNFigure {
    PlaneTraces sigma, omega;
    Sp m, n, pastM, pastN;
    Pt fOmegaLeaderFoot, hSigmaLeaderFoot;
};
MAndNFigure ConstructMAndN() {
    MAndNFigure p;
    p.sigma = Placed(MAndNSigma);
    p.omega = Placed(MAndNOmega);
    p.m = WithPlanOnAxis(Meet(p.sigma.f, p.sigma.x, p.omega.f, p.omega.x));
    p.n = WithFrontOnAxis(Meet(p.sigma.h, p.sigma.x, p.omega.h, p.omega.x));
    p.pastM = ExtendedPast(p.m, p.n, MNPastM);
    p.pastN = ExtendedPast(p.n, p.m, MNPastN);
    p.fOmegaLeaderFoot = WeightedSum(LeaderFootShare, p.m.f, 1 - LeaderFootShare, p.omega.x);
    p.hSigmaLeaderFoot = WeightedSum(LeaderFootShare, p.n.h, 1 - LeaderFootShare, p.sigma.x);
    return p;
}

// A leader from its foot, thin: the slant to foot + bend, then the level
// run of LeaderRun units on in the direction `along` (-1 left, +1 right).
void Leader(Pt foot, Pt bend, double along) {
    const Pt end = bend + Pt{along * LeaderRun, 0};
    box.Path(ThinPen(Black), {foot, (foot + bend), (foot + end)});
}

// Right: M'' = f0(Σ) x f0(Ω) and N' = h0(Σ) x h0(Ω) give the line MN.
void TracesMeetInMAndN() {
    UseBox6(2);
    const MAndNFigure p = ConstructMAndN();
    const Sp &m = p.m, &n = p.n;

    Traces(p.sigma, p.omega);
    Select(Result);
    box.Line(m.f, n.f);
    box.Line(n.h, m.h);
    Select(Extension);
    box.Line(p.pastM.f, m.f);
    box.Line(p.pastM.h, m.h);
    box.Line(n.f, p.pastN.f);
    box.Line(n.h, p.pastN.h);
    AxisAndLinks({m, n});
    box.Dots({m.f, n.h, m.h, n.f}, FoundMark);
    Leader(p.fOmegaLeaderFoot, FOmegaLeaderBend, -1);
    Leader(p.hSigmaLeaderFoot, HSigmaLeaderBend, +1);
    // The names of h0(Ω) and h0(Σ) keep their plane's name a unit or two
    // nearer the index than the usual place.  The name of f0(Ω) stands over
    // its leader's level run, which ends under f0(Σ)'s end: it is placed
    // from that end, as f0(Σ)'s own name is.
    TraceNameLabels(
        TraceLetterH, TraceIndexH, TracePlaneH,
        {NameOfTrace(FrontTrace, p.sigma.f, -39, -5, "(S)"), NameOfTrace(PlanTrace, p.omega.h, 5, -17, "(W)", 1),
         NameOfTrace(FrontTrace, p.sigma.f, -45, 23, "(W)"),
         NameOfTrace(PlanTrace, p.hSigmaLeaderFoot, 28, 7, "(S)", 2)});
}

// ------------------------------------------------------------- drawing 3
// The planes by their traces.  h0(Ω) is parallel to h0(Σ): it runs 120
// units across from xΩ to its end, against h0(Σ)'s 90, and so drops 120/90
// of h0(Σ)'s 50.
constexpr double SigmaAxisX = 100;
constexpr double OmegaAxisX = 30;
constexpr double HSigmaDrop = 50;
constexpr double HSigmaRun = 90;
constexpr double HOmegaRun = 120;
constexpr PlaneTraces ParallelPlanSigma = {{40, -70}, {SigmaAxisX, 0}, {SigmaAxisX + HSigmaRun, HSigmaDrop}};
constexpr PlaneTraces ParallelPlanOmega = {{140, -72},
                                           {OmegaAxisX, 0},
                                           {OmegaAxisX + HOmegaRun, HOmegaRun*(HSigmaDrop / HSigmaRun)}};
// The wrong N'': where f0(Σ) meets, not f0(Ω), but a line from f0(Ω)'s end
// that falls 10 units in 33.
constexpr double WrongLineSlope = -10.0 / 33;
// The line of intersection runs to the box's x 190 on the right and is
// extended 45 units back to the left of N.
constexpr double ParallelLineToX = 190;
constexpr Pt ParallelLineExtensionBack = {-45, 0};

// The wrong N, the end of the line through it (level in the front view,
// parallel to the horizontal traces in the plan) and the end of its
// extension back.
struct WrongPointFigure {
    PlaneTraces sigma, omega;
    Sp n, lineEnd, extensionEnd;
};
WrongPointFigure ConstructWrongPoint() {
    WrongPointFigure p;
    p.sigma = Placed(ParallelPlanSigma);
    p.omega = Placed(ParallelPlanOmega);
    p.n = WithPlanOnAxis(Meet(p.sigma.f, Slope(p.sigma.f, p.sigma.x), p.omega.f, WrongLineSlope));
    const double slopePlan = Slope(p.sigma.x, p.sigma.h);
    const double lineEndX = BoxPt(ParallelLineToX, 0).x;
    p.lineEnd = {{lineEndX, p.n.f.y}, PointAtX(p.n.h, slopePlan, lineEndX)};
    p.extensionEnd = {(p.n.f + ParallelLineExtensionBack),
                      PointAtX(p.n.h, slopePlan, (p.n.h + ParallelLineExtensionBack).x)};
    return p;
}

// Wrong: the horizontal traces are parallel, so the line of intersection is
// a horizontal line, but it is drawn through a point N'' of f0(Σ) that is
// not on f0(Ω).
void ParallelPlanTracesWrongPoint() {
    UseBox6(3);
    const WrongPointFigure p = ConstructWrongPoint();
    const Sp& n = p.n;

    Traces(p.sigma, p.omega);
    Select(Result);
    box.Line(n.h, p.lineEnd.h);
    box.Line(n.f, p.lineEnd.f);
    Select(Extension);
    box.Line(n.f, p.extensionEnd.f);
    box.Line(n.h, p.extensionEnd.h);
    AxisAndLinks({n});
    box.Dots({n.f, n.h}, FoundMark);

    TraceNameLabels(
        TraceLetterH, TraceIndexH, TracePlaneH,
        {NameOfTrace(FrontTrace, p.sigma.f, 19, -5, "(S)"), NameOfTrace(FrontTrace, p.omega.f, 4, -3, "(W)"),
         NameOfTrace(PlanTrace, p.sigma.h, -29, -35, "(S)"), NameOfTrace(PlanTrace, p.omega.h, -62, -13, "(W)")});
}

// ------------------------------------------------------------- drawing 4
// The triangles ABC and DEF, and the corners of the overlap of their plans
// as the sketch shades it: u and v on A'C', w on D'E', z on D'F', each a
// unit or two from where its edge crosses D'F', D'E', A'B' and A'B' (the
// outlines drawn over the shading keep it inside them).
struct TwoTriangles {
    BoxPoint a, b, c, d, e, f;
    Pt u, v, w, z;
};
constexpr TwoTriangles CutTriangles = {.a = {40, -50, 10},
                                       .b = {110, -63, 65},
                                       .c = {170, -10, 43},
                                       .d = {30, -15, 60},
                                       .e = {140, -67, 5},
                                       .f = {185, -30, 30},
                                       .u = {145.3, 36.73},
                                       .v = {98.5, 24.85},
                                       .w = {74, 38},
                                       .z = {88.9, 48.6}};

// The frontally projecting plane through DE cuts A''C'' at 1 and B''C'' at
// 2; its line 1-2 meets D'E' at K'.  The plane through DF gives 3, 4 and L
// alike.
struct CutFigure {
    Sp a, b, c, d, e, f, one, two, k, three, four, l;
    Pt u, v, w, z;
};
CutFigure ConstructCut() {
    CutFigure p;
    p.a = Placed(CutTriangles.a);
    p.b = Placed(CutTriangles.b);
    p.c = Placed(CutTriangles.c);
    p.d = Placed(CutTriangles.d);
    p.e = Placed(CutTriangles.e);
    p.f = Placed(CutTriangles.f);
    p.one = WithPlanOn(Meet(p.d.f, p.e.f, p.a.f, p.c.f), p.a.h, p.c.h);
    p.two = WithPlanOn(Meet(p.d.f, p.e.f, p.b.f, p.c.f), p.b.h, p.c.h);
    p.k = WithFrontOn(Meet(p.d.h, p.e.h, p.one.h, p.two.h), p.d.f, p.e.f);
    p.three = WithPlanOn(Meet(p.d.f, p.f.f, p.a.f, p.c.f), p.a.h, p.c.h);
    p.four = WithPlanOn(Meet(p.d.f, p.f.f, p.b.f, p.c.f), p.b.h, p.c.h);
    p.l = WithFrontOn(Meet(p.d.h, p.f.h, p.three.h, p.four.h), p.d.f, p.f.f);
    p.u = Placed(CutTriangles.u);
    p.v = Placed(CutTriangles.v);
    p.w = Placed(CutTriangles.w);
    p.z = Placed(CutTriangles.z);
    return p;
}

// Right: two triangles; the frontally projecting planes through DE and DF
// cut ABC along 1-2 and 3-4, which gives K and L; visibility is shown.
void TrianglesCutByProjectingPlanes() {
    UseBox6(4);
    const CutFigure p = ConstructCut();
    const Sp &a = p.a, &b = p.b, &c = p.c, &d = p.d, &e = p.e, &f = p.f;
    const Sp &one = p.one, &two = p.two, &three = p.three, &four = p.four, &k = p.k, &l = p.l;

    Select(ThinErasePen);
    Select(Figure);
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Polygon({d.f, e.f, f.f});
    box.Polygon({d.h, e.h, f.h});
    Select(Section);
    box.Polygon({two.f, one.f, three.f, four.f});
    box.Polygon({p.u, p.v, p.w, p.z});
    Select(ThickPen(Black));
    box.Path({two.f, e.f, f.f, four.f});
    box.Path({c.f, b.f, a.f, one.f});
    box.Path({k.f, d.f, l.f});
    box.Line(c.f, three.f);
    box.Path({a.h, b.h, c.h, p.u});
    box.Path({l.h, f.h, e.h, k.h});
    box.Path({p.w, d.h, p.z});
    box.Line(p.v, a.h);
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
    for (const Sp& q : {one, two, k, three, four, l}) box.Line(q.f, q.h);
    box.Line(two.h, one.h);
    box.Line(three.h, four.h);
    box.Dots({one.f, two.f, one.h, two.h, three.f, four.f, three.h, four.h}, AuxiliaryMark);
    box.Dots({k.h, k.f, l.h, l.f}, FoundMark);
    box.Labels(PointNameH, Times, Italic,
               {BoxLabel(a.f, -22, -10, "A''"), BoxLabel(b.f, -13, -15, "B''"), BoxLabel(c.f, 6, -8, "C''"),
                BoxLabel(a.h, -17, -10, "A'"), BoxLabel(b.h, -22, -5, "B'"), BoxLabel(c.h, 4, -4, "C'"),
                BoxLabel(d.f, -22, -10, "D''"), BoxLabel(e.f, 9, -10, "E''"), BoxLabel(f.f, -5, -21, "F''"),
                BoxLabel(d.h, -18, -10, "D'"), BoxLabel(e.h, -4, -16, "E'"), BoxLabel(f.h, -5, -21, "F'")});
}

// ------------------------------------------------------------- drawing 5
// a = a1a2 and b = a2a3 cross at a2; m = m1m2 and n = n1n2 are parallel;
// the two frontal planes by the depths of their horizontal traces, drawn
// from x 10 to 190.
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

// The point of the line pq in the frontal plane whose horizontal trace is
// at design height y: its plan where p'q' crosses that trace, its front on
// p''q'' above.
Sp InFrontalPlane(const Sp& p, const Sp& q, double y) {
    const Pt h = OnLineAtY(p.h, q.h, y);
    return Sp{OnLineAtX(p.f, q.f, h.x), h};
}

// The points where the near and the far frontal plane cut a, b, m and n,
// and K'' and L'': where the lines each plane cuts from the two planes of
// the lines meet (in the far plane, parallel to those of the near one),
// with the ends of K''L'''s extensions.
struct FrontOnlyFigure {
    Sp a1, a2, a3, m1, m2, n1, n2;
    Sp aNear, bNear, mNear, nNear, aFar, mFar, nFar;
    Pt k, l, pastK, pastL;
};
FrontOnlyFigure ConstructFrontOnly() {
    FrontOnlyFigure p;
    p.a1 = Placed(CrossingAndParallel.a1);
    p.a2 = Placed(CrossingAndParallel.a2);
    p.a3 = Placed(CrossingAndParallel.a3);
    p.m1 = Placed(CrossingAndParallel.m1);
    p.m2 = Placed(CrossingAndParallel.m2);
    p.n1 = Placed(CrossingAndParallel.n1);
    p.n2 = Placed(CrossingAndParallel.n2);
    const double nearY = BoxPt(0, CrossingAndParallel.nearPlaneDepth).y;
    const double farY = BoxPt(0, CrossingAndParallel.farPlaneDepth).y;
    p.aNear = InFrontalPlane(p.a1, p.a2, nearY);
    p.bNear = InFrontalPlane(p.a2, p.a3, nearY);
    p.mNear = InFrontalPlane(p.m1, p.m2, nearY);
    p.nNear = InFrontalPlane(p.n1, p.n2, nearY);
    p.aFar = InFrontalPlane(p.a1, p.a2, farY);
    p.mFar = InFrontalPlane(p.m1, p.m2, farY);
    p.nFar = InFrontalPlane(p.n1, p.n2, farY);
    p.k = Meet(p.mNear.f, p.nNear.f, p.aNear.f, p.bNear.f);
    p.l = Meet(p.mFar.f, Slope(p.mNear.f, p.nNear.f), p.aFar.f, Slope(p.aNear.f, p.bNear.f));
    p.pastK = ExtendedPast(p.k, p.l, KLPastK);
    p.pastL = ExtendedPast(p.l, p.k, KLPastL);
    return p;
}

// Wrong: the plane of the crossing lines a, b and the plane of the parallel
// lines m, n are cut by two frontal planes, which gives only the frontal
// projection of the line of intersection.
void FrontalPlanesGiveFrontOnly() {
    UseBox6(5);
    const FrontOnlyFigure p = ConstructFrontOnly();

    Select(ThickPen(Black));
    Select(ColorBrush(White));
    box.Path({p.a1.h, p.a2.h, p.a3.h});
    box.Path({p.a1.f, p.a2.f, p.a3.f});
    box.Line(p.m1.h, p.m2.h);
    box.Line(p.m1.f, p.m2.f);
    box.Line(p.n1.h, p.n2.h);
    box.Line(p.n1.f, p.n2.f);
    Select(Result);
    box.Line(p.pastK, p.pastL);
    Select(ThinPen(Black));
    for (double depth : {CrossingAndParallel.nearPlaneDepth, CrossingAndParallel.farPlaneDepth})
        box.Line(BoxPt(FrontalTraceFromX, depth), BoxPt(FrontalTraceToX, depth));
    for (const Sp* q : {&p.aNear, &p.aFar, &p.bNear, &p.mNear, &p.nNear, &p.nFar}) box.Line(q->f, q->h);
    box.Line(p.nNear.f, p.k);
    box.Line(p.aNear.f, p.k);
    box.Line(p.aFar.f, p.l);
    box.Line(p.nFar.f, p.l);
    box.Dots({p.aNear.f, p.aNear.h, p.aFar.f, p.aFar.h, p.bNear.f, p.bNear.h, p.mNear.f, p.mNear.h, p.nNear.f,
              p.nNear.h, p.nFar.h, p.nFar.f},
             AuxiliaryMark);
    box.Dots({p.k, p.l}, FoundMark);
    box.Labels(PointNameH, Times, Italic,
               {BoxLabel(p.a1.h, 10, 25, "a'"), BoxLabel(p.a3.h, -3, 17, "b'"), BoxLabel(p.a1.f, 10, -35, "a''"),
                BoxLabel(p.a3.f, -10, 3, "b''"), BoxLabel(p.m2.f, -10, -17, "m''"), BoxLabel(p.n2.f, -10, -17, "n''"),
                BoxLabel(p.m2.h, -29, -11, "m'"), BoxLabel(p.n2.h, -25, -11, "n'")});
}

// ------------------------------------------------------------- drawing 6
// The planes by their traces.
constexpr PlaneTraces BelowAxisSigma = {{10, -70}, {50, 0}, {190, 60}};
constexpr PlaneTraces BelowAxisOmega = {{175, -65}, {105, 0}, {160, 70}};
// The line of intersection is drawn up to x 190, its extension back to x 15.
constexpr double BelowAxisLineToX = 190;
constexpr double BelowAxisExtensionFromX = 15;

// N' where the horizontal traces cross, M'' where the frontal ones do (on
// their extensions below the axis), the end of the line MN drawn and the
// end of its extension back.
struct BelowAxisFigure {
    PlaneTraces sigma, omega;
    Sp n, m, lineEnd, extensionEnd;
};
BelowAxisFigure ConstructBelowAxis() {
    BelowAxisFigure p;
    p.sigma = Placed(BelowAxisSigma);
    p.omega = Placed(BelowAxisOmega);
    p.n = WithFrontOnAxis(Meet(p.sigma.h, p.sigma.x, p.omega.h, p.omega.x));
    p.m = WithPlanOnAxis(Meet(p.sigma.f, p.sigma.x, p.omega.f, p.omega.x));
    const double lineEndX = BoxPt(BelowAxisLineToX, 0).x;
    const double extensionFromX = BoxPt(BelowAxisExtensionFromX, 0).x;
    p.lineEnd = {OnLineAtX(p.n.f, p.m.f, lineEndX), OnLineAtX(p.m.h, p.n.h, lineEndX)};
    p.extensionEnd = {OnLineAtX(p.n.f, p.m.f, extensionFromX), OnLineAtX(p.m.h, p.n.h, extensionFromX)};
    return p;
}

// Right: the frontal traces meet only on their extensions below the axis;
// M'' is that point, N' = h0(Σ) x h0(Ω), and the line runs through M and N
// across the box.
void FrontalTracesMeetBelowAxis() {
    UseBox6(6);
    const BelowAxisFigure p = ConstructBelowAxis();
    const Sp &n = p.n, &m = p.m;

    Traces(p.sigma, p.omega);
    Select(Result);
    box.Line(n.h, p.lineEnd.h);
    box.Line(n.f, p.lineEnd.f);
    Select(DashedPen(Black));
    box.Line(m.f, p.omega.x);
    box.Line(m.f, p.sigma.x);
    Select(Extension);
    box.Line(n.h, p.extensionEnd.h);
    box.Line(n.f, p.extensionEnd.f);
    AxisAndLinks({n, m});
    box.Dots({n.h, n.f, m.f, m.h}, FoundMark);
    TraceNameLabels(
        TraceLetterH, TraceIndexH, TracePlaneH,
        {NameOfTrace(FrontTrace, p.sigma.f, 19, -5, "(S)"), NameOfTrace(FrontTrace, p.omega.f, -46, -10, "(W)"),
         NameOfTrace(PlanTrace, p.sigma.h, -29, -32, "(S)"), NameOfTrace(PlanTrace, p.omega.h, -54, -16, "(W)")});
}

// The question over the boxes, in two lines: the first from the window's
// left, the second, shorter, set to the right under it.
constexpr Pt QuestionAt = {40, 10};
constexpr Pt QuestionTailAt = {300, 35};

}  // namespace
}  // namespace positional_quiz

void positional_quiz::DrawQuestion3() {
    using namespace positional_quiz;
    SelectTextColour(BlackText);  // the drawings' names, as the heading's
    ProjectingPlaneLinkedToWrongEdges();
    TracesMeetInMAndN();
    ParallelPlanTracesWrongPoint();
    TrianglesCutByProjectingPlanes();
    FrontalPlanesGiveFrontOnly();
    FrontalTracesMeetBelowAxis();
    HeadingText(QuestionAt.x, QuestionAt.y, "3. Отметьте чертежи, на которых пересечение");
    HeadingText(QuestionTailAt.x, QuestionTailAt.y, "плоскостей  найдено  правильно");
}
