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

namespace {

const Drawing d(DesignUnits);

constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen FigurePen = ThickPen(Violet);
constexpr Brush FigureBrush = SecondCreamBrush;
constexpr Brush ShadowBrush = MidGreyBrush;

// The table entries; the secondary projection L1 of the source is the x
// of L with the y of the horizon.
// clang-format off
enum : int {
    Horizon = 0, A = 1, B = 2, C = 3, N = 4, L = 5, AShadow = 6, F = 7, N1 = 8, NShadow = 9,
    G1 = 10, T1 = 11, E1 = 12, H1 = 13, K1 = 14, G = 15, T = 16, E = 17, H = 18, K = 19,
    GShadow = 20, TShadow = 21, KShadow = 22, HShadow = 23,
    P1Foot = 25, P2Foot = 26, P1 = 27, P2 = 28, AOnFigure = 30, P3Shadow = 31, P3 = 32, P4 = 33,
    GapG1 = 40, GapG2 = 41, GapA1 = 42, GapA2 = 43,
};
// clang-format on

Pt L1() { return DeviceXY(L, Horizon); }
Pt E1Pt() { return DevicePt(E1); }

// The shadow of a point p with the secondary projection p1: the ray L-p
// meets the line L1-p1.
void CastShadowOf(int into, int p, int p1) {
    const double footSlope = Slope(tx[L], ty[Horizon], tx[p1], ty[p1]);
    const double raySlope = d.Slope(L, p);
    d.Set(into, Meet({tx[L], ty[Horizon]}, footSlope, {tx[L], ty[L]}, raySlope));
}

void ComputeSegmentsAndFigure() {
    const double s = 2.55;
    d.Set(Horizon, 6, 285);
    d.Set(A, 6 + 282, 285 - 50 * s);
    d.Set(B, 288, 285 + 75 * s);
    d.Set(C, 288 + 46 * s, ty[B] + 20 * s);
    d.Set(N, 288 - 48 * s, ty[A] + 30 * s);
    d.Set(L, 590, 285 + 100 * s);
    d.Set(G1, tx[A] - 6 * s, ty[B] - 64);
    d.Set(E1, 590 - 50 * s, 285);
    d.Set(G, tx[G1], ty[G1] - 56 * s);
    d.Set(E, tx[E1], 285 - 60 * s);

    CastShadowOf(AShadow, A, B);
    d.Meet(F, N, d.Slope(A, N), Horizon, 0);
    PointAtX(d, N1, F, d.Slope(F, B), tx[N]);
    CastShadowOf(NShadow, N, N1);
    Lerp(d, T1, F, G1, 1.69);
    Lerp(d, H1, G1, E1, 0.27);
    d.Meet(K1, E1, d.Slope(E1, T1), F, d.Slope(F, H1));
    PointAtX(d, T, F, d.Slope(F, G), tx[T1]);
    PointAtX(d, H, E, d.Slope(E, G), tx[H1]);
    PointAtX(d, K, E, d.Slope(E, T), tx[K1]);
    CastShadowOf(GShadow, G, G1);
    CastShadowOf(TShadow, T, T1);
    CastShadowOf(KShadow, K, K1);
    CastShadowOf(HShadow, H, H1);

    // The ray plane through AB: its trace B-L1 on the object plane meets
    // the secondary projections of the figure's edges GT and GH... at 1'
    // and 2'; above them, 1 and 2 on the edges themselves.
    const double footRaySlope = Slope(tx[B], ty[B], tx[L], ty[Horizon]);
    d.Set(P1Foot, Meet({tx[L], ty[Horizon]}, footRaySlope, {tx[G1], ty[G1]}, d.Slope(F, T1)));
    d.Set(P2Foot, Meet({tx[L], ty[Horizon]}, footRaySlope, {tx[F], ty[F]}, d.Slope(F, H1)));
    PointAtX(d, P1, F, d.Slope(F, G), tx[P1Foot]);
    PointAtX(d, P2, F, d.Slope(F, H), tx[P2Foot]);
    d.Meet(AOnFigure, A, d.Slope(A, AShadow), P1, d.Slope(P1, P2));
    // The inverse ray: 3* where the shadow of AC on the ground crosses that
    // of GT, then back along the ray to 3 on GT.
    d.Meet(P3Shadow, C, d.Slope(AShadow, C), GShadow, d.Slope(GShadow, TShadow));
    d.Meet(P3, L, d.Slope(L, P3Shadow), G, d.Slope(G, T));
    const double slopeToA = d.Slope(F, AOnFigure);
    d.Meet(P4, E, d.Slope(G, E), F, slopeToA);

    // The gaps left in two rays where labels stand.
    d.Set(GapG1, 0.14 * tx[L] + 0.86 * tx[G1], 0.14 * ty[Horizon] + 0.86 * ty[G1]);
    d.Set(GapG2, 0.2 * tx[L] + 0.8 * tx[G1], 0.2 * ty[Horizon] + 0.8 * ty[G1]);
    Lerp(d, GapA1, AShadow, A, 0.14);
    Lerp(d, GapA2, AShadow, A, 0.24);
    CopyTableToDevice(0, 99);
}

// Marks: white discs of the given and found points, red ones of the source.
void Sources() { Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L), L1()}); }
// Labels: the segments' points in italic 18, the figure's corners in
// italic 17, indices upright 13 or 12, numbered points upright 15.
// At the x of entry i and the y of entry j.
OffsetLabel AtXY(int i, int j, double dx, double dy, const char* text) {
    return {DevicePt(i).x, DevicePt(j).y, dx, dy, text};
}

void SourceStubs() {
    Line(ThinPen(DarkGreen), L1(), Pt{L1().x, L1().y + Sy(20)});
    Line(DevicePt(L), DevicePt(L, 0, -20));
}
void GroundShadows() {
    Select(ShadowLinePen);
    Line(DevicePt(B), DevicePt(AShadow));
    Line(DevicePt(C), DevicePt(AShadow));
    Line(DevicePt(NShadow), DevicePt(AShadow));
}
void SegmentMarks() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(N), DevicePt(F), DevicePt(AShadow), DevicePt(NShadow)});
}

// The labels of the first scene: the segments' ends, the source and the
// horizon; `redrawn` names the later form of the labels of B, C and L.
// The labels where B, C and their secondary projections coincide set each
// index "1" after the measured letter before it, so that it clears both
// letters at every size.
void SceneLabels(bool redrawn) {
    const double hy = DevicePt(Horizon).y;
    const Pt a = DevicePt(A), b = DevicePt(B), c = DevicePt(C), l = DevicePt(L);
    Labels(18, Italic,
           {LabelNear(DevicePt(A), -4, -22, "A"),
            LabelNear(DevicePt(N), -4, -23, "N"),
            redrawn ? LabelNear(l, 6, -6, "L") : LabelNear(l, 7, -12, "L"),
            {l.x, hy, redrawn ? 6.0 : 7.0, 4, "L"},
            {DevicePt(Horizon).x, hy, 10, 4, "h"}});
    Labels(13, Regular, {{l.x, hy, 16, 13, "1"}});
    const PageFont name = {Trunc(18 * Sy()), Times, Italic}, index = {Trunc(13 * Sy()), Times, Regular};
    if (redrawn) {
        PrintRuns(a.x - Sx(35), b.y + Sy(4),
                  {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}, {name, 6, "= B*"}});
        PrintRuns(c.x - Sx(15), c.y + Sy(4), {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
    } else {
        PrintRuns(a.x - Sx(35), b.y + Sy(4),
                  {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}});
        PrintRuns(c.x - Sx(15), c.y + Sy(4), {{name, 0, "C = C"}, {index, 1, "1", 9}});
    }
}

// ------------------------------------------------ the three segments
void SegmentsFromA() {
    SetCaption("    16.19   Тень  отрезка  и  плоской  фигуры");
    SelectTextColour(BlackText);
    ComputeSegmentsAndFigure();
    Line(ThinPen(DarkGreen), L1(), DevicePt(L));
    Sources();
    LineAcross(ThinPen(Black), DevicePt(Horizon).y);
    Select(FigurePen);
    Line(DevicePt(A), DevicePt(B));
    Line(DevicePt(A), DevicePt(C));
    Line(DevicePt(A), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(N)});
    SceneLabels(false);
    Text16_19Page1();
}

void RaysOfA() {
    Line(ThinPen(Red), DevicePt(L), DevicePt(A));
    Line(L1(), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(B), DevicePt(AShadow)});
    Labels(18, Italic, {LabelNear(DevicePt(AShadow), -4, -22, "A*")});
}
void ShadowOfAB() {
    Line(ShadowLinePen, DevicePt(B), DevicePt(AShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(AShadow)});
    Labels(18, Italic, {AtXY(A, B, -72, 4, "B* =")});
}
void ShadowOfAC() {
    Line(ShadowLinePen, DevicePt(C), DevicePt(AShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C), DevicePt(AShadow)});
    // "= C*" runs on after the measured label "C = C1".
    const Pt pointC = DevicePt(C);
    const PageFont name = {Trunc(18 * Sy()), Times, Italic}, index = {Trunc(13 * Sy()), Times, Regular};
    PrintRuns(pointC.x - Sx(15), pointC.y + Sy(4), {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
}
void SecondaryLineNF() {
    Line(ThinPen(DarkBlue), DevicePt(N), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(N)});
    Labels(18, Italic, {LabelNear(DevicePt(F), -4, -22, "F")});
}
void RayOfN() {
    Line(ThinPen(Red), DevicePt(N), DevicePt(L));
    Line(ThinPen(DarkBlue), DevicePt(AShadow), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(F), DevicePt(AShadow), DevicePt(NShadow)});
    Labels(18, Italic, {LabelNear(DevicePt(NShadow), -14, 5, "N*")});
}
void ShadowOfAN() {
    Line(ShadowLinePen, DevicePt(NShadow), DevicePt(AShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(NShadow), DevicePt(AShadow)});
}

// The segments and their shadows on the object plane, the scene of the
// figure's construction.
void Scene7Labels() {
    SceneLabels(true);
    Labels(18, Italic,
           {LabelNear(DevicePt(NShadow), -14, 5, "N*"), LabelNear(DevicePt(F), -4, -22, "F"),
            LabelNear(DevicePt(AShadow), 3, 1, "A*")});
}
void ShadowsRedrawn() {
    ClearScreen();
    LineAcross(ThinPen(Black), DevicePt(Horizon).y);
    Select(SegmentPen);
    Line(DevicePt(A), DevicePt(B));
    Line(DevicePt(A), DevicePt(C));
    Line(DevicePt(A), DevicePt(N));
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
    Labels(18, Italic, {LabelNear(DevicePt(E), 8, -8, "E"), {DevicePt(E1).x, DevicePt(Horizon).y, 8, -23, "E"}});
    Labels(13, Regular, {{DevicePt(E1).x, DevicePt(Horizon).y, 18, -13, "1"}});
    Labels(17, Italic,
           {LabelNear(DevicePt(G), -16, -15, "G"), LabelNear(DevicePt(G1), -20, -2, "G"),
            LabelNear(DevicePt(H), -8, -19, "H"), LabelNear(DevicePt(H1), -6, 5, "H"),
            LabelNear(DevicePt(K), -11, -20, "K"), LabelNear(DevicePt(K1), -22, -2, "K"),
            LabelNear(DevicePt(T), 7, -7, "T"), LabelNear(DevicePt(T1), -9, -28, "T")});
    Labels(12, Regular,
           {LabelNear(DevicePt(G1), -9, 7, "1"), LabelNear(DevicePt(H1), 6, 14, "1"),
            LabelNear(DevicePt(K1), -12, 3, "1"), LabelNear(DevicePt(T1), -1, -19, "1")});
}
// The figure and its secondary projection, and what stands over them.
void Figures() {
    Select(FigurePen);
    Select(FigureBrush);
    PolygonOf({FigureCorner(0), FigureCorner(1), FigureCorner(2), FigureCorner(3)});
    PolygonOf({FigureCorner(4), FigureCorner(5), FigureCorner(6), FigureCorner(7)});
    Line(DevicePt(A), DevicePt(C));
    Line(DevicePt(A), DevicePt(B));
}
// The lines to the vanishing points F and E that step 8 draws and step 9
// takes away again.
void VanishingLines(Pen pen) {
    Select(pen);
    for (int p : {G1, H1, H, G}) Line(DevicePt(p), DevicePt(F));
    Line(DevicePt(K1), E1Pt());
    Line(DevicePt(H1), E1Pt());
    Line(DevicePt(K), DevicePt(E));
    Line(DevicePt(H), DevicePt(E));
}
void Parallelogram() {
    for (int k = 0; k < 8; ++k) FigureCorners[k] = DevicePt(Corners[k]);
    Figures();
    GroundShadows();
    SourceStubs();
    Line(E1Pt(), DevicePt(E));
    Sources();
    VanishingLines(ThinPen(DarkBlue));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E), E1Pt()});
    SegmentMarks();
    CornerMarks();
    CornerLabels();
}

// What the white erasures of the rays and the vanishing lines cross is
// drawn again: the figures, the segments, the shadows, the marks and the
// labels of the scene, and the shadows found so far.
void Restore(int shadowsFound) {
    LineAcross(ThinPen(Black), DevicePt(Horizon).y);
    Figures();
    Line(SegmentPen, DevicePt(A), DevicePt(N));
    GroundShadows();
    SourceStubs();
    Line(ThinPen(DarkGreen), E1Pt(), Pt{E1Pt().x, E1Pt().y - Sy(20)});
    Line(DevicePt(E), DevicePt(E, 0, 20));
    Sources();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E), E1Pt()});
    SegmentMarks();
    CornerMarks();
    Scene7Labels();
    CornerLabels();
    const int found[4] = {TShadow, KShadow, HShadow, GShadow};
    // clang-format off
    const OffsetLabel names[4] = {LabelNear(DevicePt(TShadow), 6, -8, "T*"), LabelNear(DevicePt(KShadow), 7, -6, "K*"),
                                  LabelNear(DevicePt(HShadow), -3, -20, "H*"), LabelNear(DevicePt(GShadow), -12, 4, "G*")};
    // clang-format on
    for (int k = 0; k < shadowsFound; ++k) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(found[k])});
        Labels(17, Italic, {names[k]});
    }
}

void VanishingLinesWiped() {
    VanishingLines(ThinPen(White));
    Line(E1Pt(), DevicePt(E));
    Restore(0);
}

// The shadows of the corners T, K, H, G, each ray taken away when the next
// is drawn.
void RayOfT() {
    Line(ThinPen(Red), L1(), DevicePt(T1));
    Line(DevicePt(L), DevicePt(T));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(TShadow)});
    Labels(17, Italic, {LabelNear(DevicePt(TShadow), 6, -8, "T*")});
}
void RayOfK() {
    Line(ThinPen(White), L1(), DevicePt(T1));
    Line(DevicePt(L), DevicePt(T));
    Restore(1);
    Line(ThinPen(Red), L1(), DevicePt(K1));
    Line(DevicePt(L), DevicePt(K));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(KShadow)});
    Labels(17, Italic, {LabelNear(DevicePt(KShadow), 7, -6, "K*")});
}
void RayOfH() {
    Line(ThinPen(White), L1(), DevicePt(K1));
    Line(DevicePt(L), DevicePt(K));
    Restore(2);
    Line(ThinPen(Red), L1(), DevicePt(H1));
    Line(DevicePt(L), DevicePt(H));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(HShadow)});
    Labels(17, Italic, {LabelNear(DevicePt(HShadow), -3, -20, "H*")});
}
void RayOfG() {
    Line(ThinPen(White), L1(), DevicePt(H1));
    Line(DevicePt(L), DevicePt(H));
    Restore(3);
    Line(ThinPen(Red), DevicePt(G1), DevicePt(GapG1));
    Line(DevicePt(GapG2), L1());
    Line(DevicePt(L), DevicePt(G));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(GShadow)});
    Labels(17, Italic, {LabelNear(DevicePt(GShadow), -12, 4, "G*")});
}

// The figure's shadow; the ground shadow of A now lies under it.
void FigureShadow() {
    PolygonOf(ThinPen(Black), ShadowBrush,
              {DevicePt(GShadow), DevicePt(TShadow), DevicePt(KShadow), DevicePt(HShadow)});
    GroundShadows();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(GShadow), DevicePt(TShadow), DevicePt(KShadow), DevicePt(HShadow), DevicePt(A), DevicePt(B),
          DevicePt(C), DevicePt(N), DevicePt(AShadow), DevicePt(NShadow)});
}
void ParallelogramShadow() {
    Select(ThinPen(White));
    Line(DevicePt(G1), DevicePt(GapG1));
    Line(DevicePt(GapG2), L1());
    Line(DevicePt(L), DevicePt(G));
    Restore(4);
    FigureShadow();
    Labels(18, Italic, {LabelNear(DevicePt(AShadow), 9, -8, "(A*)")});
    WhiteRectPx(0, 0, ScreenWidth, Sy(100));
    Text16_19Page3();
}

// ------------------------------------- the shadows on the figure
void Points1And2() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1Foot), DevicePt(P2Foot)});
    Labels(15, Regular, {LabelNear(DevicePt(P1Foot), -4, 5, "1'"), LabelNear(DevicePt(P2Foot), -4, 5, "2'")});
}
void RayPlaneThroughAB() {
    Line(ThinPen(Red), DevicePt(AShadow), DevicePt(GapA1));
    Line(DevicePt(GapA2), DevicePt(A));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(P1Foot), DevicePt(P1Foot, 0, -15));
    Line(DevicePt(P1), DevicePt(P1, 0, 15));
    Line(DevicePt(P2Foot), DevicePt(P2Foot, 0, -15));
    Line(DevicePt(P2), DevicePt(P2, 0, 15));
    Line(ThinPen(DarkBlue), DevicePt(P1), DevicePt(P2));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(P1), DevicePt(P2), DevicePt(A), DevicePt(AShadow), DevicePt(P1Foot), DevicePt(P2Foot),
          DevicePt(AOnFigure)});
    Labels(18, Italic, {LabelNear(DevicePt(AOnFigure), 9, -8, "A*")});
    Labels(15, Regular, {LabelNear(DevicePt(P1), -8, -14, "1"), LabelNear(DevicePt(P2), -4, -18, "2")});
}
void ShadowOfABOnFigure() {
    Line(ShadowLinePen, DevicePt(AOnFigure), DevicePt(P1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(AOnFigure)});
}
void InverseRayPoint3() {
    Dot(DevicePt(P3Shadow));
    Labels(15, Regular, {LabelNear(DevicePt(P3Shadow), -19, 1, "3*")});
}
void RayTo3() {
    Line(ThinPen(Red), DevicePt(L), DevicePt(P3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3Shadow), DevicePt(P3)});
    Labels(15, Regular, {LabelNear(DevicePt(P3), -6, 3, "3")});
}
void ShadowOfACOnFigure() {
    Line(ShadowLinePen, DevicePt(AOnFigure), DevicePt(P3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3), DevicePt(AOnFigure)});
}
// The first "G" stood where the shadow of AN leaves the figure: it is
// wiped and written again further left.
void LabelGCleared() {
    const Pt g = DevicePt(G);
    WhiteRectPx(g.x - Sx(16), g.y - Sy(15), g.x - Sx(4), g.y);
    Line(ThinPen(DarkBlue), DevicePt(AOnFigure), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4)});
    Labels(15, Regular, {LabelNear(DevicePt(P4), -2, -18, "4")});
    Labels(17, Italic, {LabelNear(DevicePt(G), -18, -7, "G")});
}
void ShadowOfANOnFigure() {
    Line(ShadowLinePen, DevicePt(P4), DevicePt(AOnFigure));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AOnFigure), DevicePt(P4)});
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
