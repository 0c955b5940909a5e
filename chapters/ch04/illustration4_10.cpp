// Illustration 4.10: the inclinations of the plane of a triangle ABC to the
// horizontal plane (alpha, steps 1-6, by the line of greatest slope MN
// perpendicular to a horizontal h) and to the frontal plane (beta, steps
// 8-13, by the line LK perpendicular to a frontal f), each by the
// right-triangle method.  Step 7 redraws the first result on a cleared
// drawing, step 14 the whole final picture with its three pages.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint A, B, C, One, Two, M, N, L, K;
POINT FrontCorners[3], TopCorners[3];
double SlopeBCFront, SlopeBCPlan, SlopeH, HEndY, SlopeF, FEndY;
double HeightDifferenceMN, HeightLegEndPlanX, HeightLegEndPlanY, SlopeHypotenuseMN, MeasureX, DepthDifferenceLK,
    DepthLegEndFrontX, DepthLegEndFrontY, SlopeHypotenuseLK;

void ViewTriangles() {
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    DrawPolygon(TopCorners, 3);
    DrawPolygon(FrontCorners, 3);
}

void VertexMarks() {
    for (const ViewPoint* p : {&A, &B, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{p->x, p->planY}, {p->x, p->frontY}});
    }
}

void VertexLabels() {
    LabelsIn(BlackText, 20, Times, Italic,
             {{A.x, A.frontY, -23, -12, "A''"},
              {A.x, A.planY, -22, -12, "A'"},
              {B.x, B.frontY, 7, -15, "B''"},
              {B.x, B.planY, -10, -20, "B'"},
              {C.x, C.frontY, 7, -5, "C ''"},
              {C.x, C.planY, 7, -5, "C '"}});
}

void LabelsMN() {
    LabelsIn(BlackText, 19, Times, Italic,
             {{M.x, M.planY, -5, 5, "M '"},
              {N.x, N.planY, -25, -12, "N '"},
              {M.x, M.frontY, -28, 1, "M ''"},
              {N.x, N.frontY, -8, -20, "N ''"}});
}
void LabelsLK() {
    LabelsIn(BlackText, 19, Times, Italic,
             {{L.x, L.planY, -10, 3, "L'"},
              {K.x, K.planY, 7, -20, "K '"},
              {L.x, L.frontY, -26, 0, "L''"},
              {K.x, K.frontY, 5, -18, "K ''"}});
}
void LabelH() { LabelsIn(BlackText, 20, Times, Italic, {{C.x, HEndY, -40, 10, "h'"}}); }

void DeltaLabel2(double gx, double gy, double lx, double ly, const char* letter) {
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(gx), Trunc(gy), Trunc(Sy(10)));
    LabelsIn(BlackText, 22, Times, Italic, {{lx, ly, 0, 0, letter}});
}

void ArcAlpha() {
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(N.x, N.planY, Sy(37), -1 / SlopeH, SlopeHypotenuseMN, FirstToFirst);
}
void ArcBeta() {
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(L.x, L.frontY, Sy(27), SlopeHypotenuseLK, -1 / SlopeF, FirstToFirst);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {521, 230, "Найти наклон плоскости  ABC  к"},
    {448, 253, "горизонтальной  и  фронтальной  плос-"},
    {449, 276, "костям  проекций  с  помощью  линий"},
    {449, 299, "наибольшего  наклона  плоскости  ABC."},
};

// One formula page: the item number, the level line in the plane, the
// perpendicular projection, the coordinate difference and the angle, each
// in its own font; the bracket after the angle and its subscript are placed
// by measure (FormulaEnd).
constexpr PageBlock FormulaBlock(const PageItems<TextLine>& lines, double h, FontFace face, FontStyle style) {
    return {.height = FixedHeight(h), .colour = BlackText, .lines = lines, .face = face, .style = style};
}

const TextLine Formula2Number[] = {{447, 349, "1)"}};
const TextLine Formula2Line[] = {{475, 350, "h"}};
const TextLine Formula2Plane[] = {{492, 348, "М"}};
// clang-format off
const TextLine Formula2Words[] = {{515, 350, "пл. ABC ,"}};
// clang-format on

const TextLine Formula3Number[] = {{447, 424, "2)"}};
const TextLine Formula3Line[] = {{475, 425, "f"}};
const TextLine Formula3Plane[] = {{492, 423, "М"}};
// clang-format off
const TextLine Formula3Words[] = {{515, 425, "пл. ABC ,"}};
// clang-format on

// The formulas' second and third rows: the sign of the perpendicular after
// the projections' names, the words after it; the sign of the difference
// opening its row, the angle two blanks after the words before it, the
// bracket after it and the index close after its П, the bracket and stop
// after the index.
constexpr SetFont Names = SetFont(FixedHeight(21), Times, Italic), Angle = SetFont(FixedHeight(22), Symbol, Bold),
                  Index = SetFont(FixedHeight(16), Times, Regular);
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 6, 12, 15);
constexpr SetRun Difference = SignRun(SignShape::Triangle, 0, 10, 15);
// clang-format off
const SetLine Formula2Rows[] = {
    {475, 475, 373, BlackText, {{Names, 0, "M' N'"}, Perpendicular, {Names, 6, "h'  =>  M'' N'',"}}},
    {475, 476, 396, BlackText, {Difference, {Names, 3, "z  =>"}, {Angle, 8, "a = Р", -3},
                                {Names, 2, "( пл. ABC, П"}, {Index, 0, "1", 7}, {Names, 1, ") ."}}},
};
const SetLine Formula3Rows[] = {
    {475, 475, 448, BlackText, {{Names, 0, "K'' L''"}, Perpendicular, {Names, 6, "f''  =>  K' L',"}}},
    {475, 476, 471, BlackText, {Difference, {Names, 3, "y  =>"}, {Angle, 8, "b = Р", -3},
                                {Names, 2, "( пл. ABC, П"}, {Index, 0, "2", 7}, {Names, 1, ") ."}}},
};
// clang-format on

// The statement opens with its heading in blue, the text in black; the
// solution's heading stands above its first formula.
const TextLine Page1Heading[] = {{445, 228, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.10", Page1);

const TextLine Page2Heading[] = {{445, 323, "Решение:"}};
const PageBlock Page2Formula[] = {
    FormulaBlock(Formula2Number, 22, Times, Regular),
    FormulaBlock(Formula2Line, 21, Times, Italic),
    FormulaBlock(Formula2Plane, 22, Symbol, Bold),
    FormulaBlock(Formula2Words, 21, Times, Italic),
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .runs = Page2Formula,
                               .setLines = Formula2Rows};
MORLIN_PAGE("4.10", Page2);

const PageBlock Page3Formula[] = {
    FormulaBlock(Formula3Line, 21, Times, Italic),
    FormulaBlock(Formula3Plane, 22, Symbol, Bold),
    FormulaBlock(Formula3Words, 21, Times, Italic),
};
const PageDescription Page3 = {.height = FixedHeight(22),
                               .colour = BlackText,
                               .lines = Formula3Number,
                               .runs = Page3Formula,
                               .setLines = Formula3Rows};
MORLIN_PAGE("4.10", Page3);

}  // namespace

void Text4_10Page1() { PrintPage(Page1); }

void Text4_10Page2() { PrintPage(Page2); }

void Text4_10Page3() { PrintPage(Page3); }

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.10  Наклон  плоскости  +");
    OriginY = 252 * sy;
    A = {60 * sx, OriginY - 175 * sy, OriginY + 230 * sy};
    B = {240 * sx, OriginY - 230 * sy, OriginY + 35 * sy};
    C = {330 * sx, OriginY - 35 * sy, OriginY + 285 * sy};
    {
        const ViewPoint* v[] = {&A, &B, &C};
        for (int k = 0; k < 3; ++k) {
            TopCorners[k] = {Trunc(v[k]->x), Trunc(v[k]->planY)};
            FrontCorners[k] = {Trunc(v[k]->x), Trunc(v[k]->frontY)};
        }
    }
    ProjectionAxis(Sx(410));
    ViewTriangles();
    VertexMarks();
    VertexLabels();
    Text4_10Page1();
}

// ------------------------------------------------------------- alpha
void HorizontalOfABC() {
    const double sx = Sx();
    SlopeBCFront = Slope(B.x, B.frontY, C.x, C.frontY);
    SlopeBCPlan = Slope(B.x, B.planY, C.x, C.planY);
    One.x = B.x + (A.frontY - B.frontY) / SlopeBCFront;
    One.frontY = A.frontY;
    One.planY = B.planY + (One.x - B.x) * SlopeBCPlan;
    SlopeH = Slope(A.x, A.planY, One.x, One.planY);
    HEndY = A.planY + (C.x - 25 * sx - A.x) * SlopeH;
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, C.x - 25 * sx, A.frontY);
    DrawLine(A.x, A.planY, C.x - 25 * sx, HEndY);
    Select(EmeraldPen);
    DrawLine(One.x, One.planY, One.x, One.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{A.x, A.frontY}, {A.x, A.planY}, {One.x, One.frontY}, {One.x, One.planY}});
    LabelsIn(BlackText, 20, Times, Italic, {{C.x, A.frontY, -44, 3, "h''"}});
    LabelH();
    Text4_10Page2();
}

void LineOfFallOnPlan() {
    M.x = 0.6 * A.x + 0.4 * C.x;
    M.planY = 0.6 * A.planY + 0.4 * C.planY;
    const Pt nPoint = IntersectLines({M.x, M.planY}, -1 / SlopeH, {A.x, A.planY}, Slope(A.x, A.planY, B.x, B.planY));
    N.x = nPoint.x;
    N.planY = nPoint.y;
    Select(ThickPen(Red));
    DrawLine(M.x, M.planY, N.x, N.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.planY}, {N.x, N.planY}});
    LabelsIn(BlackText, 19, Times, Italic, {{M.x, M.planY, -5, 5, "M '"}, {N.x, N.planY, -25, -12, "N '"}});
}

void LineOfFallOnFrontal() {
    M.frontY = A.frontY + (M.x - A.x) * Slope(A.x, A.frontY, C.x, C.frontY);
    N.frontY = A.frontY + (N.x - A.x) * Slope(A.x, A.frontY, B.x, B.frontY);
    Select(EmeraldPen);
    DrawLine(N.x, N.planY, N.x, N.frontY);
    DrawLine(M.x, M.planY, M.x, M.frontY);
    Select(ThickPen(Red));
    DrawLine(M.x, M.frontY, N.x, N.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.planY}, {N.x, N.planY}, {M.x, M.frontY}, {N.x, N.frontY}});
    LabelsIn(BlackText, 19, Times, Italic, {{M.x, M.frontY, -28, 1, "M ''"}, {N.x, N.frontY, -8, -20, "N ''"}});
}

void HeightDifference() {
    const double sx = Sx();
    const double sy = Sy();
    HeightDifferenceMN = M.frontY - N.frontY;
    const Pt step = SlopeVector(SlopeH, HeightDifferenceMN);
    HeightLegEndPlanX = M.x + step.x, HeightLegEndPlanY = M.planY + step.y;
    Select(EmeraldPen);
    DrawLine(M.x, M.frontY, C.x + 10 * sx, M.frontY);
    DrawLine(N.x, N.frontY, C.x + 10 * sx, N.frontY);
    Select(ThickPen(Magenta));
    DrawLine(C.x + 10 * sx, M.frontY, C.x + 10 * sx, N.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.frontY}, {N.x, N.frontY}});
    DeltaLabel2(C.x + 19 * sx, M.frontY - 35 * sy, C.x + 35 * sx, M.frontY - 50 * sy, "z");
}

void HeightLeg() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThickPen(Magenta));
    DrawLine(M.x, M.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.planY}});
    Select(ThinPen(Black));
    DrawLine(C.x + 3 * sx, M.frontY - 48 * sy, C.x + 17 * sx, M.frontY - 52 * sy);
    const double heightLegMiddleX = 0.5 * (M.x + HeightLegEndPlanX),
                 heightLegMiddleY = 0.5 * (M.planY + HeightLegEndPlanY);
    DrawLine(heightLegMiddleX - 7 * sx, heightLegMiddleY - 3 * sy, heightLegMiddleX + 7 * sx,
             heightLegMiddleY + 3 * sy);
}

void AngleAlpha() {
    SlopeHypotenuseMN = Slope(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThickPen(Red));
    DrawLine(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    ArcAlpha();
    Labels(20, Symbol, Italic, {{N.x, N.planY, 31, 15, "a"}});
}

void AlphaAlone() {
    const double sx = Sx();
    const double sy = Sy();
    WhiteRectPx(0, 0, 400 * sx, ScreenHeight);
    ProjectionAxis(Sx(400));
    ViewTriangles();
    Select(ThickPen(Teal));
    DrawLine(A.x, A.planY, C.x - 25 * sx, HEndY);
    Select(ThickPen(Red));
    DrawLine(M.x, M.planY, N.x, N.planY);
    DrawLine(M.x, M.frontY, N.x, N.frontY);
    DrawLine(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThickPen(Magenta));
    DrawLine(M.x, M.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{M.x, M.planY}, {N.x, N.planY}, {M.x, M.frontY}, {N.x, N.frontY}, {One.x, One.planY}});
    VertexMarks();
    ArcAlpha();
    DeltaLabel2(HeightLegEndPlanX - 42 * sx, HeightLegEndPlanY + 38 * sy, HeightLegEndPlanX - 29 * sx,
                HeightLegEndPlanY + 23 * sy, "z");
    Labels(20, Symbol, Italic, {{N.x, N.planY, 31, 15, "a"}});
    VertexLabels();
    LabelH();
    LabelsMN();
}

// -------------------------------------------------------------- beta
void FrontalOfABC() {
    const double sx = Sx();
    Two.x = B.x + (A.planY - B.planY) / SlopeBCPlan;
    Two.planY = A.planY;
    Two.frontY = B.frontY + (Two.x - B.x) * SlopeBCFront;
    SlopeF = Slope(A.x, A.frontY, Two.x, Two.frontY);
    FEndY = A.frontY + (C.x + 20 * sx - A.x) * SlopeF;
    Select(ThickPen(Olive));
    DrawLine(A.x, A.planY, C.x + 20 * sx, A.planY);
    DrawLine(A.x, A.frontY, C.x + 20 * sx, FEndY);
    Select(EmeraldPen);
    DrawLine(Two.x, Two.planY, Two.x, Two.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{A.x, A.frontY}, {A.x, A.planY}, {Two.x, Two.planY}, {Two.x, Two.frontY}});
    LabelsIn(BlackText, 19, Times, Italic, {{C.x, FEndY, 6, -29, "f ''"}, {C.x, A.planY, 5, 3, "f '"}});
    Text4_10Page3();
}

void LineOfSlopeToFrontalOnFrontal() {
    L.x = 0.43 * A.x + 0.57 * C.x;
    L.frontY = 0.43 * A.frontY + 0.57 * C.frontY;
    const Pt kPoint = IntersectLines({L.x, L.frontY}, -1 / SlopeF, {B.x, B.frontY}, SlopeBCFront);
    K.x = kPoint.x;
    K.frontY = kPoint.y;
    Select(ThickPen(Red));
    DrawLine(L.x, L.frontY, K.x, K.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{L.x, L.frontY}, {K.x, K.frontY}});
    LabelsIn(BlackText, 19, Times, Italic, {{L.x, L.frontY, -26, 0, "L''"}, {K.x, K.frontY, 5, -18, "K ''"}});
}

void LineOfSlopeToFrontalOnPlan() {
    L.planY = 0.43 * A.planY + 0.57 * C.planY;
    K.planY = B.planY + (K.x - B.x) * SlopeBCPlan;
    Select(EmeraldPen);
    DrawLine(L.x, L.frontY, L.x, L.planY);
    DrawLine(K.x, K.frontY, K.x, K.planY);
    Select(ThickPen(Red));
    DrawLine(L.x, L.planY, K.x, K.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{L.x, L.frontY}, {K.x, K.frontY}, {L.x, L.planY}, {K.x, K.planY}});
    LabelsIn(BlackText, 19, Times, Italic, {{L.x, L.planY, -10, 3, "L'"}, {K.x, K.planY, 7, -20, "K '"}});
}

void DepthDifference() {
    const double sx = Sx();
    const double sy = Sy();
    MeasureX = C.x + 30 * sx;
    Select(EmeraldPen);
    DrawLine(L.x, L.planY, MeasureX, L.planY);
    DrawLine(K.x, K.planY, MeasureX, K.planY);
    Select(ThickPen(Magenta));
    DrawLine(MeasureX, L.planY, MeasureX, K.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{L.x, L.planY}, {K.x, K.planY}});
    DeltaLabel2(MeasureX + 9 * sx, L.planY - 80 * sy, MeasureX + 25 * sx, L.planY - 95 * sy, "y");
}

void DepthLeg() {
    const double sx = Sx();
    const double sy = Sy();
    DepthDifferenceLK = L.planY - K.planY;
    const Pt step = SlopeVector(SlopeF, DepthDifferenceLK);
    DepthLegEndFrontX = K.x + step.x, DepthLegEndFrontY = K.frontY + step.y;
    const double depthTickY = L.planY - 0.65 * DepthDifferenceLK;
    const double depthLegMiddleX = 0.5 * (K.x + DepthLegEndFrontX),
                 depthLegMiddleY = 0.5 * (K.frontY + DepthLegEndFrontY);
    Select(ThickPen(Magenta));
    DrawLine(K.x, K.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{K.x, K.frontY}});
    Select(ThinPen(Black));
    DrawLine(MeasureX - 7 * sx, depthTickY - 2 * sy, MeasureX + 7 * sx, depthTickY + 2 * sy);
    DrawLine(depthLegMiddleX - 7 * sx, depthLegMiddleY + 3 * sy, depthLegMiddleX + 7 * sx, depthLegMiddleY - 3 * sy);
}

void AngleBeta() {
    SlopeHypotenuseLK = Slope(L.x, L.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Select(ThickPen(Red));
    DrawLine(L.x, L.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{L.x, L.frontY}});
    ArcBeta();
    Labels(19, Symbol, Italic, {{L.x, L.frontY, 25, -36, "b"}});
}

// ------------------------------------------------------ final picture
void BothAngles() {
    const double sx = Sx();
    const double sy = Sy();
    ClearScreen();
    WhiteRectPx(0, 0, 400 * sx, ScreenHeight);
    ProjectionAxis(Sx(400));
    ViewTriangles();
    Select(ThickPen(Teal));
    DrawLine(A.x, A.planY, C.x - 25 * sx, HEndY);
    Select(ThickPen(Olive));
    DrawLine(A.x, A.frontY, C.x + 20 * sx, FEndY);
    Select(ThickPen(Red));
    DrawLine(M.x, M.planY, N.x, N.planY);
    DrawLine(M.x, M.frontY, N.x, N.frontY);
    DrawLine(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    DrawLine(L.x, L.planY, K.x, K.planY);
    DrawLine(L.x, L.frontY, K.x, K.frontY);
    DrawLine(L.x, L.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Select(ThickPen(Magenta));
    DrawLine(M.x, M.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    DrawLine(K.x, K.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{M.x, M.planY},
          {N.x, N.planY},
          {M.x, M.frontY},
          {N.x, N.frontY},
          {One.x, One.planY},
          {Two.x, Two.frontY},
          {L.x, L.frontY},
          {K.x, K.frontY},
          {L.x, L.planY},
          {K.x, K.planY}});
    VertexMarks();
    ArcAlpha();
    ArcBeta();
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(HeightLegEndPlanX - 42 * sx), Trunc(HeightLegEndPlanY + 38 * sy), Trunc(10 * sy));
    DrawTriangleSign(Trunc(DepthLegEndFrontX - 100 * sx), Trunc(DepthLegEndFrontY - 45 * sy), Trunc(10 * sy));
    Labels(20, Symbol, Italic, {{N.x, N.planY, 31, 15, "a"}});
    Labels(20, Symbol, Italic, {{L.x, L.frontY, 25, -36, "b"}});
    LabelsIn(
        BlackText, 22, Times, Italic,
        {{HeightLegEndPlanX, HeightLegEndPlanY, -29, 23, "z"}, {DepthLegEndFrontX, DepthLegEndFrontY, -87, -60, "y"}});
    VertexLabels();
    LabelH();
    LabelsIn(BlackText, 20, Times, Italic, {{C.x, FEndY, 6, -29, "f ''"}});
    LabelsMN();
    LabelsLK();
    Text4_10Page1();
    Text4_10Page2();
    Text4_10Page3();
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOfABC, LineOfFallOnPlan, LineOfFallOnFrontal, HeightDifference, HeightLeg, AngleAlpha, AlphaAlone, FrontalOfABC, LineOfSlopeToFrontalOnFrontal, LineOfSlopeToFrontalOnPlan,
                              DepthDifference, DepthLeg, AngleBeta, BothAngles, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration4_10() { RunStep(Steps); }
