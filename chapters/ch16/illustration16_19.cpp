// Illustration 16.19: the shadows of segments and of a plane figure in
// perspective, the sun behind the viewer.  Three segments leave one point
// A: AB vertical (B on the object plane), AN horizontal and AC inclined (C
// on the object plane).  Steps 0-6 build their shadows on the object
// plane; step 7 redraws them; steps 8-14 build the shadow of the
// parallelogram GHKT, whose sides GT and HK are parallel to AN; steps 15-22
// the broken shadow of AB, AC and AN where it falls onto the
// parallelogram (the ray plane through AB, the inverse ray for AC, the
// parallelism for AN).
#include "chapters/ch16/ch16_18.h"

#include <array>

namespace figure_in_perspective {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace figure_in_perspective
using namespace figure_in_perspective;

namespace {

constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen FigurePen = ThickPen(Violet);
constexpr Brush FigureBrush = SecondCreamBrush;
constexpr Brush ShadowBrush = MidGreyBrush;

const Drawing d(DesignUnitsOnPixels, X, Y);

Pt L1() { return d.XOfYOf(L, Horizon); }
Pt E1Pt() { return d.At(E1); }

// The shadow of a point p with the secondary projection p1: the ray L-p
// meets the line L1-p1.
void CastShadowOf(int into, int p, int p1) {
    const double footSlope = Slope(X[L], Y[Horizon], X[p1], Y[p1]);
    const double raySlope = d.Slope(L, p);
    d.Set(into, Meet({X[L], Y[Horizon]}, footSlope, {X[L], Y[L]}, raySlope));
}

void ComputeSegmentsAndFigure() {
    const double s = 2.55;
    d.Set(Horizon, 6, 285);
    d.Set(A, 6 + 282, 285 - 50 * s);
    d.Set(B, 288, 285 + 75 * s);
    d.Set(C, 288 + 46 * s, Y[B] + 20 * s);
    d.Set(N, 288 - 48 * s, Y[A] + 30 * s);
    d.Set(L, 590, 285 + 100 * s);
    d.Set(G1, X[A] - 6 * s, Y[B] - 64);
    d.Set(E1, 590 - 50 * s, 285);
    d.Set(G, X[G1], Y[G1] - 56 * s);
    d.Set(E, X[E1], 285 - 60 * s);

    CastShadowOf(AShadow, A, B);
    d.Meet(F, N, d.Slope(A, N), Horizon, 0);
    PointAtX(d, N1, F, d.Slope(F, B), X[N]);
    CastShadowOf(NShadow, N, N1);
    Lerp(d, T1, F, G1, 1.69);
    Lerp(d, H1, G1, E1, 0.27);
    d.Meet(K1, E1, d.Slope(E1, T1), F, d.Slope(F, H1));
    PointAtX(d, T, F, d.Slope(F, G), X[T1]);
    PointAtX(d, H, E, d.Slope(E, G), X[H1]);
    PointAtX(d, K, E, d.Slope(E, T), X[K1]);
    CastShadowOf(GShadow, G, G1);
    CastShadowOf(TShadow, T, T1);
    CastShadowOf(KShadow, K, K1);
    CastShadowOf(HShadow, H, H1);

    // The ray plane through AB: its trace B-L1 on the object plane meets
    // the secondary projections of the figure's edges GT and GH... at 1'
    // and 2'; above them, 1 and 2 on the edges themselves.
    const double footRaySlope = Slope(X[B], Y[B], X[L], Y[Horizon]);
    d.Set(P1Foot, Meet({X[L], Y[Horizon]}, footRaySlope, {X[G1], Y[G1]}, d.Slope(F, T1)));
    d.Set(P2Foot, Meet({X[L], Y[Horizon]}, footRaySlope, {X[F], Y[F]}, d.Slope(F, H1)));
    PointAtX(d, P1, F, d.Slope(F, G), X[P1Foot]);
    PointAtX(d, P2, F, d.Slope(F, H), X[P2Foot]);
    d.Meet(AOnFigure, A, d.Slope(A, AShadow), P1, d.Slope(P1, P2));
    // The inverse ray: 3* where the shadow of AC on the ground crosses that
    // of GT, then back along the ray to 3 on GT.
    d.Meet(P3Shadow, C, d.Slope(AShadow, C), GShadow, d.Slope(GShadow, TShadow));
    d.Meet(P3, L, d.Slope(L, P3Shadow), G, d.Slope(G, T));
    const double slopeToA = d.Slope(F, AOnFigure);
    d.Meet(P4, E, d.Slope(G, E), F, slopeToA);

    // The gaps left in two rays where labels stand.
    d.Set(GapG1, 0.14 * X[L] + 0.86 * X[G1], 0.14 * Y[Horizon] + 0.86 * Y[G1]);
    d.Set(GapG2, 0.2 * X[L] + 0.8 * X[G1], 0.2 * Y[Horizon] + 0.8 * Y[G1]);
    Lerp(d, GapA1, AShadow, A, 0.14);
    Lerp(d, GapA2, AShadow, A, 0.24);
}

// Marks: white discs of the given and found points, red ones of the source.
void Sources() { Dots(ThinPen(Red), ColorBrush(Red), {d.At(L), L1()}); }
// Labels: the segments' points in italic 18, the figure's corners in
// italic 17, indices upright 13 or 12, numbered points upright 15.
// At the x of entry i and the y of entry j.
OffsetLabel AtXY(int i, int j, double dx, double dy, const char* text) { return {d.X(i), d.Y(j), dx, dy, text}; }

void SourceStubs() {
    Line(ThinPen(DarkGreen), L1(), MovedBy(L1(), 0, 20));
    Line(d.At(L), MovedBy(d.At(L), 0, -20));
}
void GroundShadows() {
    Select(ShadowLinePen);
    d.Line(B, AShadow);
    d.Line(C, AShadow);
    d.Line(NShadow, AShadow);
}
void SegmentMarks() { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, N, F, AShadow, NShadow}); }

// The labels of the first scene: the segments' ends, the source and the
// horizon; `redrawn` names the later form of the labels of B, C and L.
// The labels where B, C and their secondary projections coincide set each
// index "1" after the measured letter before it, so that it clears both
// letters at every size.
void SceneLabels(bool redrawn) {
    const double hy = d.Y(Horizon);
    const Pt a = d.At(A), b = d.At(B), c = d.At(C), l = d.At(L);
    Labels(18, Italic,
           {LabelNear(d.At(A), -4, -22, "A"),
            LabelNear(d.At(N), -4, -23, "N"),
            redrawn ? LabelNear(l, 6, -6, "L") : LabelNear(l, 7, -12, "L"),
            {l.x, hy, redrawn ? 6.0 : 7.0, 4, "L"},
            {d.X(Horizon), hy, 10, 4, "h"}});
    Labels(13, Regular, {{l.x, hy, 16, 13, "1"}});
    const SetFont name = LabelRunFont(18, Times, Italic), index = LabelRunFont(13, Times, Regular);
    if (redrawn) {
        PrintSetLabel(
            MovedBy(XOfYOf(a, b), -35, 4),
            {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}, {name, 6, "= B*"}});
        PrintSetLabel(MovedBy(c, -15, 4), {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
    } else {
        PrintSetLabel(MovedBy(XOfYOf(a, b), -35, 4),
                      {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}});
        PrintSetLabel(MovedBy(c, -15, 4), {{name, 0, "C = C"}, {index, 1, "1", 9}});
    }
}

// ------------------------------------------------ the three segments
void SegmentsFromA() {
    SetCaption("    16.19   Тень  отрезка  и  плоской  фигуры");
    SelectTextColour(BlackText);
    ComputeSegmentsAndFigure();
    Line(ThinPen(DarkGreen), L1(), d.At(L));
    Sources();
    LineAcross(ThinPen(Black), d.Y(Horizon));
    Select(FigurePen);
    d.Line(A, B);
    d.Line(A, C);
    d.Line(A, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, N});
    SceneLabels(false);
    Text16_19Page1();
}

void RaysOfA() {
    d.Line(ThinPen(Red), L, A);
    Line(L1(), d.At(B));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, AShadow});
    d.Labels(18, Times, Italic, {{AShadow, -4, -22, "A*"}});
}
void ShadowOfAB() {
    d.Line(ShadowLinePen, B, AShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, AShadow});
    Labels(18, Italic, {AtXY(A, B, -72, 4, "B* =")});
}
void ShadowOfAC() {
    d.Line(ShadowLinePen, C, AShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, AShadow});
    // "= C*" runs on after the measured label "C = C1".
    const Pt pointC = d.At(C);
    const SetFont name = LabelRunFont(18, Times, Italic), index = LabelRunFont(13, Times, Regular);
    PrintSetLabel(MovedBy(pointC, -15, 4), {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
}
void SecondaryLineNF() {
    d.Line(ThinPen(DarkBlue), N, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, N});
    d.Labels(18, Times, Italic, {{F, -4, -22, "F"}});
}
void RayOfN() {
    d.Line(ThinPen(Red), N, L);
    d.Line(ThinPen(DarkBlue), AShadow, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, F, AShadow, NShadow});
    d.Labels(18, Times, Italic, {{NShadow, -14, 5, "N*"}});
}
void ShadowOfAN() {
    d.Line(ShadowLinePen, NShadow, AShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {NShadow, AShadow});
}

// The segments and their shadows on the object plane, the scene of the
// figure's construction.
void Scene7Labels() {
    SceneLabels(true);
    d.Labels(18, Times, Italic, {{NShadow, -14, 5, "N*"}, {F, -4, -22, "F"}, {AShadow, 3, 1, "A*"}});
}
void ShadowsRedrawn() {
    ClearScreen();
    LineAcross(ThinPen(Black), d.Y(Horizon));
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
// The figure's corners as step 8 takes them from the device copy: G1, T1,
// K1, H1, then G, T, K, H.
constexpr int Corners[8] = {G1, T1, K1, H1, G, T, K, H};
std::array<Pt, 8> FigureCorners;
Pt FigureCorner(int k) { return FigureCorners[k]; }
void CornerMarks() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {FigureCorner(0), FigureCorner(1), FigureCorner(2), FigureCorner(3), FigureCorner(4), FigureCorner(5),
          FigureCorner(6), FigureCorner(7)});
}
void CornerLabels() {
    Labels(18, Italic, {LabelNear(d.At(E), 8, -8, "E"), {d.X(E1), d.Y(Horizon), 8, -23, "E"}});
    Labels(13, Regular, {{d.X(E1), d.Y(Horizon), 18, -13, "1"}});
    d.Labels(17, Times, Italic,
             {{G, -16, -15, "G"},
              {G1, -20, -2, "G"},
              {H, -8, -19, "H"},
              {H1, -6, 5, "H"},
              {K, -11, -20, "K"},
              {K1, -22, -2, "K"},
              {T, 7, -7, "T"},
              {T1, -9, -28, "T"}});
    d.Labels(12, Times, Regular, {{G1, -9, 7, "1"}, {H1, 6, 14, "1"}, {K1, -12, 3, "1"}, {T1, -1, -19, "1"}});
}
// The figure and its secondary projection, and what stands over them.
void Figures() {
    Select(FigurePen);
    Select(FigureBrush);
    PolygonOf({FigureCorner(0), FigureCorner(1), FigureCorner(2), FigureCorner(3)});
    PolygonOf({FigureCorner(4), FigureCorner(5), FigureCorner(6), FigureCorner(7)});
    d.Line(A, C);
    d.Line(A, B);
}
// The lines to the vanishing points F and E that step 8 draws and step 9
// takes away again.
void VanishingLines(Pen pen) {
    Select(pen);
    for (int p : {G1, H1, H, G}) d.Line(p, F);
    Line(d.At(K1), E1Pt());
    Line(d.At(H1), E1Pt());
    d.Line(K, E);
    d.Line(H, E);
}
void Parallelogram() {
    for (int k = 0; k < 8; ++k) FigureCorners[k] = d.At(Corners[k]);
    Figures();
    GroundShadows();
    SourceStubs();
    Line(E1Pt(), d.At(E));
    Sources();
    VanishingLines(ThinPen(DarkBlue));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(F), d.At(E), E1Pt()});
    SegmentMarks();
    CornerMarks();
    CornerLabels();
}

// What the white erasures of the rays and the vanishing lines cross is
// drawn again: the figures, the segments, the shadows, the marks and the
// labels of the scene, and the shadows found so far.
void Restore(int shadowsFound) {
    LineAcross(ThinPen(Black), d.Y(Horizon));
    Figures();
    d.Line(SegmentPen, A, N);
    GroundShadows();
    SourceStubs();
    Line(ThinPen(DarkGreen), E1Pt(), MovedBy(E1Pt(), 0, -20));
    Line(d.At(E), MovedBy(d.At(E), 0, 20));
    Sources();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(F), d.At(E), E1Pt()});
    SegmentMarks();
    CornerMarks();
    Scene7Labels();
    CornerLabels();
    const int found[4] = {TShadow, KShadow, HShadow, GShadow};
    // clang-format off
    const OffsetLabel names[4] = {LabelNear(d.At(TShadow), 6, -8, "T*"), LabelNear(d.At(KShadow), 7, -6, "K*"),
                                  LabelNear(d.At(HShadow), -3, -20, "H*"), LabelNear(d.At(GShadow), -12, 4, "G*")};
    // clang-format on
    for (int k = 0; k < shadowsFound; ++k) {
        d.Dots(ThinPen(DarkBlue), ColorBrush(White), {found[k]});
        Labels(17, Italic, {names[k]});
    }
}

void VanishingLinesWiped() {
    VanishingLines(ThinPen(White));
    Line(E1Pt(), d.At(E));
    Restore(0);
}

// The shadows of the corners T, K, H, G, each ray taken away when the next
// is drawn.
void RayOfT() {
    Line(ThinPen(Red), L1(), d.At(T1));
    d.Line(L, T);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {TShadow});
    d.Labels(17, Times, Italic, {{TShadow, 6, -8, "T*"}});
}
void RayOfK() {
    Line(ThinPen(White), L1(), d.At(T1));
    d.Line(L, T);
    Restore(1);
    Line(ThinPen(Red), L1(), d.At(K1));
    d.Line(L, K);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {KShadow});
    d.Labels(17, Times, Italic, {{KShadow, 7, -6, "K*"}});
}
void RayOfH() {
    Line(ThinPen(White), L1(), d.At(K1));
    d.Line(L, K);
    Restore(2);
    Line(ThinPen(Red), L1(), d.At(H1));
    d.Line(L, H);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HShadow});
    d.Labels(17, Times, Italic, {{HShadow, -3, -20, "H*"}});
}
void RayOfG() {
    Line(ThinPen(White), L1(), d.At(H1));
    d.Line(L, H);
    Restore(3);
    d.Line(ThinPen(Red), G1, GapG1);
    Line(d.At(GapG2), L1());
    d.Line(L, G);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {GShadow});
    d.Labels(17, Times, Italic, {{GShadow, -12, 4, "G*"}});
}

// The figure's shadow; the ground shadow of A now lies under it.
void FigureShadow() {
    PolygonOf(ThinPen(Black), ShadowBrush, {d.At(GShadow), d.At(TShadow), d.At(KShadow), d.At(HShadow)});
    GroundShadows();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {GShadow, TShadow, KShadow, HShadow, A, B, C, N, AShadow, NShadow});
}
void ParallelogramShadow() {
    Select(ThinPen(White));
    d.Line(G1, GapG1);
    Line(d.At(GapG2), L1());
    d.Line(L, G);
    Restore(4);
    FigureShadow();
    d.Labels(18, Times, Italic, {{AShadow, 9, -8, "(A*)"}});
    WhiteToRightEdge(0, 0, 100);
    Text16_19Page3();
}

// ------------------------------------- the shadows on the figure
void Points1And2() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1Foot, P2Foot});
    d.Labels(15, Times, Regular, {{P1Foot, -4, 5, "1'"}, {P2Foot, -4, 5, "2'"}});
}
void RayPlaneThroughAB() {
    d.Line(ThinPen(Red), AShadow, GapA1);
    d.Line(GapA2, A);
    Select(ThinPen(DarkGreen));
    Line(d.At(P1Foot), MovedBy(d.At(P1Foot), 0, -15));
    Line(d.At(P1), MovedBy(d.At(P1), 0, 15));
    Line(d.At(P2Foot), MovedBy(d.At(P2Foot), 0, -15));
    Line(d.At(P2), MovedBy(d.At(P2), 0, 15));
    d.Line(ThinPen(DarkBlue), P1, P2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, P2, A, AShadow, P1Foot, P2Foot, AOnFigure});
    d.Labels(18, Times, Italic, {{AOnFigure, 9, -8, "A*"}});
    d.Labels(15, Times, Regular, {{P1, -8, -14, "1"}, {P2, -4, -18, "2"}});
}
void ShadowOfABOnFigure() {
    d.Line(ShadowLinePen, AOnFigure, P1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, AOnFigure});
}
void InverseRayPoint3() {
    d.Dot(P3Shadow);
    d.Labels(15, Times, Regular, {{P3Shadow, -19, 1, "3*"}});
}
void RayTo3() {
    d.Line(ThinPen(Red), L, P3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3Shadow, P3});
    d.Labels(15, Times, Regular, {{P3, -6, 3, "3"}});
}
void ShadowOfACOnFigure() {
    d.Line(ShadowLinePen, AOnFigure, P3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, AOnFigure});
}
// The first "G" stood where the shadow of AN leaves the figure: it is
// wiped and written again further left.
void LabelGCleared() {
    const Pt g = d.At(G);
    WhiteRectPx(MovedBy(g, -16, -15), MovedBy(g, -4, 0));
    d.Line(ThinPen(DarkBlue), AOnFigure, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    d.Labels(15, Times, Regular, {{P4, -2, -18, "4"}});
    d.Labels(17, Times, Italic, {{G, -18, -7, "G"}});
}
void ShadowOfANOnFigure() {
    d.Line(ShadowLinePen, P4, AOnFigure);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AOnFigure, P4});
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
