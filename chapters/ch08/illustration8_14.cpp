// Illustration 8.14: the projections of a sphere from its centre O and a
// point A of its surface.  Both projections are circles of the radius |OA|,
// found by the right-triangle method: the leg O''A'', the depth difference
// of O and A, and the hypotenuse R; the last step shades the sphere.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

Pt OFront, AFront, OPlan, APlan, E, T, C1, C2, C3, D, M, N;
double DeltaY, R;

void PointMarks() { Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {OFront, OPlan, AFront, APlan}); }

void CentreAndPointLabels(double h) {
    SelectTextColour(BlackText);
    Labels(h, Times, Italic,
           {{OPlan.x, OPlan.y, -28, -16, "O'"},
            {APlan.x, APlan.y, -18, 4, "A'"},
            {OFront.x, OFront.y, -28, 4, "O''"},
            {AFront.x, AFront.y, -24, -17, "A''"}});
}

void DeltaYLabel(Pt at, double dx, double dy, double lx, double ly) {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawTriangleSign(Trunc(at.x + Sx(dx)), Trunc(at.y + Sy(dy)), Trunc(11 * ScaleY));
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{at.x, at.y, lx, ly, "y"}});
}

void ExtensionLines() {
    Select(ThinPen(Green));
    DrawLine(OPlan.x, OPlan.y, E.x, OPlan.y);
    DrawLine(APlan.x, APlan.y, E.x, APlan.y);
}


}  // namespace

namespace {

void GivenCentreAndPoint() {
    SetCaption("    8.14  Построить  сферу");
    OFront = {Sx(200), Sy(275 - 140)};
    AFront = {Sx(270), Sy(275 - 210)};
    OPlan = {Sx(200), Sy(275 + 145)};
    APlan = {Sx(270), Sy(275 + 225)};
    Select(ThinPen(Black));
    DrawLine(0, Sy(275), Sx(410), Sy(275));
    PointMarks();
    CentreAndPointLabels(22);
    Text8_14Page1();
}

void SegmentOA() {
    Select(ThickPen(Teal));
    Line(OPlan, APlan);
    Line(OFront, AFront);
    PointMarks();
    Text8_14Page2();
}

void DepthDifference() {
    E = {APlan.x + Sx(100), (OPlan.y + APlan.y) / 2};
    ExtensionLines();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {OPlan, APlan});
    Select(ThickPen(Red));
    DrawLine(E.x, OPlan.y, E.x, APlan.y);
    DeltaYLabel(E, 10, 5, 28, -10);
}

void RightTriangle() {
    DeltaY = std::fabs(APlan.y - OPlan.y);
    const double k = Slope(AFront, OFront), kn = -1 / k;
    const Crossings tCrossings = PointsAlong(AFront, kn, DeltaY);
    T = {tCrossings.b.x, tCrossings.b.y};
    R = std::hypot(T.x - OFront.x, T.y - OFront.y);
    const Crossings c1Crossings = PointsAlong(AFront, kn, 13 * ScaleY);
    C1 = {c1Crossings.b.x, c1Crossings.b.y};
    const Crossings c2Crossings = PointsAlong(AFront, k, 13 * ScaleY);
    C2 = {c2Crossings.a.x - ScaleX, c2Crossings.a.y};
    const Crossings c3Crossings = PointsAlong(C1, k, 13 * ScaleY);
    C3 = {c3Crossings.a.x - ScaleX, c3Crossings.a.y + ScaleY};
    D = {(AFront.x + C3.x) / 2 + ScaleX, (AFront.y + C3.y) / 2 + ScaleY};
    M = {(AFront.x + T.x) / 2, (AFront.y + T.y) / 2};
    RightAngleSign({C1, C3, C2, D}, 2 * ScaleY);
    Path({M, {M.x + Sx(30), M.y - Sy(50)}, {M.x + Sx(70), M.y - Sy(50)}});
    DeltaYLabel(M, 36, -59, 54, -74);
    Select(ThickPen(Red));
    Line(AFront, T);
}

void Hypotenuse() {
    N = {(OFront.x + T.x) / 2, (OFront.y + T.y) / 2};
    Select(ThickPen(DarkBlue));
    Line(OFront, T);
    SelectTextColour(BlackText);
    Labels(23, Times, Italic, {{N.x, N.y, -5, 4, "R"}});
}

void OutlineCircles() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({OFront.x, OFront.y}, R);
    EllipseOutline({OPlan.x, OPlan.y}, R);
}

void ShadedSphere() {
    ShadeDiskPixels(Trunc(OPlan.x), Trunc(OPlan.y), Trunc(R), 253, 253, 253);
    ShadeDiskPixels(Trunc(OFront.x), Trunc(OFront.y), Trunc(R), 253, 253, 253);
    ExtensionLines();
    RightAngleSign({C1, C3, C2, D}, 2 * ScaleY);
    Select(ThinPen(Black));
    DrawLine(M.x, M.y, M.x + Sx(30), M.y - Sy(50));
    Select(ThickPen(Red));
    Line(AFront, T);
    Select(ThickPen(DarkBlue));
    Line(OFront, T);
    Select(ThickPen(Teal));
    Line(OPlan, APlan);
    Line(OFront, AFront);
    PointMarks();
    SelectTextColour(BlackText);
    Labels(23, Times, Italic, {{N.x, N.y, -5, 4, "R"}});
    CentreAndPointLabels(23);
}

const StepRoutine Steps[] = {GivenCentreAndPoint, SegmentOA,      DepthDifference, RightTriangle,
                             Hypotenuse,          OutlineCircles, ShadedSphere};

}  // namespace

void Illustration8_14() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The pieces after a gap in a line shifted by band.
constexpr ShiftRule Correction = {0, 0, -1, -3, -6};

const TextLine Page1Title[] = {{485, 100, "Задача:"}};
const TextLine Page1First[] = {{555, 100, "построить  проекции  сферы,"}};
const TextLine Page1Lines[] = {
    {488, 120, "если  известно  положение  её"},
    {488, 140, "центра  и  одна  точка"},
    {488, 160, "ности."},
};
// The red "A" and the words after it stand at their own x, one to two blanks
// after the ink before them (the band heights make the words of the line
// shorter or longer than the x allow for).
const TextPiece Page1Rest = {488, 685, 140, "на её поверх-"};
const TextPiece Page1A = {488, 668, 140, "A"};
const PageBlock Page1Runs[] = {
    {.height = SteppedBody8, .colour = BlackText, .lines = Page1First, .shift = Correction},
    {.height = SteppedBody8, .colour = BlackText, .lines = Page1Lines},
};
const PageDescription Page1 = {.height = SteppedBody8,
                               .colour = NavyText,
                               .lines = Page1Title,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.14", Page1);

const TextLine Page2Title[] = {{485, 185, "Решение:"}};
const TextLine Page2First[] = {{572, 185, "ортогональные  проекции"}};
// clang-format off
const TextLine Page2Lines[] = {
    {488, 205, "сферы  -  окружности  одного  и"},
    {488, 225, "того  же  радиуса."},
    {510, 245, "Методом  прямоугольного  тре-"},
    {488, 265, "угольника  находим  длину"},
    {510, 285, "Это  и  есть  радиус  сферы."},
};
// clang-format on
// "| OA | ." follows the words of its line, one to two blanks after them.
const TextPiece Page2Oa = {488, 718, 265, "| OA | ."};
const PageBlock Page2Runs[] = {
    {.height = SteppedBody8, .colour = BlackText, .lines = Page2First, .shift = Correction},
    {.height = SteppedBody8, .colour = BlackText, .lines = Page2Lines},
};
const PageDescription Page2 = {.height = SteppedBody8,
                               .colour = NavyText,
                               .lines = Page2Title,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.14", Page2);

}  // namespace

void Text8_14Page1() {
    if (!PrintPage(Page1)) return;
    const PageFont body = PageBodyFont(Page1), italic = {body.height, Times, Italic};
    const double y = Page1A.y * ScaleY, shift = Correction.Pixels();
    const double words = TextInk(body, Trunc(Page1Lines[1].x * ScaleX), Page1Lines[1].text).right;
    SelectTextColour(BlueText);
    const double a = PieceWithinBlanks(words, body, italic, Page1A.text, PageX(Page1A.lineX, Page1A.x) + shift, y);
    SelectTextColour(BlackText);
    PieceWithinBlanks(TextInk(italic, Trunc(a), Page1A.text).right, body, body, Page1Rest.text,
                      PageX(Page1Rest.lineX, Page1Rest.x) + shift, y);
    // The page leaves the red of its letter selected, as it always did.
    SelectTextColour(BlueText);
}

void Text8_14Page2() {
    if (!PrintPage(Page2)) return;
    const PageFont body = PageBodyFont(Page2), italic = {body.height, Times, Italic};
    const double words = TextInk(body, Trunc(Page2Lines[3].x * ScaleX), Page2Lines[3].text).right;
    SelectTextColour(BlueText);
    PieceWithinBlanks(words, body, italic, Page2Oa.text, PageX(Page2Oa.lineX, Page2Oa.x) + Correction.Pixels(),
                      Page2Oa.y * ScaleY);
    Select(ThinPen(DarkBlue));
    DrawLine(485 * ScaleX, 182 * ScaleY, ScreenWidth, 182 * ScaleY);
}
