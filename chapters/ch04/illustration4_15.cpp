// Illustration 4.15: the centre of gravity N of a triangle ABC (where two
// medians meet; the projections of a median are medians of the
// projections) and the line n through N perpendicular to the triangle's
// plane, built with a horizontal h and a frontal f through N; the part of n
// behind the triangle is drawn dashed in each view.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint A, B, C, P1, P2, N, P3a, P3, P4a, P4;
double SlopeABFront, SlopeABPlan, SlopeBCFront, SlopeBCPlan, SlopeH, SlopeF;
double HStartX, HEndX, FStartX, FEndX;
// The ends of the normal n in the plan (n') and in the front view (n''), the
// left one and the right one.
Pt NormalPlanLeft, NormalPlanRight, NormalFrontLeft, NormalFrontRight;
// The triangle's corners in whole pixels, set by the first step.
POINT TriangleFront[3], TrianglePlan[3];

void Base() {
    ProjectionAxis(Sx(400));
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
}

void VertexDots() {
    for (const ViewPoint* v : {&A, &B, &C}) {
        Dots(ThinPen(DarkBlue), NoBrush, {{v->x, v->planY}, {v->x, v->frontY}});
    }
}

void VertexLabels() {
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {{A.x, A.planY, -16, -20, "A'"},
            {B.x, B.planY, 6, -6, "B'"},
            {C.x, C.planY, 8, -13, "C '"},
            {A.x, A.frontY, -27, -6, "A''"},
            {B.x, B.frontY, -17, -20, "B''"},
            {C.x, C.frontY, 8, -10, "C ''"}});
}

void ClearAndBase() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    Base();
    Select(ColorBrush(White));
}

void MidpointDots() {
    Dots(ThinPen(DarkBlue), NoBrush,
         {{P1.x, P1.frontY}, {P2.x, P2.frontY}, {P1.x, P1.planY}, {P2.x + Sx(), P2.planY + Sy()}});
}

ViewPoint MidViewPoint(const ViewPoint& p, const ViewPoint& q) {
    return {0.5 * (p.x + q.x), 0.5 * (p.frontY + q.frontY), 0.5 * (p.planY + q.planY)};
}

const TextLine Page1Lines[] = {
    {516, 30, "Через  центр  тяжести  треуголь-"},
    {440, 53, "ника  ABC  провести  прямую,  перпен-"},
    {440, 76, "дикулярную  плоскости  треугольника."},
};
const TextLine Page2Lines[] = {
    {460, 110, "Центр  тяжести  треугольника  лежит"},
    {440, 130, "на  пересечении  его  медиан."},
    {460, 150, "Проекции  медианы  являются  меди-"},
    {440, 170, "анами  проекций  треугольника,  так"},
    {440, 190, "как  при  проецировании  середина"},
    {440, 210, "стороны  переходит  в  середину  её"},
    {440, 230, "проекции."},
    {460, 250, "Фронталь  и  горизонталь,  прове-"},
    {440, 270, "дённые  через  центр  тяжести,  задают"},
    {440, 290, "направления  проекций  перпендику-"},
    {440, 310, "ляра."},
    {460, 330, "Видимость  перпендикуляра  опреде-"},
    {440, 350, "ляем  по  точкам  его  пересечения  со"},
    {440, 370, "сторонами  треугольника."},
};

// The statement opens with its heading in blue, the text in black; the
// solution stands below a rule.  The body height is the one later labels
// read.
const TextLine Page1Heading[] = {{440, 28, "Задача:"}};
const PageBlock Page1Text[] = {{TwoLevelHeight(21, 20), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.15", Page1);
const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.15", Page2);

}  // namespace

void Text4_15Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(21, 20));
}

void Text4_15Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(440), Sy(100), ScreenWidth, Sy(100));
    PrintPage(Page2);
}

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.15  Центр  тяжести");
    OriginY = 280 * sy;
    A = {60 * sx, 145 * sy, 330 * sy};
    B = {190 * sx, 35 * sy, 540 * sy};
    C = {345 * sx, 230 * sy, 355 * sy};
    {
        const ViewPoint* v[] = {&A, &B, &C};
        for (int k = 0; k < 3; ++k) {
            TriangleFront[k] = {Trunc(v[k]->x), Trunc(v[k]->frontY)};
            TrianglePlan[k] = {Trunc(v[k]->x), Trunc(v[k]->planY)};
        }
    }
    Base();
    VertexDots();
    VertexLabels();
    Text4_15Page1();
}

void MidpointsOnFrontal() {
    P1 = MidViewPoint(A, B);
    P2 = MidViewPoint(B, C);
    Dots(ThinPen(DarkBlue), NoBrush, {{P1.x, P1.frontY}, {P2.x, P2.frontY}});
    Select(ThinPen(Black));
    const ViewPoint single[] = {MidViewPoint(P1, B), MidViewPoint(P1, A)};
    for (const ViewPoint& t : single) Tick({t.x, t.frontY}, -8, -3, 8, 3);
    const ViewPoint twice[] = {MidViewPoint(P2, B), MidViewPoint(P2, C)};
    for (const ViewPoint& t : twice) {
        Tick({t.x, t.frontY}, -10, 0, 6, -6);
        Tick({t.x, t.frontY}, -5, 6, 11, 0);
    }
    Labels(16, Regular, {{P1.x, P1.frontY, -15, -17, "1''"}, {P2.x, P2.frontY, 10, -12, "2''"}});
    Text4_15Page2();
}

void MidpointsOnPlan() {
    Line(LinkPen, P1.x, P1.frontY, P1.x, P1.planY);
    Line(LinkPen, P2.x, P2.frontY, P2.x, P2.planY);
    Select(BoxFrontBrush);
    MidpointDots();
    Labels(16, Regular, {{P1.x, P1.planY, -20, -5, "1'"}, {P2.x, P2.planY, 10, -5, "2'"}});
}

void Medians() {
    Select(ThickPen(Magenta));
    DrawLine(C.x, C.frontY, P1.x, P1.frontY);
    DrawLine(C.x, C.planY, P1.x, P1.planY);
    DrawLine(A.x, A.frontY, P2.x, P2.frontY);
    DrawLine(A.x, A.planY, P2.x, P2.planY);
    Select(BoxFrontBrush);
    MidpointDots();
    VertexDots();
}

void CentreOfGravityN() {
    const Pt nFront = IntersectLines({A.x, A.frontY}, (P2.frontY - A.frontY) / (P2.x - A.x), {C.x, C.frontY},
                                     (P1.frontY - C.frontY) / (P1.x - C.x));
    N.x = nFront.x;
    N.frontY = nFront.y;
    const Pt nPlan = IntersectLines({A.x, A.planY}, (P2.planY - A.planY) / (P2.x - A.x), {C.x, C.planY},
                                    (P1.planY - C.planY) / (P1.x - C.x));
    N.planY = nPlan.y;
    Line(LinkPen, N.x, N.frontY, N.x, N.planY);
    Select(BoxFrontBrush);
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.planY}, {N.x, N.frontY}});
    Labels(19, Italic, {{N.x, N.frontY, -5, -22, "N ''"}, {N.x, N.planY, -10, 5, "N '"}});
}

void CentreOfGravityAlone() {
    ClearAndBase();
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.frontY}, {N.x, N.planY}});
    VertexDots();
    VertexLabels();
    Labels(19, Italic, {{N.x, N.frontY, 7, -20, "N ''"}, {N.x, N.planY, -5, 8, "N '"}});
}

void HorizontalOnFrontal() {
    const double sx = Sx();
    SlopeABFront = (A.frontY - B.frontY) / (A.x - B.x);
    SlopeABPlan = (A.planY - B.planY) / (A.x - B.x);
    SlopeBCFront = (B.frontY - C.frontY) / (B.x - C.x);
    SlopeBCPlan = (B.planY - C.planY) / (B.x - C.x);
    P3a.x = B.x + (N.frontY - B.frontY) / SlopeABFront, P3a.frontY = N.frontY;
    P3.x = B.x + (N.frontY - B.frontY) / SlopeBCFront, P3.frontY = N.frontY;
    HStartX = P3a.x - 50 * sx, HEndX = P3.x + 90 * sx;
    Select(ThickPen(Olive));
    DrawLine(HStartX, N.frontY, HEndX, N.frontY);
    Dots(ThinPen(DarkBlue), NoBrush, {{P3a.x, P3a.frontY}, {P3.x, P3.frontY}, {N.x, N.frontY}});
    Labels(22, Italic, {{HEndX, N.frontY, -10, -22, "h''"}});
}

void HorizontalOnPlan() {
    P3a.planY = B.planY + (P3a.x - B.x) * SlopeABPlan;
    P3.planY = B.planY + (P3.x - B.x) * SlopeBCPlan;
    SlopeH = (P3.planY - P3a.planY) / (P3.x - P3a.x);
    Line(LinkPen, P3a.x, P3a.frontY, P3a.x, P3a.planY);
    Line(LinkPen, P3.x, P3.frontY, P3.x, P3.planY);
    Select(ThickPen(Olive));
    DrawLine(HStartX, N.planY + (HStartX - N.x) * SlopeH, HEndX, N.planY + (HEndX - N.x) * SlopeH);
    Dots(ThinPen(DarkBlue), NoBrush,
         {{P3a.x, P3a.planY},
          {P3.x, P3.planY},
          {P3a.x, P3a.frontY},
          {P3.x, P3.frontY},
          {N.x, N.frontY},
          {N.x, N.planY}});
    Labels(16, Regular, {{P3.x, P3.frontY, 3, -20, "3''"}, {P3.x, P3.planY, 1, 5, "3'"}});
    Labels(22, Italic, {{HEndX, N.planY + (HEndX - N.x) * SlopeH, -10, -25, "h'"}});
}

void NormalOnPlan() {
    const double sy = Sy();
    const Crossings nPlanNormalEnds = PointsAlong({N.x, N.planY}, -1 / SlopeH, 130 * sy);
    NormalPlanLeft.x = nPlanNormalEnds.a.x, NormalPlanLeft.y = nPlanNormalEnds.a.y,
    NormalPlanRight.x = nPlanNormalEnds.b.x, NormalPlanRight.y = nPlanNormalEnds.b.y;
    RightAngleSign(CornersOfSlopeVectors({N.x, N.planY}, {-1 / SlopeH, 1}, {SlopeH, -1}, 13), Sy(2));
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    DrawLine(NormalPlanLeft.x, NormalPlanLeft.y, NormalPlanRight.x, NormalPlanRight.y);
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.planY}});
    Labels(22, Italic, {{NormalPlanLeft.x, NormalPlanLeft.y, -10, -30, "n'"}});
}

void FrontalOnPlan() {
    const double sx = Sx();
    P4a.x = B.x + (N.planY - B.planY) / SlopeABPlan, P4a.planY = N.planY;
    P4.x = B.x + (N.planY - B.planY) / SlopeBCPlan, P4.planY = N.planY;
    P4a.frontY = B.frontY + (P4a.x - B.x) * SlopeABFront;
    P4.frontY = B.frontY + (P4.x - B.x) * SlopeBCFront;
    FStartX = P4a.x - 50 * sx, FEndX = P4.x + 90 * sx;
    Select(ThickPen(Teal));
    DrawLine(FStartX, N.planY, FEndX, N.planY);
    Dots(ThinPen(DarkBlue), NoBrush, {{P4.x, P4.planY}, {N.x, N.planY}});
    Labels(16, Regular, {{P4.x, P4.planY, 1, 5, "4'"}});
    Labels(21, Italic, {{FEndX, N.planY, -12, 4, "f '"}});
}

void FrontalOnFrontal() {
    SlopeF = (P4.frontY - P4a.frontY) / (P4.x - P4a.x);
    Line(LinkPen, P4.x, P4.planY, P4.x, P4.frontY);
    Select(ThickPen(Teal));
    DrawLine(FStartX, N.frontY + (FStartX - N.x) * SlopeF, FEndX, N.frontY + (FEndX - N.x) * SlopeF);
    Dots(ThinPen(DarkBlue), NoBrush, {{P4.x, P4.frontY}, {P4.x, P4.planY}, {N.x, N.frontY}});
    Labels(16, Regular, {{P4.x, P4.frontY, 3, -20, "4''"}});
    Labels(21, Italic, {{FEndX, N.frontY + (FEndX - N.x) * SlopeF, -15, -30, "f ''"}});
}

void NormalOnFrontal() {
    const double sy = Sy();
    const Crossings nFrontNormalEnds = PointsAlong({N.x, N.frontY}, -1 / SlopeF, 130 * sy);
    NormalFrontLeft.x = nFrontNormalEnds.a.x, NormalFrontLeft.y = nFrontNormalEnds.a.y,
    NormalFrontRight.x = nFrontNormalEnds.b.x, NormalFrontRight.y = nFrontNormalEnds.b.y;
    RightAngleSign(CornersOfSlopeVectors({N.x, N.frontY}, {-1 / SlopeF, -1}, {SlopeF, 1}, 13), Sy(2));
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    DrawLine(NormalFrontLeft.x, NormalFrontLeft.y, NormalFrontRight.x, NormalFrontRight.y);
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.frontY}});
    Labels(22, Italic, {{NormalFrontRight.x, NormalFrontRight.y, 0, 10, "n''"}});
}

void NormalThroughN() {
    ClearAndBase();
    Select(ThickPen(DarkBlue));
    DrawLine(NormalPlanLeft.x, NormalPlanLeft.y, NormalPlanRight.x, NormalPlanRight.y);
    DrawLine(NormalFrontLeft.x, NormalFrontLeft.y, NormalFrontRight.x, NormalFrontRight.y);
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.frontY}, {N.x, N.planY}});
    VertexDots();
    VertexLabels();
    Labels(
        22, Italic,
        {{NormalPlanLeft.x, NormalPlanLeft.y, -10, -30, "n'"}, {NormalFrontRight.x, NormalFrontRight.y, 0, 10, "n''"}});
    Labels(21, Italic, {{N.x, N.frontY, 8, -19, "N ''"}, {N.x, N.planY, 10, -7, "N '"}});
}

void HiddenPartOnFrontal() {
    const Pt foot = IntersectLines({N.x, N.frontY}, -1 / SlopeF, {B.x, B.frontY}, SlopeBCFront);
    Select(ThickPen(White));
    DrawLine(NormalFrontLeft.x, NormalFrontLeft.y, NormalFrontRight.x, NormalFrontRight.y);
    Select(ThickPen(DarkBlue));
    DrawLine(NormalFrontLeft.x, NormalFrontLeft.y, N.x, N.frontY);
    DrawLine(foot.x, foot.y, NormalFrontRight.x, NormalFrontRight.y);
    Select(DashedPen(Blue));
    DrawLine(foot.x, foot.y, N.x, N.frontY);
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.frontY}});
}

void HiddenPartOnPlan() {
    const Pt foot = IntersectLines({N.x, N.planY}, -1 / SlopeH, {A.x, A.planY}, SlopeABPlan);
    Select(ThickPen(White));
    DrawLine(NormalPlanLeft.x, NormalPlanLeft.y, NormalPlanRight.x, NormalPlanRight.y);
    Select(ThickPen(DarkBlue));
    DrawLine(NormalPlanRight.x, NormalPlanRight.y, N.x, N.planY);
    DrawLine(NormalPlanLeft.x, NormalPlanLeft.y, foot.x, foot.y);
    Select(DashedPen(Blue));
    DrawLine(foot.x, foot.y, N.x, N.planY);
    Dots(ThinPen(DarkBlue), NoBrush, {{N.x, N.planY}});
}

// clang-format off
const StepRoutine Steps[] = {Given, MidpointsOnFrontal, MidpointsOnPlan, Medians, CentreOfGravityN, CentreOfGravityAlone, HorizontalOnFrontal, HorizontalOnPlan, NormalOnPlan, FrontalOnPlan, FrontalOnFrontal,
                              NormalOnFrontal, NormalThroughN, HiddenPartOnFrontal, HiddenPartOnPlan};
// clang-format on

}  // namespace

void Illustration4_15() { RunStep(Steps); }
