// Illustration 10.19: Monge's theorem.  Two circular cones circumscribed
// about one sphere, with a common plane of symmetry parallel to the front
// plane, touch it along circles seen edge-on; the chords of contact cross in
// A'' (= B''), and the line of intersection splits into two conics seen as
// two segments through A'' and the crossings of the outline generators.
//
// The figure sits ten device pixels left of its design place (FigureNudge).
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace ill10_19 {
PointTable<PointCount> P;
}  // namespace ill10_19

using namespace ill10_19;

namespace {

void PrepareFigure();
void DrawFigure();

const View d(DesignUnits, P, Projection::Plan);
// The sphere's radius; the radii about its centre on which the first and
// the second cone's bases cut their contour generators.
constexpr double SphereRadius = 112, Base1Reach = 238, Base2Reach = 273;
// The slopes of the contour generators of both cones, and of the first
// cone's base line.
double Generator1aSlope = 0, Generator1bSlope = 0, Generator2aSlope = 0, Generator2bSlope = 0;
double Base1Slope = 0;

Pt At(int i) { return {P[i].x, P[i].y}; }
// Ten device pixels in design units: the whole figure is drawn that much
// left of the x its design gives.
double FigureNudge() { return DesignX(10); }

void SphereOutline() { d.EllipseOutline(At(Sphere), SphereRadius); }
void AxesOfCones() {
    Select(AxisPen);
    d.Line(Base2Centre, Apex2);
    d.Line(Base1Centre, Apex1);
}
void AxisWithItsLetter() {
    Select(ThinPen(Black));
    d.Line(Pt{0, 525}, Pt{390, 525});
    d.Labels(22, Times, Regular, {FreeLabel{{10, 530}, 0, 0, "X"}});
}
void ApexLabelsOfCones() {
    d.Labels(20, Times, Italic, {{Apex1, -28, -24, "S''"}, {Apex2, -10, 7, "S''"}});
    d.Labels(14, Times, Bold, {{Apex1, -18, -15, "1"}, {Apex2, 0, 16, "2"}});
}
void TangentMarks() { d.Dots({Touch1a, Touch1b, Touch2a, Touch2b}); }
void LabelA() { d.Labels(19, Times, Italic, {{PointA, -25, -9, "A''"}}); }
void Conics() {
    d.Line(Point1, Point2);
    d.Line(Point3, Chord3End);
}
// The cones' outlines as far as they are seen, and the hidden pieces.
void VisibleParts() {
    d.Line(Apex1, Point1);
    d.Line(End1b, Gen1bOnBase2);
    d.Line(Apex1, Point3);
    d.Line(End1a, Point2);
    d.Line(Apex2, Point3);
    d.Line(End2a, Point1);
    d.Line(Apex2, Point2);
    d.Line(Gen2bOnBase1, End2b);
    d.Line(End1b, BasesCross);
    d.Line(Chord3End, End1a);
}
void HiddenParts() {
    d.Line(Point1, Gen1bOnBase2);
    d.Line(Point2, Point3);
    d.Line(Point1, Point3);
    d.Line(Gen2bOnBase1, Point2);
    d.Line(Chord3End, BasesCross);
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

// The ends of a cone's contour generator from its apex through a tangent
// point, cut on the circle of radius reach about the sphere's centre.
void GeneratorEnd(int into, int apex, double slope, double reach) {
    d.Set(into, IntersectLineCircle(At(Sphere), reach, At(apex), slope).a);
}

// The tangent points from an apex to the sphere.
void TangentPoints(int apex, int a, int b) {
    const Crossings touches = TangentPointsFromPoint(At(Sphere), SphereRadius, At(apex));
    d.Set(a, touches.a);
    d.Set(b, touches.b);
}

// The centre of a base: on the cone's axis, halfway across between the
// generators' ends.
void BaseCentre(int into, int apex, int endA, int endB) {
    const double axisSlope = d.Slope(Sphere, apex);
    const double x = (P[endA].x + P[endB].x) / 2;
    d.Set(into, x, P[Sphere].y + axisSlope * (x - P[Sphere].x));
}

void PrepareFigure() {
    d.Set(Sphere, 260 - FigureNudge(), 268);
    d.Set(Apex1, 456 - FigureNudge(), 30);
    TangentPoints(Apex1, Touch1a, Touch1b);
    Generator1aSlope = d.Slope(Apex1, Touch1a);
    Generator1bSlope = d.Slope(Apex1, Touch1b);
    GeneratorEnd(End1a, Apex1, Generator1aSlope, Base1Reach);
    GeneratorEnd(End1b, Apex1, Generator1bSlope, Base1Reach);
    d.Set(Apex2, 484 - FigureNudge(), P[Sphere].y + 9);
    TangentPoints(Apex2, Touch2a, Touch2b);
    Generator2aSlope = d.Slope(Apex2, Touch2a);
    Generator2bSlope = d.Slope(Apex2, Touch2b);
    GeneratorEnd(End2a, Apex2, Generator2aSlope, Base2Reach);
    GeneratorEnd(End2b, Apex2, Generator2bSlope, Base2Reach);
    BaseCentre(Base1Centre, Apex1, End1a, End1b);
    BaseCentre(Base2Centre, Apex2, End2a, End2b);
}

void DrawFigure() {
    Select(ThickPen(DarkBlue));
    d.Line(Apex1, End1a);
    d.Line(Apex1, End1b);
    d.Line(End1a, End1b);
    d.Line(Apex2, End2a);
    d.Line(Apex2, End2b);
    d.Line(End2a, End2b);
    AxesOfCones();
    Select(ThickPen(Red));
    SphereOutline();
    d.Dots(ThinPen(Red), ColorBrush(Red), {Sphere});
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
    d.Line(Touch1a, Touch1b);
    d.Line(Touch2a, Touch2b);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    TangentMarks();
    d.Labels(21, Times, Italic, {{Touch1b, 45, 15, "a''"}, {Touch2b, 8, -55, "a''"}});
    d.Labels(14, Times, Regular, {{Touch1b, 55, 25, "1"}, {Touch2b, 18, -45, "2"}});
}

void ChordsCrossInA() {
    d.Meet(PointA, Touch1a, d.Slope(Touch1a, Touch1b), Touch2a, d.Slope(Touch2a, Touch2b));
    Select(ThinPen(DarkBlue));
    d.Dot(PointA);
    LabelA();
}

void OutlineCrossings() {
    d.Meet(Point1, Apex1, Generator1bSlope, Apex2, Generator2aSlope);
    d.Meet(Point2, Apex1, Generator1aSlope, Apex2, Generator2bSlope);
    d.Dots({Point1, Point2});
    d.Labels(16, Times, Regular, {{Point1, -2, -22, "1''"}, {Point2, 4, 3, "2''"}});
}

void FirstConic() {
    Select(ThickPen(DarkBlue));
    d.Line(Point1, Point2);
    Select(ThinPen(DarkBlue));
    d.Dots({PointA, Point1, Point2});
}

void ThirdPoint() {
    d.Meet(Point3, Apex1, Generator1aSlope, Apex2, Generator2aSlope);
    d.Dot(Point3);
    d.Labels(16, Times, Regular, {{Point3, 10, -12, "3''"}});
}

void SecondConicChord() {
    Base1Slope = d.Slope(End1a, End1b);
    d.Meet(Chord3End, End1a, Base1Slope, Point3, d.Slope(Point3, PointA));
    Select(ThickPen(DarkBlue));
    d.Line(Point3, Chord3End);
    Select(ThinPen(DarkBlue));
    d.Dots({PointA, Point3});
}

void OutlineGenerators() {
    const double base2Slope = d.Slope(End2a, End2b);
    d.Meet(Gen1bOnBase2, Apex1, Generator1bSlope, End2a, base2Slope);
    d.Meet(Gen2bOnBase1, Apex2, Generator2bSlope, End1a, Base1Slope);
    d.Meet(BasesCross, End1a, Base1Slope, End2a, base2Slope);
    Select(ThickPen(White));
    d.Line(Apex1, End1a);
    d.Line(Apex1, End1b);
    d.Line(Apex2, End2a);
    d.Line(Apex2, End2b);
    d.Line(End1a, End1b);
    Select(ThickPen(DarkBlue));
    VisibleParts();
    Select(ThickPen(Red));
    SphereOutline();
    Select(DashedPen(Blue));
    HiddenParts();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dots({PointA, Point3, Point1, Point2});
    Select(ThinPen(Red));
    TangentMarks();
}

void VisibleResult() {
    // The strip left of design x 420 cleared over the window's whole height.
    WhiteToBottomEdge(0, 0, 420);
    Select(ThickPen(DarkBlue));
    VisibleParts();
    d.Line(End2a, End2b);
    Conics();
    Select(DashedPen(Blue));
    HiddenParts();
    AxesOfCones();
    Select(ThinPen(Red));
    SphereOutline();
    AxisWithItsLetter();
    // The first apex's label reaches into the cleared strip.
    ApexLabelsOfCones();
}

void DefaultStep() {
    Select(ThickPen(White));
    HiddenParts();
    SphereOutline();
    // The erased lines crossed the outlines and axes: those come back
    // whole before the conics.
    Select(ThickPen(DarkBlue));
    VisibleParts();
    d.Line(End2a, End2b);
    AxesOfCones();
    Select(ThickPen(DarkBlue));
    Conics();
    AxisWithItsLetter();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(PointA);
    LabelA();
}

const StepRoutine Steps[] = {GivenCones, ChordsOfContact,  ChordsCrossInA,    OutlineCrossings, FirstConic,
                             ThirdPoint, SecondConicChord, OutlineGenerators, VisibleResult,    DefaultStep};

}  // namespace

void Illustration10_19() { RunStep(Steps); }
