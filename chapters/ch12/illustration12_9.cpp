// Illustration 12.9: in rectangular dimetry, the point N where the line AB
// meets the plane Σ given by its traces (the triangle KLM).  AB is enclosed
// in its horizontally projecting plane Γ; Γ meets Σ along 1-2, and N is
// where 1-2 crosses AB.  Points in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <cmath>

namespace {

// clang-format off
const TextLine PageLines[] = {
    {470, 30, "Чтобы найти точку пересечения прямой"},
    {455, 50, "с  плоскостью,  заключим  прямую  во"},
    {455, 70, "вспомогательную  проецирующую  плос-"},
    {455, 90, "кость  Г  и  построим  линию  пересече-"},
    {455, 110, "ния  этой  плоскости  с  данной.  Точка,"},
    {455, 130, "в  которой  построенная  линия  пересе-"},
    {455, 150, "кает  прямую,  и  есть  точка  встречи  с"},
    {455, 170, "данной  плоскостью."},
};
// clang-format on

// ---------------------------------------------------------------- givens
// The dimetric axes from the origin O: x runs left and down at 7°10', y
// right and down at 42°25', z straight up; a point of space (a, b, c) is
// drawn at O + a along x + b along y, c above.  Lengths along the axes in
// design units.
constexpr Pt Origin = {350, 320};
constexpr double XAxisDegrees = 7 + 1.0 / 6;
constexpr double YAxisDegrees = 42 + 5.0 / 12;
constexpr double XAxisLength = 340;
constexpr double YAxisLength = 345;
constexpr double ZAxisLength = 315;
// The result draws its z axis ten units shorter, as the figure does.
constexpr double ResultZAxisLength = 305;
// The plane Σ by its traces: K on the x axis, L on the y axis, M on the z axis.
constexpr double KOnX = 300;
constexpr double LOnY = 315;
constexpr double MOnZ = 286;
// The line AB: A and B in space (a, b, height), B's a and b to the
// thousandth as the figure places B'; its drawn ends stand a fifth of AB
// beyond A and beyond B.
constexpr Pt3 ASpace = {315, 190, 325};
constexpr Pt3 BSpace = {25.455, 40.452, 90};
constexpr double LineOverhang = 0.2;

// Where the names stand off their points: Σ inside the triangle KLM, right
// of and below O; Γ below and right of A, over its trace; the heights z of
// A and B on their projectors above A' and B', each with its index.
constexpr Pt SigmaNameFromO = {120, 40};
constexpr Pt GammaNameFromA = {50, 70};
constexpr Pt ZNameFromA = {-24, -65};
constexpr Pt ZNameFromB = {-26, -65};
constexpr Pt ZIndexFromName = {8, 11};
// N's name, left of it, in the step that finds it and in the result.
constexpr Pt NNameFromN = {-23, -2};
// The names of A and B above their points: in the given figure A's stands
// two units higher than B's and B's a unit further right; in the result
// both stand at one offset, as the figure draws them.
constexpr Pt ANameFromA = {-4, -25}, BNameFromB = {-3, -23};
constexpr Pt ResultNameFromPoint = {-4, -23};

// The heights of the names: letters of points, the Greek names of the
// planes, the numbers of points and indices, the letter z of a height.
constexpr double LetterHeight = 21;
constexpr double GreekHeight = 26;
constexpr double NumberHeight = 16;
constexpr double ZLetterHeight = 23;

// ---------------------------------------------------------- construction
// Each entry is one point of space as the picture shows it: x across, z the
// height of the point itself, y the height of its projection on the plane
// xOy (the two share x, the z axis being upright).  The picture view shows
// the points, the secondary view their projections A', B', 2' (a point of
// xOy, as K, L and 1, is its own projection).
enum : int {
    O,
    XAxisEnd,
    YAxisEnd,
    ZAxisEnd,
    ResultZAxisEnd,
    K,
    L,
    M,
    A,
    B,
    LineEndBeyondA,
    LineEndBeyondB,
    Point2,  // where Γ meets the trace ML, above its projection 2' on the y axis
    Point1,  // where Γ's trace A'B' meets the trace KL
    N,       // where the line 1-2 of Γ and Σ crosses AB
    PointCount
};
PointTable<PointCount> P;
const View picture(DesignUnits, P, Projection::Front), secondary(DesignUnits, P, Projection::Plan);

// A point of xOy as an entry: it is its own projection.
Pt3 InXOy(Pt p) { return {p.x, p.y, p.y}; }

// The point of space (a, b, c) as an entry: its projection on xOy at
// O + a along x + b along y, the point itself c above it.
Pt3 Pictured(Pt3 s) {
    const double ax = Radians(XAxisDegrees), ay = Radians(YAxisDegrees);
    const Pt ex{-std::cos(ax), std::sin(ax)}, ey{std::cos(ay), std::sin(ay)};
    const double x = Origin.x + s.x * ex.x + s.y * ey.x, y = Origin.y + s.x * ex.y + s.y * ey.y;
    return {x, y, y - s.z};
}

void Construct() {
    P[O] = Pictured({0, 0, 0});
    P[XAxisEnd] = Pictured({XAxisLength, 0, 0});
    P[YAxisEnd] = Pictured({0, YAxisLength, 0});
    P[ZAxisEnd] = Pictured({0, 0, ZAxisLength});
    P[ResultZAxisEnd] = Pictured({0, 0, ResultZAxisLength});
    P[K] = Pictured({KOnX, 0, 0});
    P[L] = Pictured({0, LOnY, 0});
    P[M] = Pictured({0, 0, MOnZ});
    P[A] = Pictured(ASpace);
    P[B] = Pictured(BSpace);
    P[LineEndBeyondA] = (1 + LineOverhang) * P[A] - LineOverhang * P[B];
    P[LineEndBeyondB] = (1 + LineOverhang) * P[B] - LineOverhang * P[A];
    // Γ, the horizontally projecting plane through AB, has the trace A'B'.
    const double traceOfGamma = secondary.Slope(A, B);
    MeetInBothViews(secondary, picture, Point2, {A, traceOfGamma}, {O, secondary.Slope(O, YAxisEnd)},
                    {M, picture.Slope(M, L)});
    P[Point1] = InXOy(Meet(secondary.Stored(A), traceOfGamma, secondary.Stored(K), secondary.Slope(K, L)));
    picture.Meet(N, A, picture.Slope(A, B), Point1, picture.Slope(Point2, Point1));
    secondary.PointAtX(N, A, traceOfGamma, P[N].x);
}

// ----------------------------------------------------------------- steps
// The projectors from the points down to their projections on xOy.
constexpr Pen ProjectorPen = ThickPen(DarkGreen);

void PlaneKLM() {
    picture.Polygon(ThickPen(DarkBlue), PaleGreenBrush, {picture.Stored(K), picture.Stored(L), picture.Stored(M)});
}
void AxesFromOrigin(int zEnd) {
    picture.Line(ThinPen(Black), O, XAxisEnd);
    picture.Line(ThinPen(Black), O, YAxisEnd);
    picture.Line(ThinPen(Black), O, zEnd);
}
// The given points and their projections: dark blue rings, white inside.
void OpenDots(const View& v, std::initializer_list<int> points) {
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
}
void GivenDots() { OpenDots(picture, {A, B, K, L, M}); }
const TableLabel KLMNames[] = {{K, -8, 5, "K"}, {L, 8, -16, "L"}, {M, -23, -20, "M"}};
const TableLabel SigmaName[] = {{O, SigmaNameFromO.x, SigmaNameFromO.y, "S"}};
void LabelsOfKLM() {
    picture.Labels(LetterHeight, Times, Italic, KLMNames);
    picture.Labels(GreekHeight, Symbol, Regular, SigmaName);
}

void Given() {
    Construct();
    SetCaption("    12.9  Прямая  и  плоскость");
    PlaneKLM();
    picture.Line(ThickPen(DarkBlue), LineEndBeyondA, LineEndBeyondB);
    AxesFromOrigin(ZAxisEnd);
    GivenDots();
    SelectTextColour(BlackText);
    picture.Labels(LetterHeight, Times, Italic,
                   {{A, ANameFromA.x, ANameFromA.y, "A"}, {B, BNameFromB.x, BNameFromB.y, "B"}});
    LabelsOfKLM();
    Text12_9Page1();
}

const TableLabel ProjectingLinesNames[] = {{A, -4, 3, "A'"}, {B, -4, 4, "B'"}};
void ProjectingLines() {
    TwoViewLink(ProjectorPen, picture, secondary, B);
    TwoViewLink(ProjectorPen, picture, secondary, A);
    OpenDots(picture, {A, B});
    OpenDots(secondary, {A, B});
    SelectTextColour(BlackText);
    secondary.Labels(LetterHeight, Times, Italic, ProjectingLinesNames);
    secondary.Labels(ZLetterHeight, Times, Italic,
                     {{A, ZNameFromA.x, ZNameFromA.y, "z"}, {B, ZNameFromB.x, ZNameFromB.y, "z"}});
    const Pt indexOfA = ZNameFromA + ZIndexFromName;
    const Pt indexOfB = ZNameFromB + ZIndexFromName;
    secondary.Labels(NumberHeight, Times, Italic, {{A, indexOfA.x, indexOfA.y, "A"}, {B, indexOfB.x, indexOfB.y, "B"}});
}

const TableLabel TraceOfGammaNames[] = {{A, GammaNameFromA.x, GammaNameFromA.y, "G"}};
void TraceOfGamma() {
    secondary.Line(ThickPen(DarkBlue), A, Point2);
    OpenDots(secondary, {A, B});
    picture.Labels(GreekHeight, Symbol, Regular, TraceOfGammaNames);
}

const TableLabel TracesMeetNames[] = {{Point2, 9, -12, "2'"}, {Point1, 17, -10, "1 = 1'"}};
void TracesMeet() {
    secondary.Dots(ThinPen(Red), ColorBrush(Red), {Point2, Point1});
    secondary.Labels(NumberHeight, Times, Regular, TracesMeetNames);
}

const TableLabel PointTwoRaisedNames[] = {{Point2, 2, -20, "2 = 2'''"}};
void PointTwoRaised() {
    TwoViewLink(ProjectorPen, secondary, picture, Point2);
    picture.Dot(Point2, Red);
    secondary.Dot(Point2, Red);
    picture.Labels(NumberHeight, Times, Regular, PointTwoRaisedNames);
}

void LineOfPlanes() {
    picture.Line(ThickPen(Teal), Point2, Point1);
    picture.Dot(Point1, Red);
    secondary.Dot(Point2, Red);
    picture.Dot(Point2, Red);
}

const TableLabel PointNNames[] = {{N, NNameFromN.x, NNameFromN.y, "N"}};
void PointN() {
    picture.Dot(N, Red);
    picture.Labels(LetterHeight, Times, Italic, PointNNames);
}

// The result with the line's visibility: solid up to N, dotted behind Σ.
void Visibility() {
    ClearScreen();
    PlaneKLM();
    picture.Line(ThickPen(DarkBlue), LineEndBeyondA, N);
    AxesFromOrigin(ResultZAxisEnd);
    picture.Line(DottedPen(Blue), N, LineEndBeyondB);
    GivenDots();
    picture.Dot(N, Red);
    picture.Labels(LetterHeight, Times, Italic,
                   {{N, NNameFromN.x, NNameFromN.y, "N"},
                    {A, ResultNameFromPoint.x, ResultNameFromPoint.y, "A"},
                    {B, ResultNameFromPoint.x, ResultNameFromPoint.y, "B"}});
    LabelsOfKLM();
    Text12_9Page1();
}

const StepRoutine Steps[] = {Given,          ProjectingLines, TraceOfGamma, TracesMeet,
                             PointTwoRaised, LineOfPlanes,    PointN,       Visibility};
const PageDescription Page = {.height = Body12, .colour = BlackText, .lines = PageLines};
MORLIN_PAGE("12.9", Page);

}  // namespace

void Text12_9Page1() { PrintPage(Page); }

void Illustration12_9() { RunStep(Steps); }
