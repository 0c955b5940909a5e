// Illustration 4.11: a line perpendicular to a plane.  Its horizontal
// projection is perpendicular to the horizontal projection of a horizontal
// of the plane, its frontal projection to the frontal projection of a
// frontal.  Example 1 (steps 0-6) erects the perpendicular from the vertex A
// of a triangle ABC; example 2 (steps 7-8) drops it from a point onto a
// plane given by its traces.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint A, B, C, One, Two;
double SlopeBCPlan, SlopeBCFront, SlopeF, SlopeH, FEndY, HEndY, LineAEndX;
double TracesMeetX, FrontTraceEndX, FrontTraceEndY, PlanTraceEndX,
    PlanTraceEndY;  // example 2: the traces' common point on the axis and their far ends

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {495, 30, "Прямая  перпендикулярна  плоско-"},
    {450, 53, "сти,  если  она  перпендикулярна  двум"},
    {450, 76, "пересекающимся  прямым  плоскости."},
    {495, 99, "На  чертеже  перпендикуляр  к"},
    {450, 122, "плоскости  строят  с  помощью  её  фрон-"},
    {450, 145, "тали  и  горизонтали:  горизонтальная"},
    {450, 168, "проекция  перпендикуляра  должна  быть"},
    {450, 191, "перпендикулярна  горизонтальной  про-"},
    {450, 214, "екции  горизонтали,  а  фронтальная"},
    {450, 237, "проекция  перпендикуляра -  фронталь-"},
    {450, 260, "ной  проекции  фронтали.  Прямая  a"},
    {450, 283, "перпендикулярна  горизонтали  и  фрон-"},
    {450, 306, "тали  плоскости,  то  есть"},
};
// a ⊥ Σ(f, h) <=> a' ⊥ h', a'' ⊥ f'': the left side at its place, the
// right side after the measured arrow, then the signs.
const TextLine Page1FormulaLeft[] = {{462, 329, "a"}, {528, 329, "f , h"}};
const TextLine Page1FormulaRight[] = {{619, 329, "a'"}, {660, 329, "h' ,  a''"}, {744, 329, "f '' ."}};
const TextLine Page1Signs[] = {{496, 327, "S ("}, {560, 327, ")  <=>"}};
const PageBlock Page1Formula[] = {
    {.height = FixedHeight(22), .colour = BlackText, .lines = Page1FormulaLeft, .style = Italic},
};
const TextLine Page3Lines[] = {
    {470, 420, "Направления  проекций  перпендику-"},
    {450, 443, "ляра  задают  проекции  фронтали  и"},
    {450, 466, "горизонтали  плоскости,  которые  стро-"},
    {450, 489, "им  сначала;  затем  из  A  восставим  a:"},
};
const TextLine Page3Formula[] = {{619, 514, "a'"}, {660, 514, "h' ,  a''"}, {744, 514, "f '' ."}};
// clang-format off
const TextLine Page5Lines[] = {
    {470, 420, "Прямая  перпендикулярна  плоскости"},
    {450, 443, "тогда  и  только  тогда,  когда  её"},
    {450, 466, "горизонтальная  проекция  перпенди-"},
    {450, 489, "кулярна  горизонтальному,  а  фрон-"},
    {450, 512, "тальная - фронтальному  следу."},
};
// clang-format on

const PageDescription Page1 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Formula,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.11", Page1);

// The two examples: the heading in blue, the statement in black.
const TextLine Page2Heading[] = {{450, 370, "Пример 1:"}};
const TextLine Page2Lines[] = {{540, 370, "Из точки  A  восстановим пер-"},
                               {450, 393, "пендикуляр  к  плоскости  ABC."}};
const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("4.11", Page2);

const TextLine Page4Heading[] = {{450, 370, "Пример 2:"}};
const TextLine Page4Lines[] = {{545, 370, "Из  точки  A  опустим  перпен-"},
                               {450, 393, "дикуляр на плоскость,  заданную следами."}};
const PageDescription Page4 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("4.11", Page4);

// The remarks on the examples in dark red.
constexpr COLORREF RemarkColour = 150;
const PageDescription Page3 = {.height = TwoLevelHeight(21, 20),
                               .colour = RemarkColour,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.11", Page3);
const PageDescription Page5 = {.height = TwoLevelHeight(21, 20),
                               .colour = RemarkColour,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.11", Page5);

void Perp(double x, double y) { DrawPerpSign(x, y, 14 * ScaleY); }

}  // namespace

void Text4_11Page1() {
    if (!PrintPage(Page1)) return;
    // The right side of the equivalence starts at its place or, where the
    // Symbol face's arrow inks further, six units clear of it.
    const PageFont letters = {ScaledFontHeight(22), Times, Italic};
    const PageFont signs = {ScaledFontHeight(25), Symbol, Regular};
    const double arrowEnd = TextInk(signs, Trunc(560 * ScaleX), ")  <=>").right;
    const double start = TextInk(letters, Trunc(619 * ScaleX), Page1FormulaRight[0].text).left;
    const double d = arrowEnd + 6 * ScaleX > start ? arrowEnd + 6 * ScaleX - start : 0;
    for (const TextLine& right : Page1FormulaRight) PrintPiece(letters, Sx(right.x) + d, Sy(right.y), right.text);
    for (const TextLine& sign : Page1Signs) PrintPiece(signs, Sx(sign.x), Sy(sign.y), sign.text);
    Select(ThinPen(Black));
    Perp(478 * ScaleX, 345 * ScaleY);
    for (double x : {638.0, 720.0}) Perp(x * ScaleX + d, 345 * ScaleY);
}

void Text4_11Page2() { PrintPage(Page2); }

void Text4_11Page3() {
    if (!PrintPage(Page3)) return;
    // The right side of page 1's formula again, 50 pixels left of its
    // place there.
    const PageFont letters = {ScaledFontHeight(22), Times, Italic};
    for (const TextLine& right : Page3Formula) PrintPiece(letters, Sx(right.x) - 50, Sy(right.y), right.text);
    Select(ThinPen(DarkRed));
    Perp(638 * ScaleX - 50, 530 * ScaleY);
    Perp(720 * ScaleX - 50, 530 * ScaleY);
}

void Text4_11Page4() { PrintPage(Page4); }

void Text4_11Page5() { PrintPage(Page5); }

namespace {

// ----------------------------------------------------------- example 1
void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.11  Перпендикуляр  к  плоскости");
    OriginY = 250 * sy;
    A = {80 * sx, OriginY - 175 * sy, OriginY + 200 * sy};
    B = {240 * sx, OriginY - 230 * sy, OriginY + 45 * sy};
    C = {350 * sx, OriginY - 35 * sy, OriginY + 285 * sy};
    ProjectionAxis(410 * sx);
    POINT plan[3], front[3];
    {
        const ViewPoint* v[] = {&A, &B, &C};
        for (int k = 0; k < 3; ++k) {
            plan[k] = {Trunc(v[k]->x), Trunc(v[k]->planY)};
            front[k] = {Trunc(v[k]->x), Trunc(v[k]->frontY)};
        }
    }
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    DrawPolygon(plan, 3);
    DrawPolygon(front, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{A.x, A.planY}, {A.x, A.frontY}, {B.x, B.planY}, {B.x, B.frontY}, {C.x, C.planY}, {C.x, C.frontY}});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{A.x, A.frontY, -23, -12, "A''"},
            {A.x, A.planY, -25, -10, "A'"},
            {B.x, B.frontY, 7, -15, "B''"},
            {B.x, B.planY, -10, -20, "B'"},
            {C.x, C.frontY, 7, -5, "C ''"},
            {C.x, C.planY, 7, -5, "C '"}});
    Text4_11Page1();
    Text4_11Page2();
}

void FrontalOnPlan() {
    Select(ThickPen(Teal));
    DrawLine(A.x, A.planY, C.x, A.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
    Labels(22, Times, Italic, {{C.x, A.planY, 5, -10, "f '"}});
    Text4_11Page3();
}

void FrontalOnFrontal() {
    SlopeBCPlan = (B.planY - C.planY) / (B.x - C.x);
    SlopeBCFront = (B.frontY - C.frontY) / (B.x - C.x);
    const Pt onePlan = IntersectLines({B.x, B.planY}, SlopeBCPlan, {A.x, A.planY}, 0);
    One = {onePlan.x, 0, A.planY};
    One.frontY = (One.x - B.x) * SlopeBCFront + B.frontY;
    SlopeF = (A.frontY - One.frontY) / (A.x - One.x);
    FEndY = A.frontY + (C.x - A.x) * SlopeF;
    Select(EmeraldPen);
    DrawLine(One.x, One.planY, One.x, One.frontY);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, C.x, FEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{One.x, One.planY}, {One.x, One.frontY}, {A.x, A.frontY}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{C.x, FEndY, 5, -10, "f ''"}});
    Labels(16, Times, Regular, {{One.x, One.frontY, 6, -17, "1''"}, {One.x, One.planY, 7, -17, "1'"}});
}

void HorizontalOnFrontal() {
    Select(ThickPen(Olive));
    DrawLine(A.x, A.frontY, C.x, A.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{C.x, A.frontY, 5, -10, "h''"}});
}

void HorizontalOnPlan() {
    const Pt twoFront = IntersectLines({B.x, B.frontY}, SlopeBCFront, {A.x, A.frontY}, 0);
    Two = {twoFront.x, A.frontY, 0};
    Two.planY = (Two.x - B.x) * SlopeBCPlan + B.planY;
    SlopeH = (A.planY - Two.planY) / (A.x - Two.x);
    HEndY = A.planY + (C.x - A.x) * SlopeH;
    Select(EmeraldPen);
    DrawLine(Two.x, Two.frontY, Two.x, Two.planY);
    Select(ThickPen(Olive));
    DrawLine(A.x, A.planY, C.x, HEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Two.x, Two.frontY}, {Two.x, Two.planY}, {A.x, A.planY}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{C.x, HEndY, 5, -10, "h'"}});
    Labels(16, Times, Regular, {{Two.x, Two.frontY, 6, -17, "2''"}, {Two.x, Two.planY, 8, -3, "2'"}});
}

void PerpendicularOnFrontal() {
    const double sx = Sx();
    LineAEndX = A.x - 50 * sx;
    const double lineAEndY = A.frontY - (LineAEndX - A.x) / SlopeF;
    RightAngleSign(CornersOfSlopeVectors({A.x, A.frontY}, {-1 / SlopeF, -1}, {SlopeF, 1}, 17, 1, 1), Sy(2),
                   ThinPen(Red), ColorBrush(Red));
    Select(ThickPen(Red));
    DrawLine(A.x, A.frontY, LineAEndX, lineAEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}});
    SelectTextColour(RedText);
    Labels(22, Times, Italic, {{LineAEndX, lineAEndY, 18, -40, "a''"}});
}

void PerpendicularOnPlan() {
    const double lineAEndY = A.planY - (LineAEndX - A.x) / SlopeH;
    RightAngleSign(CornersOfSlopeVectors({A.x, A.planY}, {-1 / SlopeH, -1}, {SlopeH, 1}, 17, 1, 1), Sy(2), ThinPen(Red),
                   ColorBrush(Red));
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, LineAEndX, lineAEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
    SelectTextColour(RedText);
    Labels(22, Times, Italic, {{LineAEndX, lineAEndY, 30, 27, "a'"}});
}

void PlaneByItsTraces() {
    const double sx = Sx();
    const double sy = Sy();
    TracesMeetX = 340 * sx;
    FrontTraceEndX = 50 * sx, FrontTraceEndY = OriginY - 170 * sy;
    PlanTraceEndX = 130 * sx, PlanTraceEndY = OriginY + 260 * sy;
    A = {340 * sx, OriginY - 190 * sy, OriginY + 170 * sy};
    ClearScreen();
    ProjectionAxis(400 * sx);
    Select(ThickPen(DarkBlue));
    DrawLine(TracesMeetX, OriginY, FrontTraceEndX, FrontTraceEndY);
    DrawLine(TracesMeetX, OriginY, PlanTraceEndX, PlanTraceEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {A.x, A.frontY}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{FrontTraceEndX, FrontTraceEndY, 20, -25, "f ''"},
            {PlanTraceEndX, PlanTraceEndY, 15, 0, "h'"},
            {A.x, A.frontY, 1, 0, "A''"},
            {A.x, A.planY, 1, 0, "A'"}});
    Labels(15, Times, Regular,
           {{FrontTraceEndX, FrontTraceEndY, 28, -13, "0"}, {PlanTraceEndX, PlanTraceEndY, 27, 10, "0"}});
    Labels(24, Symbol, Regular,
           {{FrontTraceEndX, FrontTraceEndY, 45, -28, "(S)"}, {PlanTraceEndX, PlanTraceEndY, 38, -3, "(S)"}});
    Text4_11Page1();
    Text4_11Page4();
}

void PerpendicularToTheTraces() {
    const double sy = Sy();
    const double slopePlanTrace = (PlanTraceEndY - OriginY) / (PlanTraceEndX - TracesMeetX);
    const double slopeFrontTrace = (FrontTraceEndY - OriginY) / (FrontTraceEndX - TracesMeetX);
    const Pt normal = SlopeVector(-1 / slopePlanTrace, 215 * sy);
    const double aPlanEndX = A.x - normal.x, aPlanEndY = A.planY - normal.y;
    const Pt normal2 = SlopeVector(-1 / slopeFrontTrace, 215 * sy);
    const double aFrontEndX = A.x - normal2.x, aFrontEndY = A.frontY - normal2.y;
    const Pt foot = IntersectLines({A.x, A.planY}, -1 / slopePlanTrace, {PlanTraceEndX, PlanTraceEndY}, slopePlanTrace);
    const double planFootX = foot.x, planFootY = foot.y;
    const Pt foot2 = IntersectLines({A.x, A.frontY}, -1 / slopeFrontTrace, {FrontTraceEndX, FrontTraceEndY},
                                    slopeFrontTrace);
    const double frontFootX = foot2.x, frontFootY = foot2.y;
    RightAngleSign(
        CornersOfSlopeVectors({planFootX, planFootY}, {-1 / slopePlanTrace, 1}, {slopePlanTrace, 1}, 15, 1, 1), Sy(2),
        ThinPen(Red), ColorBrush(Red));
    RightAngleSign(
        CornersOfSlopeVectors({frontFootX, frontFootY}, {-1 / slopeFrontTrace, 1}, {slopeFrontTrace, 1}, 15, 1, 1),
        Sy(2), ThinPen(Red), ColorBrush(Red));
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, aPlanEndX, aPlanEndY);
    DrawLine(A.x, A.frontY, aFrontEndX, aFrontEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {A.x, A.frontY}});
    SelectTextColour(RedText);
    Labels(24, Times, Italic, {{A.x, A.frontY, -65, 45, "a''"}, {A.x, A.planY, -65, -35, "a'"}});
    Text4_11Page5();
}

const StepRoutine Steps[] = {Given,
                             FrontalOnPlan,
                             FrontalOnFrontal,
                             HorizontalOnFrontal,
                             HorizontalOnPlan,
                             PerpendicularOnFrontal,
                             PerpendicularOnPlan,
                             PlaneByItsTraces,
                             PerpendicularToTheTraces};

}  // namespace

void Illustration4_11() { RunStep(Steps); }
