// 14.51: the line of intersection of the plane through a and the plane
// through b, both through the point A.  The level plane Gamma1 through A
// gives the horizontals A1 and A2 of the two planes; a second level plane
// Gamma2 gives their parallels h3 and h4, which meet in the second point B.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To1;
double FrontSlope3To4;
double PlanSlope0To1;
double PlanSlope3To4;
double PlanSlope5To2;
double PlanSlope6To2;

constexpr int StepCount = 10;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {488, 10, BlackText, {{RunFont::Body, "Найти  линию  пересечения  плоско-"}}},
    {430, 30, BlackText, {{RunFont::Body, "стей,  заданных  прямыми  "}, {RunFont::Italic, "a", GivenBlue}, {RunFont::Body, "  и  "}, {RunFont::Italic, "b ,", GivenBlue},
                          {RunFont::Body, "  если"}}},
    {430, 50, BlackText, {{RunFont::Body, "известно,  что  ей  принадлежит  точка  "},
                          {RunFont::Italic, "A", GivenBlue}, {RunFont::Body, "."}}},
};

const RunLine Page2[] = {
    {461, 80, BlackText, {{RunFont::Body, "Вторую  точку  линии  пересечения"}}},
    {430, 100, BlackText, {{RunFont::Body, "находим  с  помощью  любой  пары  гори-"}}},
    {430, 120, BlackText, {{RunFont::Body, "зонталей  обеих  плоскостей  с  общей"}}},
    {430, 140, BlackText, {{RunFont::Body, "фронтальной  проекцией:  все  они  парал-"}}},
    {430, 160, BlackText, {{RunFont::Body, "лельны  горизонталям  через  точку  "}, {RunFont::Italic, "A."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(420, 77), .flow = Page1};
MORLIN_PAGE("14.51", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.51", Page2Text);

// The trace of a level plane at frontal y, its name Gamma''k at (x, y).
void LevelTrace(double y, double from, double to, double nameX, const char* index) {
    Line(ThickPen(6), Dev(from, y), Dev(to, y));
    const Pt p = Dev(nameX, y);
    Labels(22, 1, 0, {{p.x, p.y, 0, -27, "G"}});
    Labels(15, 0, 0, {{p.x, p.y, 12, -17, index}});
    Labels(20, 0, 3, {{p.x, p.y, 12, -27, "''"}});
}

// Entries into on a and b (frontal y of the level plane), both projections.
void OnLevel(int onA, int onB, double y) {
    tz[onA] = tz[onB] = y;
    tx[onA] = tx[0] + (y - tz[0]) / FrontSlope0To1;
    ty[onA] = ty[0] + (tx[onA] - tx[0]) * PlanSlope0To1;
    tx[onB] = tx[3] + (y - tz[3]) / FrontSlope3To4;
    ty[onB] = ty[3] + (tx[onB] - tx[3]) * PlanSlope3To4;
}

void Step0() {
    SetCaption("    14.51  Пересечение  плоскостей");
    OriginX = 50;
    OriginY = 290;
    const double u = 2.25;    // design units per unit of the construction
    const double xs[] = {OriginX, OriginX + 50 * u, OriginX + 65 * u, OriginX + 100 * u, OriginX + 150 * u};
    const double ys[] = {OriginY + 100 * u, OriginY + 30 * u, OriginY + 45 * u, OriginY + 110 * u,
                         OriginY + 50 * u};
    const double zs[] = {OriginY - 50 * u, OriginY - 120 * u, OriginY - 95 * u, OriginY - 105 * u,
                         OriginY - 40 * u};
    for (int i = 0; i < 5; ++i) {
        tx[i] = xs[i];
        ty[i] = ys[i];
        tz[i] = zs[i];
    }
    Select(ThickPen(4));
    H.Line(0, 1);
    F.Line(0, 1);
    H.Line(3, 4);
    F.Line(3, 4);
    Select(EmeraldPen);
    for (int i : {0, 4}) {
        Line(H.At(i), Dev(tx[i], ty[i] - 30));
        Line(F.At(i), Dev(tx[i], tz[i] + 30));
    }
    Line(F.At(2), H.At(2));
    Dots(ThinPen(4), NoBrush, {H.At(0), F.At(0), H.At(4), F.At(4), H.At(2), F.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(1), F.Y(1), -32, 0, "a''"}, {H.X(0), H.Y(0), 20, -25, "a'"},
                      {F.X(3), F.Y(3), 7, -20, "b''"}, {H.X(4), H.Y(4), -12, 20, "b'"},
                      {F.X(2), F.Y(2), -3, -25, "A''"}, {H.X(2), H.Y(2), -13, 5, "A'"}});
    Text14_51Page1();
}

void Step1() {
    LevelTrace(tz[2], tx[0] - 10, tx[4] - 10, tx[0] - 5, "1");
    Dots(ThinPen(4), NoBrush, {F.At(2)}, FloatScaled{3});
    Text14_51Page2();
}

void Step2() {
    FrontSlope0To1 = F.Slope(0, 1);
    FrontSlope3To4 = F.Slope(3, 4);
    PlanSlope0To1 = H.Slope(0, 1);
    PlanSlope3To4 = H.Slope(3, 4);
    OnLevel(5, 6, tz[2]);
    Dots(ThinPen(4), NoBrush, {F.At(5), F.At(6)}, FloatScaled{3});
    F.Labels(17, 0, 0, {{5, -10, -18, "1''"}, {6, 5, -18, "2''"}});
}

void Step3() {
    Select(EmeraldPen);
    Line(F.At(5), H.At(5));
    Line(F.At(6), H.At(6));
    Dots(ThinPen(4), NoBrush, {F.At(5), F.At(6), H.At(5), H.At(6)}, FloatScaled{3});
    H.Labels(17, 0, 0, {{5, -16, -15, "1'"}, {6, 8, -4, "2'"}});
}

void Step4() {
    Lerp(H, 7, 5, 2, 1.6);
    Lerp(H, 8, 6, 2, 1.1);
    Select(ThickPen(6));
    H.Line(5, 7);
    H.Line(6, 8);
    Dots(ThinPen(4), NoBrush, {H.At(5), H.At(6), H.At(2)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{7, -16, -24, "h'"}, {2, 40, 73, "h'"}});
    H.Labels(14, 0, 0, {{7, -6, -14, "1"}, {2, 50, 83, "2"}});
}

void Step5() {
    tz[10] = tz[2] + 50;
    OnLevel(11, 12, tz[10]);
    LevelTrace(tz[10], tx[0] - 15, tx[4] - 10, tx[0] - 10, "2");
    Dots(ThinPen(4), NoBrush, {F.At(11), F.At(12)}, FloatScaled{3});
    F.Labels(17, 0, 0, {{11, -11, -18, "3''"}, {12, 3, -18, "4''"}});
}

void Step6() {
    Select(EmeraldPen);
    Line(F.At(11), H.At(11));
    Line(F.At(12), H.At(12));
    Dots(ThinPen(4), NoBrush, {F.At(11), F.At(12), H.At(11), H.At(12)}, FloatScaled{3});
    H.Labels(17, 0, 0, {{11, -16, -15, "3'"}, {12, 8, -4, "4'"}});
}

void Step7() {
    PlanSlope5To2 = H.Slope(5, 2);
    PlanSlope6To2 = H.Slope(6, 2);
    H.Meet(15, 11, PlanSlope5To2, 12, PlanSlope6To2);
    tz[15] = tz[10];
    Lerp(H, 17, 11, 15, 1.1);
    Lerp(H, 18, 12, 15, 1.1);
    Select(ThickPen(6));
    H.Line(11, 17);
    H.Line(12, 18);
    Dots(ThinPen(4), NoBrush, {H.At(15), H.At(11), H.At(12)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{11, 60, -18, "h'"}, {12, -30, -20, "h'"}, {15, -13, 5, "B'"}});
    H.Labels(14, 0, 0, {{11, 70, -8, "3"}, {12, -20, -10, "4"}});
}

void Step8() {
    Line(EmeraldPen, H.At(15), F.At(15));
    Dots(ThinPen(4), NoBrush, {H.At(15), F.At(15)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{15, -25, 3, "B''"}});
}

void Step9() {
    for (auto* v : {&tx, &ty, &tz}) {
        (*v)[20] = 1.5 * (*v)[2] - 0.5 * (*v)[15];
        (*v)[21] = 1.5 * (*v)[15] - 0.5 * (*v)[2];
    }
    Select(ThickPen(9));
    H.Line(20, 21);
    F.Line(20, 21);
    Dots(ThinPen(4), NoBrush, {H.At(15), F.At(15), H.At(2), F.At(2)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_51Page1() { PrintPage(Page1Text); }
void Text14_51Page2() { PrintPage(Page2Text); }

void Illustration14_51() { RunStep(Steps); }
