// Illustration 14.19: completing the isosceles triangle ABC on the base AC.
// The apex lies in the plane perpendicular to AC through its midpoint N,
// given by its frontal f and horizontal h; the line 1-2 of that plane meets
// B''N'' in 3'', and N'3' carries B' on the link line of B''.  Points in
// design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace isosceles14_19 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace isosceles14_19
using namespace isosceles14_19;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 410, LeftX = -115;

// The triangle in the frontal view (0-2) and in the plan (4-6).
POINT FaceCorners[7];

double PlanSlopeAC;       // A'C'
double FrontSlopeAC;      // A''C''
double FrontSlopeNB;      // N''B''
double FrontSlopeOneTwo;  // the line 1''2'' (2'' at the x of 2', on h'')
double PlanSlopeOneTwo;   // the line 1'2' (1' at the x of 1'', on f')
double PlanSlopeNThree;   // N'3'
double PlanSlopeMedian;   // N' to the median's end, on which B' lies
double Unit;


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen DarkGreenLinkPen = ThinPen(DarkGreen);
constexpr Pen MedianPen = DashDotPen(Black);  // in the result picture

// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Достроить равнобедренный тре-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " с основанием"),
                               WithinBlanks(RunFont::Italic, " AC.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 55),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.19", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "Вершина равнобедренного"},
                               WithinBlanks(RunFont::Symbol, " D", -2, GivenBlue),
                               {RunFont::Italic, 1, "ABC", 0, GivenBlue}, WithinBlanks(RunFont::Body, " лежит")}},
    {470, 470, 90, BlackText, {{RunFont::Body, 0, "в плоскости, перпендикулярной отрезку"}}},
    {470, 470, 110, GivenBlue, {{RunFont::Italic, 0, "AC"},
                                WithinBlanks(RunFont::Body, " и проходящей через его середину.", 0, BlackText)}},
    {470, 470, 130, BlackText, {{RunFont::Body, 0, "Определив эту плоскость фронталью"},
                                WithinBlanks(RunFont::Italic, " f", 0, GivenBlue)}},
    {470, 470, 150, BlackText, {{RunFont::Body, 0, "и горизонталью"}, WithinBlanks(RunFont::Italic, " h", 0, GivenBlue),
                                {RunFont::Body, 1, ",  находим проекцию"}}},
    {470, 470, 170, BlackText, {{RunFont::Body, 0, "вершины"}, WithinBlanks(RunFont::Italic, " B'", 0, GivenBlue),
                                WithinBlanks(RunFont::Body, " по принадлежности.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.19", Page2);

// The given points: (x, y, z) in drawing units from the origin.
void GivenPoint(int i, double x, double y, double z) {
    const double u = Unit;
    X[i] = LeftX + x * u;
    Z[i] = GroundY - z * u;
    Y[i] = (GroundY - y * u) + 120;
}

void StoreQuad(int at, const Drawing& v, std::initializer_list<int> points) {
    for (int i : points) FaceCorners[at++] = v.PixelPoint(v.Stored(i));
}

// The triangles A''C''B'' (and A'C'B' with both) filled in brush 28.
void Faces(bool both) {
    Select(FigurePen);
    Select(FaceBrush);
    DrawPolygon(&FaceCorners[0], 3);
    if (both) DrawPolygon(&FaceCorners[4], 3);
}

void TicksOnPlan() {
    Select(TickPen);
    Tick(h.At(TickAN), 0, -7, 0, 7);
    Tick(h.At(TickNC), 0, -7, 0, 7);
}

void LabelsOfABC() {
    f.Labels(20, Times, Italic, {{A, -22, -15, "A''"}, {C, -8, -22, "C''"}, {B, -8, -22, "B''"}});
    h.Labels(20, Times, Italic, {{A, -22, -15, "A'"}, {C, 8, -15, "C'"}});
}
void MidpointLabels() {
    f.Labels(20, Times, Italic, {{N, 10, 0, "N''"}});
    h.Labels(20, Times, Italic, {{N, 10, 0, "N'"}});
}
void LabelsOfPlaneF() {
    h.Labels(21, Times, Italic, {{Pt{X[N] + 80, Y[N]}, 8, -10, "f'"}});
    f.Labels(21, Times, Italic, {{FEnd, 4, 3, "f''"}});
}
void HorizontalLabels() {
    f.Labels(21, Times, Italic, {{Pt{X[N] + 80, Z[N]}, 8, -10, "h''"}});
    h.Labels(21, Times, Italic, {{Pt{X[FEnd], Y[HEnd]}, 5, 4, "h'"}});
}
void FrontNamesOf1And2() {
    Labels(16, Times, Regular,
           {{f.X(One), f.Y(One), 8, -10, "1''"}, {f.XOfYOf(Two, N).x, f.XOfYOf(Two, N).y, -20, -10, "2''"}});
}
void PlanNamesOf1And2() { h.Labels(16, Times, Regular, {{One, -20, -18, "1'"}, {Two, -18, -10, "2'"}}); }
void FrontNameOf3() { f.Labels(16, Times, Regular, {{Three, 9, -10, "3''"}}); }
void PlanNameOf3() { h.Labels(16, Times, Regular, {{Three, -17, -2, "3'"}}); }
void RedRings() { Dots(ThinPen(Red), ColorBrush(White), {f.At(One), f.XOfYOf(Two, N), h.At(One), h.At(Two)}); }

void Given() {
    SetCaption("    14.19  Достроить  равнобедренный  треугольник");
    Unit = 2.8;
    GivenPoint(A, 60, 5, 80);
    GivenPoint(C, 190, 60, 120);
    X[B] = LeftX + 100 * Unit;
    Z[B] = Z[C];
    StoreQuad(0, f, {A, C, B});
    Faces(false);
    h.Line(FigurePen, A, C);
    Line(DarkGreenLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    f.Dots(PointPen, ColorBrush(White), {A});
    h.Dots({A});
    f.Dots({C});
    h.Dots({C});
    f.Dots({B});
    SelectTextColour(BlackText);
    LabelsOfABC();
    Text14_19Page1();
}

void MidpointN() {
    X[N] = (X[A] + X[C]) * 0.5;
    Z[N] = (Z[A] + Z[C]) * 0.5;
    Y[N] = (Y[A] + Y[C]) * 0.5;
    h.Set(TickAN, (X[A] + X[N]) * 0.5, (Y[A] + Y[N]) * 0.5);
    h.Set(TickNC, (X[C] + X[N]) * 0.5, (Y[C] + Y[N]) * 0.5);
    Line(DarkGreenLinkPen, f.At(N), h.At(N));
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    TicksOnPlan();
    SelectTextColour(BlackText);
    MidpointLabels();
    Text14_19Page2();
}

void FrontalThroughN() {
    FrontSlopeAC = f.Slope(A, C);
    PlanSlopeAC = h.Slope(A, C);
    const Crossings oneAndFEnd = PointsAlong({X[N], Z[N]}, -1 / FrontSlopeAC, 80);
    f.Set(One, oneAndFEnd.a);
    f.Set(FEnd, oneAndFEnd.b);
    Line(TealPlanePen, h.At(Pt{X[N] - 80, Y[N]}), h.At(Pt{X[N] + 80, Y[N]}));  // f'
    f.Line(One, FEnd);                                                         // f''
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    RightAngleSign(CornersIntoTable(f, N, {FrontSlopeAC, LargerX}, {-1 / FrontSlopeAC, SmallerX}, SignAtNFront, 13),
                   h.Length(2));
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
}

void HorizontalThroughN() {
    const Crossings twoAndHEnd = PointsAlong({X[N], Y[N]}, -1 / PlanSlopeAC, 80);
    h.Set(Two, twoAndHEnd.a);
    h.Set(HEnd, twoAndHEnd.b);
    Line(TealPlanePen, f.At(Pt{X[N] - 80, Z[N]}), f.At(Pt{X[N] + 80, Z[N]}));  // h''
    h.Line(Two, HEnd);                                                         // h'
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    RightAngleSign(CornersIntoTable(h, N, {PlanSlopeAC, SmallerX}, {-1 / PlanSlopeAC, LargerX}, SignAtNPlan, 13),
                   h.Length(2));
    HorizontalLabels();
}

void PointsOneTwoFront() {
    X[Two] = X[N] - 80;  // 2'', the left end of h''
    Dots(ThinPen(Red), ColorBrush(White), {f.At(One), f.XOfYOf(Two, N)});
    FrontNamesOf1And2();
}

void PointsOneTwoPlan() {
    Y[One] = Y[N];
    Y[Two] = Y[N] - (X[Two] - X[N]) / PlanSlopeAC;
    h.Line(TealPlanePen, Two, HEnd);
    Line(DarkGreenLinkPen, f.XOfYOf(Two, N), h.At(Two));
    Line(f.At(One), h.At(One));
    RedRings();
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    PlanNamesOf1And2();
}

void LineOneTwo() {
    Line(TealPlanePen, f.At(One), f.XOfYOf(Two, N));
    h.Line(One, Two);
    RedRings();
}

void MedianFront() {
    f.Line(FigurePen, B, N);
    f.Dots(PointPen, ColorBrush(White), {B});
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
}

void PointThreeFront() {
    FrontSlopeNB = f.Slope(N, B);
    FrontSlopeOneTwo = (Z[One] - Z[N]) / (X[One] - X[Two]);
    f.Meet(Three, B, FrontSlopeNB, One, FrontSlopeOneTwo);  // 3''
    f.Dots(ThinPen(Red), ColorBrush(Red), {Three});
    FrontNameOf3();
}

void PointThreePlan() {
    PlanSlopeOneTwo = (Y[Two] - Y[N]) / (X[Two] - X[One]);
    Y[Three] = (X[Three] - X[One]) * PlanSlopeOneTwo + Y[N];
    Line(DarkGreenLinkPen, f.At(Three), h.At(Three));
    f.Dots(ThinPen(Red), ColorBrush(Red), {Three});
    h.Dots({Three});
    PlanNameOf3();
}

void MedianPlan() {
    PlanSlopeNThree = h.Slope(N, Three);
    h.Set(MedianEnd, PointAlong({X[N], Y[N]}, PlanSlopeNThree, 160, SmallerX));
    h.Line(FigurePen, MedianEnd, N);
    h.Dots(ThinPen(Red), ColorBrush(Red), {N, Three});
}

void PlanOfB() {
    PlanSlopeMedian = h.Slope(N, MedianEnd);
    Y[B] = (X[B] - X[N]) * PlanSlopeMedian + Y[N];  // B'
    Line(DarkGreenLinkPen, f.At(B), h.At(B));
    f.Dots(PointPen, ColorBrush(White), {B});
    h.Dots({B});
    h.Labels(20, Times, Italic, {{B, -24, -6, "B'"}});
}

void TrianglePlan() {
    h.Path(FigurePen, {A, B, C});
    Select(PointPen);
    h.Dots({A, C, B});
}

// The whole construction again, on a cleared screen.
void Construction() {
    StoreQuad(4, h, {A, C, B});
    ClearScreen();
    Faces(true);
    f.Line(FigurePen, B, N);
    h.Line(B, N);
    Line(DarkGreenLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    Line(f.At(B), h.At(B));
    Line(f.At(Three), h.At(Three));
    Line(f.XOfYOf(Two, N), h.At(Two));
    Line(f.At(One), h.At(One));
    Line(f.At(N), h.At(N));
    TicksOnPlan();
    Line(TealPlanePen, f.XOfYOf(Two, N), f.At(Pt{X[N] + 80, Z[N]}));
    h.Line(Two, HEnd);
    Line(h.XOfYOf(Two, N), h.At(Pt{X[N] + 80, Y[N]}));
    f.Line(One, FEnd);
    Line(f.At(One), f.XOfYOf(Two, N));
    h.Line(One, Two);
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    f.Dots({Three});
    h.Dots({Three});
    RedRings();
    f.Dots(PointPen, ColorBrush(White), {A, C, B});
    h.Dots({A, C, B});
    f.Path(ThinPen(Black), {SignAtNFront, SignAtNFront + 2, SignAtNFront + 1});
    f.Dots(ThinPen(Black), ColorBrush(Black), {SignAtNFront + 3}, 2);
    h.Path(ThinPen(Black), {SignAtNPlan, SignAtNPlan + 2, SignAtNPlan + 1});
    h.Dots({SignAtNPlan + 3}, 2);
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
    HorizontalLabels();
    MidpointLabels();
    LabelsOfABC();
    h.Labels(20, Times, Italic, {{B, -24, -6, "B'"}});
    FrontNamesOf1And2();
    PlanNamesOf1And2();
    FrontNameOf3();
    PlanNameOf3();
    Text14_19Page1();
    Text14_19Page2();
}

// The result alone: the two triangles with their medians.
void Result() {
    ClearScreen();
    Faces(true);
    Select(DarkGreenLinkPen);
    for (int i : {A, C, B, N}) {
        Tick(f.At(i), 0, 0, 0, 30);
        Tick(h.At(i), 0, -30, 0, 0);
    }
    f.Line(MedianPen, B, N);
    h.Line(B, N);
    f.Dots(PointPen, ColorBrush(White), {A, C, B});
    h.Dots({A, C, B});
    f.Dots({N});
    h.Dots({N});
    SelectTextColour(BlackText);
    MidpointLabels();
    LabelsOfABC();
    h.Labels(20, Times, Italic, {{B, -24, -6, "B'"}});
    Text14_19Page1();
    Text14_19Page2();
}

const StepRoutine Steps[] = {
    Given,        MidpointN,    FrontalThroughN, HorizontalThroughN, PointsOneTwoFront, PointsOneTwoPlan,
    LineOneTwo,   MedianFront,  PointThreeFront, PointThreePlan,     MedianPlan,        PlanOfB,
    TrianglePlan, Construction, Result};

}  // namespace

void Text14_19Page1() { PrintPage(Page1); }
void Text14_19Page2() { PrintPage(Page2); }

void Illustration14_19() { RunStep(Steps); }
