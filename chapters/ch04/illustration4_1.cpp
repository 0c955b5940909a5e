// Illustration 4.1: the right-triangle method.  From the two projections of
// a segment AB its true length |AB| and its inclinations to the projection
// planes: a coordinate difference of the ends is laid off as a second leg
// perpendicular to the other projection, the hypotenuse is |AB|.
// Case 1 (steps 0-6): |AB| and beta on the frontal projection with the depth
// difference, then |AB| and alpha on the horizontal one with the height
// difference.  Case 2 (steps 7-10): a second segment, |AB| on the frontal
// projection.  Case 3 (steps 11-16): a segment crossing the frontal plane at
// L; the height difference is the sum of the two heights.
#include <algorithm>

#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

constexpr COLORREF PlumText = 6566555;  // (155, 50, 100)

// A point of the two-view drawing: its x, the y of its frontal projection
// (P'') and the y of its horizontal projection (P'), device pixels.
struct ViewPoint {
    double x, frontY, planY;
};

ViewPoint A, B, L;
double MeasureX;        // the measuring line x_m
double SlopeF, SlopeH;  // slopes of A''B'' and A'B'
// The free ends of the right triangles' legs: the depth difference set off
// square to A''B'' at B'', the height difference square to A'B' at A'.
double DepthLegEndFrontX, DepthLegEndFrontY, HeightLegEndPlanX, HeightLegEndPlanY;

ViewPoint AxisPoint(double x, double above, double below) {
    return {x * Sx(), OriginY - above * Sy(), OriginY + below * Sy()};
}


// Both projections of AB and their marks.
void Segment() {
    Select(ThickPen(Violet));
    DrawLine(A.x, A.frontY, B.x, B.frontY);
    DrawLine(A.x, A.planY, B.x, B.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}, {B.x, B.frontY}, {B.x, B.planY}});
}

// Axis, both projections of AB and their marks.
void GivenSegment() {
    ProjectionAxis(Sx(400));
    Segment();
}

// The difference of the depths of A and B at MeasureX: the plans' links to
// it (ThinPen(DarkGreen)) and the leg between them (ThickPen(Red)), the plans marked.
void DepthDifference() {
    Select(ThinPen(DarkGreen));
    DrawLine(A.x, A.planY, MeasureX, A.planY);
    DrawLine(B.x, B.planY, MeasureX, B.planY);
    Select(ThickPen(Red));
    DrawLine(MeasureX, A.planY, MeasureX, B.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {B.x, B.planY}});
}

void ClearLeft400() { WhiteRectPx(0, 0, Sx(400), ScreenHeight); }

// "| AB |" in the black italic of the point names.
void TrueLength(double x, double y, double dx, double dy) {
    LabelsIn(BlackText, 21, Times, Italic, {{x, y, dx, dy, "| AB |"}});
}

// A piece of a formula at a design position.
struct FormulaPiece {
    double x, y;
    FontFace face;
    FontStyle style;
    double h;
    const char* text;
};
// The formula of an angle with a projection plane: letter = angle(AB, Pi_n).
void AngleFormula(const char* letter, double letterH, double y, const char* index) {
    // The Symbol face shows the byte 0xD0, the letter Р, as the angle sign.
    const char* angle = "Р";
    // clang-format off
    const FormulaPiece pieces[] = {
        {50, y, Symbol, Italic, letterH, letter},
        {78, y, Symbol, Regular, 24, angle},
        {96, y + 2, Times, Regular, 21, "("},
        {103, y, Symbol, Italic, 21, "AB,"},
        {136, y - 2, Symbol, Regular, 24, "P"},
        {154, y + 9, Times, Regular, 15, index},
        {163, y, Times, Regular, 21, ")"},
    };
    // clang-format on
    // The angle sign keeps a word space (5 units) from the ink of the "="
    // before it: where its own x is nearer, it and the pieces after it move
    // right as far as that.
    const PageFont letterFont = LabelPageFont(letterH, Symbol, Italic);
    const PageFont angleFont = {Trunc(24 * ScaleY), Symbol, Regular};
    const double equalsInk = TextInk(letterFont, Trunc(Sx(pieces[0].x)), letter).right;
    const double angleInk = TextInk(angleFont, Trunc(Sx(pieces[1].x)), angle).left;
    const double shift = std::max(0.0, equalsInk + Sx(5) - angleInk);
    for (const FormulaPiece& p : pieces)
        Labels(p.h, p.face, p.style, {{&p == pieces ? 0 : shift, 0, p.x, p.y, p.text}});
}

// Step 0 page: the method, the theorem of Pythagoras and the three rules.
const TextLine Page1Lines[] = {
    {470, 30, "Способ  прямоугольного  треугольника"},
    {430, 53, "позволяет  по  двум  проекциям  отрезка"},
    {430, 76, "найти  его  натуральную  величину  и"},
    {430, 99, "углы  наклона  к  плоскостям  проекций."},
    {470, 122, "Проекция  отрезка  меньше  самого  от-"},
    {430, 145, "резка.  Так,  например,  из  теоремы"},
    {430, 168, "Пифагора  следует:"},
    {470, 260, "Отсюда  графический способ  нахожде-"},
    {430, 283, "ния  величины  | A B | :"},
    {430, 310, "1)  измеряем  разность  координат"},
    {450, 333, "концов  отрезка  на  одной  проекции;"},
    {430, 356, "2)  пристраиваем  её  катетом  под"},
    {450, 379, "прямым  углом  к  другой  проекции;"},
    {430, 402, "3)  гипотенуза  этого  треугольника"},
    {450, 425, "и есть  | A B | ."},
};

const TextLine Page2Lines[] = {
    {455, 460, "Видимость тех или иных  частей  измеря-"},
    {417, 483, "емого  отрезка  не  влияет  на  способ"},
    {417, 506, "прямоугольного  треугольника."},
};

// The two formulas |AB|² = |A'B'|² + (Δz)² and |AB|² = |A''B''|² + (Δy)²:
// the length, the projection at its own x, the delta's sign and its letter;
// each square one unit after the ink of its base, raised five units.
constexpr SetFont Square = SetFont(FixedHeight(16), Times, Regular);
constexpr SetRun Delta = SignRun(SignShape::Triangle, 3, 10, 15);
// clang-format off
const SetLine Page1Formulas[] = {
    {500, 500, 200, BlackText, {{RunFont::Body, 0, "| A B |"}, {Square, 1, "2", -5},
                                OwnX(562, RunFont::Body, 5, "= | A' B' |"), {Square, 1, "2", -5},
                                {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 3, "z)"}, {Square, 1, "2", -5},
                                {RunFont::Body, 1, ","}}},
    {500, 500, 230, BlackText, {{RunFont::Body, 0, "| A B |"}, {Square, 1, "2", -5},
                                OwnX(562, RunFont::Body, 5, "= | A'' B'' |"), {Square, 1, "2", -5},
                                {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 3, "y)"}, {Square, 1, "2", -5},
                                {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page1 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Formulas};
MORLIN_PAGE("4.1", Page1);

const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = PlumText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.1", Page2);

}  // namespace

void Text4_1Page1() { PrintPage(Page1); }

void Text4_1Page2() { PrintPage(Page2); }

namespace {

// ------------------------------------------------------------- case 1
void Given() {
    SetCaption("   4.1  Способ  прямоугольного  треугольника");
    OriginY = Sy(280);
    MeasureX = Sx(390);
    A = AxisPoint(120, 30, 75);
    B = AxisPoint(290, 130, 230);
    ProjectionAxis(Sx(400));
    DrawLine(MeasureX, OriginY - Sy(260), MeasureX, OriginY + Sy(260));
    Segment();
    SelectTextColour(BlackText);
    Labels(21, Times, Regular, {{0, 0, 12, 255, "X"}});
    Labels(21, Times, Italic,
           {{A.x, A.planY, -5, -23, "A'"},
            {B.x, B.planY, 5, 5, "B'"},
            {A.x, A.frontY, -17, 3, "A''"},
            {B.x, B.frontY, 5, -23, "B''"}});
    Text4_1Page1();
}

void DepthDifferenceOnPlan() {
    DepthDifference();
    DeltaLabel(MeasureX - Sx(36), B.planY - Sy(75), "y");
}

void DepthLeg() {
    double legMiddleX = 0;
    double legMiddleY = 0;
    SlopeF = Slope(A.x, A.frontY, B.x, B.frontY);
    const Pt normal = SlopeVector(-1 / SlopeF, B.planY - A.planY);
    DepthLegEndFrontX = B.x - normal.x;
    DepthLegEndFrontY = B.frontY - normal.y;
    Select(ThickPen(Red));
    DrawLine(B.x, B.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.frontY}});
    RightAngleSign(CornersAlongSlopes({B.x, B.frontY}, -1 / SlopeF, SlopeF, -1, -1, 13, 0, 1, 1), Sy(2));
    legMiddleX = 0.5 * (B.x + DepthLegEndFrontX);
    legMiddleY = 0.5 * (B.frontY + DepthLegEndFrontY);
    DeltaLabel(legMiddleX + Sx(14), legMiddleY - Sy(12), "y");
}

void TrueLengthAndBeta() {
    const double trueLengthSlope = Slope(A.x, A.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}});
    TrueLength(0.5 * (A.x + DepthLegEndFrontX), 0.5 * (A.frontY + DepthLegEndFrontY), -55, -5);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(A.x, A.frontY, Sy(25), SlopeF, trueLengthSlope, FirstToFirst);
    Labels(21, Symbol, Italic, {{A.x, A.frontY, 18, -43, "b"}});
    AngleFormula("b =", 21, 40, "2");
}

void HeightDifferenceOnFrontal() {
    Select(ThinPen(DarkGreen));
    DrawLine(A.x, A.frontY, MeasureX, A.frontY);
    DrawLine(B.x, B.frontY, MeasureX, B.frontY);
    Select(ThickPen(Magenta));
    DrawLine(MeasureX, A.frontY, MeasureX, B.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {B.x, B.frontY}});
    DeltaLabel(MeasureX - Sx(36), B.frontY + Sy(50), "z", 22);
}

void HeightLeg() {
    double legMiddleX = 0;
    double legMiddleY = 0;
    SlopeH = Slope(A.x, A.planY, B.x, B.planY);
    const Pt normal = SlopeVector(-1 / SlopeH, A.frontY - B.frontY);
    HeightLegEndPlanX = A.x - normal.x;
    HeightLegEndPlanY = A.planY - normal.y;
    Select(ThickPen(Magenta));
    DrawLine(A.x, A.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    RightAngleSign(CornersAlongSlopes({A.x, A.planY}, -1 / SlopeH, SlopeH, -1, 1, 13, 0, 1, 1), Sy(2));
    legMiddleX = 0.5 * (A.x + HeightLegEndPlanX);
    legMiddleY = 0.5 * (A.planY + HeightLegEndPlanY);
    DeltaLabel(legMiddleX - Sx(26), legMiddleY - Sy(12), "z", 22);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
}

void TrueLengthAndAlpha() {
    const double trueLengthSlope = Slope(B.x, B.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThickPen(Teal));
    DrawLine(B.x, B.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.planY}});
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(B.x, B.planY, Sy(30), SlopeH, trueLengthSlope, SecondToSecond);
    TrueLength(0.5 * (HeightLegEndPlanX + B.x), 0.5 * (HeightLegEndPlanY + B.planY), -45, 5);
    Labels(22, Symbol, Italic, {{B.x, B.planY, -45, -35, "a"}});
    AngleFormula("a =", 22, 520, "1");
}

void SecondSegment() {
    A = {Sx(100), OriginY - Sy(150), A.planY};
    B = {Sx(260), OriginY - Sy(50), B.planY};
    ClearLeft400();
    GivenSegment();
    LabelsIn(BlackText, 21, Times, Italic,
             {{A.x, A.planY, -5, -23, "A'"},
              {B.x, B.planY, 10, -5, "B'"},
              {A.x, A.frontY, -5, -23, "A''"},
              {B.x, B.frontY, 10, -5, "B''"}});
}

void SecondDepthDifference() {
    MeasureX = Sx(70);
    DepthDifference();
    DeltaLabel(MeasureX + Sx(9), B.planY - Sy(75), "y");
}

void SecondDepthLeg() {
    double legMiddleX = 0;
    double legMiddleY = 0;
    SlopeF = Slope(A.x, A.frontY, B.x, B.frontY);
    const Pt normal = SlopeVector(-1 / SlopeF, B.planY - A.planY);
    DepthLegEndFrontX = B.x + normal.x;
    DepthLegEndFrontY = B.frontY + normal.y;
    Select(ThickPen(Red));
    DrawLine(B.x, B.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.frontY}});
    RightAngleSign(CornersAlongSlopes({B.x, B.frontY}, -1 / SlopeF, SlopeF, 1, -1, 13, 1, 1), Sy(2));
    legMiddleX = 0.5 * (B.x + DepthLegEndFrontX);
    legMiddleY = 0.5 * (B.frontY + DepthLegEndFrontY);
    DeltaLabel(legMiddleX + Sx(14), legMiddleY, "y");
}

void SecondTrueLength() {
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}});
    TrueLength(0.5 * (A.x + DepthLegEndFrontX), 0.5 * (A.frontY + DepthLegEndFrontY), -35, -25);
}

// ------------------------------------------------------------- case 3
void SegmentThroughTheFrontalPlane() {
    A = AxisPoint(80, 130, 150);
    B = AxisPoint(260, -50, -170);
    ClearLeft400();
    GivenSegment();
    LabelsIn(BlackText, 21, Times, Italic,
             {{A.x, A.planY, -12, 5, "A'"},
              {B.x, B.planY, 5, -22, "B'"},
              {A.x, A.frontY, -5, -23, "A''"},
              {B.x, B.frontY, -5, 5, "B''"}});
}

void PartsOnEitherSideOfL() {
    SlopeF = Slope(A.x, A.frontY, B.x, B.frontY);
    SlopeH = Slope(A.x, A.planY, B.x, B.planY);
    L.x = A.x + (OriginY - A.planY) / SlopeH;
    L.planY = OriginY;
    L.frontY = A.frontY + (L.x - A.x) * SlopeF;
    Select(ThinPen(Green));
    DrawLine(L.x, L.planY, L.x, L.frontY);
    Select(ThickPen(White));
    DrawLine(A.x, A.frontY, B.x, B.frontY);
    DrawLine(A.x, A.planY, B.x, B.planY);
    Select(ThickPen(Violet));
    DrawLine(A.x, A.frontY, L.x, L.frontY);
    DrawLine(A.x, A.planY, L.x, L.planY);
    Select(DashedPen(Blue));
    DrawLine(B.x, B.frontY, L.x, L.frontY);
    DrawLine(B.x, B.planY, L.x, L.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{A.x, A.frontY}, {A.x, A.planY}, {B.x, B.frontY}, {B.x, B.planY}, {L.x, L.frontY}, {L.x, L.planY}});
    LabelsIn(BlackText, 21, Times, Italic, {{L.x, L.planY, -2, 5, "L'"}, {L.x, L.frontY, -2, -25, "L''"}});
    Text4_1Page2();
}

void LinkOfLGoes() {
    Select(ThickPen(White));
    DrawLine(L.x, L.planY, L.x, L.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{L.x, L.frontY}, {L.x, L.planY}});
}

void SumOfTheHeights() {
    MeasureX = B.x + Sx(30);
    Select(ThinPen(DarkGreen));
    DrawLine(A.x, A.frontY, MeasureX, A.frontY);
    DrawLine(B.x, B.frontY, MeasureX, B.frontY);
    Select(ThickPen(Red));
    DrawLine(MeasureX, A.frontY, MeasureX, B.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {B.x, B.frontY}});
    SelectTextColour(BlackText);
    DeltaLabel(MeasureX + Sx(9), B.frontY - Sy(95), "z");
}

void HeightSumLeg() {
    double legMiddleX = 0;
    double legMiddleY = 0;
    const Pt normal = SlopeVector(-1 / SlopeH, B.frontY - A.frontY);
    HeightLegEndPlanX = A.x + normal.x;
    HeightLegEndPlanY = A.planY + normal.y;
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
    RightAngleSign(CornersAlongSlopes({A.x, A.planY}, -1 / SlopeH, SlopeH, 1, 1, 13, 1, 1), Sy(2));
    legMiddleX = 0.5 * (A.x + HeightLegEndPlanX);
    legMiddleY = 0.5 * (A.planY + HeightLegEndPlanY);
    DeltaLabel(legMiddleX + Sx(4), legMiddleY - Sy(5), "z");
}

void ThirdTrueLengthAndAlpha() {
    const double trueLengthSlope = Slope(B.x, B.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThickPen(Teal));
    DrawLine(B.x, B.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(B.x, B.planY, Sy(70), SlopeH, trueLengthSlope, SecondToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.planY}});
    TrueLength(0.5 * (B.x + HeightLegEndPlanX), 0.5 * (B.planY + HeightLegEndPlanY), 5, 75);
    Labels(22, Symbol, Italic, {{B.x, B.planY, -30, 65, "a"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, DepthDifferenceOnPlan, DepthLeg, TrueLengthAndBeta, HeightDifferenceOnFrontal, HeightLeg, TrueLengthAndAlpha, SecondSegment, SecondDepthDifference, SecondDepthLeg, SecondTrueLength,
                              SegmentThroughTheFrontalPlane, PartsOnEitherSideOfL, LinkOfLGoes, SumOfTheHeights, HeightSumLeg, ThirdTrueLengthAndAlpha};
// clang-format on

}  // namespace

void Illustration4_1() { RunStep(Steps); }
