// Illustration 6.13: the point N of line m equidistant from points A and B.
// The points equidistant from A and B form the plane Σ through the midpoint
// C of AB perpendicular to it, given here by its frontal f and horizontal h
// through C.  The frontally projecting plane through m cuts f in 1 and h in
// 2, and the line 1'2' meets m' in N'.
#include "chapters/ch06/ch06.h"

namespace {


Pt M0f, M1f, M0h, M1h, Af, Ah, Bf, Bh, Cf, Ch, F, H, P1f, P1h, P2f, P2h, Nh, Nf;

const TextLine Page1Lines[] = {
    {525, 20, "Найти точку прямой, равноудалён-"},
    {460, 40, "ную от двух данных точек."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {490, 80, "Множество  точек,  равноудалённых"},
    {460, 100, "от  точек  A  и  B,  есть  плоскость,  про-"},
    {460, 120, "ходящая  через  середину  отрезка  AB"},
    {460, 140, "перпендикулярно  к  нему."},
    {490, 160, "Точка  пересечения  прямой  m  с  этой"},
    {460, 180, "плоскостью  и  есть  точка  прямой,"},
    {460, 200, "равноудалённая  от  точек  A  и  B."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
constexpr HeightRule Body6_13 = TwoLevelHeightScaledFrom(20.5, 21, 19.5);
const TextLine Page1Heading[] = {{460, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body6_13,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {460, 65, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body6_13, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("6.13", Page1);
MORLIN_PAGE("6.13", Page2);

void GivenLineMAndPoints() {
    Select(ThickPen(DarkBlue));
    DrawLine(M0f.x, M0f.y, M1f.x, M1f.y);
    DrawLine(M0h.x, M0h.y, M1h.x, M1h.y);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    for (const Pt& p : {Af, Ah, Bf, Bh}) Dot(p, 3);
}
void LabelsOfABM() {
    SelectTextColour(BlackText);
    Labels(19, 0, 3,
           {{Af.x, Af.y, -6, -22, "A''"},
            {Ah.x, Ah.y, -21, -12, "A'"},
            {Bf.x, Bf.y, 8, -10, "B''"},
            {Bh.x, Bh.y, -5, 3, "B'"},
            {M0f.x, M0f.y, 10, -35, "m''"},
            {M0h.x, M0h.y, 10, -37, "m'"}});
}
void NLabelH() { Labels(19, 3, {LabelNear(Nh, -24, -14, "N '")}); }
void NLabelF() { Labels(19, 3, {LabelNear(Nf, -20, -17, "N ''")}); }

}  // namespace

void Text6_13Page1() { PrintPage(Page1); }
void Text6_13Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("   6.13  Равноудалённая  точка  прямой  относительно  двух  точек");
    const double base = 250 * ScaleY;
    M0f = {60 * ScaleX, base - 25 * ScaleY};
    M1f = {310 * ScaleX, base - 170 * ScaleY};
    Af = {160 * ScaleX, base - 215 * ScaleY};
    Bf = {230 * ScaleX, base - 25 * ScaleY};
    M0h = {60 * ScaleX, base + 235 * ScaleY};
    M1h = {310 * ScaleX, base + 45 * ScaleY};
    Ah = {160 * ScaleX, base + 110 * ScaleY};
    Bh = {230 * ScaleX, base + 255 * ScaleY};
    GivenLineMAndPoints();
    LabelsOfABM();
    Text6_13Page1();
}

void Step1() { Text6_13Page2(); }

void Step2() {
    Cf = PointAt(Af, Bf, 0.5);
    Ch = PointAt(Ah, Bh, 0.5);
    Line(ThickPen(Purple), Af, Bf);
    Line(ThickPen(Purple), Ah, Bh);
    Select(ThinPen(DarkBlue));
    for (const Pt& p : {Af, Ah, Bf, Bh}) Dot(p, 3);
    Dots(ThinPen(Purple), ColorBrush(White), {Cf}, 3);
    Dot(Ch, 3);
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {{Cf.x, Cf.y, -28, -12, "C''"}, {Ch.x, Ch.y, -21, 2, "C'"}});
}

void Step3() {
    const double s1 = Slope(Af, Bf), s2 = Slope(Ah, Bh);
    F = {Cf.x + 130 * ScaleX, Cf.y - 130 * ScaleX / s1};
    H = {Ch.x + 150 * ScaleX, Ch.y - 150 * ScaleX / s2};
    Line(ThickPen(Teal), Cf, F);
    Line(ThickPen(Teal), Ch, {F.x, Ch.y});
    Line(ThickPen(Olive), Cf, {H.x, Cf.y});
    Line(ThickPen(Olive), Ch, H);
}

void Step4() {
    const double s1 = Slope(Af, Bf), s2 = Slope(Ah, Bh);
    const double smf = Slope(M0f, M1f);
    P1f = Meet(M0f, smf, Cf, -1 / s1);
    P1h = {P1f.x, Ch.y};
    P2f = Meet(M0f, smf, Cf, 0);
    P2h = {P2f.x, Ch.y - (P2f.x - Ch.x) / s2};
    Dots(ThinPen(Red), ColorBrush(White), {P1f}, 3);
    Dot(P2f, 3);
    SelectTextColour(BlackText);
    Labels(16, 0, 0, {{P1f.x, P1f.y, 5, 2, "1''"}, {P2f.x, P2f.y, 5, 2, "2''"}});
}

void Step5() {
    Line(LinkPen, P1f, P1h);
    Line(LinkPen, P2f, P2h);
    Select(ThinPen(Red));
    for (const Pt& p : {P1f, P2f, P1h, P2h}) Dot(p, 3);
    SelectTextColour(BlackText);
    Labels(16, 0, 0, {{P1h.x, P1h.y, 5, -18, "1'"}, {P2h.x, P2h.y, 5, -22, "2'"}});
}

void Step6() {
    Nh = Meet(M0h, Slope(M0h, M1h), P1h, Slope(P1h, P2h));
    Nf = {Nh.x, M0f.y + (Nh.x - M0f.x) * Slope(M0f, M1f)};
    Line(ThickPen(Red), P1h, Nh);
    Select(ThinPen(Red));
    Dot(P1h, 3);
    Dot(P2h, 3);
    Select(ThinPen(DarkBlue));
    Dot(Nh, 3);
    SelectTextColour(BlackText);
    NLabelH();
}

void Step7() {
    Line(LinkPen, Nf, Nh);
    Select(ThinPen(DarkBlue));
    Dot(Nh, 3);
    Dot(Nf, 3);
    SelectTextColour(BlackText);
    NLabelF();
}

void Step8() {
    ClearScreen();
    GivenLineMAndPoints();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Nh}, 3);
    Dot(Nf, 3);
    LabelsOfABM();
    NLabelH();
    NLabelF();
    Text6_13Page1();
    Text6_13Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration6_13() { RunStep(Steps); }
