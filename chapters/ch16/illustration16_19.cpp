// Illustration 16.19: the shadows of segments and of a plane figure in
// perspective, the sun behind the viewer.  Three segments leave one point
// A: AB vertical (B on the object plane), AN horizontal and AC inclined (C
// on the object plane).  The steps from SegmentsFromA to ShadowOfAN build
// their shadows on the object plane; ShadowsRedrawn redraws them; the
// steps from Parallelogram to ParallelogramShadow build the shadow of the
// parallelogram GHKT, whose sides GT and HK are parallel to AN; the steps
// from Points1And2 to ShadowOfANOnFigure the broken shadow of AB, AC and AN where it falls onto the
// parallelogram (the ray plane through AB, the inverse ray for AC, the
// parallelism for AN).
#include "chapters/ch16/ch16_18.h"

#include <array>

namespace figure_in_perspective {
PointTable<PointCount> P;
}  // namespace figure_in_perspective
using namespace figure_in_perspective;

namespace {

constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen FigurePen = ThickPen(Violet);
constexpr Brush FigureBrush = SecondCreamBrush;
constexpr Brush ShadowBrush = MidGreyBrush;
// The horizon's pen and the edge of the figure's shadow (the construction
// lines, rays, links and the white that wipes take the chapter's pens);
// the light sources' red marks and the open dots of the points.
constexpr Pen HorizonPen = ThinPen(Black);
constexpr Pen ShadowEdgePen = ThinPen(Black);
constexpr Brush SourceBrush = ColorBrush(Red);
constexpr Brush OpenDot = ColorBrush(White);

const View d(CentredMarks, P, Projection::Plan);

// L1: the point of the horizon under L.
Pt L1() { return {P[L].x, P[Horizon].y}; }

// The shadow of a point p with the secondary projection p1: the ray L-p
// meets the line L1-p1.
void CastShadowOf(int into, int p, int p1) {
    const double footSlope = Slope({P[L].x, P[Horizon].y}, {P[p1].x, P[p1].y});
    const double raySlope = d.Slope(L, p);
    d.Set(into, Meet({P[L].x, P[Horizon].y}, footSlope, {P[L].x, P[L].y}, raySlope));
}

// ------------------------------------------------------------------ givens
// In units of Scale, the horizon from HorizonStart: the vertical segment
// AB at SegmentX, A AAbove the horizon and B BBelow it; C CFromB off B,
// N NFromA off A (left and down); the light's perspective L at LightX,
// LightBelow under the horizon; the figure's corner G1 GFromA left of A
// and G1AboveB design units above B, G GHeight above G1; its corner E1 on
// the horizon EFromL left of L, E EHeight above the horizon.
constexpr double Scale = 2.55;
constexpr Pt HorizonStart = {6, 285};
constexpr double SegmentX = HorizonStart.x + 282, AAbove = 50, BBelow = 75;
constexpr Pt CFromB = {46, 20}, NFromA = {-48, 30};
constexpr double LightX = 590, LightBelow = 100;
constexpr double GFromA = 6, G1AboveB = 64, GHeight = 56, EFromL = 50, EHeight = 60;
// The figure's edges' secondary projections: T1 on F G1 TBeyondG1 of the
// way past F, H1 HAlongG1E1 of the way from G1 to E1.
constexpr double TBeyondG1 = 1.69, HAlongG1E1 = 0.27;
// The gaps left in two rays where labels stand: on L1 G1 between the
// weights of L1 GapG1L1 and GapG2L1 (the figure's blends), on A* A between
// GapAFrom and GapATo of the way.
constexpr double GapG1L1 = 0.14, GapG1G1 = 0.86, GapG2L1 = 0.2, GapG2G1 = 0.8, GapAFrom = 0.14, GapATo = 0.24;

void ComputeSegmentsAndFigure() {
    const double s = Scale;
    d.Set(Horizon, HorizonStart);
    d.Set(A, SegmentX, HorizonStart.y - AAbove * s);
    d.Set(B, SegmentX, HorizonStart.y + BBelow * s);
    d.Set(C, SegmentX + CFromB.x * s, P[B].y + CFromB.y * s);
    d.Set(N, SegmentX + NFromA.x * s, P[A].y + NFromA.y * s);
    d.Set(L, LightX, HorizonStart.y + LightBelow * s);
    d.Set(G1, P[A].x - GFromA * s, P[B].y - G1AboveB);
    d.Set(E1, LightX - EFromL * s, HorizonStart.y);
    d.Set(G, P[G1].x, P[G1].y - GHeight * s);
    d.Set(E, P[E1].x, HorizonStart.y - EHeight * s);

    CastShadowOf(AShadow, A, B);
    d.Meet(F, N, d.Slope(A, N), Horizon, 0);
    d.PointAtX(N1, F, d.Slope(F, B), P[N].x);
    CastShadowOf(NShadow, N, N1);
    d.PointAt(T1, F, G1, TBeyondG1);
    d.PointAt(H1, G1, E1, HAlongG1E1);
    d.Meet(K1, E1, d.Slope(E1, T1), F, d.Slope(F, H1));
    d.PointAtX(T, F, d.Slope(F, G), P[T1].x);
    d.PointAtX(H, E, d.Slope(E, G), P[H1].x);
    d.PointAtX(K, E, d.Slope(E, T), P[K1].x);
    CastShadowOf(GShadow, G, G1);
    CastShadowOf(TShadow, T, T1);
    CastShadowOf(KShadow, K, K1);
    CastShadowOf(HShadow, H, H1);

    // The ray plane through AB: its trace B-L1 on the object plane meets
    // the secondary projections of the figure's edges GT and GH... at 1'
    // and 2'; above them, 1 and 2 on the edges themselves.
    const double footRaySlope = Slope({P[B].x, P[B].y}, {P[L].x, P[Horizon].y});
    d.Set(P1Foot, Meet({P[L].x, P[Horizon].y}, footRaySlope, {P[G1].x, P[G1].y}, d.Slope(F, T1)));
    d.Set(P2Foot, Meet({P[L].x, P[Horizon].y}, footRaySlope, {P[F].x, P[F].y}, d.Slope(F, H1)));
    d.PointAtX(P1, F, d.Slope(F, G), P[P1Foot].x);
    d.PointAtX(P2, F, d.Slope(F, H), P[P2Foot].x);
    d.Meet(AOnFigure, A, d.Slope(A, AShadow), P1, d.Slope(P1, P2));
    // The inverse ray: 3* where the shadow of AC on the ground crosses that
    // of GT, then back along the ray to 3 on GT.
    d.Meet(P3Shadow, C, d.Slope(AShadow, C), GShadow, d.Slope(GShadow, TShadow));
    d.Meet(P3, L, d.Slope(L, P3Shadow), G, d.Slope(G, T));
    const double slopeToA = d.Slope(F, AOnFigure);
    d.Meet(P4, E, d.Slope(G, E), F, slopeToA);

    // The gaps left in two rays where labels stand.
    d.Set(GapG1, GapG1L1 * P[L].x + GapG1G1 * P[G1].x, GapG1L1 * P[Horizon].y + GapG1G1 * P[G1].y);
    d.Set(GapG2, GapG2L1 * P[L].x + GapG2G1 * P[G1].x, GapG2L1 * P[Horizon].y + GapG2G1 * P[G1].y);
    d.PointAt(GapA1, AShadow, A, GapAFrom);
    d.PointAt(GapA2, AShadow, A, GapATo);
}

// Marks: white discs of the given and found points, red ones of the source.
void Sources() { d.Dots(RayPen, SourceBrush, {d.Stored(L), L1()}); }
// Labels: the segments' points in italic 18, the figure's corners in
// italic 17, indices upright 13 or 12, numbered points upright 15.
// At the x of entry i and the y of entry j.
FreeLabel AtXY(int i, int j, double dx, double dy, const char* text) { return {{P[i].x, P[j].y}, dx, dy, text}; }

void SourceStubs() {
    Select(LinkPen);
    d.Tick(L1(), 0, 0, 0, 20);
    d.Tick(L, 0, 0, 0, -20);
}
void GroundShadows() {
    Select(ShadowLinePen);
    d.Line(B, AShadow);
    d.Line(C, AShadow);
    d.Line(NShadow, AShadow);
}
void SegmentMarks() { d.Dots(BuildPen, OpenDot, {A, B, C, N, F, AShadow, NShadow}); }

// The labels of the first scene: the segments' ends, the source and the
// horizon; `redrawn` names the later form of the labels of B, C and L.
// The labels where B, C and their secondary projections coincide set each
// index "1" after the measured letter before it, so that it clears both
// letters at every size.
void SceneLabels(bool redrawn) {
    d.Labels(18, Times, Italic,
             {{d.Stored(A), -4, -22, "A"},
              {d.Stored(N), -4, -23, "N"},
              redrawn ? FreeLabel{d.Stored(L), 6, -6, "L"} : FreeLabel{d.Stored(L), 7, -12, "L"},
              {L1(), redrawn ? 6.0 : 7.0, 4, "L"},
              {d.Stored(Horizon), 10, 4, "h"}});
    d.Labels(13, Times, Regular, {{L1(), 16, 13, "1"}});
    // B's label stands on the upright through A, level with B.
    const Pt b = {P[A].x, P[B].y};
    const SetFont name = LabelRunFont(18, Times, Italic), index = LabelRunFont(13, Times, Regular);
    if (redrawn) {
        d.SetLabelAbout(
            b, -35, 4,
            {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}, {name, 6, "= B*"}});
        d.SetLabelAbout(d.Stored(C), -15, 4, {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
    } else {
        d.SetLabelAbout(b, -35, 4, {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}});
        d.SetLabelAbout(d.Stored(C), -15, 4, {{name, 0, "C = C"}, {index, 1, "1", 9}});
    }
}

// ------------------------------------------------ the three segments
void SegmentsFromA() {
    SetCaption("    16.19   Тень  отрезка  и  плоской  фигуры");
    SelectTextColour(BlackText);
    ComputeSegmentsAndFigure();
    d.Line(LinkPen, L1(), d.Stored(L));
    Sources();
    d.LineAcross(HorizonPen, P[Horizon].y);
    Select(FigurePen);
    d.Line(A, B);
    d.Line(A, C);
    d.Line(A, N);
    d.Dots(BuildPen, OpenDot, {A, B, C, N});
    SceneLabels(false);
    Text16_19Page1();
}

void RaysOfA() {
    d.Line(RayPen, L, A);
    d.Line(L1(), d.Stored(B));
    d.Dots(BuildPen, OpenDot, {A, B, AShadow});
    d.Labels(18, Times, Italic, {{AShadow, -4, -22, "A*"}});
}
void ShadowOfAB() {
    d.Line(ShadowLinePen, B, AShadow);
    d.Dots(BuildPen, OpenDot, {B, AShadow});
    d.Labels(18, Times, Italic, {AtXY(A, B, -72, 4, "B* =")});
}
void ShadowOfAC() {
    d.Line(ShadowLinePen, C, AShadow);
    d.Dots(BuildPen, OpenDot, {C, AShadow});
    // "= C*" runs on after the measured label "C = C1".
    const SetFont name = LabelRunFont(18, Times, Italic), index = LabelRunFont(13, Times, Regular);
    d.SetLabelAbout(d.Stored(C), -15, 4, {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
}
void SecondaryLineNF() {
    d.Line(BuildPen, N, F);
    d.Dots(BuildPen, OpenDot, {F, N});
    d.Labels(18, Times, Italic, {{F, -4, -22, "F"}});
}
void RayOfN() {
    d.Line(RayPen, N, L);
    d.Line(BuildPen, AShadow, F);
    d.Dots(BuildPen, OpenDot, {N, F, AShadow, NShadow});
    d.Labels(18, Times, Italic, {{NShadow, -14, 5, "N*"}});
}
void ShadowOfAN() {
    d.Line(ShadowLinePen, NShadow, AShadow);
    d.Dots(BuildPen, OpenDot, {NShadow, AShadow});
}

// The segments and their shadows on the object plane, the scene of the
// figure's construction.
void Scene7Labels() {
    SceneLabels(true);
    d.Labels(18, Times, Italic, {{NShadow, -14, 5, "N*"}, {F, -4, -22, "F"}, {AShadow, 3, 1, "A*"}});
}
void ShadowsRedrawn() {
    ClearScreen();
    d.LineAcross(HorizonPen, P[Horizon].y);
    Select(SegmentPen);
    d.Line(A, B);
    d.Line(A, C);
    d.Line(A, N);
    GroundShadows();
    SourceStubs();
    Sources();
    SegmentMarks();
    Scene7Labels();
    Text16_19Page2();
}

// ------------------------------------------------------ the figure
// The figure's corners: G1, T1, K1, H1, then G, T, K, H.
constexpr int Corners[8] = {G1, T1, K1, H1, G, T, K, H};
Pt FigureCorner(int k) { return d.Stored(Corners[k]); }
void CornerMarks() {
    d.Dots(BuildPen, OpenDot,
           {FigureCorner(0), FigureCorner(1), FigureCorner(2), FigureCorner(3), FigureCorner(4), FigureCorner(5),
            FigureCorner(6), FigureCorner(7)});
}
void CornerLabels() {
    // E1 stands on the horizon: its names at E1's x, the horizon's level.
    const Pt e1 = {P[E1].x, P[Horizon].y};
    d.Labels(18, Times, Italic, {{d.Stored(E), 8, -8, "E"}, {e1, 8, -23, "E"}});
    d.Labels(13, Times, Regular, {FreeLabel{e1, 18, -13, "1"}});
    d.Labels(17, Times, Italic,
             {{G, -16, -15, "G"},
              {G1, -20, -2, "G"},
              {H, -8, -19, "H"},
              {H1, -6, 5, "H"},
              {K, -11, -20, "K"},
              {K1, -22, -2, "K"},
              {T, 7, -7, "T"},
              {T1, -28, 0, "T"}});
    // T1's name stands below the edge G1T1, left of the segment AC: in the
    // narrow angle above T1 the segment and the edge K1T1 ran through it.
    d.Labels(12, Times, Regular, {{G1, -9, 7, "1"}, {H1, 6, 14, "1"}, {K1, -12, 3, "1"}, {T1, -20, 9, "1"}});
}
// The figure and its secondary projection, and what stands over them.
void Figures() {
    Select(FigurePen);
    Select(FigureBrush);
    d.Polygon({FigureCorner(0), FigureCorner(1), FigureCorner(2), FigureCorner(3)});
    d.Polygon({FigureCorner(4), FigureCorner(5), FigureCorner(6), FigureCorner(7)});
    d.Line(A, C);
    d.Line(A, B);
}
// The lines to the vanishing points F and E that Parallelogram draws and
// VanishingLinesWiped takes away again.
void VanishingLines(Pen pen) {
    Select(pen);
    for (int p : {G1, H1, H, G}) d.Line(p, F);
    d.Line(K1, E1);
    d.Line(H1, E1);
    d.Line(K, E);
    d.Line(H, E);
}
void Parallelogram() {
    Figures();
    GroundShadows();
    SourceStubs();
    d.Line(E1, E);
    Sources();
    VanishingLines(BuildPen);
    d.Dots(BuildPen, OpenDot, {F, E, E1});
    SegmentMarks();
    CornerMarks();
    CornerLabels();
}

// What the white erasures of the rays and the vanishing lines cross is
// drawn again: the figures, the segments, the shadows, the marks and the
// labels of the scene, and the shadows found so far.
void Restore(int shadowsFound) {
    d.LineAcross(HorizonPen, P[Horizon].y);
    Figures();
    d.Line(SegmentPen, A, N);
    GroundShadows();
    SourceStubs();
    Select(LinkPen);
    d.Tick(E1, 0, 0, 0, -20);
    d.Tick(E, 0, 0, 0, 20);
    Sources();
    d.Dots(BuildPen, OpenDot, {F, E, E1});
    SegmentMarks();
    CornerMarks();
    Scene7Labels();
    CornerLabels();
    const int found[4] = {TShadow, KShadow, HShadow, GShadow};
    // clang-format off
    const TableLabel names[4] = {
        {TShadow, 6, -8, "T*"}, {KShadow, 7, -6, "K*"}, {HShadow, -3, -20, "H*"}, {GShadow, -12, 4, "G*"}};
    // clang-format on
    for (int k = 0; k < shadowsFound; ++k) {
        d.Dots(BuildPen, OpenDot, {found[k]});
        d.Labels(17, Times, Italic, {names[k]});
    }
}

void VanishingLinesWiped() {
    VanishingLines(ErasePen);
    d.Line(E1, E);
    Restore(0);
}

// The shadows of the corners T, K, H, G, each ray taken away when the next
// is drawn.
void RayOfT() {
    d.Line(RayPen, L1(), d.Stored(T1));
    d.Line(L, T);
    d.Dots(BuildPen, OpenDot, {TShadow});
    d.Labels(17, Times, Italic, {{TShadow, 6, -8, "T*"}});
}
void RayOfK() {
    d.Line(ErasePen, L1(), d.Stored(T1));
    d.Line(L, T);
    Restore(1);
    d.Line(RayPen, L1(), d.Stored(K1));
    d.Line(L, K);
    d.Dots(BuildPen, OpenDot, {KShadow});
    d.Labels(17, Times, Italic, {{KShadow, 7, -6, "K*"}});
}
void RayOfH() {
    d.Line(ErasePen, L1(), d.Stored(K1));
    d.Line(L, K);
    Restore(2);
    d.Line(RayPen, L1(), d.Stored(H1));
    d.Line(L, H);
    d.Dots(BuildPen, OpenDot, {HShadow});
    d.Labels(17, Times, Italic, {{HShadow, -3, -20, "H*"}});
}
void RayOfG() {
    d.Line(ErasePen, L1(), d.Stored(H1));
    d.Line(L, H);
    Restore(3);
    d.Line(RayPen, G1, GapG1);
    d.Line(d.Stored(GapG2), L1());
    d.Line(L, G);
    d.Dots(BuildPen, OpenDot, {GShadow});
    d.Labels(17, Times, Italic, {{GShadow, -12, 4, "G*"}});
}

// The figure's shadow; the ground shadow of A now lies under it.
void FigureShadow() {
    Select(ShadowEdgePen);
    Select(ShadowBrush);
    d.Polygon({GShadow, TShadow, KShadow, HShadow});
    GroundShadows();
    d.Dots(BuildPen, OpenDot, {GShadow, TShadow, KShadow, HShadow, A, B, C, N, AShadow, NShadow});
}
void ParallelogramShadow() {
    Select(ErasePen);
    d.Line(G1, GapG1);
    d.Line(d.Stored(GapG2), L1());
    d.Line(L, G);
    Restore(4);
    FigureShadow();
    d.Labels(18, Times, Italic, {{AShadow, 9, -8, "(A*)"}});
    WhiteToRightEdge(0, 0, 100);
    Text16_19Page3();
}

// ------------------------------------- the shadows on the figure
void Points1And2() {
    d.Dots(BuildPen, OpenDot, {P1Foot, P2Foot});
    d.Labels(15, Times, Regular, {{P1Foot, -4, 5, "1'"}, {P2Foot, -4, 5, "2'"}});
}
void RayPlaneThroughAB() {
    d.Line(RayPen, AShadow, GapA1);
    d.Line(GapA2, A);
    Select(LinkPen);
    d.Tick(P1Foot, 0, 0, 0, -15);
    d.Tick(P1, 0, 0, 0, 15);
    d.Tick(P2Foot, 0, 0, 0, -15);
    d.Tick(P2, 0, 0, 0, 15);
    d.Line(BuildPen, P1, P2);
    d.Dots(BuildPen, OpenDot, {P1, P2, A, AShadow, P1Foot, P2Foot, AOnFigure});
    d.Labels(18, Times, Italic, {{AOnFigure, 9, -8, "A*"}});
    d.Labels(15, Times, Regular, {{P1, -8, -14, "1"}, {P2, -4, -18, "2"}});
}
void ShadowOfABOnFigure() {
    d.Line(ShadowLinePen, AOnFigure, P1);
    d.Dots(BuildPen, OpenDot, {P1, AOnFigure});
}
void InverseRayPoint3() {
    d.Dot(P3Shadow);
    d.Labels(15, Times, Regular, {{P3Shadow, -19, 1, "3*"}});
}
void RayTo3() {
    d.Line(RayPen, L, P3);
    d.Dots(BuildPen, OpenDot, {P3Shadow, P3});
    d.Labels(15, Times, Regular, {{P3, -6, 3, "3"}});
}
void ShadowOfACOnFigure() {
    d.Line(ShadowLinePen, AOnFigure, P3);
    d.Dots(BuildPen, OpenDot, {P3, AOnFigure});
}
// The first "G" stood where the shadow of AN leaves the figure: it is
// wiped and written again further left.
void LabelGCleared() {
    d.WhiteBox(G, {-16, -15, -4, 0});
    d.Line(BuildPen, AOnFigure, F);
    d.Dots(BuildPen, OpenDot, {P4});
    d.Labels(15, Times, Regular, {{P4, -2, -18, "4"}});
    d.Labels(17, Times, Italic, {{G, -18, -7, "G"}});
}
void ShadowOfANOnFigure() {
    d.Line(ShadowLinePen, P4, AOnFigure);
    d.Dots(BuildPen, OpenDot, {AOnFigure, P4});
}

const StepRoutine Steps[] = {
    SegmentsFromA,
    RaysOfA,
    ShadowOfAB,
    ShadowOfAC,
    SecondaryLineNF,
    RayOfN,
    ShadowOfAN,
    ShadowsRedrawn,
    Parallelogram,
    VanishingLinesWiped,
    RayOfT,
    RayOfK,
    RayOfH,
    RayOfG,
    ParallelogramShadow,
    Points1And2,
    RayPlaneThroughAB,
    ShadowOfABOnFigure,
    InverseRayPoint3,
    RayTo3,
    ShadowOfACOnFigure,
    LabelGCleared,
    ShadowOfANOnFigure,
};

}  // namespace

void Illustration16_19() { RunStep(Steps); }
