// Illustration 8.12: a helical surface, formed by a plane generating curve F
// that turns about a fixed axis and at the same time moves along it, in
// isometric axonometry: one turn by an angle phi with the paths of three
// points, the shift along the axis that goes with it, an animation of twenty
// small turns leaving their traces with the helix of the end point, and the
// helical parallels through points of F.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <span>

namespace {

// Every point in design units, drawn through one Drawing.
const View d(DesignUnits);

// The isometric picture's factors: a circle of radius r in a plane of two
// axes shows as an ellipse of semi-axes AcrossFactor r and DepthFactor r;
// the axis Z is drawn UprightFactor times as long as X and Y.
constexpr double AcrossFactor = 1.22, DepthFactor = 0.71, UprightFactor = 1.41;
// The isometric axes from the origin O: X and Y 215 units long at 30
// degrees below the level, Z upright.
const double C30 = std::cos(Pi / 6), S30 = std::sin(Pi / 6);
constexpr double AxisLength = 215;
constexpr Pt O = {200, 410};
const Pt XEnd = O + AxisLength * Pt{-C30, S30};
const Pt YEnd = MirrorInUpright(XEnd, O.x);
const Pt ZEnd = {O.x, O.y - UprightFactor* AxisLength};
const double SlopeX = Slope(O, XEnd), SlopeY = Slope(O, YEnd);

// The ellipse in the profile plane whose points 25 to 75 are the generating
// curve F: its centre 200 units from O along the X axis's opposite.
constexpr double ProfileRadius = 200;
const std::array<Pt, 201> ProfileEllipse = [] {
    std::array<Pt, 201> points{};
    const Pt centre = O - ProfileRadius * Pt{C30, S30};
    EllipsePoints(centre.x, centre.y, AcrossFactor * ProfileRadius, DepthFactor * ProfileRadius, -1 / SlopeY, 100,
                  points.data());
    return points;
}();

// The ellipse of the turn by phi about O (the path of F's end), and the
// turn's angles: from the X axis (ThetaX) back by 75 degrees (Theta1); a
// turn of the animation's steps, Delta.
constexpr double PathA = AcrossFactor * ProfileRadius, PathB = DepthFactor * ProfileRadius;
const double ThetaX = [] {
    const Crossings axisXOnEllipse = LineMeetsEllipse({O.x, O.y}, PathA, PathB, {O.x, O.y}, SlopeX);
    const double along = O.x - axisXOnEllipse.b.x;
    return std::atan(HalfChordAt(PathA, along) / -along);
}();
const double Theta1 = ThetaX - Radians(75);
const double Delta = (-ThetaX - ThetaX) / 10;
// The rise along the axis that goes with the turn, and with each small turn.
constexpr double Rise = 70, StepRise = 5;
// The arc of the angle phi, this share of the end's path; the pitch's
// dimension PitchHeight high beside F's start: its extension lines
// PitchExtension long, the dimension line PitchLineInset left of the start,
// the start's rise PitchRiseInset left of it; the figure sets the raised
// start's dot RaisedStartDotDrop below it.
constexpr double AngleArcShare = 0.15, PitchHeight = 65, PitchExtension = 38, PitchLineInset = 30, PitchRiseInset = 1,
                 RaisedStartDotDrop = 5;

// F's points 25 to 75, the figure the steps turn and raise.
constexpr int FFirst = 25, FLast = 75;
// F turned and raised: its point p at p - FFirst.
using TurnedFigure = std::array<Pt, FLast - FFirst + 1>;

// Point p (25 to 75) of F.
Pt FPoint(int p) { return ProfileEllipse[p]; }

// A point of F turned about the axis Z to the angle theta and raised by z.
struct Turn {
    Pt axis;
    double rho;
};
Turn TurnOf(Pt p) {
    Turn t;
    t.axis = PointAtX(p, SlopeX, O.x);
    t.rho = Distance(p, t.axis);
    return t;
}
Pt Turned(Pt p, double theta, double z) {
    const Turn t = TurnOf(p);
    return {O.x - AcrossFactor * t.rho * std::cos(theta), t.axis.y - DepthFactor * t.rho * std::sin(theta) - z};
}

// The points of F turned to theta and raised by z, and point p of them.
TurnedFigure TurnedF(double theta, double z) {
    TurnedFigure f;
    for (int p = FFirst; p <= FLast; ++p) f[p - FFirst] = Turned(FPoint(p), theta, z);
    return f;
}
Pt HelixPoint(const TurnedFigure& f, int p) { return f[p - FFirst]; }

// The points of F whose paths the turn by phi shows beside its end's, and
// the small turns of the animation.
constexpr int PathPoints[] = {46, 61}, SmallTurns = 20;
// The points of F its name's leaders start from: unturned, and turned by phi.
constexpr int FMiddle = 50, FTurnedLeader = 55;

// F turned by phi; then raised by the rise; F after each small turn m
// (0 to 20), turned by m Delta and raised by m small rises; the path of F's
// end point through them, from F's own end.
struct HelicalSurface {
    TurnedFigure byPhi, raised;
    std::array<TurnedFigure, SmallTurns + 1> smallTurns;
    std::array<Pt, SmallTurns + 1> endPath;
};
HelicalSurface BuildHelicalSurface() {
    HelicalSurface h;
    h.byPhi = TurnedF(Theta1, 0);
    h.raised = TurnedF(Theta1, Rise);
    for (int m = 0; m <= SmallTurns; ++m) h.smallTurns[m] = TurnedF(ThetaX - m * Delta, StepRise * m);
    h.endPath[0] = FPoint(FLast);
    for (int m = 1; m <= SmallTurns; ++m) h.endPath[m] = HelixPoint(h.smallTurns[m], FLast);
    return h;
}
const HelicalSurface H = BuildHelicalSurface();

// ------------------------------------------------------------------ names
// The leaders to F's names: from F's middle point up to the left, and from
// F's point FTurnedLeader turned by phi up to the right; each name stands
// above its leader's end.
constexpr Pt FLeaderBend = {-50, -50}, FLeaderEnd = {-99, -50};
constexpr Pt TurnedLeaderBend = {50, -40}, TurnedLeaderEnd = {99, -40};
constexpr Pt FNameFromMiddle = {-97, -73}, TurnedFNameFromPoint = {52, -63};
const Pt FMiddlePoint = FPoint(FMiddle), TurnedLeaderPoint = HelixPoint(H.byPhi, FTurnedLeader);

// Each table in one font: the axes' names (22 units, upright), F's name
// before and after the turns, the turned F's and its radius's names (21
// units, italic), the turn's angle (21 units, Greek italic).
const FreeLabel AxisNames[] = {{XEnd, -5, 3, "X"}, {YEnd, -5, 3, "Y"}, {{0, 0}, 178, 105, "Z"}};
const FreeLabel GivenFName[] = {{FMiddlePoint, FNameFromMiddle.x, FNameFromMiddle.y, "F (x)"}};
const FreeLabel FNameAfterTurns[] = {{FMiddlePoint, FNameFromMiddle.x, FNameFromMiddle.y, "F (r)"}};
const FreeLabel TurnedFNames[] = {{TurnedLeaderPoint, TurnedFNameFromPoint.x, TurnedFNameFromPoint.y, "F (r)"},
                                  {YEnd, -130, -42, "r"}};
const FreeLabel TurnAngleName[] = {{O, -10, 17, "j"}};
// The pitch's formula h phi / 2 pi beside its dimension line: h over the
// bar, phi after it, 2 pi under it (21 units: italic, Greek italic, Greek).
const FreeLabel PitchH[] = {{{0, 0}, 128, 157, "h"}};
const FreeLabel PitchPhi[] = {{{0, 0}, 149, 163, "j"}};
const FreeLabel PitchTwoPi[] = {{{0, 0}, 120, 176, "2 p"}};
constexpr Pt PitchBarLeft = {119, 177}, PitchBarRight = {145, 177};

// One table of names in one font.
void Names(double h, FontFace face, FontStyle style, std::span<const FreeLabel> names) {
    for (const FreeLabel& name : names) d.Labels(h, face, style, {name});
}

void AxesAndLeader() {
    Select(ThinPen(Black));
    d.Line(O, XEnd);
    d.Line(O, YEnd);
    d.Line(O, ZEnd);
    d.Path({FMiddlePoint, FMiddlePoint + FLeaderBend, FMiddlePoint + FLeaderEnd});
}

void DrawF() { d.Path(&ProfileEllipse[FFirst], FLast - FFirst + 1); }

// The helical parallel through point p of F: the point after the small
// turns m = 0 .. last.
void TurnedParallel(int p, int last) {
    std::array<Pt, SmallTurns + 1> parallel;
    for (int m = 0; m <= last; ++m) parallel[m] = HelixPoint(H.smallTurns[m], p);
    d.Path(parallel.data(), last + 1);
}

}  // namespace

namespace {

void GivenAxesAndCurve() {
    SetCaption("    8.12  Винтовые  поверхности");
    AxesAndLeader();
    Select(ThickPen(DarkBlue));
    DrawF();
    SelectTextColour(BlackText);
    Names(22, Times, Regular, AxisNames);
    Names(21, Times, Italic, GivenFName);
    Text8_12Page1();
}

void TurnByPhi() {
    const TurnedFigure& turned = H.byPhi;
    const Pt end = HelixPoint(turned, FLast);
    const double turnSlope = Slope(O, end);
    Select(ThinPen(Red));
    d.Arc(O, PathA, PathB, SlopeX, turnSlope, SecondToSecond);
    for (int p : PathPoints) {
        const Turn t = TurnOf(FPoint(p));
        d.Arc(t.axis, AcrossFactor * t.rho, DepthFactor * t.rho, SlopeX, turnSlope, SecondToSecond);
    }
    d.Line(O, end);
    const Turn first = TurnOf(FPoint(PathPoints[0]));
    d.Line(first.axis, HelixPoint(turned, PathPoints[0]));
    d.Line(first.axis, FPoint(PathPoints[0]));
    Select(ThinPen(Black));
    d.Arc(O, AngleArcShare * PathA, AngleArcShare * PathB, SlopeX, turnSlope, SecondToSecond);
    d.Path({TurnedLeaderPoint, TurnedLeaderPoint + TurnedLeaderBend, TurnedLeaderPoint + TurnedLeaderEnd});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Path(turned);
    d.Dots({end, HelixPoint(turned, FFirst), FPoint(FLast)}, 2);
    Names(21, Symbol, Italic, TurnAngleName);
    Names(21, Times, Italic, TurnedFNames);
}

void ShiftAlongAxis() {
    const TurnedFigure& raised = H.raised;
    Select(ThinPen(Red));
    for (int p : {FLast, PathPoints[0], PathPoints[1]}) {
        const Pt q = HelixPoint(raised, p);
        d.Line(q, q + Pt{0, Rise});
    }
    // The pitch's dimension: its extension lines from F's start and the
    // line between them, the start's rise beside it.
    const Pt fStart = FPoint(FFirst);
    constexpr double pitch = PitchHeight;
    d.Line(fStart - Pt{PitchRiseInset, 0}, fStart - Pt{PitchRiseInset, pitch});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Path(raised);
    d.Dots({HelixPoint(raised, FFirst) + Pt{0, RaisedStartDotDrop}}, 2);
    Names(21, Times, Italic, PitchH);
    Names(21, Symbol, Italic, PitchPhi);
    Names(21, Symbol, Regular, PitchTwoPi);
    Select(ThinPen(Black));
    d.Line(PitchBarLeft, PitchBarRight);
    d.Line(fStart - Pt{0, pitch}, fStart - Pt{PitchExtension, pitch});
    d.Line(fStart, fStart - Pt{PitchExtension, 0});
    d.Line(fStart - Pt{PitchLineInset, 0}, fStart - Pt{PitchLineInset, pitch});
}

void TurnsAndHelix() {
    WhiteToBottomEdge(0, 100, 450);
    AxesAndLeader();
    SelectTextColour(BlackText);
    Names(21, Times, Italic, FNameAfterTurns);
    Select(ThinPen(DarkBlue));
    DrawF();
    // F after each small turn, then the path of its end point.
    for (int m = 1; m <= SmallTurns; ++m) {
        Select(ThinPen(DarkBlue));
        d.Path(H.smallTurns[m]);
        Sleep(3);
    }
    d.Path(H.smallTurns[SmallTurns]);
    Select(ThickPen(DarkBlue));
    d.Path(H.endPath);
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
constexpr Banded Page1Formula = FixedHeight(25);
constexpr SetFont FormulaItalic = {Page1Formula, Times, Italic}, FormulaPhi = {Page1Formula, Symbol, Italic};
// The line of the pitch and the generator: each blue name a word space
// after the words before it, the words after it a word space after its ink.
// clang-format off
const SetLine Page1Named[] = {
    {460, 35, BlackText, {{RunFont::Body, 0, "шагом"},
                          {RunFont::Italic, 5, "h", 0, BlueText},
                          {RunFont::Body, 5, "и образующей"},
                          {RunFont::Italic, 5, "F (r)", 0, BlueText},
                          {RunFont::Body, 5, "("},
                          {RunFont::Italic, 1, "r", 0, BlueText},
                          {RunFont::Body, 5, "– рас-"}}},
    // The first equations: each φ a blank after its function's ink, the
    // comma close after the φ.
    {510, 82, BlueText, {{FormulaItalic, 0, "x  =  r cos"},
                         {FormulaPhi, 5, "j"},
                         {FormulaItalic, 1, ",  y  =  r sin"},
                         {FormulaPhi, 5, "j,"}}},
};
// clang-format on
const TextLine Page1Equations[] = {{510, 124, "z  =  F (r) +"}, {646, 112, "h"}};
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
                               .blocks = Page1Runs,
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
    {463, 330, BlackText, {{RunFont::Body, 0, "чении  радиуса"},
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
    d.Line(Pt{639, 137}, Pt{665, 137});
    d.Line(Pt{496, 88}, Pt{496, 158});
}

void Text8_12Page2() { PrintPage(Page2); }
