// Illustration 8.12: a helical surface, formed by a plane generating curve F
// that turns about a fixed axis and at the same time moves along it, in
// isometric axonometry: one turn by an angle phi with the paths of three
// points, the shift along the axis that goes with it, an animation of twenty
// small turns leaving their traces with the helix of the end point, and the
// helical parallels through points of F.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

Pt O, XEnd, YEnd, ZEnd;
double SlopeX, SlopeY, ThetaX, Theta1, Delta, TurnSlope;

// The ellipse in the profile plane whose points 25 to 75 are the generating
// curve F, and F turned and raised (its point p at p - 25), whole device
// pixels.
std::array<POINT, 201> ProfileEllipse;
std::array<POINT, 51> TurnedF;

// Point p (25 to 75) of F.
Pt FPoint(int p) { return {double(ProfileEllipse[p].x), double(ProfileEllipse[p].y)}; }

// A point of F turned about the axis Z to the angle theta and raised by z.
struct Turn {
    Pt axis;
    double rho;
};
Turn TurnOf(Pt p) {
    Turn t;
    t.axis = {O.x, p.y + (O.x - p.x) * SlopeX};
    t.rho = std::hypot(p.x - t.axis.x, p.y - t.axis.y);
    return t;
}
Pt Turned(Pt p, double theta, double z) {
    const Turn t = TurnOf(p);
    return {O.x - 1.22 * t.rho * std::cos(theta), t.axis.y - 0.71 * t.rho * std::sin(theta) - z};
}

// The points 25 to 75 of F turned and raised.
void StoreTurned(double theta, double z) {
    for (int p = 25; p <= 75; ++p) TurnedF[p - 25] = PixelPoint(Turned(FPoint(p), theta, z));
}
Pt HelixPoint(int p) { return {double(TurnedF[p - 25].x), double(TurnedF[p - 25].y)}; }

void AxesAndLeader() {
    Select(ThinPen(Black));
    Line(O, XEnd);
    Line(O, YEnd);
    Line(O, ZEnd);
    const Pt fMiddle = FPoint(50);
    Path({fMiddle, {fMiddle.x - Sx(50), fMiddle.y - Sy(50)}, {fMiddle.x - Sx(99), fMiddle.y - Sy(50)}});
}

void DrawF() { DrawPointPath(&ProfileEllipse[25], 51); }

// The helical parallel through point p of F: the point turned by m steps
// and raised by 5 m, m = 0 .. last.
void TurnedParallel(int p, int last) {
    std::array<POINT, 21> parallel;
    for (int m = 0; m <= last; ++m) parallel[m] = PixelPoint(Turned(FPoint(p), ThetaX - m * Delta, Sy(5) * m));
    DrawPointPath(parallel.data(), last + 1);
}

}  // namespace

namespace {

void GivenAxesAndCurve() {
    SetCaption("    8.12  Винтовые  поверхности");
    const double c30 = std::cos(Pi / 6), s30 = std::sin(Pi / 6);
    O = {Sx(200), Sy(410)};
    XEnd = {O.x - Sy(215) * c30, O.y + Sy(215) * s30};
    YEnd = {2 * O.x - XEnd.x, XEnd.y};
    ZEnd = {O.x, O.y - 1.41 * Sy(215)};
    SlopeX = (XEnd.y - O.y) / (XEnd.x - O.x);
    SlopeY = (YEnd.y - O.y) / (YEnd.x - O.x);
    EllipseToPoints(O.x - Sy(200) * c30, O.y - Sy(200) * s30, 1.22 * Sy(200), 0.71 * Sy(200), -1 / SlopeY, 100,
                    ProfileEllipse.data());
    AxesAndLeader();
    Select(ThickPen(DarkBlue));
    DrawF();
    SelectTextColour(BlackText);
    Labels(22, Times, Regular, {{XEnd.x, XEnd.y, -5, 3, "X"}, {YEnd.x, YEnd.y, -5, 3, "Y"}, {0, 0, 178, 105, "Z"}});
    Labels(21, Times, Italic, {{FPoint(50).x, FPoint(50).y, -97, -73, "F ( x )"}});
    Text8_12Page1();
}

void TurnByPhi() {
    const double a = Sy(244), b = Sy(142);
    const Crossings axisXOnEllipse = IntersectLineEllipse(O.x, O.y, a, b, O.x, O.y, SlopeX);
    const double d = O.x - axisXOnEllipse.b.x;
    ThetaX = std::atan(ClampedRoot(a * a - d * d) / -d);
    Theta1 = ThetaX - Radians(75);
    Delta = (-ThetaX - ThetaX) / 10;
    StoreTurned(Theta1, 0);
    const Pt end = HelixPoint(75);
    // On a client a few pixels high the end may fall on O's x: the slope is
    // then taken as steep as a finite slope can stand for upright.
    const double run = end.x - O.x;
    TurnSlope = run != 0 ? (end.y - O.y) / run : (end.y < O.y ? -1e9 : 1e9);
    Select(ThinPen(Red));
    DrawEllipseArcBetweenSlopes(O.x, O.y, a, b, SlopeX, TurnSlope, SecondToSecond);
    for (int p : {46, 61}) {
        const Turn t = TurnOf(FPoint(p));
        DrawEllipseArcBetweenSlopes(t.axis.x, t.axis.y, 1.22 * t.rho, 0.71 * t.rho, SlopeX, TurnSlope, SecondToSecond);
    }
    Line(O, end);
    const Turn t46 = TurnOf(FPoint(46));
    Line(t46.axis, HelixPoint(46));
    Line(t46.axis, FPoint(46));
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(O.x, O.y, 0.15 * a, 0.15 * b, SlopeX, TurnSlope, SecondToSecond);
    const Pt fRLeader = HelixPoint(55);
    Path({fRLeader, {fRLeader.x + Sx(50), fRLeader.y - Sy(40)}, {fRLeader.x + Sx(99), fRLeader.y - Sy(40)}});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawPointPath(TurnedF);
    Dot(end, 2);
    Dot(HelixPoint(25), 2);
    Dot(FPoint(75), 2);
    Labels(21, Symbol, Italic, {{O.x, O.y, -10, 17, "j"}});
    Labels(21, Times, Italic, {{fRLeader.x, fRLeader.y, 52, -63, "F ( r )"}, {YEnd.x, YEnd.y, -130, -42, "r"}});
}

void ShiftAlongAxis() {
    const int rise = Trunc(Sy(70));
    for (POINT& q : TurnedF) q.y -= rise;
    Select(ThinPen(Red));
    for (int p : {75, 46, 61}) {
        const Pt q = HelixPoint(p);
        DrawLine(q.x, q.y, q.x, q.y + Sy(70));
    }
    const Pt fStart = FPoint(25);
    DrawLine(fStart.x - ScaleX, fStart.y, fStart.x - ScaleX, fStart.y - Sy(65));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawPointPath(TurnedF);
    Dot({HelixPoint(25).x, HelixPoint(25).y + Sy(5)}, 2);
    Labels(21, Times, Italic, {{0, 0, 128, 157, "h"}});
    Labels(21, Symbol, Italic, {{0, 0, 149, 163, "j"}});
    Labels(21, Symbol, Regular, {{0, 0, 120, 176, "2 p"}});
    Select(ThinPen(Black));
    DrawLine(Sx(119), Sy(177), Sx(145), Sy(177));
    DrawLine(fStart.x, fStart.y - Sy(65), fStart.x - Sx(38), fStart.y - Sy(65));
    DrawLine(fStart.x, fStart.y, fStart.x - Sx(38), fStart.y);
    DrawLine(fStart.x - Sx(30), fStart.y, fStart.x - Sx(30), fStart.y - Sy(65));
}

void TurnsAndHelix() {
    WhiteRectPx(0, 100 * ScaleY, 450 * ScaleX, ScreenHeight);
    AxesAndLeader();
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{FPoint(50).x, FPoint(50).y, -97, -73, "F ( r )"}});
    Select(ThinPen(DarkBlue));
    DrawF();
    // The path of F's end point, one point a turn.
    std::array<POINT, 21> trajectory;
    trajectory[0] = ProfileEllipse[75];
    for (int n = 1; n <= 20; ++n) {
        StoreTurned(ThetaX - n * Delta, Sy(5) * n);
        Select(ThinPen(DarkBlue));
        DrawPointPath(TurnedF);
        Sleep(3);
        trajectory[n] = TurnedF[50];
    }
    DrawPointPath(TurnedF);
    Select(ThickPen(DarkBlue));
    DrawPointPath(trajectory);
    DrawF();
}

void HelicalParallels() {
    Select(ThinPen(DarkBlue));
    TurnedParallel(45, 19);
    TurnedParallel(55, 20);
    TurnedParallel(65, 20);
    Text8_12Page2();
}

void FurtherParallels() {
    Select(ThinPen(DarkBlue));
    TurnedParallel(40, 19);
    TurnedParallel(50, 20);
    TurnedParallel(60, 20);
    TurnedParallel(70, 20);
}

const StepRoutine Steps[] = {GivenAxesAndCurve, TurnByPhi,        ShiftAlongAxis,
                             TurnsAndHelix,     HelicalParallels, FurtherParallels};

}  // namespace

void Illustration8_12() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Black[] = {
    {50, 15, "Винтовая  поверхность  образуется  кри-"},  {30, 35, "вой  линией,  которая  вращается  вокруг"},
    {30, 55, "неподвижной  оси  и  одновременно  пере-"}, {30, 75, "мещается  вдоль  неё."},
    {490, 15, "Для  винтовой  поверхности  с"},           {460, 55, "стояние  до  оси)  её  уравнения:"},
};
constexpr HeightRule Page1Formula = FixedHeight(25);
constexpr SetFont FormulaItalic = {Page1Formula, Times, Italic}, FormulaPhi = {Page1Formula, Symbol, Italic};
// The line of the pitch and the generator: each blue name a word space
// after the words before it, the words after it a word space after its ink.
// clang-format off
const SetLine Page1Named[] = {
    {460, 460, 35, BlackText, {{RunFont::Body, 0, "шагом"},
                               {RunFont::Italic, 5, "h", 0, BlueText},
                               {RunFont::Body, 5, "и образующей"},
                               {RunFont::Italic, 5, "F ( r )", 0, BlueText},
                               {RunFont::Body, 5, "("},
                               {RunFont::Italic, 1, "r", 0, BlueText},
                               {RunFont::Body, 5, "- рас-"}}},
    // The first equations: each φ a blank after its function's ink, the
    // comma close after the φ.
    {510, 510, 82, BlueText, {{FormulaItalic, 0, "x  =  r cos"},
                              {FormulaPhi, 5, "j"},
                              {FormulaItalic, 1, ",  y  =  r sin"},
                              {FormulaPhi, 5, "j,"}}},
};
// clang-format on
const TextLine Page1Equations[] = {{510, 124, "z  =  F ( r ) +"}, {646, 112, "h"}};
const TextLine Page1Phi[] = {{671, 123, "j."}};
const TextLine Page1TwoPi[] = {{640, 136, "2 p"}};
// clang-format off
const PageBlock Page1Runs[] = {
    {.height = Page1Formula, .colour = BlueText, .lines = Page1Equations, .style = Italic},
    {.height = Page1Formula, .colour = BlueText, .lines = Page1Phi, .face = Symbol, .style = Italic},
    {.height = Page1Formula, .colour = BlueText, .lines = Page1TwoPi, .face = Symbol},
};
// clang-format on
const PageDescription Page1 = {.height = LargeBody8,
                               .colour = BlackText,
                               .lines = Page1Black,
                               .runs = Page1Runs,
                               .colourAfter = BlueText,
                               .setLines = Page1Named};
MORLIN_PAGE("8.12", Page1);

const TextLine Page2Lines[] = {
    {485, 170, "Образующей  винтовой  поверхности"},
    {463, 190, "может  служить  любая  её  линия,  в"},
    {463, 210, "том  числе  пространственная,  если"},
    {463, 230, "она  пересекает  все  направляющие"},
    {463, 250, "винтовые  линии.  Их  называют  так-"},
    {463, 270, "же  винтовыми  параллелями;  каждая"},
    {463, 290, "из  них  получается  из  уравнения"},
    {463, 310, "поверхности  (при  постоянном  зна-"},
    {463, 350, "поверхности  плоскостями,  проходя-"},
    {463, 370, "щими  через  ось,  называют  винтовы-"},
    {463, 390, "ми  меридианами."},
    {485, 410, "Винтовые  параллели  и  меридианы"},
    {463, 430, "образуют  на  поверхности  криволи-"},
    {463, 450, "нейную  ортогональную  сеть."},
    {485, 470, "Сечение  поверхности  плоскостью,"},
    {463, 490, "перпендикулярной  оси,  называют"},
    {463, 510, "нормальным  сечением."},
};
// The line of the radius: the blue r a word space after the words before
// it, the bracket close after its ink.
// clang-format off
const SetLine Page2Named[] = {
    {463, 463, 330, BlackText, {{RunFont::Body, 0, "чении  радиуса"},
                                {SetFont(FixedHeight(22), Times, Italic), 5, "r", 0, BlueText},
                                {RunFont::Body, 1, ").  Сечения  винтовой"}}},
};
// clang-format on
const PageDescription Page2 = {.height = LargeBody8,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .colourAfter = BlueText,
                               .setLines = Page2Named};
MORLIN_PAGE("8.12", Page2);

}  // namespace

void Text8_12Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(Black));
    DrawLine(Sx(639), Sy(137), Sx(665), Sy(137));
    DrawLine(Sx(496), Sy(88), Sx(496), Sy(158));
}

void Text8_12Page2() { PrintPage(Page2); }
