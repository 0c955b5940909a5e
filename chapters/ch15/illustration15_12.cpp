// Illustration 15.12: the perspective of a plane figure ABCDEFG of the
// object plane by the architects' method.  Lines through S1 parallel to
// the figure's dominant directions meet the base line k in L and N, the
// vanishing points L', N' on the horizon; lines perpendicular to k vanish
// in P; every vertex is the meet of two lines along the figure's sides.
// Steps 0-6 work in the plan and carry the points of k to the picture's
// base line, step 7 redraws the plan smaller and adds the horizon, steps
// 8-20 build the perspective.  Points in design units in tx, ty.
#include "chapters/ch15/ch15_10.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush FigureBrush = PaleGreenBrush;

#define I19 19, 0, 3
#define I18 18, 0, 3
#define I17 17, 0, 3
#define R16 16, 0, 0
#define R13 13, 0, 0

// The slots of the picture: the base-line points carried from k, the
// horizon's vanishing points and the vertices of the perspective.
enum Picture {
    Base6 = 35, BaseN, Base2, Base8, Base7, Base5, BaseP1, BaseL, Base1, Base3, Base4, BelowP1,
    HorizonLeft, HorizonRight, VanishL, VanishN, Cp, Bp, Dp, Ep, Gp, Fp, Ap
};

// The plan of the figure at the scale s with right-angle marks of side m:
// slots 0-32.
void ComputeFigurePlan(double s, double m) {
    d.Set(0, 30, 20);
    d.Set(1, tx[0] + 100 * s, ty[0]);
    d.Set(2, tx[1], ty[1] + 40 * s);
    d.Set(3, tx[2] - 64 * s, ty[2]);
    d.Set(4, tx[3], ty[3] + 22 * s);
    d.Set(5, tx[4] - 18 * s, ty[4] + 15 * s);
    d.Set(6, tx[0], ty[4]);
    const double gf = d.Slope(6, 5);
    const double kk = -1 / gf;   // k is perpendicular to GF
    PointAlong(d, 7, 5, gf, 48 * s, LargerX);
    PointAlong(d, 8, 7, kk, 40 * s, SmallerX);
    PointAlong(d, 9, 7, kk, 140 * s, LargerX);
    PointAlong(d, 10, 7, kk, 50 * s, LargerX);
    PointAlong(d, 11, 10, gf, 70 * s, LargerX);
    PointAlong(d, 12, 10, gf, m, LargerX);
    PointAlong(d, 13, 10, kk, m, LargerX);
    PointAlong(d, 14, 13, gf, m, LargerX);
    Lerp(d, 15, 12, 13, 0.5);
    PointAlong(d, 16, 7, gf, m, SmallerX);
    PointAlong(d, 17, 7, kk, m, LargerX);
    PointAlong(d, 18, 17, gf, m, SmallerX);
    Lerp(d, 19, 16, 17, 0.5);
    d.Meet(20, 1, gf, 7, kk);
    PointAlong(d, 21, 20, gf, m, SmallerX);
    PointAlong(d, 22, 20, kk, m, SmallerX);
    PointAlong(d, 23, 22, gf, m, SmallerX);
    Lerp(d, 24, 21, 22, 0.5);
    auto onKAtX = [&](int into, int from) { d.Set(into, tx[from], ty[7] + kk * (tx[from] - tx[7])); };
    onKAtX(25, 11);
    d.Meet(26, 7, kk, 11, 0);
    onKAtX(27, 2);
    d.Meet(28, 7, kk, 2, 0);
    d.Meet(29, 7, kk, 5, 0);
    onKAtX(30, 4);
    d.Meet(31, 7, kk, 11, d.Slope(11, 4));
    d.Meet(32, 7, kk, 11, d.Slope(11, 6));
}

// The points of k laid off on the picture's base line y = 520 from x 270,
// by their distances from the lower end of k (from the upper end, back from
// the right end, for L, 1, 3 and 4): slots 33-46.
void ComputeBaseLine() {
    d.Set(33, 270, 520);
    d.Set(34, 270 + Distance(d, 8, 9), 520);
    const int fromLower[][2] = {{Base6, 30}, {BaseN, 26}, {Base2, 7}, {Base8, 32},
                                {Base7, 31}, {Base5, 29}, {BaseP1, 10}};
    for (const auto& p : fromLower) d.Set(p[0], 270 + Distance(d, 8, p[1]), 520);
    const int fromUpper[][2] = {{BaseL, 25}, {Base1, 20}, {Base3, 28}, {Base4, 27}};
    for (const auto& p : fromUpper) d.Set(p[0], tx[34] - Distance(d, 9, p[1]), 520);
    d.Set(BelowP1, tx[BaseP1], 520 + 70);
}

// The principal point P on the horizon (no slot of its own).
Pt PrincipalPoint() { return DeviceXY(BaseP1, HorizonLeft); }

// The perspective's corners C'D'E'F'G'A'B' as step 7 converted them (whole
// pixels).
POINT PerspectiveFigure[7];

// The horizon and the perspective from the base line: slots 47-57.
void ComputePerspective() {
    d.Set(HorizonLeft, 270, 520 - 160);
    d.Set(HorizonRight, tx[34], ty[HorizonLeft]);
    d.Set(VanishL, tx[BaseL], ty[HorizonLeft]);
    d.Set(VanishN, tx[BaseN], ty[HorizonLeft]);
    const Pt p = {tx[BaseP1], ty[HorizonLeft]};
    auto slopeToP = [&](int i) { return Slope(d.Stored(i), p); };
    d.Meet(Cp, Base3, d.Slope(Base3, VanishN), Base4, d.Slope(Base4, VanishL));
    d.Meet(Bp, Base1, slopeToP(Base1), Base4, d.Slope(Base4, VanishL));
    d.Meet(Dp, Base6, d.Slope(Base6, VanishL), Base3, d.Slope(Base3, VanishN));
    d.Set(Ep, tx[Base7], ty[Base6] + d.Slope(Base6, VanishL) * (tx[Base7] - tx[Base6]));
    d.Meet(Gp, Ep, d.Slope(Ep, VanishN), Base2, slopeToP(Base2));
    d.Meet(Fp, Base5, d.Slope(Base5, VanishN), Base2, slopeToP(Base2));
    d.Meet(Ap, Gp, d.Slope(Gp, VanishL), Bp, d.Slope(Bp, VanishN));
}

// The three right-angle marks of the plan (at P1, at 2 and at 1).
void RightAngleMarks(double dotR) {
    RightAngleSign({DevicePt(12), DevicePt(14), DevicePt(13), DevicePt(15)}, Sy(dotR));
    RightAngleSign({DevicePt(16), DevicePt(18), DevicePt(17), DevicePt(19)}, Sy(dotR));
    RightAngleSign({DevicePt(21), DevicePt(23), DevicePt(22), DevicePt(24)}, Sy(dotR));
}

// The names of the figure's points A to G, italic of height h.
void FigureNames(double h) {
    Labels(h, 0, 3, {LabelNear(DevicePt(0), 8, 3, "A"), LabelNear(DevicePt(1), -17, 3, "B"),
                     LabelNear(DevicePt(2), -17, -21, "C"), LabelNear(DevicePt(3), 2, -21, "D"),
                     LabelNear(DevicePt(4), -16, -20, "E"), LabelNear(DevicePt(5), -8, 4, "F"),
                     LabelNear(DevicePt(6), 7, -19, "G")});
}

void FilledFigure() {
    Select(ThickPen(4));
    Select(FigureBrush);
    DrawPolygon(DeviceCorners(0, 7));
}

void Step0() {
    SetCaption("    15.12  Построение  плоской  фигуры");
    ComputeFigurePlan(2.8, 13);
    ComputeBaseLine();
    CopyTableToDevice(0, 59);
    ClearScreen();
    FilledFigure();
    Line(ThickPen(0), DevicePt(8), DevicePt(9));
    RightAngleMarks(2);
    Line(ThinPen(4), DevicePt(10), DevicePt(11));
    Line(DevicePt(5), DevicePt(7));
    Line(DevicePt(1), DevicePt(20));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(20)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(10), DevicePt(11)});
    SelectTextColour(BlackText);
    FigureNames(19);
    Labels(I19, {LabelNear(DevicePt(11), -10, 5, "S"),
                   LabelNear(DevicePt(10), -22, -18, "P"),
                   LabelNear(DevicePt(8), 2, 3, "k")});
    Labels(R13, {LabelNear(DevicePt(11), 0, 15, "1"), LabelNear(DevicePt(10), -12, -8, "1")});
    Labels(R16, {LabelNear(DevicePt(7), 8, -3, "2"), LabelNear(DevicePt(20), 8, -3, "1")});
    Text15_12Page1();
}

void Step1() {
    Line(ThinPen(4), DevicePt(11), DevicePt(25));
    Line(DevicePt(11), DevicePt(26));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(25), DevicePt(26)});
    Labels(I19, {LabelNear(DevicePt(25), -12, -20, "L"), LabelNear(DevicePt(26), 2, 2, "N")});
}

void Step2() {
    Line(ThinPen(4), DevicePt(2), DevicePt(27));
    Line(DevicePt(2), DevicePt(28));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(27), DevicePt(28)});
    Labels(R16, {LabelNear(DevicePt(27), 8, -3, "4"), LabelNear(DevicePt(28), 8, -3, "3")});
}

void Step3() {
    Line(ThinPen(4), DevicePt(5), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5), DevicePt(29)});
    Labels(R16, {LabelNear(DevicePt(29), 8, -3, "5")});
}

void Step4() {
    Line(ThinPen(4), DevicePt(4), DevicePt(30));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(30)});
    Labels(R16, {LabelNear(DevicePt(30), 8, -3, "6")});
}

void Step5() {
    Line(ThinPen(4), DevicePt(4), DevicePt(6));
    Line(DevicePt(4), DevicePt(11));
    Line(DevicePt(6), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(6), DevicePt(31), DevicePt(32)});
    Labels(R16, {LabelNear(DevicePt(31), 2, 4, "7"), LabelNear(DevicePt(32), 2, 4, "8")});
}

void Step6() {
    Select(ThickPen(0));
    Line(DevicePt(33, -10, 0), DevicePt(34));
    Dots(ThinPen(4), NoBrush, {DevicePt(Base6), DevicePt(BaseN), DevicePt(Base2), DevicePt(Base8), DevicePt(Base7), DevicePt(Base5), DevicePt(BaseL), DevicePt(Base1), DevicePt(Base3), DevicePt(Base4)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(BaseP1), DevicePt(BelowP1)});
    Labels(I19, {LabelNear(DevicePt(BaseN), -7, 4, "N"), LabelNear(DevicePt(BaseL), -5, 4, "L"), LabelNear(DevicePt(BaseP1), 5, 4, "P"), LabelNear(DevicePt(33), -2, -18, "k")});
    Labels(R13, {LabelNear(DevicePt(BaseP1), 14, 14, "1")});
    Labels(R16, {LabelNear(DevicePt(Base6), -3, 4, "6"),
                   LabelNear(DevicePt(Base2), -2, 4, "2"),
                   LabelNear(DevicePt(Base8), -2, 4, "8"),
                   LabelNear(DevicePt(Base7), -2, 4, "7"),
                   LabelNear(DevicePt(Base5), -2, 4, "5"),
                   LabelNear(DevicePt(Base4), -2, 4, "4"),
                   LabelNear(DevicePt(Base3), -2, 4, "3"),
                   LabelNear(DevicePt(Base1), -2, 4, "1")});
}

void Step7() {
    ComputeFigurePlan(1.6, 11);
    ComputePerspective();
    CopyTableToDevice(0, 69);
    const int corners[7] = {Cp, Dp, Ep, Fp, Gp, Ap, Bp};
    for (int i = 0; i < 7; ++i) PerspectiveFigure[i] = PixelPoint(DevicePt(corners[i]));
    WhiteRectPx(0, 0, ScreenWidth, Trunc(480 * Sy()));
    FilledFigure();
    Line(ThickPen(0), DevicePt(8), DevicePt(9));
    Line(DevicePt(HorizonLeft, -10, 0), DevicePt(HorizonRight));
    RightAngleMarks(1.5);
    Select(LinkPen);
    for (int i : {BaseP1, BaseN, BaseL}) Line(DevicePt(i), DevicePt(i, 0, -20));
    for (const Pt& h : {PrincipalPoint(), DevicePt(VanishN), DevicePt(VanishL)}) Line(h, {h.x, h.y + Sy(20)});
    Select(ThinPen(4));
    Select(ColorBrush(14));
    const int lines[][2] = {{10, 11}, {5, 7}, {1, 20}, {11, 25}, {11, 26}, {2, 27},
                            {2, 28},  {5, 29}, {4, 30}, {4, 6},  {4, 11},  {6, 11}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(20), DevicePt(25), DevicePt(26), DevicePt(27), DevicePt(28), DevicePt(29), DevicePt(30), DevicePt(31), DevicePt(32), DevicePt(VanishL), DevicePt(VanishN)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(10), DevicePt(11)});
    Dot(PrincipalPoint());
    FigureNames(17);
    Labels(I17, {LabelNear(DevicePt(11), 10, -5, "S"),
                   LabelNear(DevicePt(10), -22, -18, "P"),
                   LabelNear(DevicePt(25), -12, -19, "L"),
                   LabelNear(DevicePt(26), 1, 2, "N")});
    Labels(R13, {LabelNear(DevicePt(11), 19, 5, "1"), LabelNear(DevicePt(10), -13, -8, "1")});
    Labels(R13, {LabelNear(DevicePt(7), 8, -3, "2"),
                   LabelNear(DevicePt(20), 7, -3, "1"),
                   LabelNear(DevicePt(27), 7, -3, "4"),
                   LabelNear(DevicePt(28), 7, -3, "3"),
                   LabelNear(DevicePt(29), 7, -3, "5"),
                   LabelNear(DevicePt(30), 7, -3, "6"),
                   LabelNear(DevicePt(31), 1, 3, "7"),
                   LabelNear(DevicePt(32), 1, 4, "8")});
    const Pt p = PrincipalPoint();
    Labels(I19, {LabelNear(DevicePt(HorizonLeft), -2, -18, "h"), LabelNear(DevicePt(VanishL), -5, -25, "L'"), LabelNear(DevicePt(VanishN), -5, -25, "N'")});
    Labels(I19, {LabelNear(p, -2, -22, "P")});
    Labels(R13, {LabelNear(DevicePt(VanishL), 5, -15, "1"), LabelNear(DevicePt(VanishN), 5, -15, "1")});
    Text15_12Page2();
}

// A mark at P in the pen and brush in force.
void MarkP() { Dot(PrincipalPoint()); }

void Step8() {
    Line(ThinPen(4), DevicePt(Base3), DevicePt(VanishN));
    Line(DevicePt(Base4), DevicePt(VanishL));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Base3), DevicePt(Base4), DevicePt(VanishL), DevicePt(VanishN), DevicePt(Cp)});
    Labels(I19, {LabelNear(DevicePt(Cp), 10, -12, "C '")});
}

void Step9() {
    Line(DevicePt(Base1), PrincipalPoint());
    Dots({DevicePt(Base1)});
    MarkP();
    Dots({DevicePt(Bp)});
    Labels(I19, {LabelNear(DevicePt(Bp), 10, -12, "B'")});
}

void Step10() {
    Line(ThickPen(4), DevicePt(Cp), DevicePt(Bp));
    Dots(ThinPen(4), NoBrush, {DevicePt(Cp), DevicePt(Bp)});
}

void Step11() {
    Line(DevicePt(Base6), DevicePt(VanishL));
    Dots({DevicePt(Base6), DevicePt(VanishL), DevicePt(Dp)});
    Labels(I18, {LabelNear(DevicePt(Dp), -9, 6, "D'")});
}

void Step12() {
    Line(ThickPen(4), DevicePt(Cp), DevicePt(Dp));
    Dots(ThinPen(4), NoBrush, {DevicePt(Cp), DevicePt(Dp)});
}

void Step13() {
    Line(DevicePt(Base7), DevicePt(Ep));
    Dots({DevicePt(Ep), DevicePt(Base7)});
    Labels(I18, {LabelNear(DevicePt(Ep), 4, 1, "E'")});
}

void Step14() {
    Line(ThickPen(4), DevicePt(Dp), DevicePt(Ep));
    Dots(ThinPen(4), NoBrush, {DevicePt(Dp), DevicePt(Ep)});
}

void Step15() {
    Line(DevicePt(Ep), DevicePt(VanishN));
    Line(DevicePt(Base2), PrincipalPoint());
    Dots({DevicePt(VanishN), DevicePt(Ep), DevicePt(Base2)});
    MarkP();
    Dots({DevicePt(Gp)});
    Labels(I18, {LabelNear(DevicePt(Gp), -21, -8, "G'")});
}

void Step16() {
    Line(DevicePt(Base5), DevicePt(VanishN));
    Dots({DevicePt(Fp), DevicePt(Base5), DevicePt(VanishN)});
    Labels(I18, {LabelNear(DevicePt(Fp), -21, -8, "F'")});
}

void Step17() {
    Path(ThickPen(4), {DevicePt(Ep), DevicePt(Fp), DevicePt(Gp)});
    Dots(ThinPen(4), NoBrush, {DevicePt(Ep), DevicePt(Gp), DevicePt(Fp)});
}

void Step18() {
    Line(DevicePt(Gp), DevicePt(VanishL));
    Line(DevicePt(Bp), DevicePt(VanishN));
    Dots({DevicePt(Ap), DevicePt(VanishL), DevicePt(VanishN), DevicePt(Gp), DevicePt(Bp)});
    Labels(I18, {LabelNear(DevicePt(Ap), 5, -25, "A'")});
}

void Step19() {
    Path(ThickPen(4), {DevicePt(Gp), DevicePt(Ap), DevicePt(Bp)});
    Dots(ThinPen(4), NoBrush, {DevicePt(Gp), DevicePt(Ap), DevicePt(Bp)});
}

void Step20() {
    Select(ThickPen(4));
    Select(FigureBrush);
    DrawPolygon(PerspectiveFigure);
    Line(ThinPen(4), DevicePt(VanishN), DevicePt(Dp));
    Line(DevicePt(VanishN), DevicePt(Ep));
    Line(DevicePt(VanishL), DevicePt(Dp));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Cp), DevicePt(Bp), DevicePt(Dp), DevicePt(Ep), DevicePt(Gp), DevicePt(Fp), DevicePt(Ap)});
    Text15_12Page3();
}

void Step21() { Text15_12Page4(); }

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                                      Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                                      Step16, Step17, Step18, Step19, Step20, Step21};

}  // namespace

void Illustration15_12() { RunStep(Steps); }
