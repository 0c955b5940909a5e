// Illustration 10.19: Monge's theorem.  Two circular cones circumscribed
// about one sphere, with a common plane of symmetry parallel to the front
// plane, touch it along circles seen edge-on; the chords of contact cross in
// A'' (= B''), and the line of intersection splits into two conics seen as
// two segments through A'' and the crossings of the outline generators.
//
// Device pixels: x times ScaleX less 10 pixels, y and radii times ScaleY.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

namespace ill10_19 {
// The points where the cones' contour generators touch the sphere (a and
// b), and the ends of the first cone's contour generators on its base.
double Touch1aX = 0, Touch1aY = 0, Touch1bX = 0, Touch1bY = 0;
double Touch2aX = 0, Touch2aY = 0, Touch2bX = 0, Touch2bY = 0;
double End1aX = 0, End1aY = 0, End1bX = 0, End1bY = 0;
}  // namespace ill10_19

using namespace ill10_19;

namespace {

void PrepareFigure();
void DrawFigure();

// The sphere both cones are circumscribed about, and the cones' apexes.
double SphereX = 0, SphereY = 0, SphereRadius = 0;
double Apex1X = 0, Apex1Y = 0, Apex2X = 0, Apex2Y = 0;
// The slopes of the contour generators and the axes of both cones, and of
// the first cone's base line.
double Generator1aSlope = 0, Generator1bSlope = 0, Generator2aSlope = 0, Generator2bSlope = 0;
double Axis1Slope = 0, Axis2Slope = 0, Base1Slope = 0;

// The point table holds device pixels.
const Drawing d(DevicePixels);
// The point table's entries: the centres of the bases on the axes; A'', where
// the chords of contact cross; 1'', 2'', 3'', where the contour generators of
// the two cones cross; where the chord from 3'' meets the first base; where
// generator 1b meets the second base, generator 2b the first, and the two
// bases each other; the ends of the second cone's contour generators.
enum : int {
    Base1Centre,
    Base2Centre,
    PointA,
    Point1,
    Point2,
    Point3,
    Chord3End,
    Gen1bOnBase2,
    Gen2bOnBase1,
    BasesCross,
    End2a = 30,
    End2b,
};

// Points of the figure, device pixels.
Pt Apex1() { return {Apex1X, Apex1Y}; }
Pt Apex2() { return {Apex2X, Apex2Y}; }
Pt T1a() { return {Touch1aX, Touch1aY}; }
Pt T1b() { return {Touch1bX, Touch1bY}; }
Pt T2a() { return {Touch2aX, Touch2aY}; }
Pt T2b() { return {Touch2bX, Touch2bY}; }
Pt E1a() { return {End1aX, End1aY}; }
Pt E1b() { return {End1bX, End1bY}; }
Pt E2a() { return {tx[End2a], ty[End2a]}; }
Pt E2b() { return {tx[End2b], ty[End2b]}; }

void LabelByPoint(Pt p, double dx, double dy, const char* text) { Label(p.x, p.y, dx, dy, text); }

void Sphere() { EllipseOutline({SphereX, SphereY}, SphereRadius); }
void AxesOfCones() {
    Select(AxisPen);
    Line(d.At(Base2Centre), Apex2());
    Line(d.At(Base1Centre), Apex1());
}
void AxisWithItsLetter() {
    Select(ThinPen(Black));
    DrawLine(0, Sy(525), Sx(390), Sy(525));
    LabelFont(22, Times, Regular);
    Label(Sx(10), Sy(530), 0, 0, "X");
    ReleaseFont();
}
void ApexLabelsOfCones() {
    LabelFont(20, Times, Italic);
    LabelByPoint(Apex1(), -28, -24, "S''");
    LabelByPoint(Apex2(), -10, 7, "S''");
    ReleaseFont();
    LabelFont(14, Times, Bold);
    LabelByPoint(Apex1(), -18, -15, "1");
    LabelByPoint(Apex2(), 0, 16, "2");
    ReleaseFont();
}
void TangentMarks() {
    for (Pt p : {T1a(), T1b(), T2a(), T2b()}) Dot(p, FloatScaled{3});
}
void LabelA() {
    LabelFont(19, Times, Italic);
    LabelByPoint(d.At(PointA), -25, -9, "A''");
    ReleaseFont();
}
void Conics() {
    Line(d.At(Point1), d.At(Point2));
    Line(d.At(Point3), d.At(Chord3End));
}
// The cones' outlines as far as they are seen, and the hidden pieces.
void VisibleParts() {
    Line(Apex1(), d.At(Point1));
    Line(E1b(), d.At(Gen1bOnBase2));
    Line(Apex1(), d.At(Point3));
    Line(E1a(), d.At(Point2));
    Line(Apex2(), d.At(Point3));
    Line(E2a(), d.At(Point1));
    Line(Apex2(), d.At(Point2));
    Line(d.At(Gen2bOnBase1), E2b());
    Line(E1b(), d.At(BasesCross));
    Line(d.At(Chord3End), E1a());
}
void HiddenParts() {
    Line(d.At(Point1), d.At(Gen1bOnBase2));
    Line(d.At(Point2), d.At(Point3));
    Line(d.At(Point1), d.At(Point3));
    Line(d.At(Gen2bOnBase1), d.At(Point2));
    Line(d.At(Chord3End), d.At(BasesCross));
}

const TextLine Page[] = {
    {510, 35, "Если две квадрики описаны вокруг"},
    {490, 55, "третьей,  то  линия  их  пересечения"},
    {490, 75, "распадается  на  две  кривые  второго"},
    {490, 95, "порядка."},
    {510, 125, "На  рисунке  два  круговых  конуса"},
    {490, 145, "описаны  вокруг  сферы.  Их  общая"},
    {490, 165, "плоскость  симметрии  параллельна"},
    {489, 185, "фронтальной  плоскости  проекций,"},
    {490, 205, "поэтому  линии  касания  и  пересе-"},
    {490, 225, "чения  проецируются  на  неё  отрез-"},
    {490, 245, "ками  прямых."},
    {520, 265, "Каждый  конус  касается  сферы"},
    {500, 285, "по  окружности,  которая  проеци-"},
    {500, 305, "руется  в  отрезок  –  хорду  каса-"},
    {500, 325, "ния.  Две  окружности  касания"},
    {500, 345, "пересекаются  в  точках  A  и  B,"},
    {500, 365, "проекции  которых  совпадают."},
    {440, 385, "Значит,  у  конусов  две  точки  касания"},
    {420, 405, "и  они  пересекаются  по  двум  коникам."},
    {440, 425, "Их  проекции  –  отрезки,  проходящие"},
    {420, 445, "через  A''  и  точки  1'',  2'',  3''."},
    {440, 465, "Линию  пересечения  строят  без  проме-"},
    {420, 485, "жуточных  точек:  достаточно  найти  точки"},
    {420, 505, "пересечения  очерковых  образующих  и"},
    {420, 525, "провести  через  них  прямые."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page,
                               .title = {570, 12, "Теорема Монжа", 22, BlueText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("10.19", Page1);

void PrepareFigure() {
    SphereX = Sx(260) - 10, SphereY = Sy(268);
    SphereRadius = Sy(112);
    Apex1X = Sx(456) - 10, Apex1Y = Sy(30);
    const Crossings touches1 = TangentPointsFromPoint({SphereX, SphereY}, SphereRadius, {Apex1X, Apex1Y});
    Touch1aX = touches1.a.x, Touch1aY = touches1.a.y, Touch1bX = touches1.b.x, Touch1bY = touches1.b.y;
    Generator1aSlope = Slope(Apex1(), T1a());
    Generator1bSlope = Slope(Apex1(), T1b());
    const Crossings end1aCrossings = IntersectLineCircle({SphereX, SphereY}, Sy(238), {Apex1X, Apex1Y},
                                                         Generator1aSlope);
    End1aX = end1aCrossings.a.x, End1aY = end1aCrossings.a.y;
    const Crossings end1bCrossings = IntersectLineCircle({SphereX, SphereY}, Sy(238), {Apex1X, Apex1Y},
                                                         Generator1bSlope);
    End1bX = end1bCrossings.a.x, End1bY = end1bCrossings.a.y;
    Apex2X = Sx(484) - 10, Apex2Y = SphereY + Sy(9);
    const Crossings touches2 = TangentPointsFromPoint({SphereX, SphereY}, SphereRadius, {Apex2X, Apex2Y});
    Touch2aX = touches2.a.x, Touch2aY = touches2.a.y, Touch2bX = touches2.b.x, Touch2bY = touches2.b.y;
    Generator2aSlope = Slope(Apex2(), T2a());
    Generator2bSlope = Slope(Apex2(), T2b());
    const Crossings end2aCrossings = IntersectLineCircle({SphereX, SphereY}, Sy(273), {Apex2X, Apex2Y},
                                                         Generator2aSlope);
    tx[End2a] = end2aCrossings.a.x, ty[End2a] = end2aCrossings.a.y;
    const Crossings end2bCrossings = IntersectLineCircle({SphereX, SphereY}, Sy(273), {Apex2X, Apex2Y},
                                                         Generator2bSlope);
    tx[End2b] = end2bCrossings.a.x, ty[End2b] = end2bCrossings.a.y;
    Axis1Slope = (Apex1Y - SphereY) / (Apex1X - SphereX);
    Axis2Slope = (Apex2Y - SphereY) / (Apex2X - SphereX);
    tx[Base1Centre] = (End1aX + End1bX) / 2, ty[Base1Centre] = SphereY + Axis1Slope * (tx[Base1Centre] - SphereX);
    tx[Base2Centre] = (tx[End2a] + tx[End2b]) / 2, ty[Base2Centre] = SphereY + Axis2Slope * (tx[Base2Centre] - SphereX);
}

void DrawFigure() {
    Select(ThickPen(DarkBlue));
    Line(Apex1(), E1a());
    Line(Apex1(), E1b());
    Line(E1a(), E1b());
    Line(Apex2(), E2a());
    Line(Apex2(), E2b());
    Line(E2a(), E2b());
    AxesOfCones();
    Select(ThickPen(Red));
    Sphere();
    Dots(ThinPen(Red), ColorBrush(Red), {{SphereX, SphereY}}, 3);
    SelectTextColour(BlackText);
    AxisWithItsLetter();
    ApexLabelsOfCones();
}

}  // namespace

void Text10_19Page1() { PrintPage(Page1); }

namespace {

void GivenCones() {
    SetCaption("10.19  Теорема  Монжа");
    PrepareFigure();
    DrawFigure();
    Text10_19Page1();
}

void ChordsOfContact() {
    Select(ThickPen(Teal));
    Line(T1a(), T1b());
    Line(T2a(), T2b());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    TangentMarks();
    LabelFont(21, Times, Italic);
    LabelByPoint(T1b(), 45, 15, "a''");
    LabelByPoint(T2b(), 8, -55, "a''");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    LabelByPoint(T1b(), 55, 25, "1");
    LabelByPoint(T2b(), 18, -45, "2");
    ReleaseFont();
}

void ChordsCrossInA() {
    const double contactChord1Slope = Slope(T1a(), T1b());
    const double contactChord2Slope = Slope(T2a(), T2b());
    d.Set(PointA, Meet(T1a(), contactChord1Slope, T2a(), contactChord2Slope));
    Select(ThinPen(DarkBlue));
    Dot(d.At(PointA), FloatScaled{3});
    LabelA();
}

void OutlineCrossings() {
    d.Set(Point1, Meet(Apex1(), Generator1bSlope, Apex2(), Generator2aSlope));
    d.Set(Point2, Meet(Apex1(), Generator1aSlope, Apex2(), Generator2bSlope));
    Dot(d.At(Point1), FloatScaled{3});
    Dot(d.At(Point2), FloatScaled{3});
    LabelFont(16, Times, Regular);
    LabelByPoint(d.At(Point1), -2, -22, "1''");
    LabelByPoint(d.At(Point2), 4, 3, "2''");
    ReleaseFont();
}

void FirstConic() {
    Select(ThickPen(DarkBlue));
    Line(d.At(Point1), d.At(Point2));
    Select(ThinPen(DarkBlue));
    for (int k : {PointA, Point1, Point2}) Dot(d.At(k), FloatScaled{3});
}

void ThirdPoint() {
    d.Set(Point3, Meet(Apex1(), Generator1aSlope, Apex2(), Generator2aSlope));
    Dot(d.At(Point3), FloatScaled{3});
    LabelFont(16, Times, Regular);
    LabelByPoint(d.At(Point3), 10, -12, "3''");
    ReleaseFont();
}

void SecondConicChord() {
    const double chordSlope = Slope(d.At(Point3), d.At(PointA));
    Base1Slope = Slope(E1a(), E1b());
    d.Set(Chord3End, Meet(E1a(), Base1Slope, d.At(Point3), chordSlope));
    Select(ThickPen(DarkBlue));
    Line(d.At(Point3), d.At(Chord3End));
    Select(ThinPen(DarkBlue));
    Dot(d.At(PointA), FloatScaled{3});
    Dot(d.At(Point3), FloatScaled{3});
}

void OutlineGenerators() {
    const double base2Slope = Slope(E2a(), E2b());
    d.Set(Gen1bOnBase2, Meet(Apex1(), Generator1bSlope, E2a(), base2Slope));
    d.Set(Gen2bOnBase1, Meet(Apex2(), Generator2bSlope, E1a(), Base1Slope));
    d.Set(BasesCross, Meet(E1a(), Base1Slope, E2a(), base2Slope));
    Select(ThickPen(White));
    Line(Apex1(), E1a());
    Line(Apex1(), E1b());
    Line(Apex2(), E2a());
    Line(Apex2(), E2b());
    Line(E1a(), E1b());
    Select(ThickPen(DarkBlue));
    VisibleParts();
    Select(ThickPen(Red));
    Sphere();
    Select(DashedPen(Blue));
    HiddenParts();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k : {PointA, Point3, Point1, Point2}) Dot(d.At(k), FloatScaled{3});
    Select(ThinPen(Red));
    TangentMarks();
}

void VisibleResult() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(420)), ScreenHeight);
    Select(ThickPen(DarkBlue));
    VisibleParts();
    Line(E2a(), E2b());
    Conics();
    Select(DashedPen(Blue));
    HiddenParts();
    AxesOfCones();
    Select(ThinPen(Red));
    Sphere();
    AxisWithItsLetter();
    // The first apex's label reaches into the cleared strip.
    ApexLabelsOfCones();
}

void DefaultStep() {
    Select(ThickPen(White));
    HiddenParts();
    Sphere();
    // The erased lines crossed the outlines and axes: those come back
    // whole before the conics.
    Select(ThickPen(DarkBlue));
    VisibleParts();
    Line(E2a(), E2b());
    AxesOfCones();
    Select(ThickPen(DarkBlue));
    Conics();
    AxisWithItsLetter();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(d.At(PointA), FloatScaled{3});
    LabelA();
}

const StepRoutine Steps[] = {GivenCones, ChordsOfContact,  ChordsCrossInA,    OutlineCrossings, FirstConic,
                             ThirdPoint, SecondConicChord, OutlineGenerators, VisibleResult,    DefaultStep};

}  // namespace

void Illustration10_19() { RunStep(Steps); }
