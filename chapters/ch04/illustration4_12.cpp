// Illustration 4.12: a plane through a line m perpendicular to the plane of
// a triangle ABC.  A horizontal h and a frontal f of ABC give the directions
// of the perpendicular n dropped from a point K of m (n'' perpendicular to
// f'', n' to h'); the plane of m and n is the answer.
#include "chapters/ch04/ch04.h"
#include "chapters/ch04/frame.h"
#include "kit/drawing.h"

namespace {

ViewPoint A, B, C, M1, M2, One, Two, OnAC1, OnAC2, K;
double SlopeH, HEndY, SlopeF, FEndY;
bool FrontalDrawn = false;

// A link line taken away: white, then its pieces inside the two triangles
// (from the point on BC or AB to the point on AC) in the fill colour.  The
// white track crossed the axis, m', the edges AC and the level lines: they
// are drawn again.
void RemoveLink(const ViewPoint& p, const ViewPoint& onAC) {
    WipeLink(p, onAC);
    Select(ThickPen(Violet));
    DrawLine(M1.x, M1.frontY, M2.x, M2.frontY);
    DrawLine(M1.x, M1.planY, M2.x, M2.planY);
    DrawLine(A.x, A.frontY, C.x, C.frontY);
    DrawLine(A.x, A.planY, C.x, C.planY);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, C.x, A.frontY);
    DrawLine(A.x, A.planY, C.x, HEndY);
    if (FrontalDrawn) {
        Select(ThickPen(Olive));
        DrawLine(C.x, C.frontY, Sx(105), FEndY);
        DrawLine(C.x, C.planY, Sx(105), C.planY);
    }
    for (const ViewPoint* v : {&A, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{v->x, v->frontY}, {v->x, v->planY}});
    }
}

void MarksOf1() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{One.x, One.planY + Sy()}, {One.x + Sx(), One.frontY + Sy()}});
}
void MarksOf2() { Dots(ThinPen(DarkBlue), ColorBrush(White), {{Two.x, Two.frontY}, {Two.x + Sx(), Two.planY}}); }

// ------------------------------------------------------------ text pages

const TextLine Page1Lines[] = {
    {473, 130, "Две  плоскости  взаимно  перпендику-"},
    {450, 153, "лярны,  если  одна  из  них  проходит"},
    {450, 176, "через  перпендикуляр  к  другой."},
};
const TextLine Page2Blue[] = {{450, 255, "1)"}, {450, 301, "2)"}, {450, 324, "3)"}};
const TextLine Page2Lines[] = {
    {450, 228, "кость перпендикулярно  пл. ABC."},
    {472, 255, "проведём  фронталь  f  и горизонталь  h"},
    {472, 278, "в  пл. ABC,"},
    {472, 301, "выберем  любую  точку  на  прямой  m,"},
    {471, 324, "из этой точки опустим перпендикуляр n"},
    {472, 347, "на  пл. ABC."},
    {450, 398, "на  плоскости  ABC."},
};
// The example continues its heading a word space after its ink; the
// plane's Σ, its lines and the word after them follow the ink of the
// line's first word.
// clang-format off
const SetLine Page2SetLines[] = {
    {450, 450, 205, BlackText, {{RunFont::Body, 0, "Пример:", 0, BlueText},
                                {RunFont::Body, 5, "Через прямую m провести плос-"}}},
    {475, 475, 375, BlackText, {{SetFont(TwoLevelHeight(21, 20), Times, Regular), 0, "Плоскость"},
                                {SetFont(FixedHeight(25), Symbol, Regular), 10, "S", -3},
                                {SetFont(FixedHeight(22), Times, Italic), 1, "( m,  n )", -2},
                                {SetFont(TwoLevelHeight(21, 20), Times, Regular), 10, "перпендикуляр-"}}},
};
// clang-format on

const PageDescription Page1 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.12", Page1);

// The example's heading and the numbers of its steps in blue, the text in
// black.
const PageBlock Page2Text[] = {{TwoLevelHeight(21, 20), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlueText,
                               .lines = Page2Blue,
                               .runs = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.12", Page2);

}  // namespace

void Text4_12Page1() { PrintPage(Page1); }

void Text4_12Page2() { PrintPage(Page2); }

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.12  Перпендикулярная  плоскость");
    OriginY = 280 * sy;
    A = {75 * sx, OriginY - 120 * sy, OriginY + 60 * sy};
    B = {195 * sx, OriginY - 210 * sy, OriginY + 225 * sy};
    C = {305 * sx, OriginY - 35 * sy, OriginY + 188 * sy};
    M1 = {210 * sx, OriginY - 255 * sy, OriginY + 30 * sy};
    M2 = {360 * sx, OriginY - 210 * sy, OriginY + 130 * sy};
    FrontalDrawn = false;
    POINT front[3], plan[3];
    {
        const ViewPoint* v[] = {&A, &B, &C};
        for (int k = 0; k < 3; ++k) {
            front[k] = {Trunc(v[k]->x), Trunc(v[k]->frontY)};
            plan[k] = {Trunc(v[k]->x), Trunc(v[k]->planY)};
        }
    }
    ProjectionAxis(Sx(400));
    Select(ThickPen(Violet));
    Select(PlaneQuadBrush);
    DrawPolygon(front, 3);
    DrawPolygon(plan, 3);
    DrawLine(M1.x, M1.frontY, M2.x, M2.frontY);
    DrawLine(M1.x, M1.planY, M2.x, M2.planY);
    for (const ViewPoint* v : {&A, &B, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{v->x, v->frontY}, {v->x, v->planY}});
    }
    LabelsIn(BlackText, 21, Times, Italic,
             {{A.x, A.planY, -18, -15, "A'"},
              {B.x, B.planY, -8, 3, "B'"},
              {C.x, C.planY, 3, 0, "C '"},
              {M2.x, M2.planY, -15, -33, "m'"},
              {A.x, A.frontY, -25, -13, "A''"},
              {B.x, B.frontY, 5, -18, "B''"},
              {C.x, C.frontY, 6, -5, "C ''"},
              {M2.x, M2.frontY, -15, -25, "m''"}});
    Text4_12Page1();
    Text4_12Page2();
}

void HorizontalOfABC() {
    const double slopeBCFront = (B.frontY - C.frontY) / (B.x - C.x);
    const double slopeBCPlan = (B.planY - C.planY) / (B.x - C.x);
    One.x = B.x + (A.frontY - B.frontY) / slopeBCFront;
    One.frontY = A.frontY;
    One.planY = B.planY + (One.x - B.x) * slopeBCPlan;
    SlopeH = (One.planY - A.planY) / (One.x - A.x);
    HEndY = A.planY + (C.x - A.x) * SlopeH;
    OnAC1 = PointOfLineAt(A, C, One.x);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, C.x, A.frontY);
    DrawLine(A.x, A.planY, C.x, HEndY);
    Select(EmeraldPen);
    DrawLine(One.x, One.frontY, One.x, One.planY);
    MarksOf1();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {A.x, A.frontY}});
    LabelsIn(BlackText, 16, Times, Regular, {{One.x, One.frontY, 2, -20, "1''"}, {One.x, One.planY, -7, 6, "1'"}});
    LabelsIn(BlackText, 21, Times, Italic, {{C.x, HEndY, 0, 0, "h'"}, {C.x, A.frontY, 0, 0, "h''"}});
}

void LinkOfPointOneGoes() {
    RemoveLink(One, OnAC1);
    MarksOf1();
}

void FrontalOfABC() {
    const double sx = Sx();
    Two = FrontalPointOnAB(A, B, C);
    SlopeF = (Two.frontY - C.frontY) / (Two.x - C.x);
    FEndY = C.frontY + (105 * sx - C.x) * SlopeF;
    OnAC2 = PointOfLineAt(A, C, Two.x);
    Select(ThickPen(Olive));
    DrawLine(C.x, C.frontY, 105 * sx, FEndY);
    DrawLine(C.x, C.planY, 105 * sx, C.planY);
    FrontalDrawn = true;
    Select(EmeraldPen);
    DrawLine(Two.x, Two.planY, Two.x, Two.frontY);
    MarksOf2();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.frontY}, {C.x, C.planY}});
    LabelsIn(BlackText, 16, Times, Regular, {{Two.x, Two.frontY, -3, -23, "2''"}, {Two.x, Two.planY, -10, 4, "2'"}});
    LabelsIn(BlackText, 21, Times, Italic, {{105 * sx, FEndY, -20, -10, "f ''"}, {105 * sx, C.planY, -20, -10, "f '"}});
}

void LinkOfPointTwoGoes() {
    RemoveLink(Two, OnAC2);
    MarksOf1();
    MarksOf2();
}

void PointKOfM() {
    K = {0.5 * (M1.x + M2.x), 0.5 * (M1.frontY + M2.frontY), 0.5 * (M1.planY + M2.planY)};
    Select(EmeraldPen);
    DrawLine(K.x, K.planY, K.x, K.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{K.x, K.frontY}, {K.x, K.planY}});
    LabelsIn(BlackText, 21, Times, Italic, {{K.x, K.frontY, -18, -24, "K ''"}, {K.x, K.planY, 11, -14, "K '"}});
}

void PerpendicularN() {
    const double sy = Sy();
    const Pt normal = SlopeVector(-1 / SlopeF, 150 * sy);
    const double f1x = K.x - normal.x, f1y = K.frontY - normal.y;
    const Pt normal2 = SlopeVector(-1 / SlopeF, 60 * sy);
    const double f2x = K.x + normal2.x, f2y = K.frontY + normal2.y;
    const Pt normal3 = SlopeVector(-1 / SlopeH, 135 * sy);
    const double h1x = K.x - normal3.x, h1y = K.planY - normal3.y;
    const Pt normal4 = SlopeVector(-1 / SlopeH, 60 * sy);
    const double h2x = K.x + normal4.x, h2y = K.planY + normal4.y;
    const Pt foot = IntersectLines({K.x, K.frontY}, -1 / SlopeF, {C.x, C.frontY}, SlopeF);
    RightAngleSign(CornersOfSlopeVectors({foot.x, foot.y}, {-1 / SlopeF, -1}, {SlopeF, 1}, 13, 1, 1), Sy(2));
    const Pt foot2 = IntersectLines({K.x, K.planY}, -1 / SlopeH, {A.x, A.planY}, SlopeH);
    RightAngleSign(CornersOfSlopeVectors({foot2.x, foot2.y}, {-1 / SlopeH, 1}, {SlopeH, -1}, 13), Sy(2));
    Select(ThickPen(DarkBlue));
    DrawLine(f2x, f2y, f1x, f1y);
    DrawLine(h2x, h2y, h1x, h1y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{K.x, K.frontY}, {K.x, K.planY}});
    LabelsIn(BlackText, 21, Times, Italic, {{K.x, K.planY, -23, 30, "n'"}, {K.x, K.frontY, -32, 30, "n''"}});
}

const StepRoutine Steps[] = {Given,     HorizontalOfABC, LinkOfPointOneGoes, FrontalOfABC, LinkOfPointTwoGoes,
                             PointKOfM, PerpendicularN};

}  // namespace

void Illustration4_12() { RunStep(Steps); }
