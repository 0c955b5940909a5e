// Illustration 10.19: Monge's theorem.  Two circular cones circumscribed
// about one sphere, with a common plane of symmetry parallel to the front
// plane, touch it along circles seen edge-on; the chords of contact cross in
// A'' (= B''), and the line of intersection splits into two conics seen as
// two segments through A'' and the crossings of the outline generators.
//
// The figure is the front view (x, z) of the table P, in design units.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace monge_cones {
PointTable<PointCount> P;
}  // namespace monge_cones

using namespace monge_cones;

namespace {

// ----------------------------------------------------------------- givens
// The sphere's centre and radius, the cones' apexes, and the radii about
// the sphere's centre on which the first and the second cone's bases cut
// their contour generators.  The second apex stands a little below the
// level of the sphere's centre.
constexpr double SphereRadius = 112;
constexpr double Base1Reach = 238;
constexpr double Base2Reach = 273;
constexpr double Apex2BelowCentre = 9;
constexpr Pt GivenSphere = {260, 268};
constexpr Pt GivenApex1 = {456, 30};
constexpr Pt GivenApex2 = {484, GivenSphere.y + Apex2BelowCentre};
// The projection axis: its height, its right end, its letter's place; the
// right edge of the drawing's side, left of the page.
constexpr double AxisZ = 525;
constexpr double AxisRight = 390;
constexpr double DrawingRight = 420;
constexpr Pt AxisLetterAt = {10, AxisZ + 5};
// The figure stands this far left of its design place on the screen, the
// same at every size of the window; the axis keeps its place.
constexpr double FigureLeftOnScreen = 10;

const View axis(DesignUnits, P, Projection::Front);
const View d = MovedOnScreen(axis, {-FigureLeftOnScreen, 0});

// ----------------------------------------------------------- construction
// The slopes of the cones' contour generators, from the apex through the
// tangent point, and of their bases.
double Generator1a() { return d.Slope(Apex1, Touch1a); }
double Generator1b() { return d.Slope(Apex1, Touch1b); }
double Generator2a() { return d.Slope(Apex2, Touch2a); }
double Generator2b() { return d.Slope(Apex2, Touch2b); }
double Base1Slope() { return d.Slope(End1a, End1b); }
double Base2Slope() { return d.Slope(End2a, End2b); }

// A cone from its apex: its contour generators touch the sphere at a and
// b, and end on the circle of radius reach about the sphere's centre; its
// base's centre is on the axis, halfway across between those ends.
void Cone(int apex, int touchA, int touchB, int endA, int endB, int baseCentre, double reach) {
    const Crossings touches = CircleTangentsFromPoint(d.Stored(Sphere), SphereRadius, d.Stored(apex));
    d.Set(touchA, touches.a);
    d.Set(touchB, touches.b);
    d.Set(endA, LineMeetsCircle(d.Stored(Sphere), reach, d.Stored(apex), d.Slope(apex, touchA)).a);
    d.Set(endB, LineMeetsCircle(d.Stored(Sphere), reach, d.Stored(apex), d.Slope(apex, touchB)).a);
    const double axisSlope = d.Slope(Sphere, apex);
    const double x = Midpoint(d.Stored(endA), d.Stored(endB)).x;
    d.Set(baseCentre, PointAtX(d.Stored(Sphere), axisSlope, x));
}

void Construct() {
    d.Set(Sphere, GivenSphere);
    d.Set(Apex1, GivenApex1);
    d.Set(Apex2, GivenApex2);
    Cone(Apex1, Touch1a, Touch1b, End1a, End1b, Base1Centre, Base1Reach);
    Cone(Apex2, Touch2a, Touch2b, End2a, End2b, Base2Centre, Base2Reach);
    // A'' where the chords of contact cross; 1'', 2'', 3'' where the
    // contour generators cross; the second conic from 3'' through A'' to
    // the first base.
    d.Meet(PointA, Touch1a, d.Slope(Touch1a, Touch1b), Touch2a, d.Slope(Touch2a, Touch2b));
    d.Meet(Point1, Apex1, Generator1b(), Apex2, Generator2a());
    d.Meet(Point2, Apex1, Generator1a(), Apex2, Generator2b());
    d.Meet(Point3, Apex1, Generator1a(), Apex2, Generator2a());
    d.Meet(Chord3End, End1a, Base1Slope(), Point3, d.Slope(Point3, PointA));
    // Where the outlines pass out of sight: generator 1b on the second
    // base, generator 2b on the first, the two bases on each other.
    d.Meet(Gen1bOnBase2, Apex1, Generator1b(), End2a, Base2Slope());
    d.Meet(Gen2bOnBase1, Apex2, Generator2b(), End1a, Base1Slope());
    d.Meet(BasesCross, End1a, Base1Slope(), End2a, Base2Slope());
}

// ------------------------------------------------------------ drawing words
// The pens of the cones' outlines and the conics, and of their hidden
// pieces; the heights of the names of the axis, the apexes, A and the
// chords, of the numbers 1, 2, 3 and of the indices.
constexpr Pen ConePen = ThickPen(DarkBlue);
constexpr Pen HiddenPiecePen = DashedPen(Blue);
constexpr Pen ChordPen = ThickPen(Teal);
constexpr double AxisNameHeight = 22;
constexpr double ApexNameHeight = 20;
constexpr double ANameHeight = 19;
constexpr double ChordNameHeight = 21;
constexpr double NumberHeight = 16;
constexpr double IndexHeight = 14;

void SphereOutline(Pen pen) { d.Circle(pen, d.Stored(Sphere), SphereRadius); }
void AxesOfCones() {
    d.Line(AxisPen, Base2Centre, Apex2);
    d.Line(AxisPen, Base1Centre, Apex1);
}
void AxisWithItsLetter() {
    axis.ProjectionAxis(AxisZ, AxisRight, ThinPen(Black));
    axis.Labels(AxisNameHeight, Times, Regular, {FreeLabel{AxisLetterAt, 0, 0, "X"}});
}
const TableLabel ApexNames[] = {{Apex1, -28, -24, "S''"}, {Apex2, -10, 7, "S''"}};
const TableLabel ApexIndices[] = {{Apex1, -18, -15, "1"}, {Apex2, 0, 16, "2"}};
void ApexLabelsOfCones() {
    d.Labels(ApexNameHeight, Times, Italic, ApexNames);
    d.Labels(IndexHeight, Times, Bold, ApexIndices);
}
// The points where the cones touch the sphere: red rings, white inside;
// the points found on the figure: dark blue rings, white inside.
void TangentMarks() { d.Dots(ThinPen(Red), ColorBrush(White), {Touch1a, Touch1b, Touch2a, Touch2b}); }
void FoundDots(std::initializer_list<int> points) { d.Dots(ThinPen(DarkBlue), ColorBrush(White), points); }
void LabelA() { d.Labels(ANameHeight, Times, Italic, {{PointA, -25, -9, "A''"}}); }
void Conics() {
    d.Line(ConePen, Point1, Point2);
    d.Line(ConePen, Point3, Chord3End);
}
// The cones' generators and the first cone's base as far as they are seen,
// in the cones' pen.
void SeenPiecesOfOutlines() {
    Select(ConePen);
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
// Their hidden pieces in the given pen (a wipe's white or the hidden
// pieces' own).
void HiddenParts(Pen pen) {
    Select(pen);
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

// The cones' outlines in pen: their generators and the first cone's base,
// and the second cone's base where `secondBase` asks for it.
void ConeOutlines(Pen pen, bool secondBase) {
    Select(pen);
    d.Line(Apex1, End1a);
    d.Line(Apex1, End1b);
    d.Line(End1a, End1b);
    d.Line(Apex2, End2a);
    d.Line(Apex2, End2b);
    if (secondBase) d.Line(End2a, End2b);
}

void DrawFigure() {
    ConeOutlines(ConePen, true);
    AxesOfCones();
    SphereOutline(ThickPen(Red));
    d.Dot(Sphere, Red);
    SelectTextColour(BlackText);
    AxisWithItsLetter();
    ApexLabelsOfCones();
}

}  // namespace

void Text10_19Page1() { PrintPage(Page1); }

namespace {

// ------------------------------------------------------------------ steps
void GivenCones() {
    SetCaption("10.19  Теорема  Монжа");
    Construct();
    DrawFigure();
    Text10_19Page1();
}

void ChordsOfContact() {
    d.Line(ChordPen, Touch1a, Touch1b);
    d.Line(ChordPen, Touch2a, Touch2b);
    TangentMarks();
    // Each chord's name a'' with its index stands beside the chord, out
    // past the end of it that its cone's outline does not cross.
    constexpr Pt NameOfChord1 = {45, 15}, NameOfChord2 = {8, -55}, IndexAfterName = {10, 10};
    d.Labels(ChordNameHeight, Times, Italic,
             {{Touch1b, NameOfChord1.x, NameOfChord1.y, "a''"}, {Touch2b, NameOfChord2.x, NameOfChord2.y, "a''"}});
    d.Labels(IndexHeight, Times, Regular,
             {{Touch1b, NameOfChord1.x + IndexAfterName.x, NameOfChord1.y + IndexAfterName.y, "1"},
              {Touch2b, NameOfChord2.x + IndexAfterName.x, NameOfChord2.y + IndexAfterName.y, "2"}});
}

void ChordsCrossInA() {
    FoundDots({PointA});
    LabelA();
}

const TableLabel OutlineCrossingsNames[] = {{Point1, -2, -22, "1''"}, {Point2, 4, 3, "2''"}};
void OutlineCrossings() {
    FoundDots({Point1, Point2});
    d.Labels(NumberHeight, Times, Regular, OutlineCrossingsNames);
}

void FirstConic() {
    d.Line(ConePen, Point1, Point2);
    FoundDots({PointA, Point1, Point2});
}

const TableLabel ThirdPointNames[] = {{Point3, 10, -12, "3''"}};
void ThirdPoint() {
    FoundDots({Point3});
    d.Labels(NumberHeight, Times, Regular, ThirdPointNames);
}

void SecondConicChord() {
    d.Line(ConePen, Point3, Chord3End);
    FoundDots({PointA, Point3});
}

// The cones' outlines wiped in white, to be drawn again as seen and hidden
// (the second cone's base is seen whole and stays).
void WipeOutlines() { ConeOutlines(ThickPen(White), false); }

// The seen pieces of the outlines with the second cone's base.
void SeenOutlines() {
    SeenPiecesOfOutlines();
    d.Line(ConePen, End2a, End2b);
}

void OutlinesSeenAndHidden() {
    WipeOutlines();
    SeenPiecesOfOutlines();
    SphereOutline(ThickPen(Red));
    HiddenParts(HiddenPiecePen);
    FoundDots({PointA, Point3, Point1, Point2});
    TangentMarks();
}

void VisibleResult() {
    // The drawing's side cleared down the window's whole height.
    WhiteToBottomEdge(0, 0, DrawingRight);
    SeenOutlines();
    Conics();
    HiddenParts(HiddenPiecePen);
    AxesOfCones();
    SphereOutline(ThinPen(Red));
    AxisWithItsLetter();
    // The first apex's label reaches into the cleared strip.
    ApexLabelsOfCones();
}

// The hidden pieces and the sphere wiped: the cones and the two conics
// alone.
void ConesAndConicsAlone() {
    HiddenParts(ThickPen(White));
    SphereOutline(ThickPen(White));
    // The wiped lines crossed the outlines and axes: those come back whole
    // before the conics.
    SeenOutlines();
    AxesOfCones();
    Conics();
    AxisWithItsLetter();
    FoundDots({PointA});
    LabelA();
}

const StepRoutine Steps[] = {GivenCones,    ChordsOfContact,    ChordsCrossInA,   OutlineCrossings,
                             FirstConic,    ThirdPoint,         SecondConicChord, OutlinesSeenAndHidden,
                             VisibleResult, ConesAndConicsAlone};

}  // namespace

void Illustration10_19() { RunStep(Steps); }
