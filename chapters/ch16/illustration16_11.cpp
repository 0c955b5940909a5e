// Illustration 16.11: the shadow that a cone casts on a pyramid, found by
// reverse rays.  A right cone stands on the horizontal plane; beside it a
// hexagonal pyramid rests on its lateral face PFA.  Steps 0-12 build the
// cone's own shadow and the shadows of both solids on the planes of
// projection, step 13 redraws them clean, steps 14-24 find where the cone's
// shadow meets the pyramid's edges and carry those points back and up to the
// frontal view, steps 25-26 fill the shadows and step 27 shows the final
// picture.
#include "chapters/ch16/ch16_11.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(8);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries of the point table; the frontal projections that are not entries
// of their own are made of two entries' coordinates (see below).
enum : int {
    AxisStart = 0,  // the axis X is y = 230
    Sign1 = 1,
    Sign2 = 2,
    K1 = 3,         // K', centre of the cone's base
    Apex = 4,       // x: left end of the base (frontal view); y: height of K
    BaseRight = 5,  // x: right end of the base
    P1 = 6,         // P'
    E1 = 7,
    B1 = 8,
    B2 = 10,
    C2 = 11,
    OutlineC = 12,  // the edges P''C'' and P''B'' meet the cone's right outline
    OutlineB = 13,
    KStar = 14,     // (K*)1, the apex's shadow on the horizontal plane
    Touch1 = 15,    // where the shadow's contour touches the base circle
    Touch2 = 16,
    DStar2 = 17,    // D* on the frontal plane (y of entry 24)
    F1 = 20,
    A1 = 21,
    C1 = 22,
    D1 = 23,
    DImag = 24,     // (D*)1
    CStar = 25,
    BStar = 26,
    BreakCD = 27,   // breaks of the shadows of CD and PD on the axis
    BreakPD = 28,
    One1 = 30,      // 1' and 2' on the edge PA
    Two1 = 31,
    OnPC1 = 32,     // the cone's shadow contour across the shadows of PC, PB
    OnPC2 = 33,
    OnPB1 = 34,
    OnPB2 = 35,
    EdgePB1 = 40,   // carried back onto PB and PC
    EdgePB2 = 41,
    EdgePC1 = 42,
    EdgePC2 = 43,
    OnCD = 44,
    EdgeCD = 45,
    KOnFace = 46,   // the apex's shadow on the face PCD
    FrontPB1 = 47,
    FrontPC1 = 48,
    FrontPC2 = 49,
    FrontPB2 = 50,
    OutlineHid = 51,
    FrontBreak = 52,
    OnPBT1 = 53,
    OnPBT2 = 54,
};

constexpr const char* Title = "    16.11   Тень  конуса  на  пирамиде";
constexpr double R = 77;  // the cone's base radius, 70 times the scale 1.1

// The feet of entries on the axis and the frontal projections.
Pt Ax(int k) { return DeviceXY(k, AxisStart); }
Pt K2() { return DeviceXY(K1, Apex); }
Pt P2() { return Ax(P1); }
Pt F2() { return Ax(F1); }
Pt A2() { return Ax(A1); }
Pt E2() { return DeviceXY(E1, B2); }
Pt D2() { return DeviceXY(D1, C2); }
Pt D2Star() { return DeviceXY(DStar2, DImag); }

// The same points in design units, for the construction.
Pt T(int k) { return d.Stored(k); }
Pt TAx(int k) { return {tx[k], 230}; }

void Store(int k, Pt p) { d.Set(k, p); }

// Where the frontal ray (slope +1) through the design point f meets the
// axis; the shadow on the horizontal plane of the point of plan h.
void ShadowOnPlan(int into, Pt f, Pt h) {
    const Pt x = Meet(f, 1, TAx(AxisStart), 0);
    d.Set(into, x.x, h.y - (x.x - h.x));
}

void ComputePoints() {
    const double s = 1.1;
    Length1 = R;
    d.Set(AxisStart, 20, 230);
    d.Set(Sign1, 60, 190);
    d.Set(Sign2, 20, 270);
    d.Set(K1, tx[Sign1] + R + 30, 230 + R + 140 * s);
    d.Set(Apex, tx[K1] - R, 230 - 190 * s);
    d.Set(BaseRight, tx[K1] + R, 230);
    d.Set(P1, tx[K1] - 0.4 * R, 0.66 * 230 + 0.34 * ty[K1]);
    d.Set(E1, tx[K1] + 2.4 * R, ty[P1]);
    // Both coordinates of B' are taken from the x of E'.
    d.Set(B1, tx[E1] + 1.5 * R * std::cos(120 * Pi / 180), tx[E1] + 1.5 * R * std::sin(120 * Pi / 180));
    d.Set(F1, 365, 368);
    d.Set(A1, 338, 430);
    d.Set(C1, 279, 409);
    d.Set(D1, 309, 340);
    d.Set(B2, tx[B1], 230 - 89.6);
    d.Set(C2, tx[C1], 230 - 147.2);

    const Pt k2 = {tx[K1], ty[Apex]}, p2 = TAx(P1), c2 = T(C2), b2 = T(B2), d2 = {tx[D1], ty[C2]};
    const double outline = Slope(k2, TAx(BaseRight));
    Store(OutlineC, Meet(p2, Slope(p2, c2), k2, outline));
    Store(OutlineB, Meet(p2, Slope(p2, b2), k2, outline));
    ShadowOnPlan(KStar, k2, T(K1));
    double x15 = 0, y15 = 0, x16 = 0, y16 = 0;
    TangentPointsFromPoint(tx[K1], ty[K1], R, tx[KStar], ty[KStar], &x15, &y15, &x16, &y16);
    d.Set(Touch1, x15 - 1, y15);
    d.Set(Touch2, x16, y16);
    ShadowOnPlan(DImag, d2, T(D1));
    d.Set(DStar2, tx[DImag] - (230 - ty[DImag]), ty[DImag]);
    ShadowOnPlan(CStar, c2, T(C1));
    ShadowOnPlan(BStar, b2, T(B1));
    const double cd = d.Slope(DImag, CStar);
    d.Meet(BreakCD, CStar, cd, AxisStart, 0);
    d.Meet(BreakPD, P1, d.Slope(P1, DImag), AxisStart, 0);

    const double t1 = d.Slope(KStar, Touch1), t2 = d.Slope(KStar, Touch2);
    const double pa = d.Slope(P1, A1), pb = d.Slope(P1, B1), pc = d.Slope(P1, C1);
    d.Meet(One1, P1, pa, KStar, t1);
    d.Meet(Two1, P1, pa, KStar, t2);
    d.Meet(OnPBT1, P1, pb, KStar, t1);
    d.Meet(OnPBT2, P1, pb, KStar, t2);
    const double pcs = d.Slope(P1, CStar), pbs = d.Slope(P1, BStar);
    d.Meet(OnPC1, P1, pcs, KStar, t1);
    d.Meet(OnPC2, P1, pcs, KStar, t2);
    d.Meet(OnPB1, P1, pbs, KStar, t1);
    d.Meet(OnPB2, P1, pbs, KStar, t2);
    d.Meet(EdgePB1, OnPB1, -1, P1, pb);
    d.Meet(EdgePB2, OnPB2, -1, P1, pb);
    d.Meet(EdgePC1, OnPC1, -1, P1, pc);
    d.Meet(EdgePC2, OnPC2, -1, P1, pc);
    d.Meet(OnCD, P1, d.Slope(P1, KStar), CStar, cd);
    d.Meet(EdgeCD, OnCD, -1, C1, d.Slope(C1, D1));
    d.Meet(KOnFace, P1, d.Slope(P1, EdgeCD), KStar, -1);
    const double fpb = Slope(p2, b2), fpc = Slope(p2, c2);
    d.Set(FrontPB1, tx[EdgePB1], 230 + fpb * (tx[EdgePB1] - p2.x));
    d.Set(FrontPB2, tx[EdgePB2], 230 + fpb * (tx[EdgePB2] - p2.x));
    d.Set(FrontPC1, tx[EdgePC1], 230 + fpc * (tx[EdgePC1] - p2.x));
    d.Set(FrontPC2, tx[EdgePC2], 230 + fpc * (tx[EdgePC2] - p2.x));
    Store(OutlineHid, Meet(T(FrontPC2), d.Slope(FrontPC2, FrontPB2), k2, outline));
    const Pt f2 = TAx(F1), e2 = {tx[E1], ty[B2]}, d2s = {tx[DStar2], ty[DImag]};
    Store(FrontBreak, Meet(f2, Slope(f2, e2), TAx(BreakPD), Slope(TAx(BreakPD), d2s)));
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------ recurring figures
void BaseCircle() { EllipseOutline(Q(K1), Sx(R), Sy(R)); }

void OwnShadowPie() { DrawPie(CurveBox::AboutDesign({tx[K1], ty[K1]}, R, R), Q(Touch1), Q(Touch2)); }

void LightSign() {
    Line(ThickPen(9), Dev(60, 230), Dev(20, 190));
    Line(Dev(60, 230), Q(Sign2));
}

// The vertical and horizontal centre lines through K' (the third is the
// cone's axis in the frontal view).
void PlanCentreLines() {
    Line(CentrePen, Dev(tx[K1], ty[K1] + R + 5), Dev(tx[K1], ty[K1] - R - 5));
    Line(Dev(tx[K1] + R + 5, ty[K1]), Dev(tx[K1] - R - 5, ty[K1]));
}

void CentreLines() {
    PlanCentreLines();
    Line(Pt{Ax(K1).x, Ax(K1).y + Sy(5)}, K2());
}

void Hexagons() {
    Path({Q(E1), Q(F1), Q(A1), Q(B1), Q(C1), Q(D1), Q(E1)});
    Path({F2(), A2(), Q(B2), Q(C2), D2(), E2(), F2()});
}

// The pyramid's frontal view in the thick blue pen, its hidden edges dashed.
void FrontalPyramid() {
    Path(OutlinePen, {F2(), A2(), Q(B2), Q(C2), D2(), E2(), F2()});
    Line(Q(OutlineC), Q(C2));
    Line(Q(OutlineB), Q(B2));
    Line(HiddenPen, P2(), E2());
    Line(P2(), D2());
    Line(P2(), Q(OutlineC));
    Line(P2(), Q(OutlineB));
}


// The labels of the drawing, as step 0 writes them; the clean redraw moves
// two of them (P' and F'').
void DrawingLabels(double pdx, double f2dx) {
    NameLabels({{Q(Sign2).x, Q(Sign1).y, 2, -17, "s''"}, QLabel(Sign2, 2, -2, "s'")});
    LetterLabels({QLabel(K1, -20, 4, "K'"),
             PtLabel(K2(), -27, -8, "K''"),
             QLabel(P1, pdx, -8, "P'"),
             PtLabel(P2(), -12, 4, "P''"),
             QLabel(A1, 5, -4, "A'"),
             QLabel(B1, -6, 4, "B'"),
             QLabel(C1, 7, -1, "C'"),
             QLabel(D1, -5, -18, "D'"),
             QLabel(E1, 2, -17, "E'"),
             QLabel(F1, -20, 2, "F'"),
             PtLabel(A2(), -27, -16, "A''"),
             QLabel(B2, -21, -11, "B''"),
             QLabel(C2, -10, -18, "C''"),
             PtLabel(D2(), -8, -19, "D''"),
             PtLabel(E2(), 4, -7, "E''"),
             PtLabel(F2(), f2dx, 4, "F''")});
}

// ------------------------------------------------------------------ steps
// Step 0: the cone and the pyramid in two views, the axis and the light.
void Step0() {
    SetCaption(Title);
    ComputePoints();
    Line(AxisPen, Q(AxisStart), Dev(490, 230));
    LightSign();
    Select(OutlinePen);
    BaseCircle();
    Path({Ax(Apex), K2(), Ax(BaseRight), Ax(Apex)});
    Line(Q(P1), Q(E1));
    Line(Q(P1), Q(B1));
    Hexagons();
    Line(Q(P1), Q(C1));
    Line(Q(P1), Q(D1));
    Line(Q(OutlineC), Q(C2));
    Line(Q(OutlineB), Q(B2));
    Line(Ax(BaseRight), A2());
    Line(HiddenPen, Q(P1), Q(F1));
    Line(Q(P1), Q(A1));
    Line(P2(), E2());
    Line(P2(), D2());
    Line(P2(), Q(OutlineC));
    Line(P2(), Q(OutlineB));
    CentreLines();
    ShadowMarks(ColorBrush(14), {Q(F1), Q(A1), Q(C1), Q(D1), Q(E1), Q(B1), Q(P1), Q(K1), K2(), P2(), F2(), A2(),
                             Q(B2), Q(C2), D2(), E2()});
    SetTextColor(ScreenDC, 0);
    DrawingLabels(-21, -12);
    Text16_11Page1();
}

// Step 1: the apex's shadow (K*)1 on the horizontal plane.
void Step1() {
    Line(RayPen, K2(), Ax(KStar));
    Line(Q(K1), Q(KStar));
    Line(LinkPen, Q(KStar), Ax(KStar));
    ShadowMarks(ColorBrush(14), {Q(K1), K2(), Ax(KStar), Q(KStar)});
    LetterLabels({QLabel(KStar, -2, 4, "(K*)")});
    SmallIndexLabels({QLabel(KStar, 14, 13, "1")});
}

// Step 2: the contour of the cone's shadow on the horizontal plane.
void Step2() {
    Line(BuildPen, Q(KStar), Q(Touch1));
    Line(Q(KStar), Q(Touch2));
    ShadowMarks(ColorBrush(14), {Q(KStar), Q(Touch1), Q(Touch2)});
}

// Step 3: the generators that bound the own shadow, in the plan.
void Step3() {
    Line(BuildPen, Q(Touch1), Q(K1));
    Line(Q(Touch2), Q(K1));
    ShadowMarks(ColorBrush(14), {Q(Touch1), Q(Touch2), Q(K1)});
}

// Step 4: the same generators in the frontal view.
void Step4() {
    Line(LinkPen, Q(Touch1), Ax(Touch1));
    Line(HiddenPen, K2(), Ax(Touch2));
    Line(BuildPen, Ax(Touch1), K2());
    ShadowMarks(ColorBrush(14), {Q(Touch1), Ax(Touch1), K2()});
}

// Step 5: the cone's own shadow; the rays and links of steps 1 and 4 and
// the label of step 1 are wiped, what they crossed is drawn again.
void Step5() {
    WipeBox(Q(KStar, -2, 4), Q(KStar, 28, 24));
    Line(Q(Touch1), Ax(Touch1));
    Line(K2(), Ax(KStar));
    Line(Q(K1), Q(KStar));
    Line(Q(KStar), Ax(KStar));
    Dots({Q(Touch1), Ax(Touch1), Q(Touch2), Ax(KStar)}, 2.5);
    PolygonOf(AxisPen, OwnBrush, {K2(), Ax(BaseRight), Ax(Touch1)});
    OwnShadowPie();
    Select(OutlinePen);
    BaseCircle();
    Path({K2(), Ax(BaseRight), Ax(Apex)});
    Line(AxisPen, Pt{F2().x + 2, F2().y}, Dev(490, 230));
    PlanCentreLines();
    Line(OutlinePen, Q(P1), Q(D1));   // crossed by the wiped ray, and under the ray K'K*
    Line(RayPen, Q(K1), Q(KStar));
    ShadowMarks(ColorBrush(14), {Q(KStar), K2(), Q(K1)});
    // What the wiped ray and link crossed: the pyramid's frontal view and
    // the label of B'', the edges from P' and the tangents in the plan.
    FrontalPyramid();
    Line(OutlinePen, Q(P1), Q(E1));
    Line(Q(P1), Q(B1));
    Line(Q(P1), Q(C1));
    Line(HiddenPen, Q(P1), Q(F1));
    Line(Q(P1), Q(A1));
    Line(BuildPen, Q(KStar), Q(Touch2));
    Line(Q(KStar), Q(Touch1));
    ShadowMarks(ColorBrush(14), {Q(P1), Q(E1), Q(B1), Q(C1), Q(D1), Q(F1), Q(A1), F2(), A2(), Q(B2), Q(C2), D2(), E2(),
                             P2(), Q(KStar), Q(Touch2)});
    LetterLabels({QLabel(B2, -21, -11, "B''")});
}

// Step 6: the shadow of D, imaginary on the horizontal plane, real on the
// frontal one; the caption shows the numbers of the construction.
void Step6() {
    Line(RayPen, D2(), Ax(DImag));
    Line(Q(D1), Q(DImag));
    Line(LinkPen, Q(DImag), Ax(DImag));
    Line(Q(DImag), D2Star());
    ShadowMarks(ColorBrush(14), {Q(DImag), Ax(DImag), D2(), D2Star()});
    LetterLabels({QLabel(DImag, -2, -23, "(D*)"), PtLabel(D2Star(), -3, -22, "D*")});
    SmallIndexLabels({QLabel(DImag, 14.5, -13, "1"), PtLabel(D2Star(), 10, -13, "2")});
    FormatCaption16_11();
    FormatText(FormatBuf2, "%s   %s", Title, FormatBuf1.data());
    SetCaption(FormatBuf2.data());
}

// Steps 7 and 8: the shadows of C and B on the horizontal plane.
void Step7() {
    Line(RayPen, Q(C2), Ax(CStar));
    Line(Q(C1), Q(CStar));
    Line(LinkPen, Q(CStar), Ax(CStar));
    ShadowMarks(ColorBrush(14), {Q(CStar), Q(C2), Q(C1)});
    LetterLabels({QLabel(CStar, 8, -7, "C*")});
    SmallIndexLabels({QLabel(CStar, 18, 3, "1")});
}

void Step8() {
    Line(RayPen, Q(B2), Ax(BStar));
    Line(Q(B1), Q(BStar));
    Line(LinkPen, Q(BStar), Ax(BStar));
    ShadowMarks(ColorBrush(14), {Q(BStar), Q(B2)});
    LetterLabels({QLabel(BStar, 8, -7, "B*")});
    SmallIndexLabels({QLabel(BStar, 18, 3, "1")});
}

// Steps 9-12: the shadows of the pyramid's edges on both planes.
void Step9() {
    Path(EdgeShadowPen, {Q(A1), Q(BStar, -1, 0), Q(CStar, -1, 0), Q(DImag)});
    ShadowMarks(ColorBrush(14), {Q(A1), Q(BStar), Q(CStar), Q(DImag)});
}

void Step10() {
    Line(EdgeShadowPen, Ax(BreakCD), D2Star());
    ShadowMarks(ColorBrush(14), {D2Star(), Ax(BreakCD)});
}

void Step11() {
    Line(EdgeShadowPen, Q(P1), Q(DImag));
    ShadowMarks(ColorBrush(14), {Q(P1), Q(DImag)});
}

void Step12() {
    Line(EdgeShadowPen, Ax(BreakPD), D2Star());
    ShadowMarks(ColorBrush(14), {Ax(BreakPD), D2Star()});
}

// Step 13: the drawing again with the shadows on the planes.
void Step13() {
    ClearScreen();
    PolygonOf(AxisPen, OwnBrush, {K2(), Ax(BaseRight), Ax(Touch1)});
    OwnShadowPie();
    Line(AxisPen, Q(AxisStart), Dev(490, 230));
    LightSign();
    Select(OutlinePen);
    Select(ColorBrush(14));
    BaseCircle();
    Path({Ax(Apex), K2(), Ax(BaseRight), Ax(Apex)});
    Line(Q(P1), Q(E1));
    Line(Q(P1), Q(B1));
    Hexagons();
    Line(Q(P1), Q(C1));
    Line(Q(P1), Q(D1));
    Line(Q(OutlineC), Q(C2));
    Line(Q(OutlineB), Q(B2));
    Line(Ax(BaseRight), A2());
    Line(HiddenPen, Q(P1), Q(F1));
    Line(Q(P1), Q(A1));
    Line(P2(), E2());
    Line(P2(), D2());
    Line(P2(), Q(OutlineC));
    Line(P2(), Q(OutlineB));
    Line(K2(), Ax(Touch2));
    CentreLines();
    Line(RayPen, Q(K1), Q(KStar));
    Path(EdgeShadowPen,
         {Q(A1), Q(BStar, -1, 0), Q(CStar, -1, 0), Ax(BreakCD), D2Star(), Q(FrontBreak)});
    Line(Ax(BreakPD), Q(P1));
    Line(BuildPen, Q(KStar), Q(Touch1));
    Line(Q(KStar), Q(Touch2));
    ShadowMarks(ColorBrush(14), {Q(BStar), Q(CStar), Q(P1)});
    DrawingLabels(-20, -8);
    LetterLabels({QLabel(BStar, 8, -7, "B*"), QLabel(CStar, 8, -7, "C*"), PtLabel(D2Star(), -3, -21, "D*"),
             QLabel(KStar, 4, -4, "(K*)")});
    SmallIndexLabels({QLabel(BStar, 18, 3, "1"), QLabel(CStar, 18, 3, "1"), PtLabel(D2Star(), 10, -12, "2"),
             QLabel(KStar, 20, 5, "1")});
    Text16_11Page1();
}

// Step 14: the shadows of the edges PC and PB.
void Step14() {
    Line(EdgeShadowPen, Q(P1), Q(CStar));
    Line(Q(P1), Q(BStar));
    ShadowMarks(ColorBrush(14), {Q(BStar), Q(CStar), Q(P1)});
}

// Step 15: the points 1 and 2 where the cone's shadow crosses the edge PA.
void Step15() {
    Line(AxisPen, Q(Two1), Q(Two1, -65, 0));
    RedMarks({Q(One1, 1, 0), Q(Two1, 1, 0)}, 2.5);
    NumberLabels({QLabel(One1, 8, -12, "1'"), QLabel(Two1, -60, -17, "2'")});
    Text16_11Page2();
}

// Step 16: where the shadow's contour crosses the shadows of PC and PB, in
// the thin red pen on the red brush step 15 left.
void Step16() {
    Select(RayPen);
    Dots({Q(OnPC1, 1, 0), Q(OnPC2, 1, 0), Q(OnPB1, 1, 0), Q(OnPB2, 1, 0)}, 2);
}

// Steps 17 and 18: the reverse rays to the edges PB and PC; step 17 draws
// in the thin red pen of step 16.
void Step17() {
    Line(Q(OnPB1), Q(EdgePB1));
    Line(Q(OnPB2), Q(EdgePB2));
    ShadowMarks(ColorBrush(14), {Q(EdgePB1), Q(EdgePB2)});
}

void Step18() {
    Line(RayPen, Q(OnPC1), Q(EdgePC1));
    Line(Q(OnPC2), Q(EdgePC2));
    ShadowMarks(ColorBrush(14), {Q(EdgePC1), Q(EdgePC2)});
}

// Steps 19-21: the shadow of the apex on the face PCD; step 20 draws in the
// pen and brush of step 19.
void Step19() {
    Line(EdgeShadowPen, Q(P1), Q(OnCD));
    RedMarks({Q(KStar), Q(OnCD)}, 2);
}

void Step20() {
    Line(Q(OnCD), Q(EdgeCD));
    Dot(Q(EdgeCD, 1, 0), 2);
}

void Step21() {
    Line(BuildPen, Q(EdgeCD), Q(P1));
    ShadowMarks(ColorBrush(14), {Q(KOnFace, 1, 0)});
}

// Step 22: the contour of the cone's shadow on the pyramid in the plan;
// the face PAB is not seen from above.
void Step22() {
    Line(DottedPen(12), Q(One1), Q(EdgePB1));
    Line(Q(Two1), Q(EdgePB2));
    Line(BuildPen, Q(EdgePC1), Q(EdgePB1));
    Line(Q(EdgePC2), Q(EdgePB2));
    Line(Q(EdgePC1), Q(KOnFace));
    Line(Q(EdgePC2), Q(KOnFace));
    Text16_11Page3();
}

// Step 23: link lines up to the frontal view.
void Step23() {
    Select(LinkPen);
    Line(Ax(One1), Pt{Ax(One1).x, Ax(One1).y + Sy(15)});
    Line(Ax(Two1), Pt{Ax(Two1).x, Ax(Two1).y + Sy(15)});
    Line(Q(FrontPB1), Q(FrontPB1, 0, 25));
    Line(Q(FrontPC1), Q(FrontPC1, 0, 30));
    Line(Q(FrontPC2), Q(FrontPC2, 0, 25));
    Line(Q(FrontPB2), Q(FrontPB2, 0, 25));
    RedMarks({Ax(One1), Ax(Two1)}, 2.5);
    ShadowMarks(ColorBrush(14), {Q(FrontPB1, 1, 0), Q(FrontPC1), Q(FrontPC2), Q(FrontPB2, 1, 0)});
    NumberLabels({PtLabel(Ax(One1), -15, 3, "1''"), PtLabel(Ax(Two1), -15, 3, "2''")});
}

// Step 24: the contour in the frontal view, in the thin blue pen of the
// marks of step 23; behind the cone it is hidden.
void Step24() {
    Path({Ax(One1), Q(FrontPB1), Q(FrontPC1)});
    Line(Q(FrontPC2), Q(OutlineHid));
    Path(DottedPen(12), {Q(OutlineHid), Q(FrontPB2), Ax(Two1)});
    RedMarks({Ax(One1), Ax(Two1)}, 2.5);
    ShadowMarks(ColorBrush(14), {Q(FrontPB1, 1, 0), Q(FrontPC1), Q(FrontPC2), Q(FrontPB2, 1, 0)});
}

// The three cast shadows: the cone's on the pyramid (frontal view), the
// pyramid's on both planes, the cone's in the plan.
void CastShadows() {
    PolygonOf(AxisPen, CastBrush,
              {Ax(One1), Q(FrontPB1), Q(FrontPC1), Q(FrontPC2), Q(OutlineHid), Ax(BaseRight)});
    PolygonOf({Q(P1), Ax(BreakPD), F2(), Q(FrontBreak), D2Star(), Ax(BreakCD), Q(CStar), Q(BStar), Q(A1), Q(F1),
               Q(E1)});
    PolygonOf({Q(Touch2), Q(Touch1), Q(OnPBT1), Q(EdgePB1), Q(EdgePC1), Q(KOnFace), Q(EdgePC2), Q(EdgePB2),
               Q(OnPBT2)});
}

// The red marks of the construction on the pyramid, steps 25 and 26, in
// the thin red pen and the red brush.
void FoundPoints() {
    Select(ColorBrush(9));
    Dots({Ax(One1), Q(KStar), Q(OnCD), Q(EdgeCD, 1, 0)}, 2);
    Dots({Q(One1), Q(Two1)}, 2.5);
    Dots({Q(OnPC1, 1, 0), Q(OnPC2, 1, 0), Q(OnPB1, 1, 0), Q(OnPB2, 1, 0)}, 2);
    Dots({Ax(One1), Ax(Two1)}, 2.5);
}

// Step 25: the cast shadows filled over the construction.
void Step25() {
    CastShadows();
    Select(OwnBrush);
    OwnShadowPie();
    Line(AxisPen, Q(AxisStart), Dev(500, 230));
    Select(OutlinePen);
    DrawArc(CurveBox::AboutDesign({tx[K1], ty[K1]}, R, R), Q(Touch1), Q(Touch2));
    Line(Q(B1), Q(P1));
    Line(Q(C1), Q(P1));
    Line(Q(B2), Q(OutlineB));
    Line(Q(C2), Q(OutlineC));
    Line(Q(E1), Q(P1));
    Path({Q(E1), Q(F1), Q(A1)});
    Line(EdgeShadowPen, Q(P1), Q(BStar));
    Line(Q(P1), Q(CStar));
    Line(Q(P1), Q(OnCD));
    Line(BuildPen, Q(Touch1), Q(KStar));
    Line(Q(Touch2), Q(KStar));
    Line(HiddenPen, P2(), D2());
    Line(P2(), E2());
    Select(LinkPen);
    Line(Q(FrontPB1), Q(FrontPB1, 0, 25));
    Line(Q(FrontPC1), Q(FrontPC1, 0, 30));
    Line(Q(FrontPC2), Q(FrontPC2, 0, 25));
    Line(RayPen, Q(EdgeCD), Q(OnCD));
    Line(Q(K1), Q(KStar));
    Line(Q(OnPC1), Q(EdgePC1));
    Line(Q(OnPC2), Q(EdgePC2));
    FoundPoints();
    PlanCentreLines();
    ShadowMarks(ColorBrush(14), {Q(FrontPB1, 1, 0), Q(FrontPC1), Q(FrontPC2), Q(BStar), Q(CStar), Q(EdgePB1),
                             Q(EdgePB2), Q(EdgePC1), Q(EdgePC2), Q(KOnFace, 1, 0), D2Star()});
    LetterLabels({QLabel(E1, 2, -17, "E'"), PtLabel(F2(), -8, 4, "F''"), QLabel(KStar, 4, -4, "(K*)")});
    SmallIndexLabels({QLabel(KStar, 20, 5, "1")});
}

// The pyramid's own shadow: both hexagons in the grey brush.
void OwnHexagons() {
    PolygonOf(OutlinePen, OwnBrush, {Q(E1), Q(F1), Q(A1), Q(B1), Q(C1), Q(D1)});
    PolygonOf({E2(), F2(), A2(), Q(B2), Q(C2), D2()});
}

// Step 26: the pyramid's own shadow.
void Step26() {
    OwnHexagons();
    Line(HiddenPen, Q(P1), Q(F1));
    Line(Q(P1), Q(A1));
    Line(P2(), E2());
    Line(P2(), D2());
    Line(BuildPen, Q(Touch1), Q(KStar));
    Line(EdgeShadowPen, Q(P1), Q(BStar));
    Line(RayPen, Q(OnCD), Q(EdgeCD));
    Line(Q(EdgePB1), Q(OnPB1));
    FoundPoints();
    ShadowMarks(ColorBrush(14), {Q(BStar), Q(P1), Q(EdgePB1)});
    LetterLabels({QLabel(F1, -20, 2, "F'"), QLabel(C1, 7, -1, "C'")});
}

// Step 27: the final picture, every shadow filled, with the three pages.
void Step27() {
    ClearScreen();
    CastShadows();
    Line(AxisPen, Q(AxisStart), Dev(500, 230));
    Select(OwnBrush);
    OwnShadowPie();
    PolygonOf({K2(), Ax(BaseRight), Ax(Touch1)});
    OwnHexagons();
    Line(Q(P1), Q(B1));
    Line(Q(P1), Q(E1));
    Line(Q(P1), Q(C1));
    Line(Q(P1), Q(D1));
    Line(Q(OutlineC), Q(C2));
    Line(Q(OutlineB), Q(B2));
    Line(Ax(Apex), A2());
    Path({Ax(Apex), K2(), Ax(BaseRight)});
    BaseCircle();
    CentreLines();
    Text16_11Page1();
    Text16_11Page2();
    Text16_11Page3();
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
    Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27,
};

}  // namespace

int FormatCaption16_11() {
    return FormatText(FormatBuf1, "x24=%f y24=%f x17=%f y0=%f", tx[DImag], ty[DImag], tx[DStar2], ty[AxisStart]);
}

void Illustration16_11() { RunStep(Steps); }
