// Illustration 3.17, question 3: is the line of intersection of the two
// planes found correctly?  Six drawings, drawing k in box k of the six-box
// layout; drawings 2, 4 and 6 are right, 1, 3 and 5 wrong.  Each drawing
// keeps its points of space in one table of its own (x, y, z in design
// units: its plan shows (x, y), its front (x, z), about the axis of its
// box), reads as its givens (offsets from the box's origin, its left edge
// on its axis), its Construct, which places them in the box and finds
// every further point from them, and its Draw, which draws the table.
#include <iterator>

#include "chapters/ch03/illustration3_17_drawing.h"

namespace positional_quiz {
namespace {

// ------------------------------------------------- the drawings' own words
constexpr Pt Front(Pt3 p) { return ProjectionOf(p, Projection::Front); }
constexpr Pt Plan(Pt3 p) { return ProjectionOf(p, Projection::Plan); }

// A given point of space as offsets from its box's origin: its x, and the
// offsets of its front and of its plan from the axis (the front above the
// axis, the plan below it).
struct BoxPoint {
    double x, front, plan;
};
// The point of space a box point is, its box's origin at `origin`.
constexpr Pt3 Placed(Pt origin, BoxPoint p) { return {origin.x + p.x, origin.y + p.plan, origin.y + p.front}; }
// The ends of the axis, where the drawings show it.
constexpr BoxPoint AxisLeftEnd = {8, 0, 0};
constexpr BoxPoint AxisRightEnd = {200, 0, 0};

// Where the fronts, or the plans, of the lines ab and cd cross; the slope
// of the front of ab.
Pt FrontsMeet(Pt3 a, Pt3 b, Pt3 c, Pt3 d) { return Meet(Front(a), Front(b), Front(c), Front(d)); }
Pt PlansMeet(Pt3 a, Pt3 b, Pt3 c, Pt3 d) { return Meet(Plan(a), Plan(b), Plan(c), Plan(d)); }
double FrontSlope(Pt3 a, Pt3 b) { return Slope(Front(a), Front(b)); }
// A point of space found in one view and linked to the other: found in the
// front, its plan on the plan of the line pq at its x; found in the plan,
// its front on the front of pq.  A point of the frontal plane has its plan
// on the axis, a point of the horizontal plane its front.
Pt3 WithPlanOn(Pt front, Pt3 p, Pt3 q) { return {front.x, OnLineAtX(Plan(p), Plan(q), front.x).y, front.y}; }
Pt3 WithFrontOn(Pt plan, Pt3 p, Pt3 q) { return {plan.x, plan.y, OnLineAtX(Front(p), Front(q), plan.x).y}; }
Pt3 InFrontalPlane(Pt front, Pt origin) { return FromProjection(front, Projection::Front, origin.y); }
Pt3 InHorizontalPlane(Pt plan, Pt origin) { return FromProjection(plan, Projection::Plan, origin.y); }
// The point of the line ab drawn on past a by t times the length ab: the
// end of a line's extension beyond a.
constexpr Pt3 ExtendedPast(Pt3 a, Pt3 b, double t) { return PointAt(a, b, -t); }

// A plane given by its traces, in its box's offsets: the frontal trace f0
// from its end `f` (in the front) to the axis at x `atAxis`, the
// horizontal trace h0 from there to its end `h` (in the plan).
struct PlaneTraces {
    Pt f;
    double atAxis;
    Pt h;
};
// The entries of a plane's three points of space: f0's end (a point of the
// frontal plane, its plan on the axis), the point x of the axis, h0's end
// (a point of the horizontal plane, its front on the axis).
struct TracePoints {
    int f, x, h;
};
template <class Table>
void PlaceTraces(Table& P, TracePoints entries, Pt origin, const PlaneTraces& t) {
    P[entries.f] = Placed(origin, {t.f.x, t.f.y, 0});
    P[entries.x] = Placed(origin, {t.atAxis, 0, 0});
    P[entries.h] = Placed(origin, {t.h.x, 0, t.h.y});
}
// The first entries of the tables of the drawings that give their planes
// by traces (all but drawings 4 and 5): the ends of the axis and the points
// of the traces of Σ (the end of its frontal trace, where its traces meet
// the axis, the end of its horizontal trace: three points), then, in the
// drawings of two such planes, of Ω.  Each drawing's own points follow from
// SigmaEnd or OmegaEnd on.
enum : int { AxisLeft, AxisRight, SigmaFTraceEnd, SigmaOnAxis, SigmaHTraceEnd, SigmaEnd };
enum : int { OmegaFTraceEnd = SigmaEnd, OmegaOnAxis, OmegaHTraceEnd, OmegaEnd };
constexpr TracePoints Sigma = {SigmaFTraceEnd, SigmaOnAxis, SigmaHTraceEnd};
constexpr TracePoints Omega = {OmegaFTraceEnd, OmegaOnAxis, OmegaHTraceEnd};
// The axis and the given planes placed in a box.
template <class Table>
void PlaceAxisAndTraces(Table& P, Pt origin, const PlaneTraces& sigma) {
    P[AxisLeft] = Placed(origin, AxisLeftEnd);
    P[AxisRight] = Placed(origin, AxisRightEnd);
    PlaceTraces(P, Sigma, origin, sigma);
}
template <class Table>
void PlaceAxisAndTraces(Table& P, Pt origin, const PlaneTraces& sigma, const PlaneTraces& omega) {
    PlaceAxisAndTraces(P, origin, sigma);
    PlaceTraces(P, Omega, origin, omega);
}

// The pens and brush of the drawings' parts: traces, edges and outlines
// thick, hidden edges and traces run on past the axis dashed; the axis, the
// link lines and the construction lines thin; the marks of points white
// dots outlined thin.
constexpr Pen OutlinePen = ThickPen(Black);
constexpr Pen HiddenPen = DashedPen(Black);
constexpr Pen ThinLinePen = ThinPen(Black);
constexpr Pen MarkPen = ThinPen(Black);
constexpr Brush MarkBrush = ColorBrush(White);
// The radii of the marks: of the points found, and of the auxiliary points
// they are found from.
constexpr double FoundMark = 3;
constexpr double AuxiliaryMark = 2;

// The traces of the two planes: f0 in the front, h0 in the plan.
void Traces(const View& front, const View& plan) {
    for (const TracePoints& t : {Sigma, Omega}) {
        front.Line(OutlinePen, t.f, t.x);
        plan.Line(OutlinePen, t.x, t.h);
    }
}
// The axis and the link lines of the points found.
void AxisAndLinks(const View& front, const View& plan, std::initializer_list<int> points) {
    front.Line(ThinLinePen, AxisLeft, AxisRight);
    for (int i : points) TwoViewLink(front, plan, i);
}
// The marks of points of space in both views.
void Marks(const View& front, const View& plan, std::initializer_list<int> points, double r) {
    front.Dots(MarkPen, MarkBrush, points, r);
    plan.Dots(MarkPen, MarkBrush, points, r);
}

// The fonts of the names: of points, and the three parts of a trace's name
// (its letter, its index 0, its plane's name in the Symbol face, "(S)" set
// as (Σ), "(W)" as (Ω)).
struct NameFont {
    double h;
    FontFace face;
    FontStyle style;
};
constexpr NameFont PointNames = {18, Times, Italic};
constexpr NameFont TraceLetters = {19, Times, Italic};
constexpr NameFont TraceIndices = {13, Times, Regular};
constexpr NameFont TracePlanes = {21, Symbol, Regular};
// A name at a point of one view, at a design offset from it, in its font.
struct Name {
    const View& view;
    int point;
    Pt offset;
    const char* text;
    NameFont font = PointNames;
};
// Names in the order given (the order they are written in).
void Names(std::initializer_list<Name> names) {
    for (const Name& n : names)
        n.view.Labels(n.font.h, n.font.face, n.font.style, {{n.point, n.offset.x, n.offset.y, n.text}});
}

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
// The name of a trace at point i of a view, its index and its plane's name
// kept clear of the ink before them (TraceNameLabels).
TraceName NameOfTrace(const View& view, int i, const TraceLetter& trace, Pt letter, const char* plane,
                      double planeCloser = 0) {
    const Pt index = letter + trace.indexAfter;
    const Pt name = letter + trace.planeAfter;
    return {view.Stored(i), trace.letter, letter.x, letter.y, index.x, index.y, plane, name.x - planeCloser, name.y};
}
void TraceNames(std::initializer_list<TraceName> names) {
    TraceNameLabels(TraceLetters.h, TraceIndices.h, TracePlanes.h, names);
}
// The same three parts as plain names, each at its own offset: a trace
// name written among the names of points.
struct TraceNameParts {
    Name letter, index, plane;
};
TraceNameParts PartsOfTraceName(const View& view, int i, const TraceLetter& trace, Pt letter, const char* plane,
                                double planeCloser = 0) {
    return {{view, i, letter, trace.letter, TraceLetters},
            {view, i, letter + trace.indexAfter, "0", TraceIndices},
            {view, i, letter + trace.planeAfter - Pt{planeCloser, 0}, plane, TracePlanes}};
}

// ------------------------------------------------------------- drawing 1
// Wrong: the plane Σ is frontally projecting and K'', L'' are where f0
// crosses A''B'' and A''C'', but K' is taken on A'C' and L' on A'B'.
namespace wrong_edges {

// The triangle ABC and the plane Σ by its traces.
constexpr BoxPoint GivenA = {40, -25, 35};
constexpr BoxPoint GivenB = {170, -70, 55};
constexpr BoxPoint GivenC = {140, -10, 15};
constexpr PlaneTraces GivenSigma = {{20, -65}, 130, {130, 72}};

// The table: the axis and Σ (above), the triangle, K and L.
enum : int { A = SigmaEnd, B, C, K, L, PointCount };
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

// K'' and L'' where f0 crosses A''B'' and A''C', K' and L' linked to the
// wrong edges A'C' and A'B'.
void Construct(Pt origin) {
    PlaceAxisAndTraces(P, origin, GivenSigma);
    P[A] = Placed(origin, GivenA);
    P[B] = Placed(origin, GivenB);
    P[C] = Placed(origin, GivenC);
    P[K] = WithPlanOn(FrontsMeet(P[SigmaFTraceEnd], P[SigmaOnAxis], P[A], P[B]), P[A], P[C]);
    P[L] = WithPlanOn(FrontsMeet(P[SigmaFTraceEnd], P[SigmaOnAxis], P[A], P[C]), P[A], P[B]);
}

// The names of B'' and B', right of B in both views.
constexpr Pt RightOfB = {4, -6};

void Draw(Pt origin) {
    Construct(origin);
    Select(OutlinePen);
    Select(Figure);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    // f0 up to K'' and on from L'' (K''L'' is the line found), then h0.
    front.Line(OutlinePen, SigmaFTraceEnd, K);
    front.Line(OutlinePen, L, SigmaOnAxis);
    plan.Line(OutlinePen, SigmaOnAxis, SigmaHTraceEnd);
    plan.Line(Result, K, L);
    front.Line(Result, K, L);
    AxisAndLinks(front, plan, {K, L});
    Marks(front, plan, {K, L}, FoundMark);
    // The trace names at the places the other drawings' names take, but set
    // with the point names (in the traces' letter height): all letters,
    // then the indices, then the planes.
    const TraceNameParts f = PartsOfTraceName(front, SigmaFTraceEnd, FrontTrace, {23, -10}, "(S)");
    const TraceNameParts h = PartsOfTraceName(plan, SigmaHTraceEnd, PlanTrace, {-40, -18}, "(S)", 1);
    Names({{front, A, {-20, -8}, "A''", TraceLetters},
           {front, B, RightOfB, "B''", TraceLetters},
           {front, C, {7, -9}, "C''", TraceLetters},
           {plan, A, {-18, -8}, "A'", TraceLetters},
           {plan, B, RightOfB, "B'", TraceLetters},
           {plan, C, {9, -8}, "C'", TraceLetters},
           f.letter,
           h.letter,
           f.index,
           h.index,
           f.plane,
           h.plane});
}

}  // namespace wrong_edges

// ------------------------------------------------------------- drawing 2
// Right: M'' = f0(Σ) x f0(Ω) and N' = h0(Σ) x h0(Ω) give the line MN.
namespace traces_meet {

// The planes Σ and Ω by their traces.
constexpr PlaneTraces GivenSigma = {{70, -70}, 170, {10, 50}};
constexpr PlaneTraces GivenOmega = {{195, -50}, 30, {100, 70}};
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

// M where the frontal traces cross (a point of the frontal plane), N where
// the horizontal ones do (of the horizontal plane), the ends of MN's
// extensions, and the feet of the leaders.
enum : int { M = OmegaEnd, N, PastM, PastN, FOmegaLeaderFoot, HSigmaLeaderFoot, PointCount };
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

void Construct(Pt origin) {
    PlaceAxisAndTraces(P, origin, GivenSigma, GivenOmega);
    P[M] = InFrontalPlane(FrontsMeet(P[SigmaFTraceEnd], P[SigmaOnAxis], P[OmegaFTraceEnd], P[OmegaOnAxis]), origin);
    P[N] = InHorizontalPlane(PlansMeet(P[SigmaHTraceEnd], P[SigmaOnAxis], P[OmegaHTraceEnd], P[OmegaOnAxis]), origin);
    P[PastM] = ExtendedPast(P[M], P[N], MNPastM);
    P[PastN] = ExtendedPast(P[N], P[M], MNPastN);
    P[FOmegaLeaderFoot] = PointAt(P[OmegaOnAxis], P[M], LeaderFootShare);
    P[HSigmaLeaderFoot] = PointAt(P[SigmaOnAxis], P[N], LeaderFootShare);
}

// A leader from its foot, thin: the slant to foot + bend, then the level
// run of LeaderRun units on in the direction `along` (-1 left, +1 right).
void Leader(const View& view, int footPoint, Pt bend, double along) {
    const Pt foot = view.Stored(footPoint);
    const Pt end = bend + Pt{along * LeaderRun, 0};
    view.Path(ThinLinePen, {foot, (foot + bend), (foot + end)});
}

void Draw(Pt origin) {
    Construct(origin);
    Traces(front, plan);
    front.Line(Result, M, N);
    plan.Line(Result, N, M);
    front.Line(Extension, PastM, M);
    plan.Line(Extension, PastM, M);
    front.Line(Extension, N, PastN);
    plan.Line(Extension, N, PastN);
    AxisAndLinks(front, plan, {M, N});
    Marks(front, plan, {M, N}, FoundMark);
    Leader(front, FOmegaLeaderFoot, FOmegaLeaderBend, -1);
    Leader(plan, HSigmaLeaderFoot, HSigmaLeaderBend, +1);
    // The names of h0(Ω) and h0(Σ) keep their plane's name a unit or two
    // nearer the index than the usual place.  The name of f0(Ω) stands over
    // its leader's level run, which ends under f0(Σ)'s end: it is placed
    // from that end, as f0(Σ)'s own name is.
    TraceNames({NameOfTrace(front, SigmaFTraceEnd, FrontTrace, {-39, -5}, "(S)"),
                NameOfTrace(plan, OmegaHTraceEnd, PlanTrace, {5, -17}, "(W)", 1),
                NameOfTrace(front, SigmaFTraceEnd, FrontTrace, {-45, 23}, "(W)"),
                NameOfTrace(plan, HSigmaLeaderFoot, PlanTrace, {28, 7}, "(S)", 2)});
}

}  // namespace traces_meet

// ------------------------------------------------------------- drawing 3
// Wrong: the horizontal traces are parallel, so the line of intersection is
// a horizontal line, but it is drawn through a point N'' of f0(Σ) that is
// not on f0(Ω).
namespace wrong_point {

// The planes by their traces.  h0(Σ) runs 90 units across from xΣ to its
// end and drops 50; h0(Ω), parallel to it, runs 120 units across from xΩ
// at the same slope.
constexpr double SigmaAxisX = 100;
constexpr double OmegaAxisX = 30;
constexpr double HSigmaDrop = 50;
constexpr double HSigmaRun = 90;
constexpr double HOmegaRun = 120;
constexpr double HTracesSlope = HSigmaDrop / HSigmaRun;
constexpr PlaneTraces GivenSigma = {{40, -70}, SigmaAxisX, {SigmaAxisX + HSigmaRun, HSigmaDrop}};
constexpr PlaneTraces GivenOmega = {{140, -72}, OmegaAxisX, {OmegaAxisX + HOmegaRun, HOmegaRun* HTracesSlope}};
// The wrong N'': where f0(Σ) meets, not f0(Ω), but a line from f0(Ω)'s end
// that falls 10 units in 33.
constexpr double WrongLineSlope = -10.0 / 33;
// The line of intersection runs to the box's x 190 on the right and is
// extended 45 units back to the left of N.
constexpr double LineToX = 190;
constexpr double ExtensionBack = 45;

// The wrong N (a point of the frontal plane), the end of the horizontal
// line through it (level in the front view, parallel to the horizontal
// traces in the plan) and the end of its extension back.
enum : int { N = OmegaEnd, LineEnd, ExtensionEnd, PointCount };
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

// The point at design x of the horizontal line through n whose plan runs
// at slope planSlope: level with n in the front.
Pt3 OnHorizontalAtX(Pt3 n, double planSlope, double x) { return {x, PointAtX(Plan(n), planSlope, x).y, n.z}; }

void Construct(Pt origin) {
    PlaceAxisAndTraces(P, origin, GivenSigma, GivenOmega);
    P[N] = InFrontalPlane(Meet(Front(P[SigmaFTraceEnd]), FrontSlope(P[SigmaFTraceEnd], P[SigmaOnAxis]),
                               Front(P[OmegaFTraceEnd]), WrongLineSlope),
                          origin);
    const double planSlope = Slope(Plan(P[SigmaOnAxis]), Plan(P[SigmaHTraceEnd]));
    P[LineEnd] = OnHorizontalAtX(P[N], planSlope, origin.x + LineToX);
    P[ExtensionEnd] = OnHorizontalAtX(P[N], planSlope, P[N].x - ExtensionBack);
}

void Draw(Pt origin) {
    Construct(origin);
    Traces(front, plan);
    plan.Line(Result, N, LineEnd);
    front.Line(Result, N, LineEnd);
    front.Line(Extension, N, ExtensionEnd);
    plan.Line(Extension, N, ExtensionEnd);
    AxisAndLinks(front, plan, {N});
    Marks(front, plan, {N}, FoundMark);
    TraceNames({NameOfTrace(front, SigmaFTraceEnd, FrontTrace, {19, -5}, "(S)"),
                NameOfTrace(front, OmegaFTraceEnd, FrontTrace, {4, -3}, "(W)"),
                NameOfTrace(plan, SigmaHTraceEnd, PlanTrace, {-29, -35}, "(S)"),
                NameOfTrace(plan, OmegaHTraceEnd, PlanTrace, {-62, -13}, "(W)")});
}

}  // namespace wrong_point

// ------------------------------------------------------------- drawing 4
// Right: two triangles; the frontally projecting planes through DE and DF
// cut ABC along 1-2 and 3-4, which gives K and L; visibility is shown.
namespace cut_triangles {

// The triangles ABC and DEF.
constexpr BoxPoint GivenA = {40, -50, 10};
constexpr BoxPoint GivenB = {110, -63, 65};
constexpr BoxPoint GivenC = {170, -10, 43};
constexpr BoxPoint GivenD = {30, -15, 60};
constexpr BoxPoint GivenE = {140, -67, 5};
constexpr BoxPoint GivenF = {185, -30, 30};
// The overlap of the plans as the sketch shades it, the outlines drawn over
// it covering its edges: the quadrangle of the points of A'C', A'C', D'E'
// and D'F' at these x, each a unit or two along its edge from where the
// edge crosses D'F', D'E', A'B' and A'B'.
constexpr double ShadeUX = 145.3;
constexpr double ShadeVX = 98.5;
constexpr double ShadeWX = 74;
constexpr double ShadeZX = 88.9;

// The frontally projecting plane through DE cuts AC at 1 and BC at 2; the
// plan of 1-2 meets D'E' at K'.  The plane through DF gives 3, 4 and L
// alike.  The shaded overlap of the plans is the quadrangle U V W Z: U and
// V of AC, W of DE, Z of DF.
enum : int { A, B, C, D, E, F, One, Two, K, Three, Four, L, U, V, W, Z, PointCount };
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

void Construct(Pt origin) {
    P[A] = Placed(origin, GivenA);
    P[B] = Placed(origin, GivenB);
    P[C] = Placed(origin, GivenC);
    P[D] = Placed(origin, GivenD);
    P[E] = Placed(origin, GivenE);
    P[F] = Placed(origin, GivenF);
    P[One] = WithPlanOn(FrontsMeet(P[D], P[E], P[A], P[C]), P[A], P[C]);
    P[Two] = WithPlanOn(FrontsMeet(P[D], P[E], P[B], P[C]), P[B], P[C]);
    P[K] = WithFrontOn(PlansMeet(P[D], P[E], P[One], P[Two]), P[D], P[E]);
    P[Three] = WithPlanOn(FrontsMeet(P[D], P[F], P[A], P[C]), P[A], P[C]);
    P[Four] = WithPlanOn(FrontsMeet(P[D], P[F], P[B], P[C]), P[B], P[C]);
    P[L] = WithFrontOn(PlansMeet(P[D], P[F], P[Three], P[Four]), P[D], P[F]);
    P[U] = PointAtX(P[A], P[C], origin.x + ShadeUX);
    P[V] = PointAtX(P[A], P[C], origin.x + ShadeVX);
    P[W] = PointAtX(P[D], P[E], origin.x + ShadeWX);
    P[Z] = PointAtX(P[D], P[F], origin.x + ShadeZX);
}

// The names of A'' and D'', left of the leftmost vertices of the fronts,
// and of F'' and F', over F in both views.
constexpr Pt LeftOfLeftVertex = {-22, -10};
constexpr Pt AboveF = {-5, -21};

void Draw(Pt origin) {
    Construct(origin);
    // The triangles, then the section of ABC and the overlap of the plans
    // shaded over them, outlined in white.
    Select(ThinErasePen);
    Select(Figure);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Polygon({D, E, F});
    plan.Polygon({D, E, F});
    Select(Section);
    front.Polygon({Two, One, Three, Four});
    plan.Polygon({U, V, W, Z});
    // The visible edges, then the hidden ones.
    Select(OutlinePen);
    front.Path({Two, E, F, Four});
    front.Path({C, B, A, One});
    front.Path({K, D, L});
    front.Line(C, Three);
    plan.Path({A, B, C, U});
    plan.Path({L, F, E, K});
    plan.Path({W, D, Z});
    plan.Line(V, A);
    Select(HiddenPen);
    front.Line(One, Three);
    front.Line(Four, L);
    front.Line(Two, K);
    plan.Line(D, F);
    plan.Line(D, E);
    plan.Line(A, C);
    // The line of intersection KL.
    plan.Line(Result, K, L);
    front.Line(Result, K, L);
    // The link lines, the plans 1'2' and 3'4' of the cutting lines, and the
    // marks of the cut points and of K and L.
    Select(ThinLinePen);
    for (int i : {One, Two, K, Three, Four, L}) TwoViewLink(front, plan, i);
    plan.Line(Two, One);
    plan.Line(Three, Four);
    Marks(front, plan, {One, Two, Three, Four}, AuxiliaryMark);
    Marks(front, plan, {K, L}, FoundMark);
    Names({{front, A, LeftOfLeftVertex, "A''"},
           {front, B, {-13, -15}, "B''"},
           {front, C, {6, -8}, "C''"},
           {plan, A, {-17, -10}, "A'"},
           {plan, B, {-22, -5}, "B'"},
           {plan, C, {4, -4}, "C'"},
           {front, D, LeftOfLeftVertex, "D''"},
           {front, E, {9, -10}, "E''"},
           {front, F, AboveF, "F''"},
           {plan, D, {-18, -10}, "D'"},
           {plan, E, {-4, -16}, "E'"},
           {plan, F, AboveF, "F'"}});
}

}  // namespace cut_triangles

// ------------------------------------------------------------- drawing 5
// Wrong: the plane of the crossing lines a, b and the plane of the parallel
// lines m, n are cut by two frontal planes, which gives only the frontal
// projection of the line of intersection.
namespace front_only {

// a = a1a2 and b = a2a3 cross at a2; m = m1m2 and n = n1n2 are parallel;
// the two frontal planes by the depths of their horizontal traces, drawn
// from x 10 to 190.
constexpr BoxPoint GivenA1 = {15, -5, 25};
constexpr BoxPoint GivenA2 = {60, -45, 65};
constexpr BoxPoint GivenA3 = {80, -25, 15};
constexpr BoxPoint GivenM1 = {105, -20, 10};
constexpr BoxPoint GivenM2 = {160, -60, 70};
constexpr BoxPoint GivenN1 = {135, 0, 10};
constexpr BoxPoint GivenN2 = {190, -40, 70};
constexpr double NearPlaneDepth = 50;
constexpr double FarPlaneDepth = 32;
constexpr double FrontalTraceFromX = 10;
constexpr double FrontalTraceToX = 190;
// The front of the line KL found is drawn on past K by 0.8 of KL, past L by
// 1.5 of it.
constexpr double KLPastK = 0.8;
constexpr double KLPastL = 1.5;

// The ends of the horizontal traces of the near and the far frontal plane,
// the points where those planes cut a, b, m and n, and K and L: where the
// lines each plane cuts from the two planes of the lines meet (in the far
// plane, parallel to those of the near one), with the ends of KL's
// extensions.
enum : int {
    A1,
    A2,
    A3,
    M1,
    M2,
    N1,
    N2,
    NearTraceLeft,
    NearTraceRight,
    FarTraceLeft,
    FarTraceRight,
    ANear,
    BNear,
    MNear,
    NNear,
    AFar,
    MFar,
    NFar,
    K,
    L,
    PastK,
    PastL,
    PointCount
};
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

// Where the frontal plane of depth y (a design y of the plan) cuts the line
// pq: its plan where p'q' crosses that plane's trace, its front on p''q''
// above.
Pt3 CutByFrontalPlane(double y, Pt3 p, Pt3 q) { return WithFrontOn(OnLineAtY(Plan(p), Plan(q), y), p, q); }

void Construct(Pt origin) {
    P[A1] = Placed(origin, GivenA1);
    P[A2] = Placed(origin, GivenA2);
    P[A3] = Placed(origin, GivenA3);
    P[M1] = Placed(origin, GivenM1);
    P[M2] = Placed(origin, GivenM2);
    P[N1] = Placed(origin, GivenN1);
    P[N2] = Placed(origin, GivenN2);
    P[NearTraceLeft] = Placed(origin, {FrontalTraceFromX, 0, NearPlaneDepth});
    P[NearTraceRight] = Placed(origin, {FrontalTraceToX, 0, NearPlaneDepth});
    P[FarTraceLeft] = Placed(origin, {FrontalTraceFromX, 0, FarPlaneDepth});
    P[FarTraceRight] = Placed(origin, {FrontalTraceToX, 0, FarPlaneDepth});
    const double nearY = P[NearTraceLeft].y;
    const double farY = P[FarTraceLeft].y;
    P[ANear] = CutByFrontalPlane(nearY, P[A1], P[A2]);
    P[BNear] = CutByFrontalPlane(nearY, P[A2], P[A3]);
    P[MNear] = CutByFrontalPlane(nearY, P[M1], P[M2]);
    P[NNear] = CutByFrontalPlane(nearY, P[N1], P[N2]);
    P[AFar] = CutByFrontalPlane(farY, P[A1], P[A2]);
    P[MFar] = CutByFrontalPlane(farY, P[M1], P[M2]);
    P[NFar] = CutByFrontalPlane(farY, P[N1], P[N2]);
    P[K] = FromProjection(FrontsMeet(P[MNear], P[NNear], P[ANear], P[BNear]), Projection::Front, nearY);
    P[L] = FromProjection(
        Meet(Front(P[MFar]), FrontSlope(P[MNear], P[NNear]), Front(P[AFar]), FrontSlope(P[ANear], P[BNear])),
        Projection::Front, farY);
    P[PastK] = ExtendedPast(P[K], P[L], KLPastK);
    P[PastL] = ExtendedPast(P[L], P[K], KLPastL);
}

// The names of m'' and n'' over the upper ends of the parallel lines.
constexpr Pt OverUpperEnd = {-10, -17};

void Draw(Pt origin) {
    Construct(origin);
    Select(OutlinePen);
    plan.Path({A1, A2, A3});
    front.Path({A1, A2, A3});
    plan.Line(M1, M2);
    front.Line(M1, M2);
    plan.Line(N1, N2);
    front.Line(N1, N2);
    front.Line(Result, PastK, PastL);
    // The frontal planes' horizontal traces, the link lines of the points
    // they cut, and the lines they cut from the planes of a, b and of m, n.
    Select(ThinLinePen);
    plan.Line(NearTraceLeft, NearTraceRight);
    plan.Line(FarTraceLeft, FarTraceRight);
    for (int i : {ANear, AFar, BNear, MNear, NNear, NFar}) TwoViewLink(front, plan, i);
    front.Line(NNear, K);
    front.Line(ANear, K);
    front.Line(AFar, L);
    front.Line(NFar, L);
    Marks(front, plan, {ANear, AFar, BNear, MNear, NNear, NFar}, AuxiliaryMark);
    front.Dots(MarkPen, MarkBrush, {K, L}, FoundMark);
    Names({{plan, A1, {10, 25}, "a'"},
           {plan, A3, {-3, 17}, "b'"},
           {front, A1, {10, -35}, "a''"},
           {front, A3, {-10, 3}, "b''"},
           {front, M2, OverUpperEnd, "m''"},
           {front, N2, OverUpperEnd, "n''"},
           {plan, M2, {-29, -11}, "m'"},
           {plan, N2, {-25, -11}, "n'"}});
}

}  // namespace front_only

// ------------------------------------------------------------- drawing 6
// Right: the frontal traces meet only on their extensions below the axis;
// M'' is that point, N' = h0(Σ) x h0(Ω), and the line runs through M and N
// across the box.
namespace below_axis {

// The planes by their traces.
constexpr PlaneTraces GivenSigma = {{10, -70}, 50, {190, 60}};
constexpr PlaneTraces GivenOmega = {{175, -65}, 105, {160, 70}};
// The line of intersection is drawn up to x 190, its extension back to x 15.
constexpr double LineToX = 190;
constexpr double ExtensionFromX = 15;

// N where the horizontal traces cross, M where the frontal ones do (on
// their extensions below the axis), the end of the line MN drawn and the
// end of its extension back.
enum : int { N = OmegaEnd, M, LineEnd, ExtensionEnd, PointCount };
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

void Construct(Pt origin) {
    PlaceAxisAndTraces(P, origin, GivenSigma, GivenOmega);
    P[N] = InHorizontalPlane(PlansMeet(P[SigmaHTraceEnd], P[SigmaOnAxis], P[OmegaHTraceEnd], P[OmegaOnAxis]), origin);
    P[M] = InFrontalPlane(FrontsMeet(P[SigmaFTraceEnd], P[SigmaOnAxis], P[OmegaFTraceEnd], P[OmegaOnAxis]), origin);
    P[LineEnd] = PointAtX(P[M], P[N], origin.x + LineToX);
    P[ExtensionEnd] = PointAtX(P[M], P[N], origin.x + ExtensionFromX);
}

void Draw(Pt origin) {
    Construct(origin);
    Traces(front, plan);
    plan.Line(Result, N, LineEnd);
    front.Line(Result, N, LineEnd);
    // The frontal traces run on below the axis to M''.
    front.Line(HiddenPen, M, OmegaOnAxis);
    front.Line(HiddenPen, M, SigmaOnAxis);
    plan.Line(Extension, N, ExtensionEnd);
    front.Line(Extension, N, ExtensionEnd);
    AxisAndLinks(front, plan, {N, M});
    Marks(front, plan, {N, M}, FoundMark);
    TraceNames({NameOfTrace(front, SigmaFTraceEnd, FrontTrace, {19, -5}, "(S)"),
                NameOfTrace(front, OmegaFTraceEnd, FrontTrace, {-46, -10}, "(W)"),
                NameOfTrace(plan, SigmaHTraceEnd, PlanTrace, {-29, -32}, "(S)"),
                NameOfTrace(plan, OmegaHTraceEnd, PlanTrace, {-54, -16}, "(W)")});
}

}  // namespace below_axis

// The drawings in the order of their boxes.
using BoxDrawing = void (*)(Pt origin);
constexpr BoxDrawing Drawings[] = {wrong_edges::Draw,   traces_meet::Draw, wrong_point::Draw,
                                   cut_triangles::Draw, front_only::Draw,  below_axis::Draw};

// The question over the boxes, in two lines: the first from the window's
// left, the second, shorter, set to the right under it.
constexpr Pt QuestionAt = {40, 10};
constexpr Pt QuestionTailAt = {300, 35};

}  // namespace
}  // namespace positional_quiz

void positional_quiz::DrawQuestion3() {
    using namespace positional_quiz;
    SelectTextColour(BlackText);  // the drawings' names, as the heading's
    constexpr SlotBoardOf board = SlotBoardFor(std::size(Drawings));
    int k = 0;
    for (const auto& draw : Drawings) draw(SlotOrigin(board, ++k));
    HeadingText(QuestionAt.x, QuestionAt.y, "3. Отметьте чертежи, на которых пересечение");
    HeadingText(QuestionTailAt.x, QuestionTailAt.y, "плоскостей  найдено  правильно");
}
