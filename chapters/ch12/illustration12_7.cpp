// Illustration 12.7: the outline of a sphere in oblique frontal dimetry as
// the envelope of its frontal sections.  The sphere is given at the right
// by its frontal view and its plan; ten frontal planes, one per press, cut
// it in circles drawn in both views and in the axonometry, whose centres
// slide along the image of the Y axis; the envelope is an ellipse of
// semi-axes R 0.5 5^0.5 and R.  Points are kept in device pixels.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

Pt Axes0, O2, O1, O, One, Two, One1, Two1;  // O2 = O'', O1 = O'; One1, Two1 = 1', 2'
double R, XM, Hstep;
int Sections;  // the sections drawn so far
double Ys;     // the plan ordinate of the next section plane

void SetSectionModel() {
    Axes0 = {260 * ScaleX, 200 * ScaleY};
    R = 125 * ScaleY;
    XM = 515 * ScaleX + R;
    O2 = {XM, 280 * ScaleY - R - 17 * ScaleY};
    O1 = {XM, 280 * ScaleY + R + 15 * ScaleY};
    O = {200 * ScaleX, 150 * ScaleY};
    const double d = R / std::sqrt(2.0) * 0.5;
    One = {O.x - d, O.y - d};
    Two = {O.x + d, O.y + d};
    One1 = {XM, O1.y - R};
    Two1 = {XM, O1.y + R};
}

void CentreLinesAbout(const Pt& centre) {
    DrawLine(centre.x - R - 10 * ScaleX, centre.y, centre.x + R + 10 * ScaleX, centre.y);
    DrawLine(centre.x, centre.y - R - 10 * ScaleY, centre.x, centre.y + R + 10 * ScaleY);
}

void Step0() {
    SetCaption("    12.7  Способ  плоских  сечений");
    SetSectionModel();
    Select(ThinPen(Black));
    DrawLine(40 * ScaleX, 200 * ScaleY, Axes0.x, Axes0.y);
    DrawLine(Axes0.x, Axes0.y, 260 * ScaleX, 15 * ScaleY);
    DrawLine(Axes0.x, Axes0.y, Axes0.x + 90 * ScaleX, Axes0.y + 90 * ScaleY);
    Select(ThickPen(DarkBlue));
    EllipseOutline(O2, R);
    EllipseOutline(O1, R);
    Select(AxisPen);
    CentreLinesAbout(O2);
    CentreLinesAbout(O1);
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{O2.x, O2.y, 5, -19, "O''"}, {O1.x, O1.y, 5, 2, "O'"}});
    Text12_7Page1();
}

void Step1() {
    Select(ThickPen(Red));
    Line(One1, Two1);
    Line(One, Two);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(O2, 2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {One1, Two1, O1, One, Two, O}) Dot(p, 3);
    Hstep = 2 * R / 11;
    Sections = 0;
    Ys = O1.y - R + Hstep;
    SelectTextColour(BlackText);
    Labels(16, Times, Regular,
           {{One1.x, One1.y, 5, -18, "1'"},
            {Two1.x, Two1.y, 5, 3, "2'"},
            {Two.x, Two.y, 6, -15, "2"},
            {One.x, One.y, -12, -10, "1"}});
    Labels(21, Times, Italic, {{O.x, O.y, 5, -15, "O"}});
}

// One frontal section: its trace in the plan, its circle in the frontal
// view and in the axonometry.
void Step2() {
    const double t = Ys - O1.y;
    const double r = ClampedRoot(R * R - t * t);
    const Pt sectionCentre = {O.x + 0.5 * t / std::sqrt(2.0), O.y + 0.5 * t / std::sqrt(2.0)};
    Select(ThinPen(Red));
    DrawLine(XM - r, Ys, XM + r, Ys);
    EllipseOutline(O2, r);
    EllipseOutline(sectionCentre, r);
    Dot(sectionCentre, 2);
    Dot({XM, Ys}, 2);
    Sections++;
    Ys += Hstep;
    if (Sections < 10) HoldStep();
}

void Step3() {
    Select(ThickPen(DarkBlue));
    DrawPointPath(EllipsePoints(O.x, O.y, std::sqrt(5.0) * R * 0.5, R, 1, 200));
    Text12_7Page2();
}

const TextLine Page1Blue[] = {
    {45, 290, "Очертание тел в аксонометрии в общем случае"},
    {20, 310, "можно строить способом плоских сечений:"},
};
const TextLine Page1Black[] = {
    {20, 330, "1)  строят проекцию сечения на  аксонометричес-"},
    {25, 350, "кую  координатную  плоскость,"},
    {20, 370, "2)  получив требуемое количество  сечений,  про-"},
    {25, 390, "водят  огибающую."},
    {42, 410, "Построим,  например,  сферу  в  косоугольной"},
    {20, 430, "фронтальной  диметрии,  рассекая  её  фронталь-"},
    {20, 450, "ными  плоскостями  по  окружностям."},
};
const PageDescription Page1 = {.height = Body12,
                               .colour = BlackText,
                               .lines = Page1Black,
                               .heading = Page1Blue,
                               .headingColour = RGB(0, 0, 123)};
MORLIN_PAGE("12.7", Page1);
const TextLine Page2Lines[] = {
    {45, 475, "Видим,  что  очертание сферы в косоугольной"},
    {20, 495, "диметрии - эллипс.  Его  большая полуось парал-"},
    {20, 515, "лельна оси  Y  и равна"},
    {20, 535, "Малая полуось равна"},
};
const PageDescription Page2 = {Body12, BlackText, Page2Lines};
MORLIN_PAGE("12.7", Page2);

PageFont SectionBodyFont() { return {TwoLevelFontHeight(21, 20), Times, Regular}; }

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3};

}  // namespace

void Text12_7Page1() { PrintPage(Page1); }

// The two semi-axes in blue after their lines: R 0.5 5^0.5 with raised
// multiplication dots, and R; each line closes with a black full stop.
void Text12_7Page2() {
    if (!PrintPage(Page2)) return;
    const PageFont body = SectionBodyFont();
    const PageFont it = {ScaledFontHeight(22), Times, Italic};
    const PageFont small = {ScaledFontHeight(16), Times, Italic};
    const double lx = 20 * ScaleX;
    const char* formula = "R  0.5  5";
    SelectTextColour(BlueText);
    const double fx = PieceAfterText(body, lx, Page2Lines[2].text, "равна", it, formula, 514 * ScaleY, 4);
    PieceBetween(it, fx, formula, 1, it, ".", 510 * ScaleY);
    PieceBetween(it, fx, formula, 6, it, ".", 510 * ScaleY);
    const double ex = PieceAfterText(it, fx, formula, "5", small, "0.5", 513 * ScaleY, 0.5);
    const double rx = PieceAfterText(body, lx, Page2Lines[3].text, "равна", it, "R", 534 * ScaleY, 4);
    SelectTextColour(BlackText);
    PieceAfterText(small, ex, "0.5", "5", body, ".", 515 * ScaleY, 0.5);
    PieceAfterText(it, rx, "R", "R", body, ".", 535 * ScaleY, 0.5);
}

void Illustration12_7() { RunStep(Steps); }
