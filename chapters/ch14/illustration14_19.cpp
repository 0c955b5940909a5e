// Illustration 14.19: completing the isosceles triangle ABC on the base AC.
// The apex lies in the plane perpendicular to AC through its midpoint N,
// given by its frontal f and horizontal h; the line 1-2 of that plane meets
// B''N'' in 3'', and N'3' carries B' on the link line of B''.  Points in
// design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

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

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// A, C, B (B' found last), the midpoint N; point 1 and the other end of f''
// (1' lies on f', at N's plan y), point 2 and the other end of h' (2'' lies
// on h'', at N's height), point 3 and the end of the median N'B'; the
// corners of the right-angle signs at N'' and N' (.. + 3), the ticks on
// A'N' and N'C'.
// clang-format off
enum : int { A, C, B, N, One, FEnd, Two, HEnd, Three = 10, MedianEnd, SignAtNFront = 20, SignAtNPlan = 24,
             TickAN = 30, TickNC };
// clang-format on

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen DarkGreenLinkPen = ThinPen(DarkGreen);
constexpr Pen MedianPen = DashDotPen(Black);  // in the result picture

// clang-format off
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить равнобедренный тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, " с основанием"}, {RunFont::Italic, " AC .", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 55),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.19", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {470, 70, BlackText, {{RunFont::Body, "Вершина равнобедренного"}, {RunFont::Symbol, " D", GivenBlue},
                          {RunFont::Italic, "ABC", GivenBlue}, {RunFont::Body, " лежит"}}},
    {470, 90, BlackText, {{RunFont::Body, "в плоскости, перпендикулярной отрезку"}}},
    {470, 110, GivenBlue, {{RunFont::Italic, "AC"}, {RunFont::Body, " и проходящей через его середину.", BlackText}}},
    {470, 130, BlackText, {{RunFont::Body, "Определив эту плоскость фронталью"}, {RunFont::Italic, " f", GivenBlue}}},
    {470, 150, BlackText, {{RunFont::Body, "и горизонталью"}, {RunFont::Italic, " h", GivenBlue},
                           {RunFont::Body, ",  находим проекцию"}}},
    {470, 170, BlackText, {{RunFont::Body, "вершины"}, {RunFont::Italic, " B'", GivenBlue},
                           {RunFont::Body, " по принадлежности."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.19", Page2);

// The given points: (x, y, z) in drawing units from the origin.
void GivenPoint(int i, double x, double y, double z) {
    const double u = Unit;
    tx[i] = OriginX + x * u;
    tz[i] = OriginY - z * u;
    ty[i] = (OriginY - y * u) + 120;
}

void StoreQuad(int at, const Drawing& v, std::initializer_list<int> points) {
    for (int i : points) FaceCorners[at++] = {Trunc(v.X(i)), Trunc(v.Y(i))};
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
    Labels(21, Times, Italic, {{Sx(tx[N] + 80), h.Y(N), 8, -10, "f '"}});
    f.Labels(21, Times, Italic, {{FEnd, 4, 3, "f ''"}});
}
void HorizontalLabels() {
    Labels(21, Times, Italic, {{Sx(tx[N] + 80), f.Y(N), 8, -10, "h''"}, {f.X(FEnd), h.Y(HEnd), 5, 4, "h'"}});
}
void FrontNamesOf1And2() {
    Labels(16, Times, Regular,
           {{f.X(One), f.Y(One), 8, -10, "1''"}, {Dev(tx[Two], tz[N]).x, Dev(tx[Two], tz[N]).y, -20, -10, "2''"}});
}
void PlanNamesOf1And2() { h.Labels(16, Times, Regular, {{One, -20, -18, "1'"}, {Two, -18, -10, "2'"}}); }
void FrontNameOf3() { f.Labels(16, Times, Regular, {{Three, 9, -10, "3''"}}); }
void PlanNameOf3() { h.Labels(16, Times, Regular, {{Three, -17, -2, "3'"}}); }
void RedRings() {
    Dots(ThinPen(Red), ColorBrush(White), {f.At(One), Dev(tx[Two], tz[N]), h.At(One), h.At(Two)}, FloatScaled{3});
}

void Given() {
    SetCaption("    14.19  Достроить  равнобедренный  треугольник");
    OriginX = -115;
    OriginY = 410;
    Unit = 2.8;
    GivenPoint(A, 60, 5, 80);
    GivenPoint(C, 190, 60, 120);
    tx[B] = OriginX + 100 * Unit;
    tz[B] = tz[C];
    StoreQuad(0, f, {A, C, B});
    Faces(false);
    h.Line(FigurePen, A, C);
    Line(DarkGreenLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    f.Dots(PointPen, ColorBrush(White), {A}, FloatScaled{3});
    h.Dots({A}, FloatScaled{3});
    f.Dots({C}, FloatScaled{3});
    h.Dots({C}, FloatScaled{3});
    f.Dots({B}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABC();
    Text14_19Page1();
}

void MidpointN() {
    tx[N] = (tx[A] + tx[C]) * 0.5;
    tz[N] = (tz[A] + tz[C]) * 0.5;
    ty[N] = (ty[A] + ty[C]) * 0.5;
    h.Set(TickAN, (tx[A] + tx[N]) * 0.5, (ty[A] + ty[N]) * 0.5);
    h.Set(TickNC, (tx[C] + tx[N]) * 0.5, (ty[C] + ty[N]) * 0.5);
    Line(DarkGreenLinkPen, f.At(N), h.At(N));
    f.Dots(ThinPen(Red), ColorBrush(Red), {N}, FloatScaled{3});
    h.Dots({N}, FloatScaled{3});
    TicksOnPlan();
    SelectTextColour(BlackText);
    MidpointLabels();
    Text14_19Page2();
}

void FrontalThroughN() {
    FrontSlopeAC = f.Slope(A, C);
    PlanSlopeAC = h.Slope(A, C);
    const Crossings oneAndFEnd = PointsAlong({tx[N], tz[N]}, -1 / FrontSlopeAC, 80);
    f.Set(One, oneAndFEnd.a);
    f.Set(FEnd, oneAndFEnd.b);
    Line(TealPlanePen, Dev(tx[N] - 80, ty[N]), Dev(tx[N] + 80, ty[N]));  // f'
    f.Line(One, FEnd);                                                   // f''
    f.Dots(ThinPen(Red), ColorBrush(Red), {N}, FloatScaled{3});
    h.Dots({N}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, N, {FrontSlopeAC, LargerX}, {-1 / FrontSlopeAC, SmallerX}, SignAtNFront, 13),
                   2 * ScaleY);
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
}

void HorizontalThroughN() {
    const Crossings twoAndHEnd = PointsAlong({tx[N], ty[N]}, -1 / PlanSlopeAC, 80);
    h.Set(Two, twoAndHEnd.a);
    h.Set(HEnd, twoAndHEnd.b);
    Line(TealPlanePen, Dev(tx[N] - 80, tz[N]), Dev(tx[N] + 80, tz[N]));  // h''
    h.Line(Two, HEnd);                                                   // h'
    f.Dots(ThinPen(Red), ColorBrush(Red), {N}, FloatScaled{3});
    h.Dots({N}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(h, N, {PlanSlopeAC, SmallerX}, {-1 / PlanSlopeAC, LargerX}, SignAtNPlan, 13),
                   2 * ScaleY);
    HorizontalLabels();
}

void PointsOneTwoFront() {
    tx[Two] = tx[N] - 80;  // 2'', the left end of h''
    Dots(ThinPen(Red), ColorBrush(White), {f.At(One), Dev(tx[Two], tz[N])}, FloatScaled{3});
    FrontNamesOf1And2();
}

void PointsOneTwoPlan() {
    ty[One] = ty[N];
    ty[Two] = ty[N] - (tx[Two] - tx[N]) / PlanSlopeAC;
    h.Line(TealPlanePen, Two, HEnd);
    Line(DarkGreenLinkPen, Dev(tx[Two], tz[N]), h.At(Two));
    Line(f.At(One), h.At(One));
    RedRings();
    f.Dots(ThinPen(Red), ColorBrush(Red), {N}, FloatScaled{3});
    h.Dots({N}, FloatScaled{3});
    PlanNamesOf1And2();
}

void LineOneTwo() {
    Line(TealPlanePen, f.At(One), Dev(tx[Two], tz[N]));
    h.Line(One, Two);
    RedRings();
}

void MedianFront() {
    f.Line(FigurePen, B, N);
    f.Dots(PointPen, ColorBrush(White), {B}, FloatScaled{3});
    f.Dots(ThinPen(Red), ColorBrush(Red), {N}, FloatScaled{3});
}

void PointThreeFront() {
    FrontSlopeNB = f.Slope(N, B);
    FrontSlopeOneTwo = (tz[One] - tz[N]) / (tx[One] - tx[Two]);
    f.Meet(Three, B, FrontSlopeNB, One, FrontSlopeOneTwo);  // 3''
    f.Dots(ThinPen(Red), ColorBrush(Red), {Three}, FloatScaled{3});
    FrontNameOf3();
}

void PointThreePlan() {
    PlanSlopeOneTwo = (ty[Two] - ty[N]) / (tx[Two] - tx[One]);
    ty[Three] = (tx[Three] - tx[One]) * PlanSlopeOneTwo + ty[N];
    Line(DarkGreenLinkPen, f.At(Three), h.At(Three));
    f.Dots(ThinPen(Red), ColorBrush(Red), {Three}, FloatScaled{3});
    h.Dots({Three}, FloatScaled{3});
    PlanNameOf3();
}

void MedianPlan() {
    PlanSlopeNThree = h.Slope(N, Three);
    h.Set(MedianEnd, PointAlong({tx[N], ty[N]}, PlanSlopeNThree, 160, SmallerX));
    h.Line(FigurePen, MedianEnd, N);
    h.Dots(ThinPen(Red), ColorBrush(Red), {N, Three}, FloatScaled{3});
}

void PlanOfB() {
    PlanSlopeMedian = h.Slope(N, MedianEnd);
    ty[B] = (tx[B] - tx[N]) * PlanSlopeMedian + ty[N];  // B'
    Line(DarkGreenLinkPen, f.At(B), h.At(B));
    f.Dots(PointPen, ColorBrush(White), {B}, FloatScaled{3});
    h.Dots({B}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{B, -24, -6, "B'"}});
}

void TrianglePlan() {
    h.Path(FigurePen, {A, B, C});
    Select(PointPen);
    h.Dots({A, C, B}, FloatScaled{3});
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
    Line(Dev(tx[Two], tz[N]), h.At(Two));
    Line(f.At(One), h.At(One));
    Line(f.At(N), h.At(N));
    TicksOnPlan();
    Line(TealPlanePen, Dev(tx[Two], tz[N]), Dev(tx[N] + 80, tz[N]));
    h.Line(Two, HEnd);
    Line(Dev(tx[Two], ty[N]), Dev(tx[N] + 80, ty[N]));
    f.Line(One, FEnd);
    Line(f.At(One), Dev(tx[Two], tz[N]));
    h.Line(One, Two);
    f.Dots(ThinPen(Red), ColorBrush(Red), {N}, FloatScaled{3});
    h.Dots({N}, FloatScaled{3});
    f.Dots({Three}, FloatScaled{3});
    h.Dots({Three}, FloatScaled{3});
    RedRings();
    f.Dots(PointPen, ColorBrush(White), {A, C, B}, FloatScaled{3});
    h.Dots({A, C, B}, FloatScaled{3});
    f.Path(ThinPen(Black), {SignAtNFront, SignAtNFront + 2, SignAtNFront + 1});
    f.Dots(ThinPen(Black), ColorBrush(Black), {SignAtNFront + 3}, FloatScaled{2});
    h.Path(ThinPen(Black), {SignAtNPlan, SignAtNPlan + 2, SignAtNPlan + 1});
    h.Dots({SignAtNPlan + 3}, FloatScaled{2});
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
    f.Dots(PointPen, ColorBrush(White), {A, C, B}, FloatScaled{3});
    h.Dots({A, C, B}, FloatScaled{3});
    f.Dots({N}, FloatScaled{3});
    h.Dots({N}, FloatScaled{3});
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
