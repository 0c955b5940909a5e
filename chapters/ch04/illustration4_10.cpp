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
const TextLine Formula2Words[] = {
    {515, 350, "пл. ABC ,"}, {475, 373, "M ' N '"}, {553, 373, "h'  =>  M '' N '',"}, {494, 396, "z  =>"}};
// clang-format on
const TextLine Formula2Angle[] = {{545, 393, "a = Р"}};

const TextLine Formula3Number[] = {{447, 424, "2)"}};
const TextLine Formula3Line[] = {{475, 425, "f"}};
const TextLine Formula3Plane[] = {{492, 423, "М"}};
// clang-format off
const TextLine Formula3Words[] = {
    {515, 425, "пл. ABC ,"}, {475, 448, "K '' L ''"}, {553, 448, "f ''  =>  K ' L ',"}, {494, 471, "y  =>"}};
// clang-format on
const TextLine Formula3Angle[] = {{545, 468, "b = Р"}};

// The measured end of a formula: its dy (0 for page 2, 75 for page 3), the
// angle it follows and the subscript of the plane, one unit after its ink.
struct FormulaEnd {
    double dy;
    const char* angle;
    const char* index;
};
const FormulaEnd Formula2End = {0, "a = Р", "1"};
const FormulaEnd Formula3End = {75, "b = Р", "2"};
const char* const Bracket = "( пл. ABC, П   ) .";

// The statement opens with its heading in blue, the text in black; the
// solution's heading stands above its first formula.
const TextLine Page1Heading[] = {{445, 228, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.10", Page1);

const TextLine Page2Heading[] = {{445, 323, "Решение:"}};
const PageBlock Page2Formula[] = {
    FormulaBlock(Formula2Number, 22, Times, Regular), FormulaBlock(Formula2Line, 21, Times, Italic),
    FormulaBlock(Formula2Plane, 22, Symbol, Bold),    FormulaBlock(Formula2Words, 21, Times, Italic),
    FormulaBlock(Formula2Angle, 22, Symbol, Bold),
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .runs = Page2Formula};
MORLIN_PAGE("4.10", Page2);

const PageBlock Page3Formula[] = {
    FormulaBlock(Formula3Line, 21, Times, Italic),
    FormulaBlock(Formula3Plane, 22, Symbol, Bold),
    FormulaBlock(Formula3Words, 21, Times, Italic),
    FormulaBlock(Formula3Angle, 22, Symbol, Bold),
};
const PageDescription Page3 = {.height = FixedHeight(22),
                               .colour = BlackText,
                               .lines = Formula3Number,
                               .runs = Page3Formula};
MORLIN_PAGE("4.10", Page3);

// The bracket after a formula's angle, its subscript, and the signs of
// perpendicularity and of the difference.
void PrintFormulaEnd(const PageDescription& page, const FormulaEnd& p) {
    const double d = p.dy;
    // The bracket stands at its place in the row or, where the Symbol
    // face's angle sign inks further, two units clear of it; its subscript
    // goes with it.
    const PageFont sign = {ScaledFontHeight(22), Symbol, Bold};
    const PageFont letters = {ScaledFontHeight(21), Times, Italic};
    const double signEnd = TextInk(sign, Trunc(PageTextX(page, 545, 393 + d)), p.angle).right;
    const double bracketX = PageTextX(page, 595, 393 + d);
    const double open = TextInk(letters, Trunc(bracketX), Bracket).left;
    const double push = signEnd + 2 * ScaleX > open ? signEnd + 2 * ScaleX - open : 0;
    PrintPiece(letters, bracketX + push, Sy(395 + d), Bracket);
    PieceAfterText(letters, bracketX + push, Bracket, "П", {ScaledFontHeight(16), Times, Regular}, p.index, Sy(403 + d),
                   1);
    Select(ThinPen(Black));
    DrawPerpSign(532 * ScaleX, (388 + d) * ScaleY, 12 * ScaleY);
    DrawTriangleSign(DevX(476), DevY(411 + d), Trunc(Sy(10)));
}

}  // namespace

void Text4_10Page1() { PrintPage(Page1); }

void Text4_10Page2() {
    if (PrintPage(Page2)) PrintFormulaEnd(Page2, Formula2End);
}

void Text4_10Page3() {
    if (PrintPage(Page3)) PrintFormulaEnd(Page3, Formula3End);
}

namespace {

void Step0() {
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
void Step1() {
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

void Step2() {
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

void Step3() {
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

void Step4() {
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

void Step5() {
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

void Step6() {
    SlopeHypotenuseMN = Slope(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThickPen(Red));
    DrawLine(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    ArcAlpha();
    Labels(20, Symbol, Italic, {{N.x, N.planY, 31, 15, "a"}});
}

void Step7() {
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
void Step8() {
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

void Step9() {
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

void Step10() {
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

void Step11() {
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

void Step12() {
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

void Step13() {
    SlopeHypotenuseLK = Slope(L.x, L.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Select(ThickPen(Red));
    DrawLine(L.x, L.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{L.x, L.frontY}});
    ArcBeta();
    Labels(19, Symbol, Italic, {{L.x, L.frontY, 25, -36, "b"}});
}

// ------------------------------------------------------ final picture
void Step14() {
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
const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration4_10() { RunStep(Steps); }
