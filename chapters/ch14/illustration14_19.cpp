// Illustration 14.19: completing the isosceles triangle ABC on the base AC.
// The apex lies in the plane perpendicular to AC through its midpoint N,
// given by its frontal f and horizontal h; the line 1-2 of that plane meets
// B''N'' in 3'', and N'3' carries B' on the link line of B''.  Points in
// design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace isosceles14_19 {
PointTable<PointCount> P;
}  // namespace isosceles14_19
using namespace isosceles14_19;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 410, LeftX = -115;

double PlanSlopeAC;       // A'C'
double FrontSlopeAC;      // A''C''
double FrontSlopeNB;      // N''B''
double FrontSlopeOneTwo;  // the line 1''2'' (2'' at the x of 2', on h'')
double PlanSlopeOneTwo;   // the line 1'2' (1' at the x of 1'', on f')
double PlanSlopeNThree;   // N'3'
double PlanSlopeMedian;   // N' to the median's end, on which B' lies
double Unit;              // design units per unit of the construction

const View h(DesignUnits, P, Projection::Plan);   // the horizontal view
const View f(DesignUnits, P, Projection::Front);  // the frontal view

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
    P[i].x = LeftX + x * u;
    P[i].z = GroundY - z * u;
    P[i].y = (GroundY - y * u) + 120;
}

// 2'': on h'' (at N's height) plumb over 2'.
Pt TwoFront() { return {P[Two].x, P[N].z}; }

// The triangles A''C''B'' (and A'C'B' with both) filled in FaceBrush.
void Faces(bool both) {
    Select(FigurePen);
    Select(FaceBrush);
    f.Polygon({A, C, B});
    if (both) h.Polygon({A, C, B});
}

void TicksOnPlan() {
    Select(TickPen);
    h.Tick(TickAN, 0, -7, 0, 7);
    h.Tick(TickNC, 0, -7, 0, 7);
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
    h.Labels(21, Times, Italic, {{Pt{P[N].x + 80, P[N].y}, 8, -10, "f'"}});
    f.Labels(21, Times, Italic, {{FEnd, 4, 3, "f''"}});
}
void HorizontalLabels() {
    f.Labels(21, Times, Italic, {{Pt{P[N].x + 80, P[N].z}, 8, -10, "h''"}});
    h.Labels(21, Times, Italic, {{Pt{P[FEnd].x, P[HEnd].y}, 5, 4, "h'"}});
}
void FrontNamesOf1And2() {
    f.Labels(16, Times, Regular, {{f.Stored(One), 8, -10, "1''"}, {TwoFront(), -20, -10, "2''"}});
}
void PlanNamesOf1And2() { h.Labels(16, Times, Regular, {{One, -20, -18, "1'"}, {Two, -18, -10, "2'"}}); }
void FrontNameOf3() { f.Labels(16, Times, Regular, {{Three, 9, -10, "3''"}}); }
void PlanNameOf3() { h.Labels(16, Times, Regular, {{Three, -17, -2, "3'"}}); }
void RedRings() {
    f.Dots(ThinPen(Red), ColorBrush(White), {f.Stored(One), TwoFront()});
    h.Dots({One, Two});
}

void Given() {
    SetCaption("    14.19  Достроить  равнобедренный  треугольник");
    Unit = 2.8;
    GivenPoint(A, 60, 5, 80);
    GivenPoint(C, 190, 60, 120);
    P[B].x = LeftX + 100 * Unit;
    P[B].z = P[C].z;
    Faces(false);
    h.Line(FigurePen, A, C);
    TwoViewLink(DarkGreenLinkPen, f, h, A);
    TwoViewLink(f, h, C);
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
    P[N].x = (P[A].x + P[C].x) * 0.5;
    P[N].z = (P[A].z + P[C].z) * 0.5;
    P[N].y = (P[A].y + P[C].y) * 0.5;
    h.Set(TickAN, (P[A].x + P[N].x) * 0.5, (P[A].y + P[N].y) * 0.5);
    h.Set(TickNC, (P[C].x + P[N].x) * 0.5, (P[C].y + P[N].y) * 0.5);
    TwoViewLink(DarkGreenLinkPen, f, h, N);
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
    const Crossings oneAndFEnd = PointsAlong({P[N].x, P[N].z}, -1 / FrontSlopeAC, 80);
    f.Set(One, oneAndFEnd.a);
    f.Set(FEnd, oneAndFEnd.b);
    h.Line(TealPlanePen, Pt{P[N].x - 80, P[N].y}, Pt{P[N].x + 80, P[N].y});  // f'
    f.Line(One, FEnd);                                                       // f''
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    f.RightAngleSign(CornersIntoTable(f, N, {FrontSlopeAC, LargerX}, {-1 / FrontSlopeAC, SmallerX}, SignAtNFront, 13),
                     2);
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
}

void HorizontalThroughN() {
    const Crossings twoAndHEnd = PointsAlong({P[N].x, P[N].y}, -1 / PlanSlopeAC, 80);
    h.Set(Two, twoAndHEnd.a);
    h.Set(HEnd, twoAndHEnd.b);
    f.Line(TealPlanePen, Pt{P[N].x - 80, P[N].z}, Pt{P[N].x + 80, P[N].z});  // h''
    h.Line(Two, HEnd);                                                       // h'
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    h.RightAngleSign(CornersIntoTable(h, N, {PlanSlopeAC, SmallerX}, {-1 / PlanSlopeAC, LargerX}, SignAtNPlan, 13), 2);
    HorizontalLabels();
}

void PointsOneTwoFront() {
    P[Two].x = P[N].x - 80;  // 2'', the left end of h''
    f.Dots(ThinPen(Red), ColorBrush(White), {f.Stored(One), TwoFront()});
    FrontNamesOf1And2();
}

void PointsOneTwoPlan() {
    P[One].y = P[N].y;
    P[Two].y = P[N].y - (P[Two].x - P[N].x) / PlanSlopeAC;
    h.Line(TealPlanePen, Two, HEnd);
    LineAcross(DarkGreenLinkPen, f, TwoFront(), h, h.Stored(Two));
    TwoViewLink(f, h, One);
    RedRings();
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    PlanNamesOf1And2();
}

void LineOneTwo() {
    f.Line(TealPlanePen, f.Stored(One), TwoFront());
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
    FrontSlopeOneTwo = (P[One].z - P[N].z) / (P[One].x - P[Two].x);
    f.Meet(Three, B, FrontSlopeNB, One, FrontSlopeOneTwo);  // 3''
    f.Dots(ThinPen(Red), ColorBrush(Red), {Three});
    FrontNameOf3();
}

void PointThreePlan() {
    PlanSlopeOneTwo = (P[Two].y - P[N].y) / (P[Two].x - P[One].x);
    P[Three].y = (P[Three].x - P[One].x) * PlanSlopeOneTwo + P[N].y;
    TwoViewLink(DarkGreenLinkPen, f, h, Three);
    f.Dots(ThinPen(Red), ColorBrush(Red), {Three});
    h.Dots({Three});
    PlanNameOf3();
}

void MedianPlan() {
    PlanSlopeNThree = h.Slope(N, Three);
    h.Set(MedianEnd, PointAlong({P[N].x, P[N].y}, PlanSlopeNThree, 160, SmallerX));
    h.Line(FigurePen, MedianEnd, N);
    h.Dots(ThinPen(Red), ColorBrush(Red), {N, Three});
}

void PlanOfB() {
    PlanSlopeMedian = h.Slope(N, MedianEnd);
    P[B].y = (P[B].x - P[N].x) * PlanSlopeMedian + P[N].y;  // B'
    TwoViewLink(DarkGreenLinkPen, f, h, B);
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
    ClearScreen();
    Faces(true);
    f.Line(FigurePen, B, N);
    h.Line(B, N);
    TwoViewLink(DarkGreenLinkPen, f, h, A);
    TwoViewLink(f, h, C);
    TwoViewLink(f, h, B);
    TwoViewLink(f, h, Three);
    LineAcross(f, TwoFront(), h, h.Stored(Two));
    TwoViewLink(f, h, One);
    TwoViewLink(f, h, N);
    TicksOnPlan();
    f.Line(TealPlanePen, TwoFront(), Pt{P[N].x + 80, P[N].z});
    h.Line(Two, HEnd);
    h.Line(Pt{P[Two].x, P[N].y}, Pt{P[N].x + 80, P[N].y});
    f.Line(One, FEnd);
    f.Line(f.Stored(One), TwoFront());
    h.Line(One, Two);
    f.Dots(ThinPen(Red), ColorBrush(Red), {N});
    h.Dots({N});
    f.Dots({Three});
    h.Dots({Three});
    RedRings();
    f.Dots(PointPen, ColorBrush(White), {A, C, B});
    h.Dots({A, C, B});
    f.Path(ThinPen(Black), {SignAtNFront, SignAtNFrontCorner, SignAtNFrontEnd});
    f.Dots(ThinPen(Black), ColorBrush(Black), {SignAtNFrontDot}, 2);
    h.Path(ThinPen(Black), {SignAtNPlan, SignAtNPlanCorner, SignAtNPlanEnd});
    h.Dots({SignAtNPlanDot}, 2);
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
        f.Tick(i, 0, 0, 0, 30);
        h.Tick(i, 0, -30, 0, 0);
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
