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

namespace {

constexpr int StepCount = 23;

const Drawing d(DesignUnits);

constexpr Pen SegmentPen = ThickPen(4);
constexpr Pen FigurePen = ThickPen(15);
constexpr Pen ShadowPen = WidePen(0);
constexpr Brush FigureBrush = SecondCreamBrush;
constexpr Brush ShadowBrush = MidGreyBrush;

// The table entries; the secondary projection L1 of the source is the x
// of L with the y of the horizon.
enum : int {
    H = 0, A = 1, B = 2, C = 3, N = 4, L = 5, AShadow = 6, F = 7, N1 = 8, NShadow = 9,
    G1 = 10, T1 = 11, E1 = 12, H1 = 13, K1 = 14, G = 15, T = 16, E = 17, HPt = 18, K = 19,
    GShadow = 20, TShadow = 21, KShadow = 22, HShadow = 23,
    P1Foot = 25, P2Foot = 26, P1 = 27, P2 = 28, AOnFigure = 30, P3Shadow = 31, P3 = 32, P4 = 33,
    GapG1 = 40, GapG2 = 41, GapA1 = 42, GapA2 = 43,
};

Pt L1() { return DeviceXY(L, H); }
Pt E1Pt() { return Q(E1); }

// Entry into := the point of the line through p of slope k at the x of x.
void AtX(int into, int p, double k, int x) { PointAtX(d, into, p, k, tx[x]); }
// Entry into := a + t (b - a).
void Blend(int into, int a, int b, double t) { Lerp(d, into, a, b, t); }
// The shadow of a point p with the secondary projection p1: the ray L-p
// meets the line L1-p1.
void ShadowOf(int into, int p, int p1) {
    Slope2 = Slope(tx[L], ty[H], tx[p1], ty[p1]);
    Slope3 = d.Slope(L, p);
    d.Set(into, Meet({tx[L], ty[H]}, Slope2, {tx[L], ty[L]}, Slope3));
}

void Compute() {
    const double s = 2.55;
    Slope25 = s;
    d.Set(H, 6, 285);
    d.Set(A, 6 + 282, 285 - 50 * s);
    d.Set(B, 288, 285 + 75 * s);
    d.Set(C, 288 + 46 * s, ty[B] + 20 * s);
    d.Set(N, 288 - 48 * s, ty[A] + 30 * s);
    d.Set(L, 590, 285 + 100 * s);
    d.Set(G1, tx[A] - 6 * s, ty[B] - 64);
    d.Set(E1, 590 - 50 * s, 285);
    d.Set(G, tx[G1], ty[G1] - 56 * s);
    d.Set(E, tx[E1], 285 - 60 * s);

    ShadowOf(AShadow, A, B);
    d.Meet(F, N, d.Slope(A, N), H, 0);
    AtX(N1, F, d.Slope(F, B), N);
    ShadowOf(NShadow, N, N1);
    Blend(T1, F, G1, 1.69);
    Blend(H1, G1, E1, 0.27);
    d.Meet(K1, E1, d.Slope(E1, T1), F, d.Slope(F, H1));
    AtX(T, F, d.Slope(F, G), T1);
    AtX(HPt, E, d.Slope(E, G), H1);
    AtX(K, E, d.Slope(E, T), K1);
    ShadowOf(GShadow, G, G1);
    ShadowOf(TShadow, T, T1);
    ShadowOf(KShadow, K, K1);
    ShadowOf(HShadow, HPt, H1);

    // The ray plane through AB: its trace B-L1 on the object plane meets
    // the secondary projections of the figure's edges GT and GH... at 1'
    // and 2'; above them, 1 and 2 on the edges themselves.
    Slope4 = Slope(tx[B], ty[B], tx[L], ty[H]);
    d.Set(P1Foot, Meet({tx[L], ty[H]}, Slope4, {tx[G1], ty[G1]}, d.Slope(F, T1)));
    d.Set(P2Foot, Meet({tx[L], ty[H]}, Slope4, {tx[F], ty[F]}, d.Slope(F, H1)));
    AtX(P1, F, d.Slope(F, G), P1Foot);
    AtX(P2, F, d.Slope(F, HPt), P2Foot);
    d.Meet(AOnFigure, A, d.Slope(A, AShadow), P1, d.Slope(P1, P2));
    // The inverse ray: 3* where the shadow of AC on the ground crosses that
    // of GT, then back along the ray to 3 on GT.
    d.Meet(P3Shadow, C, d.Slope(AShadow, C), GShadow, d.Slope(GShadow, TShadow));
    d.Meet(P3, L, d.Slope(L, P3Shadow), G, d.Slope(G, T));
    Slope5 = d.Slope(F, AOnFigure);
    d.Meet(P4, E, d.Slope(G, E), F, Slope5);

    // The gaps left in two rays where labels stand.
    d.Set(GapG1, 0.14 * tx[L] + 0.86 * tx[G1], 0.14 * ty[H] + 0.86 * ty[G1]);
    d.Set(GapG2, 0.2 * tx[L] + 0.8 * tx[G1], 0.2 * ty[H] + 0.8 * ty[G1]);
    Blend(GapA1, AShadow, A, 0.14);
    Blend(GapA2, AShadow, A, 0.24);
    CopyTableToDevice(0, 99);
}

// Marks: white discs of the given and found points, red ones of the source.
void Marks(std::initializer_list<Pt> points) { Dots(ThinPen(4), ColorBrush(14), points); }
void Sources() { Dots(ThinPen(9), ColorBrush(9), {Q(L), L1()}); }
// Labels: the segments' points in italic 18, the figure's corners in
// italic 17, indices upright 13 or 12, numbered points upright 15.
void Names(std::initializer_list<OffsetLabel> labels) { Labels(18, 3, labels); }
void CornerNames(std::initializer_list<OffsetLabel> labels) { Labels(17, 3, labels); }
void Numbers(std::initializer_list<OffsetLabel> labels) { Labels(15, 0, labels); }
// At the x of entry i and the y of entry j.
OffsetLabel AtXY(int i, int j, double dx, double dy, const char* text) { return {Q(i).x, Q(j).y, dx, dy, text}; }

void Horizon() { Line(ThinPen(0), Pt{0, Q(H).y}, Pt{static_cast<double>(ScreenWidth), Q(H).y}); }
void Stubs() {
    Line(ThinPen(2), L1(), Pt{L1().x, L1().y + Sy(20)});
    Line(Q(L), Q(L, 0, -20));
}
void GroundShadows() {
    Select(ShadowPen);
    Line(Q(B), Q(AShadow));
    Line(Q(C), Q(AShadow));
    Line(Q(NShadow), Q(AShadow));
}
void SegmentMarks() { Marks({Q(A), Q(B), Q(C), Q(N), Q(F), Q(AShadow), Q(NShadow)}); }

// The labels of the first scene: the segments' ends, the source and the
// horizon; `redrawn` names the later form of the labels of B, C and L.
// The labels where B, C and their secondary projections coincide set each
// index "1" after the measured letter before it, so that it clears both
// letters at every size.
void SceneLabels(bool redrawn) {
    const double hy = Q(H).y;
    const Pt a = Q(A), b = Q(B), c = Q(C), l = Q(L);
    Names({LabelNear(Q(A), -4, -22, "A"),
           LabelNear(Q(N), -4, -23, "N"),
           redrawn ? OffsetLabel{l.x, l.y, 6, -6, "L"} : OffsetLabel{l.x, l.y, 7, -12, "L"},
           {l.x, hy, redrawn ? 6.0 : 7.0, 4, "L"},
           {Q(H).x, hy, 10, 4, "h"}});
    Labels(13, 0, {{l.x, hy, 16, 13, "1"}});
    const PageFont name = {Trunc(18 * Sy()), 0, 3}, index = {Trunc(13 * Sy()), 0, 0};
    if (redrawn) {
        PrintRuns(a.x - Sx(35), b.y + Sy(4),
                  {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}, {name, 6, "= B*"}});
        PrintRuns(c.x - Sx(15), c.y + Sy(4), {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
    } else {
        PrintRuns(a.x - Sx(35), b.y + Sy(4), {{name, 0, "B = B"}, {index, 1, "1", 9}, {name, 6, "= A"}, {index, 1, "1", 9}});
        PrintRuns(c.x - Sx(15), c.y + Sy(4), {{name, 0, "C = C"}, {index, 1, "1", 9}});
    }
}

// ------------------------------------------------ the three segments
void Step0() {
    SetCaption("    16.19   Тень  отрезка  и  плоской  фигуры");
    SetTextColor(ScreenDC, 0);
    Compute();
    Line(ThinPen(2), L1(), Q(L));
    Sources();
    Horizon();
    Select(FigurePen);
    Line(Q(A), Q(B));
    Line(Q(A), Q(C));
    Line(Q(A), Q(N));
    Marks({Q(A), Q(B), Q(C), Q(N)});
    SceneLabels(false);
    Text16_19Page1();
}

void Step1() {
    Line(ThinPen(9), Q(L), Q(A));
    Line(L1(), Q(B));
    Marks({Q(A), Q(B), Q(AShadow)});
    Names({LabelNear(Q(AShadow), -4, -22, "A*")});
}
void Step2() {
    Line(ShadowPen, Q(B), Q(AShadow));
    Marks({Q(B), Q(AShadow)});
    Names({AtXY(A, B, -72, 4, "B* =")});
}
void Step3() {
    Line(ShadowPen, Q(C), Q(AShadow));
    Marks({Q(C), Q(AShadow)});
    // "= C*" runs on after the measured label "C = C1".
    const Pt c = Q(C);
    const PageFont name = {Trunc(18 * Sy()), 0, 3}, index = {Trunc(13 * Sy()), 0, 0};
    PrintRuns(c.x - Sx(15), c.y + Sy(4), {{name, 0, "C = C"}, {index, 1, "1", 9}, {name, 6, "= C*"}});
}
void Step4() {
    Line(ThinPen(4), Q(N), Q(F));
    Marks({Q(F), Q(N)});
    Names({LabelNear(Q(F), -4, -22, "F")});
}
void Step5() {
    Line(ThinPen(9), Q(N), Q(L));
    Line(ThinPen(4), Q(AShadow), Q(F));
    Marks({Q(N), Q(F), Q(AShadow), Q(NShadow)});
    Names({LabelNear(Q(NShadow), -14, 5, "N*")});
}
void Step6() {
    Line(ShadowPen, Q(NShadow), Q(AShadow));
    Marks({Q(NShadow), Q(AShadow)});
}

// The segments and their shadows on the object plane, the scene of the
// figure's construction.
void Scene7Labels() {
    SceneLabels(true);
    Names({LabelNear(Q(NShadow), -14, 5, "N*"), LabelNear(Q(F), -4, -22, "F"), LabelNear(Q(AShadow), 3, 1, "A*")});
}
void Step7() {
    ClearScreen();
    Horizon();
    Select(SegmentPen);
    Line(Q(A), Q(B));
    Line(Q(A), Q(C));
    Line(Q(A), Q(N));
    GroundShadows();
    Stubs();
    Sources();
    SegmentMarks();
    Scene7Labels();
    Text16_19Page2();
}

// ------------------------------------------------------ the figure
// The figure's corners in QuadPts2: G1, T1, K1, H1, then G, T, K, H.
constexpr int Corners[8] = {G1, T1, K1, H1, G, T, K, HPt};
Pt Corner(int k) { return DevicePt(100 + k); }
void CornerMarks() {
    Marks({Corner(0), Corner(1), Corner(2), Corner(3), Corner(4), Corner(5), Corner(6), Corner(7)});
}
void CornerLabels() {
    Names({LabelNear(Q(E), 8, -8, "E"), {Q(E1).x, Q(H).y, 8, -23, "E"}});
    Labels(13, 0, {{Q(E1).x, Q(H).y, 18, -13, "1"}});
    CornerNames({LabelNear(Q(G), -16, -15, "G"), LabelNear(Q(G1), -20, -2, "G"), LabelNear(Q(HPt), -8, -19, "H"),
                 LabelNear(Q(H1), -6, 5, "H"), LabelNear(Q(K), -11, -20, "K"), LabelNear(Q(K1), -22, -2, "K"),
                 LabelNear(Q(T), 7, -7, "T"), LabelNear(Q(T1), -9, -28, "T")});
    Labels(12, 0,
           {LabelNear(Q(G1), -9, 7, "1"), LabelNear(Q(H1), 6, 14, "1"), LabelNear(Q(K1), -12, 3, "1"),
            LabelNear(Q(T1), -1, -19, "1")});
}
// The figure and its secondary projection, and what stands over them.
void Figures() {
    Select(FigurePen);
    Select(FigureBrush);
    PolygonOf({Corner(0), Corner(1), Corner(2), Corner(3)});
    PolygonOf({Corner(4), Corner(5), Corner(6), Corner(7)});
    Line(Q(A), Q(C));
    Line(Q(A), Q(B));
}
// The lines to the vanishing points F and E that step 8 draws and step 9
// takes away again.
void VanishingLines(Pen pen) {
    Select(pen);
    for (int p : {G1, H1, HPt, G}) Line(Q(p), Q(F));
    Line(Q(K1), E1Pt());
    Line(Q(H1), E1Pt());
    Line(Q(K), Q(E));
    Line(Q(HPt), Q(E));
}
void Step8() {
    for (int k = 0; k < 8; ++k) QuadPts2[k] = QuadPts[Corners[k]];
    Figures();
    GroundShadows();
    Stubs();
    Line(E1Pt(), Q(E));
    Sources();
    VanishingLines(ThinPen(4));
    Marks({Q(F), Q(E), E1Pt()});
    SegmentMarks();
    CornerMarks();
    CornerLabels();
}

// What the white erasures of the rays and the vanishing lines cross is
// drawn again: the figures, the segments, the shadows, the marks and the
// labels of the scene, and the shadows found so far.
void Restore(int shadowsFound) {
    Horizon();
    Figures();
    Line(SegmentPen, Q(A), Q(N));
    GroundShadows();
    Stubs();
    Line(ThinPen(2), E1Pt(), Pt{E1Pt().x, E1Pt().y - Sy(20)});
    Line(Q(E), Q(E, 0, 20));
    Sources();
    Marks({Q(F), Q(E), E1Pt()});
    SegmentMarks();
    CornerMarks();
    Scene7Labels();
    CornerLabels();
    const int found[4] = {TShadow, KShadow, HShadow, GShadow};
    const OffsetLabel names[4] = {LabelNear(Q(TShadow), 6, -8, "T*"), LabelNear(Q(KShadow), 7, -6, "K*"),
                                  LabelNear(Q(HShadow), -3, -20, "H*"), LabelNear(Q(GShadow), -12, 4, "G*")};
    for (int k = 0; k < shadowsFound; ++k) {
        Marks({Q(found[k])});
        CornerNames({names[k]});
    }
}

void Step9() {
    VanishingLines(ThinPen(14));
    Line(E1Pt(), Q(E));
    Restore(0);
}

// The shadows of the corners T, K, H, G, each ray taken away when the next
// is drawn.
void Step10() {
    Line(ThinPen(9), L1(), Q(T1));
    Line(Q(L), Q(T));
    Marks({Q(TShadow)});
    CornerNames({LabelNear(Q(TShadow), 6, -8, "T*")});
}
void Step11() {
    Line(ThinPen(14), L1(), Q(T1));
    Line(Q(L), Q(T));
    Restore(1);
    Line(ThinPen(9), L1(), Q(K1));
    Line(Q(L), Q(K));
    Marks({Q(KShadow)});
    CornerNames({LabelNear(Q(KShadow), 7, -6, "K*")});
}
void Step12() {
    Line(ThinPen(14), L1(), Q(K1));
    Line(Q(L), Q(K));
    Restore(2);
    Line(ThinPen(9), L1(), Q(H1));
    Line(Q(L), Q(HPt));
    Marks({Q(HShadow)});
    CornerNames({LabelNear(Q(HShadow), -3, -20, "H*")});
}
void Step13() {
    Line(ThinPen(14), L1(), Q(H1));
    Line(Q(L), Q(HPt));
    Restore(3);
    Line(ThinPen(9), Q(G1), Q(GapG1));
    Line(Q(GapG2), L1());
    Line(Q(L), Q(G));
    Marks({Q(GShadow)});
    CornerNames({LabelNear(Q(GShadow), -12, 4, "G*")});
}

// The figure's shadow; the ground shadow of A now lies under it.
void FigureShadow() {
    PolygonOf(ThinPen(0), ShadowBrush, {Q(GShadow), Q(TShadow), Q(KShadow), Q(HShadow)});
    GroundShadows();
    Marks({Q(GShadow), Q(TShadow), Q(KShadow), Q(HShadow), Q(A), Q(B), Q(C), Q(N), Q(AShadow), Q(NShadow)});
}
void Step14() {
    Select(ThinPen(14));
    Line(Q(G1), Q(GapG1));
    Line(Q(GapG2), L1());
    Line(Q(L), Q(G));
    Restore(4);
    FigureShadow();
    Names({LabelNear(Q(AShadow), 9, -8, "(A*)")});
    WhiteRectPx(0, 0, ScreenWidth, Sy(100));
    Text16_19Page3();
}

// ------------------------------------- the shadows on the figure
void Step15() {
    Marks({Q(P1Foot), Q(P2Foot)});
    Numbers({LabelNear(Q(P1Foot), -4, 5, "1'"), LabelNear(Q(P2Foot), -4, 5, "2'")});
}
void Step16() {
    Line(ThinPen(9), Q(AShadow), Q(GapA1));
    Line(Q(GapA2), Q(A));
    Select(ThinPen(2));
    Line(Q(P1Foot), Q(P1Foot, 0, -15));
    Line(Q(P1), Q(P1, 0, 15));
    Line(Q(P2Foot), Q(P2Foot, 0, -15));
    Line(Q(P2), Q(P2, 0, 15));
    Line(ThinPen(4), Q(P1), Q(P2));
    Marks({Q(P1), Q(P2), Q(A), Q(AShadow), Q(P1Foot), Q(P2Foot), Q(AOnFigure)});
    Names({LabelNear(Q(AOnFigure), 9, -8, "A*")});
    Numbers({LabelNear(Q(P1), -8, -14, "1"), LabelNear(Q(P2), -4, -18, "2")});
}
void Step17() {
    Line(ShadowPen, Q(AOnFigure), Q(P1));
    Marks({Q(P1), Q(AOnFigure)});
}
void Step18() {
    Dot(Q(P3Shadow));
    Numbers({LabelNear(Q(P3Shadow), -19, 1, "3*")});
}
void Step19() {
    Line(ThinPen(9), Q(L), Q(P3));
    Marks({Q(P3Shadow), Q(P3)});
    Numbers({LabelNear(Q(P3), -6, 3, "3")});
}
void Step20() {
    Line(ShadowPen, Q(AOnFigure), Q(P3));
    Marks({Q(P3), Q(AOnFigure)});
}
// The first "G" stood where the shadow of AN leaves the figure: it is
// wiped and written again further left.
void Step21() {
    const Pt g = Q(G);
    WhiteRectPx(g.x - Sx(16), g.y - Sy(15), g.x - Sx(4), g.y);
    Line(ThinPen(4), Q(AOnFigure), Q(F));
    Marks({Q(P4)});
    Numbers({LabelNear(Q(P4), -2, -18, "4")});
    CornerNames({LabelNear(Q(G), -18, -7, "G")});
}
void Step22() {
    Line(ShadowPen, Q(P4), Q(AOnFigure));
    Marks({Q(AOnFigure), Q(P4)});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
};

}  // namespace

void Illustration16_19() { RunStep(Steps); }
