// Illustration 8.7: torses.  Over a pair of axonometric axes the tangents of
// a space curve m, drawn forward to one limiting curve and backward to
// another, build the sheet of a torse with its visible and hidden parts
// (steps 0-5); then in Monge's drawing the missing view A' of a point of the
// torse is found with the generator a through A (steps 6-10).
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

struct Ellipse {
    double cx, cy, a, b;
};
Ellipse M, E1, E2, E3, E4;
double Px[50], Py[50];

// The slope of the tangent of an ellipse at its point (x, y).
double TangentSlope(const Ellipse& e, double x, double y) { return -(x - e.cx) * e.b * e.b / ((y - e.cy) * e.a * e.a); }

// Point i := where the line through (x, y) of slope k meets the ellipse:
// the second result of the solve (lower) or the first.
void MeetEllipse(int i, const Ellipse& e, double x, double y, double k, bool lower) {
    const Crossings crossings = IntersectLineEllipse(e.cx, e.cy, e.a, e.b, x, y, k);
    Px[i] = lower ? crossings.b.x : crossings.a.x;
    Py[i] = lower ? crossings.b.y : crossings.a.y;
}
void MeetOfLines(int i, int a, int a2, int b, int b2) {
    const Pt crossing = IntersectLines({Px[a], Py[a]}, Slope(Px[a], Py[a], Px[a2], Py[a2]), {Px[b], Py[b]},
                                       Slope(Px[b], Py[b], Px[b2], Py[b2]));
    Px[i] = crossing.x;
    Py[i] = crossing.y;
}
void SegmentBetween(int i, int j) { DrawLine(Px[i], Py[i], Px[j], Py[j]); }

void ArcBetween(const Ellipse& e, int i, int j, int which) {
    DrawEllipseArcBetweenSlopes(e.cx, e.cy, e.a, e.b, Slope(e.cx, e.cy, Px[i], Py[i]), Slope(e.cx, e.cy, Px[j], Py[j]),
                                which);
}

void ComputeSheet() {
    M = {Sx(400), Sy(264), Sx(160), Sy(172)};
    E1 = {Sx(340), Sy(264), Sx(320), Sy(275)};
    E2 = {Sx(340), Sy(264), Sx(300), Sy(255)};
    for (int i = 0; i <= 9; ++i) {
        const double t = Radians(105 + 20 * i);
        Px[i] = M.cx + M.a * std::cos(t);
        Py[i] = M.cy - M.b * std::sin(t);
        const double k = TangentSlope(M, Px[i], Py[i]);
        MeetEllipse(10 + i, E1, Px[i], Py[i], k, true);
        MeetEllipse(20 + i, E2, Px[i], Py[i], k, i == 9);
    }
    MeetEllipse(30, E2, Px[0], Py[0], Slope(Px[0], Py[0], Px[10], Py[10]), true);
    MeetOfLines(31, 8, 18, 9, 29);
    for (int i = 1; i <= 6; ++i) MeetOfLines(40 + i, i, 20 + i, 0, 10);
}

// The three axes of the first picture (ThinPen(Black)) and the curve m
// (ThickPen(DarkBlue), left selected).
void AxesAndCurveM() {
    Select(ThinPen(Black));
    DrawLine(Sx(330), Sy(300), Sx(330), Sy(40));
    DrawLine(Sx(330), Sy(300), Sx(13), Sy(340));
    DrawLine(Sx(330), Sy(300), Sx(555), Sy(498));
    Select(ThickPen(DarkBlue));
    const double t = Radians(290);
    DrawEllipseArcBetweenSlopes(M.cx, M.cy, M.a, M.b, 100,
                                Slope(M.cx, M.cy, M.cx + M.a * std::cos(t), M.cy - M.b * std::sin(t)), FirstToSecond);
}

// What stands in the first picture under the backward halves: the axes,
// the curve m with its label, the forward halves and the points.  Drawn
// again after each white erase cut through it.
void SheetStanding(bool edge) {
    AxesAndCurveM();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) SegmentBetween(i, 10 + i);
    if (edge) ArcBetween(E1, 10, 18, 1);
    for (int i = 0; i <= 9; ++i) Dots(ThinPen(Red), ColorBrush(Red), {{Px[i], Py[i]}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{0, 0, 255, 244, "m"}});
}

// The second picture.
double Mf70, Mf350, Mh70, Mh350, Afx, Afy, Onefx, Onefy, Ahx, Ahy, Onehx, Onehy, EndX, EndY, Ka;

}  // namespace

namespace {

void Step0() {
    SetCaption("    8.7  Торсы");
    ComputeSheet();
    AxesAndCurveM();
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{0, 0, 255, 244, "m"}});
    Text8_7Page1();
}

void Step1() {
    for (int i = 0; i <= 9; ++i) Dots(ThinPen(Red), ColorBrush(Red), {{Px[i], Py[i]}});
}

void Step2() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) SegmentBetween(i, 10 + i);
    for (int i = 0; i <= 9; ++i) SegmentBetween(i, 20 + i);
}

void Step3() {
    Select(ThinPen(White));
    for (int i = 0; i <= 9; ++i) SegmentBetween(i, 20 + i);
    SheetStanding(false);
    Select(DashedPen(Blue));
    for (int i = 0; i <= 9; ++i) SegmentBetween(i, 20 + i);
}

void Step4() {
    Select(ThinPen(DarkBlue));
    ArcBetween(E1, 10, 18, 1);
    ArcBetween(E2, 20, 29, 1);
}

void Step5() {
    Select(ThinPen(White));
    ArcBetween(E2, 20, 29, 1);
    SegmentBetween(20, 0);
    SegmentBetween(29, 9);
    for (int i = 1; i <= 6; ++i) SegmentBetween(20 + i, i);
    SheetStanding(true);
    Select(DashedPen(Blue));
    for (int i = 7; i <= 8; ++i) SegmentBetween(i, 20 + i);
    ArcBetween(E2, 30, 29, 1);
    SegmentBetween(31, 29);
    for (int i = 1; i <= 6; ++i) SegmentBetween(40 + i, i);
    Select(ThinPen(DarkBlue));
    ArcBetween(E2, 20, 30, 0);
    SegmentBetween(20, 0);
    SegmentBetween(31, 9);
    for (int i = 1; i <= 6; ++i) SegmentBetween(20 + i, 40 + i);
}

void Step6() {
    E3 = {Sx(95), Sy(40), Sx(260), Sy(220)};
    E4 = {Sx(80), Sy(520), Sx(280), Sy(185)};
    auto lowerE3 = [](double x) {
        return E3.cy + (E3.b / E3.a) * ClampedRoot(E3.a * E3.a - (x - E3.cx) * (x - E3.cx));
    };
    auto upperE4 = [](double x) {
        return E4.cy - (E4.b / E4.a) * ClampedRoot(E4.a * E4.a - (x - E4.cx) * (x - E4.cx));
    };
    Mf70 = lowerE3(Sx(70));
    Mf350 = lowerE3(Sx(350));
    Mh70 = upperE4(Sx(70));
    Mh350 = upperE4(Sx(350));
    Afx = Sx(410);
    Afy = Sy(140);
    ClearScreen();
    Select(ThinPen(Black));
    DrawLine(0, Sy(300), Sx(500), Sy(300));
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(E3.cx, E3.cy, E3.a, E3.b, Slope(E3.cx, E3.cy, Sx(70), Mf70),
                                Slope(E3.cx, E3.cy, Sx(350), Mf350), SecondToSecond);
    DrawEllipseArcBetweenSlopes(E4.cx, E4.cy, E4.a, E4.b, Slope(E4.cx, E4.cy, Sx(350), Mh350),
                                Slope(E4.cx, E4.cy, Sx(70), Mh70), FirstToFirst);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{Sx(350), Mf350, -50, 30, "m''"}, {Afx, Afy, -5, -25, "A''"}, {Sx(350), Mh350, -53, -40, "m'"}});
    Text8_7Page2();
}

void Step7() {
    const Crossings tangents = EllipseTangentsFromPoint(E3.cx, E3.cy, E3.a, E3.b, Afx, Afy);
    Onefx = tangents.b.x;
    Onefy = tangents.b.y;
    EndX = Onefx - Sx(100);
    EndY = Afy + Slope(Afx, Afy, Onefx, Onefy) * (EndX - Afx);
    Select(ThinPen(DarkBlue));
    DrawLine(Afx, Afy, EndX, EndY);
    Dots(ThinPen(Red), ColorBrush(Red), {{Onefx, Onefy}});
    Labels(22, Times, Italic, {{Afx, Afy, -50, 25, "a''"}});
    Labels(19, Times, Regular, {{Onefx, Onefy, -8, -25, "1' '"}});
}

void Step8() {
    Onehx = Onefx;
    Onehy = E4.cy - (E4.b / E4.a) * ClampedRoot(E4.a * E4.a - (Onehx - E4.cx) * (Onehx - E4.cx));
    Select(ThinPen(DarkGreen));
    DrawLine(Onefx, Onefy, Onehx, Onehy);
    Select(ThinPen(Red));
    DrawCircle(Onefx, Onefy, 3 * ScaleY);
    DrawCircle(Onehx, Onehy + ScaleY, 3 * ScaleY);
    Labels(19, Times, Regular, {{Onehx, Onehy, -8, 5, "1'"}});
}

void Step9() {
    Ka = TangentSlope(E4, Onehx, Onehy);
    const double x1 = Onefx - Sx(100), x2 = Afx + Sx(50);
    Ahx = Afx;
    Ahy = Onehy + Ka * (Ahx - Onehx);
    Select(ThinPen(DarkBlue));
    DrawLine(x1, Onehy + Ka * (x1 - Onehx), x2, Onehy + Ka * (x2 - Onehx));
    Select(ThinPen(Red));
    DrawCircle(Onefx, Onefy, 3 * ScaleY);
    DrawCircle(Onehx, Onehy + ScaleY, 3 * ScaleY);
    Labels(22, Times, Italic, {{Afx, Ahy, -45, -42, "a'"}});
}

void Step10() {
    Select(ThinPen(DarkGreen));
    DrawLine(Afx, Afy, Ahx, Ahy);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Ahx, Ahy}});
    Labels(22, Times, Italic, {{Ahx, Ahy, -6, 7, "A'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration8_7() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {


const TextLine Page1Heading[] = {{600, 100, "ТОРСЫ"}};
// clang-format off
const TextLine Page1Lines[] = {
    {480, 125, "Линейчатую  поверхность,  образо-"},
    {452, 145, "ванную  касательными  к  простран-"},
    {452, 165, "ственной  кривой,  называют  торсом"},
    {452, 185, "(поверхностью  с  ребром  возврата)."},
    {480, 205, "Направляющая  торса  является"},
    {452, 225, "его  ребром  возврата.  Торс  полу-"},
    {452, 245, "чается  в  пределе,  когда  три  на-"},
    {452, 265, "правляющие  сближаются."},
    {480, 285, "Если  ребро  возврата  -  кривая  по-"},
};
// The lines that name the order: the italic n a word space after the words
// before it, the words after it close after its ink.
constexpr SetFont OrderItalic = {FixedHeight(22), Times, Italic};
const SetLine Page1Orders[] = {
    {452, 452, 305, BlackText, {{RunFont::Body, 0, "рядка"},
                                {OrderItalic, 5, "n"},
                                {RunFont::Body, 1, ",  то  и  торс  имеет  тот  же"}}},
    {452, 452, 325, BlackText, {{RunFont::Body, 0, "порядок"}, {OrderItalic, 5, "n."}}},
};
// clang-format on
const PageBlock Page1Runs[] = {{.height = LargeBody8Tall21, .colour = BlackText, .lines = Page1Lines}};
const PageDescription Page1 = {.height = LargeBody8Tall21,
                               .colour = NavyText,
                               .lines = Page1Heading,
                               .runs = Page1Runs,
                               .setLines = Page1Orders};
MORLIN_PAGE("8.7", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {545, 20, "Линейчатая  поверхность,"},
    {530, 40, "образованная  касательными"},
    {530, 60, "к  пространственной  кривой,"},
    {530, 80, "называется  торсом."},
    {545, 105, "Образующие  торса  удобно"},
    {530, 125, "использовать  для  построе-"},
    {530, 145, "ния  недостающих  проекций"},
    {530, 165, "его  точек."},
};
// clang-format on
const PageDescription Page2 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("8.7", Page2);

}  // namespace

void Text8_7Page1() { PrintPage(Page1); }

void Text8_7Page2() { PrintPage(Page2); }
