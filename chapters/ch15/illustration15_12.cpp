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

#define I19 19, Times, Italic
#define I17 17, Times, Italic
#define R16 16, Times, Regular
#define R13 13, Times, Regular

// The slots of the plan: the figure ABCDEFG; the point 2 on GF's line, where
// k crosses it, and k's ends; P1 on k and S1; the right-angle marks at P1,
// at 2 and at 1 (the point on its side, on k, the corner, the dot); 1 on k;
// L and N on k; the points 3-8 on k; the picture's base line.
// clang-format off
enum Plan {
    A, B, C, D, E, F, G, Point2, KLower, KUpper, P1, S1,
    P1MarkSide, P1MarkK, P1MarkCorner, P1MarkDot, Point2MarkSide, Point2MarkK, Point2MarkCorner, Point2MarkDot,
    Point1, Point1MarkSide, Point1MarkK, Point1MarkCorner, Point1MarkDot,
    L, N, Point4, Point3, Point5, Point6, Point7, Point8, PictureBaseStart, PictureBaseEnd
};
// clang-format on

// The slots of the picture: the base-line points carried from k, the
// horizon's vanishing points and the vertices of the perspective.
// clang-format off
enum Picture {
    Base6 = 35, BaseN, Base2, Base8, Base7, Base5, BaseP1, BaseL, Base1, Base3, Base4, BelowP1,
    HorizonLeft, HorizonRight, VanishL, VanishN, CImage, BImage, DImage, EImage, GImage, FImage, AImage
};
// clang-format on

// The plan of the figure at the scale s with right-angle marks of side m:
// the slots of Plan up to Point8.
void ComputeFigurePlan(double s, double m) {
    d.Set(A, 30, 20);
    d.Set(B, tx[A] + 100 * s, ty[A]);
    d.Set(C, tx[B], ty[B] + 40 * s);
    d.Set(D, tx[C] - 64 * s, ty[C]);
    d.Set(E, tx[D], ty[D] + 22 * s);
    d.Set(F, tx[E] - 18 * s, ty[E] + 15 * s);
    d.Set(G, tx[A], ty[E]);
    const double gf = d.Slope(G, F);
    const double kk = -1 / gf;  // k is perpendicular to GF
    PointAlong(d, Point2, F, gf, 48 * s, LargerX);
    PointAlong(d, KLower, Point2, kk, 40 * s, SmallerX);
    PointAlong(d, KUpper, Point2, kk, 140 * s, LargerX);
    PointAlong(d, P1, Point2, kk, 50 * s, LargerX);
    PointAlong(d, S1, P1, gf, 70 * s, LargerX);
    PointAlong(d, P1MarkSide, P1, gf, m, LargerX);
    PointAlong(d, P1MarkK, P1, kk, m, LargerX);
    PointAlong(d, P1MarkCorner, P1MarkK, gf, m, LargerX);
    Lerp(d, P1MarkDot, P1MarkSide, P1MarkK, 0.5);
    PointAlong(d, Point2MarkSide, Point2, gf, m, SmallerX);
    PointAlong(d, Point2MarkK, Point2, kk, m, LargerX);
    PointAlong(d, Point2MarkCorner, Point2MarkK, gf, m, SmallerX);
    Lerp(d, Point2MarkDot, Point2MarkSide, Point2MarkK, 0.5);
    d.Meet(Point1, B, gf, Point2, kk);
    PointAlong(d, Point1MarkSide, Point1, gf, m, SmallerX);
    PointAlong(d, Point1MarkK, Point1, kk, m, SmallerX);
    PointAlong(d, Point1MarkCorner, Point1MarkK, gf, m, SmallerX);
    Lerp(d, Point1MarkDot, Point1MarkSide, Point1MarkK, 0.5);
    auto onKAtX = [&](int into, int from) { d.Set(into, tx[from], ty[Point2] + kk * (tx[from] - tx[Point2])); };
    onKAtX(L, S1);
    d.Meet(N, Point2, kk, S1, 0);
    onKAtX(Point4, C);
    d.Meet(Point3, Point2, kk, C, 0);
    d.Meet(Point5, Point2, kk, F, 0);
    onKAtX(Point6, E);
    d.Meet(Point7, Point2, kk, S1, d.Slope(S1, E));
    d.Meet(Point8, Point2, kk, S1, d.Slope(S1, G));
}

// The points of k laid off on the picture's base line y = 520 from x 270,
// by their distances from the lower end of k (from the upper end, back from
// the right end, for L, 1, 3 and 4): the
// slots from PictureBaseStart to BelowP1.
void ComputeBaseLine() {
    d.Set(PictureBaseStart, 270, 520);
    d.Set(PictureBaseEnd, 270 + Distance(d, KLower, KUpper), 520);
    // clang-format off
    const int fromLower[][2] = {{Base6, Point6}, {BaseN, N}, {Base2, Point2}, {Base8, Point8},
                                {Base7, Point7}, {Base5, Point5}, {BaseP1, P1}};
    // clang-format on
    for (const auto& p : fromLower) d.Set(p[0], 270 + Distance(d, KLower, p[1]), 520);
    const int fromUpper[][2] = {{BaseL, L}, {Base1, Point1}, {Base3, Point3}, {Base4, Point4}};
    for (const auto& p : fromUpper) d.Set(p[0], tx[PictureBaseEnd] - Distance(d, KUpper, p[1]), 520);
    d.Set(BelowP1, tx[BaseP1], 520 + 70);
}

// The principal point P on the horizon (no slot of its own).
Pt PrincipalPoint() { return DeviceXY(BaseP1, HorizonLeft); }

// The perspective's corners C'D'E'F'G'A'B' as step 7 converted them (whole
// pixels).
POINT PerspectiveFigure[7];

// The horizon and the perspective from the base line: the slots from
// HorizonLeft on.
void ComputePerspective() {
    d.Set(HorizonLeft, 270, 520 - 160);
    d.Set(HorizonRight, tx[PictureBaseEnd], ty[HorizonLeft]);
    d.Set(VanishL, tx[BaseL], ty[HorizonLeft]);
    d.Set(VanishN, tx[BaseN], ty[HorizonLeft]);
    const Pt p = {tx[BaseP1], ty[HorizonLeft]};
    auto slopeToP = [&](int i) { return Slope(d.Stored(i), p); };
    d.Meet(CImage, Base3, d.Slope(Base3, VanishN), Base4, d.Slope(Base4, VanishL));
    d.Meet(BImage, Base1, slopeToP(Base1), Base4, d.Slope(Base4, VanishL));
    d.Meet(DImage, Base6, d.Slope(Base6, VanishL), Base3, d.Slope(Base3, VanishN));
    d.Set(EImage, tx[Base7], ty[Base6] + d.Slope(Base6, VanishL) * (tx[Base7] - tx[Base6]));
    d.Meet(GImage, EImage, d.Slope(EImage, VanishN), Base2, slopeToP(Base2));
    d.Meet(FImage, Base5, d.Slope(Base5, VanishN), Base2, slopeToP(Base2));
    d.Meet(AImage, GImage, d.Slope(GImage, VanishL), BImage, d.Slope(BImage, VanishN));
}

// The three right-angle marks of the plan (at P1, at 2 and at 1).
void RightAngleMarks(double dotR) {
    RightAngleSign({DevicePt(P1MarkSide), DevicePt(P1MarkCorner), DevicePt(P1MarkK), DevicePt(P1MarkDot)}, Sy(dotR));
    RightAngleSign(
        {DevicePt(Point2MarkSide), DevicePt(Point2MarkCorner), DevicePt(Point2MarkK), DevicePt(Point2MarkDot)},
        Sy(dotR));
    RightAngleSign(
        {DevicePt(Point1MarkSide), DevicePt(Point1MarkCorner), DevicePt(Point1MarkK), DevicePt(Point1MarkDot)},
        Sy(dotR));
}

// The names of the figure's points A to G, italic of height h.
void FigureNames(double h) {
    Labels(
        h, Times, Italic,
        {LabelNear(DevicePt(A), 8, 3, "A"), LabelNear(DevicePt(B), -17, 3, "B"), LabelNear(DevicePt(C), -17, -21, "C"),
         LabelNear(DevicePt(D), 2, -21, "D"), LabelNear(DevicePt(E), -16, -20, "E"), LabelNear(DevicePt(F), -8, 4, "F"),
         LabelNear(DevicePt(G), 7, -19, "G")});
}

void FilledFigure() {
    Select(ThickPen(DarkBlue));
    Select(FigureBrush);
    DrawPolygon(DeviceCorners(0, 7));
}

void FigurePlan() {
    SetCaption("    15.12  Построение  плоской  фигуры");
    ComputeFigurePlan(2.8, 13);
    ComputeBaseLine();
    CopyTableToDevice(0, 59);
    ClearScreen();
    FilledFigure();
    Line(ThickPen(Black), DevicePt(KLower), DevicePt(KUpper));
    RightAngleMarks(2);
    Line(ThinPen(DarkBlue), DevicePt(P1), DevicePt(S1));
    Line(DevicePt(F), DevicePt(Point2));
    Line(DevicePt(B), DevicePt(Point1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(D), DevicePt(E), DevicePt(F), DevicePt(G), DevicePt(Point2),
          DevicePt(Point1)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1), DevicePt(S1)});
    SelectTextColour(BlackText);
    FigureNames(19);
    Labels(I19, {LabelNear(DevicePt(S1), -10, 5, "S"), LabelNear(DevicePt(P1), -22, -18, "P"),
                 LabelNear(DevicePt(KLower), 2, 3, "k")});
    Labels(R13, {LabelNear(DevicePt(S1), 0, 15, "1"), LabelNear(DevicePt(P1), -12, -8, "1")});
    Labels(R16, {LabelNear(DevicePt(Point2), 8, -3, "2"), LabelNear(DevicePt(Point1), 8, -3, "1")});
    Text15_12Page1();
}

void DirectionsToLAndN() {
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(L));
    Line(DevicePt(S1), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(N)});
    Labels(I19, {LabelNear(DevicePt(L), -12, -20, "L"), LabelNear(DevicePt(N), 2, 2, "N")});
}

void LinesThroughC() {
    Line(ThinPen(DarkBlue), DevicePt(C), DevicePt(Point4));
    Line(DevicePt(C), DevicePt(Point3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C), DevicePt(Point4), DevicePt(Point3)});
    Labels(R16, {LabelNear(DevicePt(Point4), 8, -3, "4"), LabelNear(DevicePt(Point3), 8, -3, "3")});
}

void LineThroughF() {
    Line(ThinPen(DarkBlue), DevicePt(F), DevicePt(Point5));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(Point5)});
    Labels(R16, {LabelNear(DevicePt(Point5), 8, -3, "5")});
}

void LineThroughE() {
    Line(ThinPen(DarkBlue), DevicePt(E), DevicePt(Point6));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(Point6)});
    Labels(R16, {LabelNear(DevicePt(Point6), 8, -3, "6")});
}

void LinesFromE() {
    Line(ThinPen(DarkBlue), DevicePt(E), DevicePt(G));
    Line(DevicePt(E), DevicePt(S1));
    Line(DevicePt(G), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(G), DevicePt(Point7), DevicePt(Point8)});
    Labels(R16, {LabelNear(DevicePt(Point7), 2, 4, "7"), LabelNear(DevicePt(Point8), 2, 4, "8")});
}

void PictureBaseLine() {
    Select(ThickPen(Black));
    Line(DevicePt(PictureBaseStart, -10, 0), DevicePt(PictureBaseEnd));
    Dots(ThinPen(DarkBlue), NoBrush,
         {DevicePt(Base6), DevicePt(BaseN), DevicePt(Base2), DevicePt(Base8), DevicePt(Base7), DevicePt(Base5),
          DevicePt(BaseL), DevicePt(Base1), DevicePt(Base3), DevicePt(Base4)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(BaseP1), DevicePt(BelowP1)});
    Labels(I19, {LabelNear(DevicePt(BaseN), -7, 4, "N"), LabelNear(DevicePt(BaseL), -5, 4, "L"),
                 LabelNear(DevicePt(BaseP1), 5, 4, "P"), LabelNear(DevicePt(PictureBaseStart), -2, -18, "k")});
    Labels(R13, {LabelNear(DevicePt(BaseP1), 14, 14, "1")});
    Labels(R16, {LabelNear(DevicePt(Base6), -3, 4, "6"), LabelNear(DevicePt(Base2), -2, 4, "2"),
                 LabelNear(DevicePt(Base8), -2, 4, "8"), LabelNear(DevicePt(Base7), -2, 4, "7"),
                 LabelNear(DevicePt(Base5), -2, 4, "5"), LabelNear(DevicePt(Base4), -2, 4, "4"),
                 LabelNear(DevicePt(Base3), -2, 4, "3"), LabelNear(DevicePt(Base1), -2, 4, "1")});
}

void PlanAndHorizon() {
    ComputeFigurePlan(1.6, 11);
    ComputePerspective();
    CopyTableToDevice(0, 69);
    const int corners[7] = {CImage, DImage, EImage, FImage, GImage, AImage, BImage};
    for (int i = 0; i < 7; ++i) PerspectiveFigure[i] = PixelPoint(DevicePt(corners[i]));
    WhiteRectPx(0, 0, ScreenWidth, Trunc(480 * Sy()));
    FilledFigure();
    Line(ThickPen(Black), DevicePt(KLower), DevicePt(KUpper));
    Line(DevicePt(HorizonLeft, -10, 0), DevicePt(HorizonRight));
    RightAngleMarks(1.5);
    Select(LinkPen);
    for (int i : {BaseP1, BaseN, BaseL}) Line(DevicePt(i), DevicePt(i, 0, -20));
    for (const Pt& h : {PrincipalPoint(), DevicePt(VanishN), DevicePt(VanishL)}) Line(h, {h.x, h.y + Sy(20)});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    // clang-format off
    const int lines[][2] = {{P1, S1}, {F, Point2}, {B, Point1}, {S1, L}, {S1, N}, {C, Point4},
                            {C, Point3},  {F, Point5}, {E, Point6}, {E, G},  {E, S1},  {G, S1}};
    // clang-format on
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(D), DevicePt(E), DevicePt(F), DevicePt(G), DevicePt(Point2),
          DevicePt(Point1), DevicePt(L), DevicePt(N), DevicePt(Point4), DevicePt(Point3), DevicePt(Point5),
          DevicePt(Point6), DevicePt(Point7), DevicePt(Point8), DevicePt(VanishL), DevicePt(VanishN)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1), DevicePt(S1)});
    Dot(PrincipalPoint());
    FigureNames(17);
    Labels(I17, {LabelNear(DevicePt(S1), 10, -5, "S"), LabelNear(DevicePt(P1), -22, -18, "P"),
                 LabelNear(DevicePt(L), -12, -19, "L"), LabelNear(DevicePt(N), 1, 2, "N")});
    Labels(R13, {LabelNear(DevicePt(S1), 19, 5, "1"), LabelNear(DevicePt(P1), -13, -8, "1")});
    Labels(R13, {LabelNear(DevicePt(Point2), 8, -3, "2"), LabelNear(DevicePt(Point1), 7, -3, "1"),
                 LabelNear(DevicePt(Point4), 7, -3, "4"), LabelNear(DevicePt(Point3), 7, -3, "3"),
                 LabelNear(DevicePt(Point5), 7, -3, "5"), LabelNear(DevicePt(Point6), 7, -3, "6"),
                 LabelNear(DevicePt(Point7), 1, 3, "7"), LabelNear(DevicePt(Point8), 1, 4, "8")});
    const Pt p = PrincipalPoint();
    Labels(I19, {LabelNear(DevicePt(HorizonLeft), -2, -18, "h"), LabelNear(DevicePt(VanishL), -5, -25, "L'"),
                 LabelNear(DevicePt(VanishN), -5, -25, "N'")});
    Labels(I19, {LabelNear(p, -2, -22, "P")});
    Labels(R13, {LabelNear(DevicePt(VanishL), 5, -15, "1"), LabelNear(DevicePt(VanishN), 5, -15, "1")});
    Text15_12Page2();
}

// A mark at P in the pen and brush in force.
void MarkP() { Dot(PrincipalPoint()); }

void LinesToVanishingPoints() {
    Line(ThinPen(DarkBlue), DevicePt(Base3), DevicePt(VanishN));
    Line(DevicePt(Base4), DevicePt(VanishL));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Base3), DevicePt(Base4), DevicePt(VanishL), DevicePt(VanishN), DevicePt(CImage)});
    Labels(I19, {LabelNear(DevicePt(CImage), 10, -12, "C '")});
}

void LineToP() {
    Line(DevicePt(Base1), PrincipalPoint());
    Dots({DevicePt(Base1)});
    MarkP();
    Dots({DevicePt(BImage)});
    Labels(I19, {LabelNear(DevicePt(BImage), 10, -12, "B'")});
}

void SideCB() {
    Line(ThickPen(DarkBlue), DevicePt(CImage), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(CImage), DevicePt(BImage)});
}

void LineToD() {
    Line(DevicePt(Base6), DevicePt(VanishL));
    Dots({DevicePt(Base6), DevicePt(VanishL), DevicePt(DImage)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(DImage), -9, 6, "D'")});
}

void SideCD() {
    Line(ThickPen(DarkBlue), DevicePt(CImage), DevicePt(DImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(CImage), DevicePt(DImage)});
}

void LineToE() {
    Line(DevicePt(Base7), DevicePt(EImage));
    Dots({DevicePt(EImage), DevicePt(Base7)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(EImage), 4, 1, "E'")});
}

void SideDE() {
    Line(ThickPen(DarkBlue), DevicePt(DImage), DevicePt(EImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(DImage), DevicePt(EImage)});
}

void LinesThroughEImage() {
    Line(DevicePt(EImage), DevicePt(VanishN));
    Line(DevicePt(Base2), PrincipalPoint());
    Dots({DevicePt(VanishN), DevicePt(EImage), DevicePt(Base2)});
    MarkP();
    Dots({DevicePt(GImage)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(GImage), -21, -8, "G'")});
}

void LineToF() {
    Line(DevicePt(Base5), DevicePt(VanishN));
    Dots({DevicePt(FImage), DevicePt(Base5), DevicePt(VanishN)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(FImage), -21, -8, "F'")});
}

void SidesEFG() {
    Path(ThickPen(DarkBlue), {DevicePt(EImage), DevicePt(FImage), DevicePt(GImage)});
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(EImage), DevicePt(GImage), DevicePt(FImage)});
}

void LinesThroughGAndB() {
    Line(DevicePt(GImage), DevicePt(VanishL));
    Line(DevicePt(BImage), DevicePt(VanishN));
    Dots({DevicePt(AImage), DevicePt(VanishL), DevicePt(VanishN), DevicePt(GImage), DevicePt(BImage)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(AImage), 5, -25, "A'")});
}

void SidesGAB() {
    Path(ThickPen(DarkBlue), {DevicePt(GImage), DevicePt(AImage), DevicePt(BImage)});
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(GImage), DevicePt(AImage), DevicePt(BImage)});
}

void FigureFilled() {
    Select(ThickPen(DarkBlue));
    Select(FigureBrush);
    DrawPolygon(PerspectiveFigure);
    Line(ThinPen(DarkBlue), DevicePt(VanishN), DevicePt(DImage));
    Line(DevicePt(VanishN), DevicePt(EImage));
    Line(DevicePt(VanishL), DevicePt(DImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CImage), DevicePt(BImage), DevicePt(DImage), DevicePt(EImage), DevicePt(GImage), DevicePt(FImage),
          DevicePt(AImage)});
    Text15_12Page3();
}

void LastPage() { Text15_12Page4(); }

const StepRoutine Steps[] = {
    FigurePlan,     DirectionsToLAndN,      LinesThroughC, LineThroughF, LineThroughE,      LinesFromE, PictureBaseLine,
    PlanAndHorizon, LinesToVanishingPoints, LineToP,       SideCB,       LineToD,           SideCD,     LineToE,
    SideDE,         LinesThroughEImage,     LineToF,       SidesEFG,     LinesThroughGAndB, SidesGAB,   FigureFilled,
    LastPage};

}  // namespace

void Illustration15_12() { RunStep(Steps); }
