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
    DrawLine(M1.x, M1.f, M2.x, M2.f);
    DrawLine(M1.x, M1.h, M2.x, M2.h);
    DrawLine(A.x, A.f, C.x, C.f);
    DrawLine(A.x, A.h, C.x, C.h);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.f, C.x, A.f);
    DrawLine(A.x, A.h, C.x, HEndY);
    if (FrontalDrawn) {
        Select(ThickPen(Olive));
        DrawLine(C.x, C.f, Sx(105), FEndY);
        DrawLine(C.x, C.h, Sx(105), C.h);
    }
    for (const ViewPoint* v : {&A, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{v->x, v->f}, {v->x, v->h}});
    }
}

void MarksOf1() { Dots(ThinPen(DarkBlue), ColorBrush(White), {{One.x, One.h + Sy()}, {One.x + Sx(), One.f + Sy()}}); }
void MarksOf2() { Dots(ThinPen(DarkBlue), ColorBrush(White), {{Two.x, Two.f}, {Two.x + Sx(), Two.h}}); }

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

void Step0() {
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
            front[k] = {Trunc(v[k]->x), Trunc(v[k]->f)};
            plan[k] = {Trunc(v[k]->x), Trunc(v[k]->h)};
        }
    }
    ProjectionAxis(Sx(400));
    Select(ThickPen(Violet));
    Select(PlaneQuadBrush);
    DrawPolygon(front, 3);
    DrawPolygon(plan, 3);
    DrawLine(M1.x, M1.f, M2.x, M2.f);
    DrawLine(M1.x, M1.h, M2.x, M2.h);
    for (const ViewPoint* v : {&A, &B, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{v->x, v->f}, {v->x, v->h}});
    }
    LabelsIn(BlackText, 21, Times, Italic,
             {{A.x, A.h, -18, -15, "A'"},
              {B.x, B.h, -8, 3, "B'"},
              {C.x, C.h, 3, 0, "C '"},
              {M2.x, M2.h, -15, -33, "m'"},
              {A.x, A.f, -25, -13, "A''"},
              {B.x, B.f, 5, -18, "B''"},
              {C.x, C.f, 6, -5, "C ''"},
              {M2.x, M2.f, -15, -25, "m''"}});
    Text4_12Page1();
    Text4_12Page2();
}

void Step1() {
    const double kBCf = (B.f - C.f) / (B.x - C.x);
    const double kBCh = (B.h - C.h) / (B.x - C.x);
    One.x = B.x + (A.f - B.f) / kBCf;
    One.f = A.f;
    One.h = B.h + (One.x - B.x) * kBCh;
    SlopeH = (One.h - A.h) / (One.x - A.x);
    HEndY = A.h + (C.x - A.x) * SlopeH;
    OnAC1 = PointOfLineAt(A, C, One.x);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.f, C.x, A.f);
    DrawLine(A.x, A.h, C.x, HEndY);
    Select(EmeraldPen);
    DrawLine(One.x, One.f, One.x, One.h);
    MarksOf1();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.h}, {A.x, A.f}});
    LabelsIn(BlackText, 16, Times, Regular, {{One.x, One.f, 2, -20, "1''"}, {One.x, One.h, -7, 6, "1'"}});
    LabelsIn(BlackText, 21, Times, Italic, {{C.x, HEndY, 0, 0, "h'"}, {C.x, A.f, 0, 0, "h''"}});
}

void Step2() {
    RemoveLink(One, OnAC1);
    MarksOf1();
}

void Step3() {
    const double sx = Sx();
    Two = FrontalPointOnAB(A, B, C);
    SlopeF = (Two.f - C.f) / (Two.x - C.x);
    FEndY = C.f + (105 * sx - C.x) * SlopeF;
    OnAC2 = PointOfLineAt(A, C, Two.x);
    Select(ThickPen(Olive));
    DrawLine(C.x, C.f, 105 * sx, FEndY);
    DrawLine(C.x, C.h, 105 * sx, C.h);
    FrontalDrawn = true;
    Select(EmeraldPen);
    DrawLine(Two.x, Two.h, Two.x, Two.f);
    MarksOf2();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.f}, {C.x, C.h}});
    LabelsIn(BlackText, 16, Times, Regular, {{Two.x, Two.f, -3, -23, "2''"}, {Two.x, Two.h, -10, 4, "2'"}});
    LabelsIn(BlackText, 21, Times, Italic, {{105 * sx, FEndY, -20, -10, "f ''"}, {105 * sx, C.h, -20, -10, "f '"}});
}

void Step4() {
    RemoveLink(Two, OnAC2);
    MarksOf1();
    MarksOf2();
}

void Step5() {
    K = {0.5 * (M1.x + M2.x), 0.5 * (M1.f + M2.f), 0.5 * (M1.h + M2.h)};
    Select(EmeraldPen);
    DrawLine(K.x, K.h, K.x, K.f);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{K.x, K.f}, {K.x, K.h}});
    LabelsIn(BlackText, 21, Times, Italic, {{K.x, K.f, -18, -24, "K ''"}, {K.x, K.h, 11, -14, "K '"}});
}

void Step6() {
    const double sy = Sy();
    const Pt normal = SlopeVector(-1 / SlopeF, 150 * sy);
    const double f1x = K.x - normal.x, f1y = K.f - normal.y;
    const Pt normal2 = SlopeVector(-1 / SlopeF, 60 * sy);
    const double f2x = K.x + normal2.x, f2y = K.f + normal2.y;
    const Pt normal3 = SlopeVector(-1 / SlopeH, 135 * sy);
    const double h1x = K.x - normal3.x, h1y = K.h - normal3.y;
    const Pt normal4 = SlopeVector(-1 / SlopeH, 60 * sy);
    const double h2x = K.x + normal4.x, h2y = K.h + normal4.y;
    const Pt foot = IntersectLines({K.x, K.f}, -1 / SlopeF, {C.x, C.f}, SlopeF);
    RightAngleSign(CornersOfSlopeVectors({foot.x, foot.y}, {-1 / SlopeF, -1}, {SlopeF, 1}, 13, 1, 1), Sy(2));
    const Pt foot2 = IntersectLines({K.x, K.h}, -1 / SlopeH, {A.x, A.h}, SlopeH);
    RightAngleSign(CornersOfSlopeVectors({foot2.x, foot2.y}, {-1 / SlopeH, 1}, {SlopeH, -1}, 13), Sy(2));
    Select(ThickPen(DarkBlue));
    DrawLine(f2x, f2y, f1x, f1y);
    DrawLine(h2x, h2y, h1x, h1y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{K.x, K.f}, {K.x, K.h}});
    LabelsIn(BlackText, 21, Times, Italic, {{K.x, K.h, -23, 30, "n'"}, {K.x, K.f, -32, 30, "n''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration4_12() { RunStep(Steps); }
