// Illustration 15.12: the perspective of a plane figure ABCDEFG of the
// object plane by the architects' method.  Lines through S1 parallel to
// the figure's dominant directions meet the base line k in L and N, the
// vanishing points L', N' on the horizon; lines perpendicular to k vanish
// in P; every vertex is the meet of two lines along the figure's sides.
// The steps from FigurePlan to PictureBaseLine work in the plan and carry
// the points of k to the picture's base line, PlanAndHorizon redraws the
// plan smaller and adds the horizon, the steps from LinesToVanishingPoints
// to FigureFilled build the perspective.  Points in design units in the file's own table.
#include "chapters/ch15/ch15_10.h"

namespace {

// Pens and brushes by role: the figure's outline and fill, the thin lines
// and the marks' rings, k and h; the marks of given points filled, of
// points found open.
constexpr Brush FigureBrush = PaleGreenBrush, MarkFill = ColorBrush(DarkBlue), OpenFill = ColorBrush(White);
constexpr Pen OutlinePen = ThickPen(DarkBlue), LinePen = ThinPen(DarkBlue), BasePen = ThickPen(Black);

constexpr double PointLabelHeight = 19;          // letters of points and lines, Times italic
constexpr double SecondFigureLetterHeight = 17;  // letters of the final figure, Times italic
constexpr double PointNumberHeight = 16;         // numbers of construction points, Times
constexpr double IndexHeight = 13;               // indices, Times

// The slots of the plan: the figure ABCDEFG; the point 2 on GF's line, where
// k crosses it, and k's ends; P1 on k and S1; the right-angle marks at P1,
// at 2 and at 1 (the point on its side, on k, the corner, the dot); 1 on k;
// L and N on k; the points 3-8 on k; the picture's base line.
// clang-format off
enum Plan {
    A, B, C, D, E, F, G, Point2, KLower, KUpper, P1, S1,
    P1MarkSide, P1MarkK, P1MarkCorner, P1MarkDot, Point2MarkSide, Point2MarkK, Point2MarkCorner, Point2MarkDot,
    Point1, Point1MarkSide, Point1MarkK, Point1MarkCorner, Point1MarkDot,
    L, N, Point4, Point3, Point5, Point6, Point7, Point8, PictureBaseStart, PictureBaseEnd, PlanCount
};
// clang-format on

// The slots of the picture: the base-line points carried from k, the
// horizon's vanishing points and the vertices of the perspective.
// clang-format off
enum Picture {
    Base6 = PlanCount, BaseN, Base2, Base8, Base7, Base5, BaseP1, BaseL, Base1, Base3, Base4, BelowP1,
    HorizonLeft, HorizonRight, VanishL, VanishN, CImage, BImage, DImage, EImage, GImage, FImage, AImage, PointCount
};
// clang-format on

// The construction's points, the plan's and then the picture's.
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The givens of the plan, in units of its scale: the figure from A at
// FigureCorner (design units), its sides AB across, BC down, CD back and
// DE down (LengthAB to LengthDE), F FromEToF from E; G under A level with
// E.  k stands perpendicular to GF
// through the point 2 TwoBeyondF beyond F on GF's line, drawn from
// KBefore2 before 2 to KBeyond2 beyond it; P1 on k P1Along from 2, S1
// S1FromP1 from P1 parallel to GF.
constexpr Pt FigureCorner = {30, 20};
constexpr double LengthAB = 100, LengthBC = 40, LengthCD = 64, LengthDE = 22;
constexpr Pt FromEToF = {-18, 15};
constexpr double TwoBeyondF = 48, KBefore2 = 40, KBeyond2 = 140, P1Along = 50, S1FromP1 = 70;
// The picture: its base line from PictureBaseStartPoint, the horizon
// HorizonAboveBase above it; the mark under P1 P1MarkBelow below the base.
constexpr Pt PictureBaseStartPoint = {270, 520};
constexpr double HorizonAboveBase = 160, P1MarkBelow = 70;

// The plan of the figure at the scale s with right-angle marks of side m:
// the slots of Plan up to Point8.
void ComputeFigurePlan(double s, double m) {
    d.Set(A, FigureCorner);
    d.Set(B, P[A].x + LengthAB * s, P[A].y);
    d.Set(C, P[B].x, P[B].y + LengthBC * s);
    d.Set(D, P[C].x - LengthCD * s, P[C].y);
    d.Set(E, P[D].x, P[D].y + LengthDE * s);
    d.Set(F, P[E].x + FromEToF.x * s, P[E].y + FromEToF.y * s);
    d.Set(G, P[A].x, P[E].y);
    const double gf = d.Slope(G, F);
    const double kk = -1 / gf;  // k is perpendicular to GF
    d.PointAlong(Point2, F, gf, TwoBeyondF * s, LargerX);
    d.PointAlong(KLower, Point2, kk, KBefore2 * s, SmallerX);
    d.PointAlong(KUpper, Point2, kk, KBeyond2 * s, LargerX);
    d.PointAlong(P1, Point2, kk, P1Along * s, LargerX);
    d.PointAlong(S1, P1, gf, S1FromP1 * s, LargerX);
    d.PointAlong(P1MarkSide, P1, gf, m, LargerX);
    d.PointAlong(P1MarkK, P1, kk, m, LargerX);
    d.PointAlong(P1MarkCorner, P1MarkK, gf, m, LargerX);
    d.PointAt(P1MarkDot, P1MarkSide, P1MarkK, 0.5);
    d.PointAlong(Point2MarkSide, Point2, gf, m, SmallerX);
    d.PointAlong(Point2MarkK, Point2, kk, m, LargerX);
    d.PointAlong(Point2MarkCorner, Point2MarkK, gf, m, SmallerX);
    d.PointAt(Point2MarkDot, Point2MarkSide, Point2MarkK, 0.5);
    d.Meet(Point1, B, gf, Point2, kk);
    d.PointAlong(Point1MarkSide, Point1, gf, m, SmallerX);
    d.PointAlong(Point1MarkK, Point1, kk, m, SmallerX);
    d.PointAlong(Point1MarkCorner, Point1MarkK, gf, m, SmallerX);
    d.PointAt(Point1MarkDot, Point1MarkSide, Point1MarkK, 0.5);
    auto onKAtX = [&](int into, int from) { d.PointAtX(into, Point2, kk, P[from].x); };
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
    const Pt start = PictureBaseStartPoint;
    d.Set(PictureBaseStart, start);
    d.Set(PictureBaseEnd, start.x + Distance(d, KLower, KUpper), start.y);
    // clang-format off
    const int fromLower[][2] = {{Base6, Point6}, {BaseN, N}, {Base2, Point2}, {Base8, Point8},
                                {Base7, Point7}, {Base5, Point5}, {BaseP1, P1}};
    // clang-format on
    for (const auto& p : fromLower) d.Set(p[0], start.x + Distance(d, KLower, p[1]), start.y);
    const int fromUpper[][2] = {{BaseL, L}, {Base1, Point1}, {Base3, Point3}, {Base4, Point4}};
    for (const auto& p : fromUpper) d.Set(p[0], P[PictureBaseEnd].x - Distance(d, KUpper, p[1]), start.y);
    d.Set(BelowP1, P[BaseP1].x, start.y + P1MarkBelow);
}

// The principal point P on the horizon (no slot of its own).
Pt PrincipalPoint() { return {P[BaseP1].x, P[HorizonLeft].y}; }

// The horizon and the perspective from the base line: the slots from
// HorizonLeft on.
void ComputePerspective() {
    d.Set(HorizonLeft, PictureBaseStartPoint.x, PictureBaseStartPoint.y - HorizonAboveBase);
    d.Set(HorizonRight, P[PictureBaseEnd].x, P[HorizonLeft].y);
    d.Set(VanishL, P[BaseL].x, P[HorizonLeft].y);
    d.Set(VanishN, P[BaseN].x, P[HorizonLeft].y);
    const Pt p = {P[BaseP1].x, P[HorizonLeft].y};
    auto slopeToP = [&](int i) { return Slope(d.Stored(i), p); };
    d.Meet(CImage, Base3, d.Slope(Base3, VanishN), Base4, d.Slope(Base4, VanishL));
    d.Meet(BImage, Base1, slopeToP(Base1), Base4, d.Slope(Base4, VanishL));
    d.Meet(DImage, Base6, d.Slope(Base6, VanishL), Base3, d.Slope(Base3, VanishN));
    d.PointAtX(EImage, Base6, d.Slope(Base6, VanishL), P[Base7].x);
    d.Meet(GImage, EImage, d.Slope(EImage, VanishN), Base2, slopeToP(Base2));
    d.Meet(FImage, Base5, d.Slope(Base5, VanishN), Base2, slopeToP(Base2));
    d.Meet(AImage, GImage, d.Slope(GImage, VanishL), BImage, d.Slope(BImage, VanishN));
}

// The three right-angle marks of the plan (at P1, at 2 and at 1).
void RightAngleMarks(double dotR) {
    d.RightAngleSign({d.Stored(P1MarkSide), d.Stored(P1MarkCorner), d.Stored(P1MarkK), d.Stored(P1MarkDot)}, dotR);
    d.RightAngleSign(
        {d.Stored(Point2MarkSide), d.Stored(Point2MarkCorner), d.Stored(Point2MarkK), d.Stored(Point2MarkDot)}, dotR);
    d.RightAngleSign(
        {d.Stored(Point1MarkSide), d.Stored(Point1MarkCorner), d.Stored(Point1MarkK), d.Stored(Point1MarkDot)}, dotR);
}

// The names of the figure's points A to G, italic of height h.
void FigureNames(double h) {
    d.Labels(h, Times, Italic,
             {{A, 8, 3, "A"},
              {B, -17, 3, "B"},
              {C, -17, -21, "C"},
              {D, 2, -21, "D"},
              {E, -16, -20, "E"},
              {F, -8, 4, "F"},
              {G, 7, -19, "G"}});
}

void FilledFigure() {
    Select(OutlinePen);
    Select(FigureBrush);
    const std::vector<Pt> figure = EntryRun(d, 0, 7);
    d.Polygon(figure.data(), 7);
}

void FigurePlan() {
    SetCaption("    15.12  Построение  плоской  фигуры");
    ComputeFigurePlan(2.8, 13);
    ComputeBaseLine();
    ClearScreen();
    FilledFigure();
    d.Line(BasePen, KLower, KUpper);
    RightAngleMarks(2);
    d.Line(LinePen, P1, S1);
    d.Line(LinePen, F, Point2);
    d.Line(LinePen, B, Point1);
    d.Dots(LinePen, OpenFill, {A, B, C, D, E, F, G, Point2, Point1});
    d.Dots(LinePen, MarkFill, {P1, S1});
    SelectTextColour(BlackText);
    FigureNames(19);
    d.Labels(PointLabelHeight, Times, Italic, {{S1, -10, 5, "S"}, {P1, -22, -18, "P"}, {KLower, 2, 3, "k"}});
    d.Labels(IndexHeight, Times, Regular, {{S1, 0, 15, "1"}, {P1, -12, -8, "1"}});
    d.Labels(PointNumberHeight, Times, Regular, {{Point2, 8, -3, "2"}, {Point1, 8, -3, "1"}});
    Text15_12Page1();
}

void DirectionsToLAndN() {
    d.Line(LinePen, S1, L);
    d.Line(LinePen, S1, N);
    d.Dots(LinePen, OpenFill, {L, N});
    d.Labels(PointLabelHeight, Times, Italic, {{L, -12, -20, "L"}, {N, 2, 2, "N"}});
}

void LinesThroughC() {
    d.Line(LinePen, C, Point4);
    d.Line(LinePen, C, Point3);
    d.Dots(LinePen, OpenFill, {C, Point4, Point3});
    d.Labels(PointNumberHeight, Times, Regular, {{Point4, 8, -3, "4"}, {Point3, 8, -3, "3"}});
}

void LineThroughF() {
    d.Line(LinePen, F, Point5);
    d.Dots(LinePen, OpenFill, {F, Point5});
    d.Labels(PointNumberHeight, Times, Regular, {{Point5, 8, -3, "5"}});
}

void LineThroughE() {
    d.Line(LinePen, E, Point6);
    d.Dots(LinePen, OpenFill, {E, Point6});
    d.Labels(PointNumberHeight, Times, Regular, {{Point6, 8, -3, "6"}});
}

void LinesFromE() {
    d.Line(LinePen, E, G);
    d.Line(LinePen, E, S1);
    d.Line(LinePen, G, S1);
    d.Dots(LinePen, OpenFill, {E, G, Point7, Point8});
    d.Labels(PointNumberHeight, Times, Regular, {{Point7, 2, 4, "7"}, {Point8, 2, 4, "8"}});
}

void PictureBaseLine() {
    d.Line(BasePen, {d.Stored(PictureBaseStart), -10, 0}, {d.Stored(PictureBaseEnd), 0, 0});
    d.Dots(LinePen, NoBrush, {Base6, BaseN, Base2, Base8, Base7, Base5, BaseL, Base1, Base3, Base4});
    d.Dots(LinePen, MarkFill, {BaseP1, BelowP1});
    d.Labels(PointLabelHeight, Times, Italic,
             {{BaseN, -7, 4, "N"}, {BaseL, -5, 4, "L"}, {BaseP1, 5, 4, "P"}, {PictureBaseStart, -2, -18, "k"}});
    d.Labels(IndexHeight, Times, Regular, {{BaseP1, 14, 14, "1"}});
    d.Labels(PointNumberHeight, Times, Regular,
             {{Base6, -3, 4, "6"},
              {Base2, -2, 4, "2"},
              {Base8, -2, 4, "8"},
              {Base7, -2, 4, "7"},
              {Base5, -2, 4, "5"},
              {Base4, -2, 4, "4"},
              {Base3, -2, 4, "3"},
              {Base1, -2, 4, "1"}});
}

// A mark at P, filled with fill (drawn again open as the lines through it
// are drawn).
void MarkP(Brush fill) { d.Dots(LinePen, fill, {PrincipalPoint()}); }

void PlanAndHorizon() {
    ComputeFigurePlan(1.6, 11);
    ComputePerspective();
    WhiteToRightEdge(0, 0, 480);
    FilledFigure();
    d.Line(BasePen, KLower, KUpper);
    d.Line(BasePen, {d.Stored(HorizonLeft), -10, 0}, {d.Stored(HorizonRight), 0, 0});
    RightAngleMarks(1.5);
    Select(LinkPen);
    for (int i : {BaseP1, BaseN, BaseL}) d.Tick(i, 0, 0, 0, -20);
    for (const Pt& h : {PrincipalPoint(), d.Stored(VanishN), d.Stored(VanishL)}) d.Tick(h, 0, 0, 0, 20);
    Select(LinePen);
    Select(OpenFill);
    // clang-format off
    const int lines[][2] = {{P1, S1}, {F, Point2}, {B, Point1}, {S1, L}, {S1, N}, {C, Point4},
                            {C, Point3},  {F, Point5}, {E, Point6}, {E, G},  {E, S1},  {G, S1}};
    // clang-format on
    for (const auto& l : lines) d.Line(LinePen, l[0], l[1]);
    d.Dots(
        LinePen, OpenFill,
        {A, B, C, D, E, F, G, Point2, Point1, L, N, Point4, Point3, Point5, Point6, Point7, Point8, VanishL, VanishN});
    d.Dots(LinePen, MarkFill, {P1, S1});
    MarkP(MarkFill);
    FigureNames(17);
    d.Labels(SecondFigureLetterHeight, Times, Italic,
             {{S1, 10, -5, "S"}, {P1, -22, -18, "P"}, {L, -12, -19, "L"}, {N, 1, 2, "N"}});
    d.Labels(IndexHeight, Times, Regular, {{S1, 19, 5, "1"}, {P1, -13, -8, "1"}});
    d.Labels(IndexHeight, Times, Regular,
             {{Point2, 8, -3, "2"},
              {Point1, 7, -3, "1"},
              {Point4, 7, -3, "4"},
              {Point3, 7, -3, "3"},
              {Point5, 7, -3, "5"},
              {Point6, 7, -3, "6"},
              {Point7, 1, 3, "7"},
              {Point8, 1, 4, "8"}});
    const Pt p = PrincipalPoint();
    d.Labels(PointLabelHeight, Times, Italic,
             {{HorizonLeft, -2, -18, "h"}, {VanishL, -5, -25, "L'"}, {VanishN, -5, -25, "N'"}});
    d.Labels(PointLabelHeight, Times, Italic, {FreeLabel{p, -2, -22, "P"}});
    d.Labels(IndexHeight, Times, Regular, {{VanishL, 5, -15, "1"}, {VanishN, 5, -15, "1"}});
    Text15_12Page2();
}

void LinesToVanishingPoints() {
    d.Line(LinePen, Base3, VanishN);
    d.Line(LinePen, Base4, VanishL);
    d.Dots(LinePen, OpenFill, {Base3, Base4, VanishL, VanishN, CImage});
    d.Labels(PointLabelHeight, Times, Italic, {{CImage, 10, -12, "C'"}});
}

void LineToP() {
    d.Line(LinePen, d.Stored(Base1), PrincipalPoint());
    d.Dots(LinePen, OpenFill, {Base1});
    MarkP(OpenFill);
    d.Dots(LinePen, OpenFill, {BImage});
    d.Labels(PointLabelHeight, Times, Italic, {{BImage, 10, -12, "B'"}});
}

void SideCB() {
    d.Line(OutlinePen, CImage, BImage);
    d.Dots(LinePen, NoBrush, {CImage, BImage});
}

void LineToD() {
    d.Line(LinePen, Base6, VanishL);
    d.Dots(LinePen, OpenFill, {Base6, VanishL, DImage});
    d.Labels(18, Times, Italic, {{DImage, -9, 6, "D'"}});
}

void SideCD() {
    d.Line(OutlinePen, CImage, DImage);
    d.Dots(LinePen, NoBrush, {CImage, DImage});
}

void LineToE() {
    d.Line(LinePen, Base7, EImage);
    d.Dots(LinePen, OpenFill, {EImage, Base7});
    d.Labels(18, Times, Italic, {{EImage, 4, 1, "E'"}});
}

void SideDE() {
    d.Line(OutlinePen, DImage, EImage);
    d.Dots(LinePen, NoBrush, {DImage, EImage});
}

void LinesThroughEImage() {
    d.Line(LinePen, EImage, VanishN);
    d.Line(LinePen, d.Stored(Base2), PrincipalPoint());
    d.Dots(LinePen, OpenFill, {VanishN, EImage, Base2});
    MarkP(OpenFill);
    d.Dots(LinePen, OpenFill, {GImage});
    d.Labels(18, Times, Italic, {{GImage, -21, -8, "G'"}});
}

void LineToF() {
    d.Line(LinePen, Base5, VanishN);
    d.Dots(LinePen, OpenFill, {FImage, Base5, VanishN});
    d.Labels(18, Times, Italic, {{FImage, -21, -8, "F'"}});
}

void SidesEFG() {
    d.Path(OutlinePen, {EImage, FImage, GImage});
    d.Dots(LinePen, NoBrush, {EImage, GImage, FImage});
}

void LinesThroughGAndB() {
    d.Line(LinePen, GImage, VanishL);
    d.Line(LinePen, BImage, VanishN);
    d.Dots(LinePen, OpenFill, {AImage, VanishL, VanishN, GImage, BImage});
    d.Labels(18, Times, Italic, {{AImage, 5, -25, "A'"}});
}

void SidesGAB() {
    d.Path(OutlinePen, {GImage, AImage, BImage});
    d.Dots(LinePen, NoBrush, {GImage, AImage, BImage});
}

void FigureFilled() {
    Select(OutlinePen);
    Select(FigureBrush);
    d.Polygon({CImage, DImage, EImage, FImage, GImage, AImage, BImage});
    d.Line(LinePen, VanishN, DImage);
    d.Line(LinePen, VanishN, EImage);
    d.Line(LinePen, VanishL, DImage);
    d.Dots(LinePen, OpenFill, {CImage, BImage, DImage, EImage, GImage, FImage, AImage});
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
