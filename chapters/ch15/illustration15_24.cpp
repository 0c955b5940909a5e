// Illustration 15.24: surfaces of the second order.  Steps 0-23: a sphere
// as the envelope of the perspectives of its sections by planes parallel to
// the picture plane; their centres lie on the axis through P, found with D
// as measuring point, their radii are carried back from the picture plane;
// the outline is an ellipse fitted to the circles.  Steps 24-47: a segment
// of a paraboloid of revolution given in two views; its base ellipse
// inscribed in the perspective of a square, its contour the parabola where
// the projecting cone meets the picture plane, redrawn twice as large at
// step 38, and four horizontal sections as ellipses.
#include "chapters/ch15/ch15_20.h"

#include <cmath>

namespace {

constexpr int StepCount = 48;

const Drawing d(DesignUnits);
const Slots q;

constexpr int Thin0 = Thin(0), Thin2 = Thin(2), Thin4 = Thin(4), Thin9 = Thin(9), Thin14 = Thin(14);
constexpr int Thick0 = Thick(0), Thick2 = Thick(2), Thick4 = Thick(4), Thick9 = Thick(9), Thick14 = Thick(14);
constexpr int DashDot219 = 219, Dashed220 = 220;
constexpr Brush BlueBrush = ColorBrush(4), RedBrush = ColorBrush(9), WhiteBrush = ColorBrush(14);

// ------------------------------------------------------ the sphere stage
constexpr int KLeft = 0, KRight = 1, P = 2, D = 3, O = 4, O1 = 5, K = 6, True7 = 7, Foot8 = 8, Foot9 = 9,
              Foot10 = 10, Plan11 = 11, RearPole = 12, Plan13 = 13, FrontPole = 14, TrueEnd = 80;
constexpr double CentreRadius = 55;   // the section through the centre, in perspective

// The sections at f R in front of (+) or behind (-) the centre: the point
// on k, the plan point, the centre on the axis, the point carrying the true
// radius on the vertical through K and the point of line P-T over the plan
// point.
struct Section {
    double f;
    int onK, plan, centre, carrier, over;
};
constexpr Section Sections[] = {
    {-0.5, 15, 17, 18, 21, 22},  {0.5, 16, 19, 20, 21, 23},   {0.75, 24, 27, 28, 31, 32},
    {-0.75, 25, 29, 30, 31, 33}, {0.25, 34, 37, 38, 41, 42},  {-0.25, 35, 39, 40, 41, 43},
};
double R = 0;         // the sphere's true radius
double Rho[44] = {};  // the perspective radius of the section about each centre

// The true radius of the sections at f R.
double TrueRadius(double f) { return R * std::sqrt(std::fmax(0.0, 1 - f * f)); }

void ComputeSphere() {
    d.Set(KLeft, 300, 280);
    d.Set(KRight, 790, 530);
    d.Set(P, tx[KLeft] + 180, ty[KLeft]);
    d.Set(D, tx[KLeft] + 400, ty[KLeft]);
    d.Set(O, 560, 370);
    d.Set(O1, tx[O], ty[O] + CentreRadius);
    const double plan = d.Slope(P, O1);
    MeetLevel(K, P, plan, ty[KRight]);
    OnLineAtX(True7, P, O, tx[K]);
    MeetLevel(Foot8, D, d.Slope(D, O1), ty[KRight]);
    tx[Foot8] -= 1;
    R = ty[K] - ty[True7];
    d.Set(Foot9, tx[Foot8] - R, ty[KRight]);
    d.Set(Foot10, tx[Foot8] + R, ty[KRight]);
    d.Meet(Plan11, P, plan, D, d.Slope(D, Foot9));
    OnLineAtX(RearPole, P, O, tx[Plan11]);
    ty[RearPole] += 1;
    d.Meet(Plan13, P, plan, D, d.Slope(D, Foot10));
    OnLineAtX(FrontPole, P, O, tx[Plan13]);
    ty[FrontPole] += 1;
    d.Set(TrueEnd, tx[True7] + R, ty[True7]);
    for (const Section& s : Sections) {
        d.Set(s.onK, tx[Foot8] + s.f * R, ty[KRight]);
        d.Meet(s.plan, D, d.Slope(D, s.onK), P, plan);
        OnLineAtX(s.centre, P, O, tx[s.plan]);
        d.Set(s.carrier, tx[True7], ty[True7] + TrueRadius(s.f));
        OnLineAtX(s.over, P, s.carrier, tx[s.plan]);
        Rho[s.centre] = ty[s.over] - ty[s.centre];
    }
    ToDevice15(0, 99);
}

// The lower end of the vertical carrying the true radius of the sections
// at f R (x7 + f R), and its upper end on the horizontal radius 7-80.
Pt TrueTop(double f) { return Dev(tx[True7] + f * R, ty[True7]); }
Pt TrueFoot(double f) { return Dev(tx[True7] + f * R, ty[True7] + TrueRadius(f)); }

// ------------------------------------------------------------ drawing
// Marks: given points blue (GivenDots), constructed ones open (OpenDots),
// found ones red, erasing ones white.
void RedMarks(std::initializer_list<Pt> points, double r) { Dots(Thin9, RedBrush, points, r); }
void WhiteDots(std::initializer_list<Pt> points, double r) { Dots(Thin14, WhiteBrush, points, r); }
// A circle of design radius about a device point, outline only.
void CircleAbout(Pt c, double r) { DrawEllipseArcBetweenSlopes(c.x, c.y, Sx(r), Sy(r), 0, 0, 0); }
void SectionCircles(std::initializer_list<int> centres) {
    for (int c : centres) CircleAbout(q.P(c), Rho[c]);
}
Pt P1(int i) { return q.Off(i, 1, 0); }   // a mark one unit right of its point

void SphereHK() {
    SelectSlot(Thick0);
    Line(q.Off(KLeft, 100, 0), q.XY(KRight, KLeft));
    Line(q.XY(KLeft, KRight), q.P(KRight));
}
void SphereLabels() {
    Letters(16, {L(P, -4, -20, "P"), L(D, -4, -20, "D"), L(q.XY(KRight, KLeft), -15, 3, "h"),
                 L(KRight, -15, -18, "k")});
}
// The true radius turned about 7 onto the horizontal: 9-10 on k, K-7, 7 to
// the end given and the lower right quarter of the circle about 7.
void TrueSizeGroup() {
    SelectSlot(Thick9);
    q.Line(Foot9, Foot10);
    q.Line(K, True7);
    q.Line(True7, TrueEnd);
    const Pt c = q.P(True7);
    Arc(ScreenDC, Trunc(c.x - Sx(R)), Trunc(c.y - Sy(R)), Trunc(c.x + Sx(R)), Trunc(c.y + Sy(R)), Trunc(q.P(K).x),
        Trunc(q.P(K).y), Trunc(q.P(TrueEnd).x), Trunc(q.P(TrueEnd).y));
}
void TrueRLabel() { Letters(16, {L(TrueEnd, -5, 40, "R")}); }
// The equal-length ticks of steps 3 and 7, in the pen in force.
void Ticks() {
    Tick(q.P(Foot9), 38, -5, 42, 5);
    Tick(q.P(Foot10), -42, -5, -38, 5);
    Tick(q.XY(True7, KRight), -5, -58, 5, -52);
}
void RadiusTick() { Tick(q.P(True7), 38, -5, 42, 5); }
// The vertical carrying the true radius of the sections at f R.
void TrueVertical(double f) { Line(Thick2, TrueTop(f), TrueFoot(f)); }
// The picture of the sphere redrawn after a region clear, over h, k and the
// true radius: the marks of P, D, O and the poles, the lines from P and the
// circles drawn so far.
void RedrawSphere(std::initializer_list<int> centres, double centreDot, double poleDot) {
    GivenDots({q.P(P), q.P(D)}, 3);
    GivenDots({q.P(O)}, centreDot);
    GivenDots({q.P(RearPole), q.P(FrontPole)}, poleDot);
    SelectSlot(Thin4);
    q.Line(P, K);
    q.Line(P, True7);
    CircleAbout(q.P(O), CentreRadius);
    SectionCircles(centres);
}

void Step0() {
    SetCaption("    15.24    Перспектива  поверхностей  второго  порядка");
    ComputeSphere();
    SphereHK();
    Line(Thin9, q.Off(O, -1, 0), q.Off(O1, -1, 0));
    GivenDots({q.P(P), q.P(D)}, 3);
    GivenDots({q.P(O)}, 1.8);
    SelectSlot(Thin4);
    CircleAbout(q.P(O), CentreRadius);
    OpenDots({q.P(O1)}, 2);
    SetTextColor(ScreenDC, 0);
    SphereLabels();
    Letters(16, {L(O, 2, -18, "O"), L(O1, 7, -2, "O")});
    Upright(12, {L(O1, 17, 6, "1")});
    Text15_24Page1();
}

void Step1() {
    q.Line(Thick9, K, True7);
    q.Line(Thin4, P, K);
    q.Line(P, True7);
    OpenDots({q.P(O1), q.P(K)}, 2);
    Letters(16, {L(K, 10, -50, "R"), L(K, -3, 4, "K")});
    Text15_24Page2();
}

void Step2() {
    q.Line(Thin4, D, Foot8);
    OpenDots({q.P(O1), q.P(Foot8)}, 2);
    Text15_24Page3();
}

void Step3() {
    q.Line(Thick9, Foot9, Foot10);
    SelectSlot(Thin0);
    Ticks();
    OpenDots({q.P(Foot8), q.P(Foot9), q.P(Foot10)}, 2);
}

void Step4() {
    q.Line(Thin4, Foot9, D);
    q.Line(Foot10, D);
    OpenDots({q.P(Foot9), q.P(Foot10), P1(Plan11), P1(Plan13)}, 2);
}

void Step5() {
    q.Line(Thin4, Plan11, RearPole);
    q.Line(Plan13, FrontPole);
    OpenDots({P1(Plan11), P1(Plan13)}, 2);
    GivenDots({P1(RearPole), P1(FrontPole)}, 2);
}

void Step6() {
    SelectSlot(Thin14);
    q.Line(D, Foot8);
    q.Line(Foot9, D);
    q.Line(Plan11, RearPole);
    q.Line(Foot10, D);
    q.Line(Plan13, FrontPole);
    q.Line(O, O1);
    WhiteDots({P1(Plan11), P1(Plan13), q.P(O1)}, 2);
    WhiteRectPx(q.Off(O1, 7, 0).x, q.Off(O1, 7, 0).y, q.Off(O1, 24, 16).x, q.Off(O1, 24, 16).y);
    Line(Thin9, q.Off(O, -1, 0), q.Off(O1, -1, 0));
    q.Line(Thin4, P, K);
    GivenDots({P1(RearPole), P1(FrontPole), q.P(O)}, 2);
    GivenDots({q.P(D)}, 3);
    SelectSlot(Thin4);
    CircleAbout(q.P(O), CentreRadius);
    OpenDots({q.P(Foot9), q.P(Foot10), q.P(Foot8)}, 2);
}

void Step7() {
    WhiteRectPx(q.Off(K, 10, -50).x, q.Off(K, 10, -50).y, q.Off(K, 25, -35).x, q.Off(K, 25, -35).y);
    SelectSlot(Thick9);
    Line(q.P(True7), q.Off(TrueEnd, -1, 0));
    const Pt c = q.P(True7);
    Arc(ScreenDC, Trunc(c.x - Sx(R)), Trunc(c.y - Sy(R)), Trunc(c.x + Sx(R)), Trunc(c.y + Sy(R)), Trunc(q.P(K).x),
        Trunc(q.P(K).y), Trunc(q.P(TrueEnd).x), Trunc(q.P(TrueEnd).y));
    SelectSlot(Thin0);
    RadiusTick();
    OpenDots({q.P(K)}, 2);
    TrueRLabel();
}

void Step8() {
    SelectSlot(Thin14);
    Ticks();
    RadiusTick();
    q.Line(Thin4, 15, D);
    q.Line(16, D);
    OpenDots({q.P(15), q.P(16), P1(17), P1(19)}, 2);
}

void Step9() {
    q.Line(Thin4, 17, 18);
    q.Line(19, 20);
    OpenDots({P1(17), P1(19)}, 2);
    OpenDots({P1(18), P1(20)}, 1.8);
}

void Step10() {
    TrueVertical(0.5);
    OpenDots({TrueTop(0.5)}, 2);
}

void Step11() {
    q.Line(Thick2, 18, 22);
    q.Line(20, 23);
    SelectSlot(Thin4);
    Line(TrueFoot(0.5), q.P(21));
    q.Line(21, P);
    OpenDots({P1(18), P1(20)}, 1.8);
}

void Step12() {
    SelectSlot(Thick2);
    SectionCircles({18, 20});
}

void Step13() {
    WhiteRectPx(Sx(400), Sy(260), ScreenWidth, ScreenHeight);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere({18, 20}, 1.8, 1.5);
    OpenDots({q.P(18), q.P(20)}, 1.8);
    OpenDots({q.P(Foot8), q.P(15), q.P(16), q.P(Foot9), q.P(Foot10), TrueTop(0.5)}, 2);
    SphereLabels();
    TrueRLabel();
}

void Step14() {
    TrueVertical(0.75);
    OpenDots({TrueTop(0.75)}, 2);
    q.Line(Thin4, 24, D);
    q.Line(25, D);
    OpenDots({q.P(24), q.P(25), q.P(27), q.P(29)}, 2);
}

void Step15() {
    q.Line(Thin4, 27, 28);
    q.Line(29, 30);
    OpenDots({q.P(27), q.P(29), q.P(28), q.P(30)}, 2);
}

void Step16() {
    q.Line(Thick2, 28, 32);
    q.Line(30, 33);
    SelectSlot(Thin4);
    Line(TrueFoot(0.75), q.P(31));
    q.Line(31, P);
    OpenDots({q.P(28), q.P(30)}, 1.8);
}

void Step17() {
    // Circles in device pixels, radius rho times ScaleY, until step 18
    // redraws them as the design circles the others are.
    SelectSlot(Thick2);
    for (int c : {28, 30}) DrawCircleArcBetweenSlopes(q.P(c).x, q.P(c).y, Sy(Rho[c]), 0, 0, 0);
}

void Step18() {
    WhiteRectPx(Sx(350), Sy(260), ScreenWidth, ScreenHeight);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere({18, 20, 28, 30}, 1.8, 1.8);
    OpenDots({q.P(18), q.P(20), q.P(28), q.P(30)}, 1.8);
    OpenDots({q.P(Foot8), q.P(15), q.P(16), q.P(24), q.P(25), q.P(Foot9), q.P(Foot10), TrueTop(0.5),
              TrueTop(0.75)},
             2);
    SphereLabels();
    TrueRLabel();
}

void Step19() {
    TrueVertical(0.25);
    SelectSlot(Thin4);
    q.Line(34, D);
    q.Line(35, D);
    q.Line(37, 38);
    q.Line(39, 40);
    OpenDots({q.P(34), q.P(35), TrueTop(0.25)}, 2);
    OpenDots({q.P(38), q.P(40)}, 1.8);
}

void Step20() {
    SelectSlot(Thin4);
    Line(XY(TrueTop(0.25), q.P(41)), q.P(41));
    q.Line(41, P);
    q.Line(Thick2, 38, 42);
    q.Line(40, 43);
}

void Step21() {
    Line(XY(TrueTop(0.25), q.P(41)), q.P(41));
    SectionCircles({38, 40});
}

void Step22() {
    WhiteRectPx(Sx(350), Sy(260), ScreenWidth, ScreenHeight);
    SphereHK();
    q.Line(Thick4, K, True7);
    RedrawSphere({18, 20, 28, 30, 38, 40}, 2, 1.5);
    OpenDots({q.P(18), q.P(20), q.P(28), q.P(30), q.P(38), q.P(40)}, 1.5);
    SphereLabels();
    Letters(16, {L(True7, 8, 30, "R")});
}

void Step23() {
    const double axis = d.Slope(P, O);
    IntersectLineCircle(tx[28], ty[28], Rho[28], tx[28], ty[28], axis);
    const Pt e1 = IsectB();
    IntersectLineCircle(tx[40], ty[40], Rho[40], tx[40], ty[40], axis);
    const Pt e2 = IsectA();
    const Pt c = {(e1.x + e2.x) / 2, (e1.y + e2.y) / 2};
    const double a = std::hypot(e1.x - c.x, e1.y - c.y);
    IntersectLineCircle(tx[38], ty[38], Rho[38], c.x, c.y, -1 / axis);
    const double b = std::hypot(IsectAX - c.x, IsectAY - c.y);
    EllipseToPolyBuf(c.x, c.y, a, b, axis, 700);
    SelectSlot(Thick4);
    DrawPolyBufScaled(1400, 0);
}

// ------------------------------------------------------ the paraboloid
// The two views (entries 0-17 and the lengths below) at the scale s, and
// the picture (entries 50-63).
constexpr int Ground0 = 0, Ground1 = 1, Vertex2 = 2, Centre3 = 3, S1 = 4, S2 = 5, Tangent6 = 6, Tangent7 = 7,
              Trace8 = 8, Trace9 = 9, Contour10 = 10, Contour11 = 11, Left12 = 12, Right13 = 13, Tangent14 = 14,
              Tangent15 = 15, Trace16 = 16, Trace17 = 17;
constexpr int KStart = 50, HRight = 51, Pp = 52, Dp = 53, Dbar = 54, Corner55 = 55, Corner56 = 56, Far57 = 57,
              Far58 = 58, Side59 = 59, Side60 = 60, BaseCentre = 61, SquareCentre = 62, Apex = 63;

struct Views {
    double L, H;       // the base's radius and the segment's height
    double trace;      // the x of the picture plane's trace
};
Views V = {};
struct Picture {
    double a, b;       // the base ellipse's semi-axes
    double c;          // the contour parabola's height
};
Picture Pic = {};

void ComputeViews(double s) {
    const bool enlarged = s > 2;
    const double x0 = enlarged ? 30 : 0;
    V.L = 55 * s;
    V.H = 140 * s;
    d.Set(Ground0, x0, 330);
    d.Set(Ground1, x0 + (enlarged ? 240 : 230) * s, ty[Ground0]);
    d.Set(Vertex2, x0 + 70 * s, ty[Ground0] - V.H);
    d.Set(Centre3, tx[Vertex2], ty[Ground0] + V.L + 50);
    d.Set(S1, tx[Ground1] - (enlarged ? 10 : 0), ty[Centre3]);
    d.Set(S2, tx[S1], ty[Ground0] - 40 * s);
    V.trace = tx[Centre3] + V.L - (enlarged ? 0 : 1);
    double x1, y1, x2, y2;
    TangentPointsFromPoint(tx[Centre3], ty[Centre3], V.L, tx[S1], ty[S1], &x1, &y1, &x2, &y2);
    d.Set(Tangent6, x1, y1);
    if (!enlarged) ty[Tangent6] += 1;
    d.Set(Tangent7, x1, 2 * ty[Centre3] - ty[Tangent6]);
    OnLineAtX(Trace8, S1, Tangent6, V.trace);
    d.Set(Trace9, V.trace, 2 * ty[Centre3] - ty[Trace8]);
    ParabolaTangentsFromPoint(tx[Vertex2], ty[Vertex2], V.L, V.H, tx[S2], ty[S2], &x1, &y1, &x2, &y2);
    d.Set(Contour10, x1, y1);
    d.Set(Contour11, x2, y2);
    OnLineAtX(Contour11, S2, Contour10, V.trace);
}

void ComputePicture() {
    d.Set(KStart, 400, 510);
    d.Set(HRight, 790, ty[KStart] - (ty[Ground0] - ty[S2]));
    d.Set(Pp, (400 + 790) / 2.0, ty[HRight]);
    const double dist = (tx[S1] - tx[Centre3]) - V.L;
    d.Set(Dp, tx[Pp] - dist, ty[HRight]);
    d.Set(Dbar, tx[Pp] + dist, ty[HRight]);
    d.Set(Corner55, tx[Pp] - V.L, 510);
    d.Set(Corner56, tx[Pp] + V.L, 510);
    d.Meet(Far57, Pp, d.Slope(Pp, Corner55), Dp, d.Slope(Dp, Corner56));
    d.Meet(Far58, Pp, d.Slope(Pp, Corner56), Dbar, d.Slope(Dbar, Corner55));
    d.Meet(SquareCentre, Dp, d.Slope(Dp, Corner56), Dbar, d.Slope(Dbar, Corner55));
    const double w = std::fabs(ty[Trace8] - ty[S1]);
    d.Set(Side59, tx[Pp] - w, ty[KStart]);
    d.Set(Side60, tx[Pp] + w, ty[KStart]);
    d.Set(BaseCentre, tx[Pp] + 1, (ty[KStart] + ty[Far58]) / 2 + 0.25);
    Pic.a = tx[Pp] - tx[Side59];
    Pic.b = (ty[KStart] - ty[Far58]) / 2;
    const double hA = ty[Ground0] - ty[Contour11];
    d.Set(Apex, tx[SquareCentre], ty[SquareCentre] - hA);
    Pic.c = ty[BaseCentre] - ty[Apex];
}

void ComputeParaboloid(double s) {
    ComputeViews(s);
    ComputePicture();
    ToDevice15(0, 99);
}

// A horizontal section at the front-view height y12 (the views at s 1.25,
// the picture kept as it is): its circle in plan, its trace points on the
// picture plane and the centre, the centre on the axis and the semi-axes of
// its ellipse in the picture, twice enlarged.
struct SectionData {
    double rho, y65, y66, a, b;
};
SectionData Cut = {};

void ComputeSection(double y12, double e1, double e2) {
    Cut.rho = V.L * std::sqrt(std::fmax(0.0, (y12 - ty[Vertex2]) / V.H));
    d.Set(Left12, tx[Vertex2] - Cut.rho, y12);
    d.Set(Right13, tx[Vertex2] + Cut.rho, y12);
    double x1, y1, x2, y2;
    TangentPointsFromPoint(tx[Centre3], ty[Centre3], Cut.rho, tx[S1], ty[S1], &x1, &y1, &x2, &y2);
    d.Set(Tangent14, x1, y1);
    d.Set(Tangent15, x2, y2);
    OnLineAtX(Trace16, S1, Tangent14, tx[Centre3] + V.L - 1);
    d.Set(Trace17, tx[Trace16], 2 * ty[Centre3] - ty[Trace16]);
    const Pt s2 = d.Stored(S2);
    const double x16 = tx[Trace16];
    const double y18 = AtX(s2, Slope(s2, {tx[Vertex2], y12}), x16).y;
    const double y19 = AtX(s2, d.Slope(S2, Left12), x16).y;
    const double y20 = AtX(s2, d.Slope(S2, Right13), x16).y;
    d.Set(18, x16, y18);
    d.Set(19, x16, y19);
    d.Set(20, x16, y20);
    d.Set(21, x16, (y19 + y20) / 2);
    Cut.y65 = ty[SquareCentre] - 2 * (ty[Ground0] - y18) + e1;
    Cut.y66 = ty[SquareCentre] - 2 * (ty[Ground0] - ty[21]) + e1;
    Cut.a = (ty[Trace17] - ty[Trace16]) - e2;
    Cut.b = y19 - y20;
}

// A point of the picture plane's trace.
Pt Trace(double y) { return Dev(V.trace, y); }

void Meridian() {
    SelectSlot(Thick4);
    DrawPolyBufScaled(400, 0);
    DrawPolyBufScaled(400, 802);
}
void ContourParabola(int pen) {
    ParabolaToPolyBuf(tx[Apex], ty[Apex], Pic.a, Pic.c, 400);
    SelectSlot(pen);
    DrawPolyBufScaled(400, 0);
    DrawPolyBufScaled(400, 802);
}
// Half (1 the upper, 2 the lower) or the whole (0) of an ellipse of design
// semi-axes about a design point.
void EllipseAbout(double x, double y, double a, double b, int which) {
    DrawEllipseArcBetweenSlopes(Sx(x), Sy(y), Sx(a), Sy(b), 0, 0, which);
}
void BaseEllipseHalf(int which) { EllipseAbout(tx[BaseCentre], ty[BaseCentre], Pic.a, Pic.b, which); }
// The italic labels of the stage (17 high unless given).
void Italic17(std::initializer_list<OffsetLabel> labels) { Letters(17, labels); }
void Digits15(std::initializer_list<OffsetLabel> labels) { Upright(15, labels); }
// Where the plan's principal ray meets the picture plane's trace.
Pt PicturePrincipalRayTick() { return Trace(ty[S1]); }

void Step24() {
    ComputeParaboloid(1.25);
    ParabolaToPolyBuf(tx[Vertex2], ty[Vertex2], V.L, V.H, 400);
    ClearScreen();
    SelectSlot(Thin0);
    Line(q.P(Ground0), q.Off(Ground1, 20, 0));
    Line(Dev(V.trace, ty[Vertex2] + 15), Dev(V.trace + 25, ty[Vertex2] + 15));
    SelectSlot(DashDot219);
    Line(q.Off(Vertex2, 0, -10), Dev(tx[Vertex2], ty[Centre3] + V.L + 10));
    Line(Dev(tx[Centre3] - V.L - 10, ty[Centre3]), Dev(tx[Centre3] + V.L + 10, ty[Centre3]));
    q.Line(Thin2, S1, S2);
    SelectSlot(Thick4);
    CircleAbout(q.P(Centre3), V.L);
    Meridian();
    Line(Dev(tx[Vertex2] - V.L, ty[Ground0]), Dev(tx[Vertex2] + V.L, ty[Ground0]));
    GivenDots({q.P(S1), q.P(S2)}, 3);
    SelectSlot(Thin4);
    Line(Trace(ty[Centre3] + 100), Trace(ty[Centre3] - 90));
    Line(Trace(ty[Ground0]), Trace(ty[Vertex2] - 20));
    SetTextColor(ScreenDC, 0);
    Italic17({L(S1, -4, 5, "S"), L(S2, 8, -7, "S"), L(Trace(ty[Centre3]), 8, 85, "k")});
    Labels(18, 1, 0, {L(Trace(ty[Vertex2]), 8, -5, "P")});
    Upright(13, {L(S1, 5, 12, "1"), L(S2, 17, 0, "2")});
    Upright(12, {L(Trace(ty[Vertex2]), 21, -5, "0")});
    Text15_24Page4();
}

// The principal ray from S1 or S2 to the picture plane's trace.
void PrincipalRay(int s) { Line(q.P(s), Dev(tx[Centre3] + V.L - 1, ty[s])); }

void Step25() {
    SelectSlot(Thin4);
    const double xP = tx[Centre3] + V.L;
    PrincipalRay(S1);
    PrincipalRay(S2);
    Dots({Dev(xP, ty[S1]), Dev(xP, ty[S2])}, 2.5);
    Italic17({L(Dev(xP, ty[S1]), 6, 5, "P"), L(Dev(xP, ty[S2]), 6, 5, "P")});
    Upright(12, {L(Dev(xP, ty[S1]), 15, 13, "1"), L(Dev(xP, ty[S2]), 15, 13, "2")});
    Text15_24Page5();
}

void Step26() {
    SelectSlot(Thin0);
    Line(q.P(KStart), Dev(790, ty[KStart]));
    Line(Dev(400, ty[HRight]), q.P(HRight));
    LabelBar(q.P(Dbar), 4, 15, -19);
    SelectSlot(Thick0);
    Tick(q.P(Dbar), -52, -5, -48, 5);
    Tick(q.P(Dp), 48, -5, 52, 5);
    Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    GivenDots({q.P(Pp), q.P(Dp), q.P(Dbar)}, 3);
    Italic17({L(Dev(775, ty[HRight]), 0, -15, "h"), L(Dev(775, ty[KStart]), 0, 4, "k"), L(Pp, 4, -18, "P"),
              L(Dp, -6, -19, "D"), L(Dbar, 3, -19, "D")});
}

void Step27() {
    SelectSlot(Thin4);
    const double y3 = ty[Centre3], x3 = tx[Centre3], l = V.L;
    Path({Trace(y3 + l), Dev(x3 - l, y3 + l), Dev(x3 - l, y3 - l), Trace(y3 - l)});
    OpenDots({q.P(Corner55), q.P(Corner56), Trace(y3 + l), Trace(y3 - l)}, 2.5);
    Digits15({L(Trace(y3 + l), -10, 3, "1"), L(Trace(y3 - l), -10, -17, "2"), L(q.XY(Corner55, KStart), -3, 4, "1"),
              L(q.XY(Corner56, KStart), -3, 4, "2")});
}

void Step28() {
    q.Line(Thin4, Corner55, Pp);
    q.Line(Corner56, Pp);
    OpenDots({q.P(Corner55), q.P(Corner56)}, 2.5);
}

void Step29() {
    q.Line(Thin4, Corner55, Dbar);
    q.Line(Corner56, Dp);
    OpenDots({q.P(Corner55), q.P(Corner56)}, 2.5);
}

void Step30() { Line(Thin4, q.P(Far57), q.XY(Far58, Far57)); }

void Step31() {
    q.Line(Thin4, Tangent6, S1);
    q.Line(Tangent7, S1);
    OpenDots({q.P(Trace8), q.P(Trace9)}, 2.5);
    Digits15({L(Trace8, 5, -14, "4"), L(Trace9, 4, 1, "3")});
}

void Verticals() {
    for (int i : {Side59, Side60}) Line(q.P(i), q.XY(i, HRight));
}

void Step32() {
    SelectSlot(Thin4);
    Verticals();
    OpenDots({q.P(Side59), q.P(Side60)}, 2.5);
    Digits15({L(Side59, -4, 4, "3"), L(Side60, -4, 4, "4")});
}

void Step33() {
    SelectSlot(Thin9);
    EllipseAbout(tx[Pp] + 0.5, ty[BaseCentre], Pic.a, Pic.b, 0);
    RedMarks({q.XY(Side60, BaseCentre), Dev(tx[Side59] + 0.5, ty[BaseCentre]), q.XY(Pp, Far57),
             q.XY(Pp, KStart), q.XY(Pp, BaseCentre)},
            1.6);
}

void Step34() {
    q.Line(Thin4, Contour10, S2);
    RedMarks({q.P(Contour10)}, 2);
    Text15_24Page6();
}

Pt Contour11Foot() { return q.XY(Contour11, Ground0); }

void Step35() {
    RedMarks({q.P(Contour11)}, 2);
    Line(Thick9, q.P(Contour11), Contour11Foot());
    GivenDots({Trace(ty[S2])}, 3);
    Italic17({L(Contour11, 6, -16, "A")});
    Upright(12, {L(Contour11, 17, -9, "2")});
}

void Step36() {
    q.Line(Thick9, SquareCentre, Apex);
    Italic17({L(Apex, -2, -18, "A")});
}

void Step37() {
    q.Line(Thick14, SquareCentre, Apex);
    GivenDots({q.P(Pp)}, 3);
    q.Line(DashDot219, SquareCentre, Apex);
    ContourParabola(Thick9);
}

void Step38() {
    Line(Thick14, q.P(Contour11), Contour11Foot());
    Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    Line(Thin4, q.P(Contour11), Contour11Foot());
    // The erased tick crossed the principal ray of the plan: the ray again,
    // so that it keeps no notch.
    PrincipalRay(S1);
    RedMarks({q.P(Contour11)}, 2);
    ComputeParaboloid(2.5);
    WhiteRectPx(Sx(400), Sy(300), ScreenWidth, ScreenHeight);
    SelectSlot(Thin0);
    Line(Dev(tx[Dp] + 20, ty[KStart]), {static_cast<double>(ScreenWidth), q.P(KStart).y});
    Line(Dev(tx[Dp] - 7, ty[HRight]), {static_cast<double>(ScreenWidth), q.P(HRight).y});
    SelectSlot(Dashed220);
    BaseEllipseHalf(1);
    q.Line(DashDot219, SquareCentre, Apex);
    RedMarks({q.XY(Pp, Apex), q.XY(Pp, BaseCentre)}, 2);
    GivenDots({q.P(Pp), q.P(Dp)}, 2);
    SelectSlot(Thin4);
    Verticals();
    q.Line(Corner55, Pp);
    q.Line(Corner56, Pp);
    q.Line(Corner56, Dp);
    q.Line(Far57, Far58);
    BaseEllipseHalf(2);
    ContourParabola(Thin4);
    OpenDots({q.P(Corner55), q.P(Corner56), q.P(Side59), q.P(Side60)}, 2);
    Italic17({L(Pp, 5, -18, "P"), L(Dp, -2, -19, "D"), L(q.XY(Pp, Apex), -3, -20, "A"),
              L(Dev(780, ty[KStart]), 0, 4, "k"), L(Dev(780, ty[HRight]), 0, -18, "h"), L(Dev(700, ty[Apex]), 0, 20, "M")});
    Digits15({L(Corner55, -3, 4, "1"), L(Corner56, -3, 4, "2"), L(Side59, -4, 4, "3"), L(Side60, -4, 4, "4")});
    Upright(17, {L(Dev(715, ty[Apex]), 0, 20, "( 2 : 1 )")});
}

void Step39() {
    SelectSlot(Thick4);
    BaseEllipseHalf(2);
    ContourParabola(Thick4);
    RedMarks({q.XY(Pp, Apex)}, 2);
}

// The section of the step: its height in the front view and its two
// corrections.
struct SectionStep {
    double ground, vertex;   // y12 = ground * y0 + vertex * y2
    double e1, e2;
};
constexpr SectionStep Step40Cut = {0.4, 0.6, 2, 1}, Step45Cut = {0.6, 0.4, 2, 2}, Step46Cut = {0.2, 0.8, 1, 1},
                      Step47Cut = {0.85, 0.15, 0, 0};
void Recompute(const SectionStep& s) {
    ComputeViews(1.25);
    ComputeSection(s.ground * ty[Ground0] + s.vertex * ty[Vertex2], s.e1, s.e2);
}

void Step40() {
    Recompute(Step40Cut);
    WhiteRectPx(Sx(400), 0, ScreenWidth, Sy(170));
    SelectSlot(Thick4);
    d.Line(Left12, Right13);
    CircleAbout(d.At(Centre3), Cut.rho);
    RedMarks({Dev(tx[Vertex2], ty[Left12])}, 2);
    Text15_24Page7();
}

void Step41() {
    SelectSlot(Thin9);
    d.Line(S1, Tangent14);
    d.Line(S1, Tangent15);
    RedMarks({d.At(Trace16), d.At(Trace17)}, 2);
    const double x = tx[Trace16], y = ty[Trace16];
    SelectSlot(Thin0);
    Path({Dev(x, y + 8), Dev(x + 50, y - 12), Dev(x + 70, y - 12)});
    Letters(18, {L(Dev(x, y), 56, -30, "a")});
}

void Step42() {
    SelectSlot(Thin9);
    d.Line(S2, Left12);
    d.Line(S2, Right13);
    Line(d.At(S2), Dev(tx[Vertex2], ty[Left12]));
    RedMarks({d.At(19), d.At(20)}, 2);
    const double x = tx[Trace16], y = ty[19];
    SelectSlot(Thin0);
    Path({Dev(x, y - 11), Dev(x + 55, y - 30), Dev(x + 80, y - 30)});
    Letters(18, {L(d.At(19), 60, -48, "2b")});
}

void SectionEllipse() {
    RedMarks({Dev(tx[Pp], Cut.y66)}, 2);
    SelectSlot(Thick4);
    EllipseAbout(tx[Pp], Cut.y66, Cut.a, Cut.b, 1);
    SelectSlot(Dashed220);
    EllipseAbout(tx[Pp], Cut.y66, Cut.a, Cut.b, 2);
    Line(Dev(tx[Pp], Cut.y65), Dev(tx[Pp] + 5, Cut.y65));
}

void Step43() { SectionEllipse(); }

void Step44() { Line(Thick4, Dev(tx[Pp] - 85, ty[HRight]), Dev(tx[Pp] + 85, ty[HRight])); }

void Step45() {
    Recompute(Step45Cut);
    SectionEllipse();
}

void Step46() {
    Recompute(Step46Cut);
    SectionEllipse();
}

void Step47() {
    Recompute(Step47Cut);
    const double y = Cut.y65 + 21, b = std::fabs(Cut.b);
    RedMarks({Dev(tx[Pp], y)}, 2);
    SelectSlot(Thick4);
    EllipseAbout(tx[Pp] - 1, y, Cut.a, b, 2);
    SelectSlot(Dashed220);
    EllipseAbout(tx[Pp] - 1, y, Cut.a, b, 1);
    Line(Dev(tx[Pp], Cut.y65), Dev(tx[Pp] + 5, Cut.y65));
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
    Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35,
    Step36, Step37, Step38, Step39, Step40, Step41, Step42, Step43, Step44, Step45, Step46, Step47,
};

}  // namespace

void Illustration15_24() { RunStep(Steps); }
