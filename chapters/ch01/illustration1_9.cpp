// Illustration 1.9, parallel segments and lines: projecting lines of the
// same name, pairs of horizontals and of frontals (parallel exactly when
// their projections on the plane of level are), and two parallel segments
// in general position.  Six steps; points in the convention of the
// three-view helpers, and their sketch images in a table of the file's own.
#include <initializer_list>

#include <span>
#include <string>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/page_letters.h"

namespace {

// The depth of the frontally projecting lines' starts (FirstStart, SecondStart),
// whose links turn at 45 degrees from the horizontal view to the profile
// view past the first lines of the page.
constexpr double FrontallyProjectingDepth = 210;

// The first pair of lines (a and b, the red pair) and the second (the blue
// pair), and the circles at their ends' views.
constexpr Pen FirstPairPen = ThickPen(Red), SecondPairPen = ThickPen(Blue);
constexpr Pen FirstPairEndPen = ThinPen(Red), SecondPairEndPen = ThinPen(DarkBlue);

// A step's points in design units (x, depth y and height z), and their
// three views: the ends of its four segments, each from its start to its
// end (a and b in steps 1 and 2, the red pair and the blue pair in steps 3
// and 4, AB and CD in step 5).
enum : int { FirstStart, FirstEnd, SecondStart, SecondEnd, ThirdStart, ThirdEnd, FourthStart, FourthEnd, PointCount };
PointTable<PointCount> P;
const ThreeViewDrawing Views(P);

// ----------------------------------------------------------------- givens
// Each step's points in the order of the table (x, depth y, height z) and how its sketch
// images them: x' = SketchOrigin.x + kx x + ky y + dx, y' = SketchOrigin.y
// + ky y + kz z + dy.
struct SketchMap {
    double kx, ky, kz, dx, dy;
};
constexpr Pt SketchAt = ThreeViewDrawing::SketchOrigin;
// Step 1, two horizontally projecting lines a (the first segment) and b (the second): the sketch
// draws each as an upright from its foot (x halved, the depth at
// ProjectingDepthFactor) up to a height of its own, a's ATopHeight, b's
// BTopHeight.
constexpr Pt3 HorizontallyProjecting[] = {{100, 100, 230}, {100, 100, 0}, {170, 140, 230}, {170, 140, 0}};
constexpr double ProjectingDepthFactor = 1.41 * 0.2, ATopHeight = 100, BTopHeight = 85;
// Step 2, two frontally projecting lines: the sketch draws each from its
// front point (a at half its x and height, b at BXFactor of its x and
// BZFactor of its height) ProjectingRun across and down.
constexpr Pt3 FrontallyProjecting[] = {{110, FrontallyProjectingDepth, 60},
                                       {110, 0, 60},
                                       {190, FrontallyProjectingDepth, 180},
                                       {190, 0, 180}};
constexpr double BXFactor = 0.45, BZFactor = 0.55, ProjectingRun = 71;
// Steps 3 to 5: two pairs of horizontals, two pairs of frontals, two
// parallel segments in general position.
constexpr Pt3 Horizontals[] = {{50, 135, 45}, {150, 200, 45}, {30, 195, 75}, {140, 145, 75},
                               {160, 30, 70}, {260, 100, 70}, {120, 50, 90}, {220, 120, 90}};
constexpr SketchMap HorizontalsSketch = {-0.5, 0.423, -0.75, 0, 0};
constexpr Pt3 Frontals[] = {{40, 135, 40}, {130, 135, 115}, {50, 170, 25},   {140, 170, 100},
                            {160, 50, 30}, {250, 50, 125},  {130, 100, 140}, {230, 100, 50}};
constexpr SketchMap FrontalsSketch = {-0.65, 0.425, -0.5, 5, -10};
constexpr Pt3 GeneralSegments[] = {{65, 100, 80}, {200, 170, 120}, {40, 60, 140}, {175, 130, 180}};
constexpr SketchMap GeneralSketch = {-0.65, 0.45, -0.5, -10, 5};


// A step's points, from the table's first entry on.
template <std::size_t N>
void SetPoints(const Pt3 (&points)[N]) {
    static_assert(N <= PointCount);
    for (std::size_t i = 0; i < N; ++i) P[i] = points[i];
}

// The sketch image of point i at entry i, design units; the sketch's planes
// and lines are free design points of the same drawing.
PointTable<PointCount> SketchImages;
const View Sketch(DesignUnits, SketchImages, Projection::Plan);

// Sketch images of a step's first n points by its map.
void SketchPoints(int n, SketchMap m) {
    for (int i = 0; i < n; ++i) {
        const double x = P[i].x, y = P[i].y, z = P[i].z;
        SketchImages[i].x = SketchAt.x + m.kx * x + m.ky * y + m.dx;
        SketchImages[i].y = SketchAt.y + m.ky * y + m.kz * z + m.dy;
    }
}

// The projecting lines a and b of steps 1 and 2: their two points, and
// how the sketch draws them (the height of a top, or the factors of x and
// z of a front point).
struct ProjectingLine {
    int first, second;
    double topHeight, xFactor, zFactor;
};
constexpr ProjectingLine LinesAB[] = {{FirstStart, FirstEnd, ATopHeight, 0.5, 0.5},
                                      {SecondStart, SecondEnd, BTopHeight, BXFactor, BZFactor}};

// Step 1: the lines and their sketch uprights, from the foot (the second
// point) to the top (the first).
void BuildHorizontallyProjecting() {
    SetPoints(HorizontallyProjecting);
    for (const ProjectingLine& l : LinesAB) {
        const double x = SketchAt.x - 0.5 * P[l.first].x + ProjectingDepthFactor * P[l.first].y;
        SketchImages[l.second] = {x, SketchAt.y + ProjectingDepthFactor * P[l.first].y, 0};
        SketchImages[l.first] = {x, SketchAt.y - l.topHeight, 0};
    }
}

// Step 2: the lines and their sketch images, from the front point (the
// first) to the far end (the second).
void BuildFrontallyProjecting() {
    SetPoints(FrontallyProjecting);
    for (const ProjectingLine& l : LinesAB) {
        const Pt front = {SketchAt.x - l.xFactor * P[l.first].x, SketchAt.y - l.zFactor * P[l.first].z};
        SketchImages[l.first] = {front.x, front.y, 0};
        SketchImages[l.second] = {front.x + ProjectingRun, front.y + ProjectingRun, 0};
    }
}

// Steps 3 to 5: the points and their sketch images.
template <std::size_t N>
void BuildPairs(const Pt3 (&points)[N], const SketchMap& sketch) {
    SetPoints(points);
    SketchPoints(static_cast<int>(N), sketch);
}

// Circles of radius r (design) at the three views of the entries first to last.
void ViewCircles(int first, int last, double r) {
    for (int i = first; i <= last; ++i) Views.Design().Dots({Views.Front(i), Views.Top(i), Views.Side(i)}, r);
}

// A sketch plane of four design corners and, in the same pen and brush, the
// matching field of the drawing (a rectangle from its top-left corner to its
// bottom-right one): the horizontal plane with the plan's field in step 1,
// the frontal plane with the front's in step 2.
struct PlaneWithField {
    Pt corners[4];
    Pt fieldFrom, fieldTo;
};
constexpr PlaneWithField HorizontalPlane{{{680, 150}, {737.5, 207.5}, {614.5, 207.5}, {557, 150}},
                                         {30, 260},
                                         {280, 530}};
constexpr PlaneWithField FrontalPlane{{{680, 150}, {680, 27}, {557, 27}, {557, 150}}, {35, 35}, {280, 260}};
void PlaneAndField(const PlaneWithField& plane) {
    const Pt(&q)[4] = plane.corners;
    Sketch.Polygon(PlaneQuadPen, PlaneQuadBrush, {q[0], q[1], q[2], q[3]});
    Sketch.Rectangle(plane.fieldFrom, plane.fieldTo);
}

// The links of the lines' tops from their front views to their profile
// views, taken back (step 1): both tops stand at one height, so that b's
// link, from b'' past a'' and a''' to b''', spans a's.
void TakeBackTopLinks() { Sketch.WhiteLine(Views.Front(SecondStart), Views.Side(SecondStart)); }
// The links of the lines' starts round from their plans to their profiles
// (level to the axis, at 45 degrees to the profile's axis, up to the
// profile), taken back (step 2): both starts lie at one depth, so that b's
// link spans a's.
void TakeBackStartLinks() {
    const Pt plan = Views.Top(SecondStart), side = Views.Side(SecondStart);
    const Pt turnBelow = {ThreeViewDrawing::Origin.x, plan.y}, turnRight = {side.x, ThreeViewDrawing::Origin.y};
    Sketch.WhiteLine(plan, turnBelow);
    Sketch.WhiteLine(side, turnRight);
    Sketch.WhiteLine(turnBelow, turnRight);
}


// Where a name stands: at a point's view in the drawing (its plan, its
// front, its profile) or at its sketch image, moved by a design offset.
enum class Seen { Top, Front, Side, Sketch };
struct PointName {
    Seen seen;
    int point;
    double dx, dy;
    const char* text;
};
Pt ViewOf(Seen seen, int i) {
    switch (seen) {
    case Seen::Top: return Views.Top(i);
    case Seen::Front: return Views.Front(i);
    case Seen::Side: return Views.Side(i);
    case Seen::Sketch: break;
    }
    return Sketch.Stored(i);
}

// The names of a step's lines and points, each at its point's view plus
// its offset, in Times of height h in the style and colour given.
void Names(double h, FontStyle style, TextColour colour, std::span<const PointName> names) {
    for (const PointName& n : names) {
        const Pt at = ViewOf(n.seen, n.point);
        PrintTextLines(h, Times, style, colour, {{at.x + n.dx, at.y + n.dy, n.text}});
    }
}

// A line's name and its index, placed as a PointName, in one colour: the
// name in Times italic of 22 units, its index in Times upright of 14 units
// at the name's advance (after its primes) and IndexDrop lower, so that
// the index stands at its letter at every size.
struct IndexedPointName {
    Seen seen;
    int point;
    double dx, dy;
    const char* name;
    const char* index;
};
void IndexedNames(TextColour colour, std::span<const IndexedPointName> names) {
    SelectTextColour(colour);
    for (const IndexedPointName& n : names) {
        const Pt at = ViewOf(n.seen, n.point);
        Sketch.IndexedNames(22, 14, {at.x + n.dx, at.y + n.dy}, 0, 0, {{n.name, n.index}}, IndexDrop);
    }
}

// ------------------------------------------------------------------ names
// The names of the lines and points, by step: each at a view of one of
// its points (a line's name at the end it stands nearest).
// b's name in the sketch of step 2 stands where the figure sets it, 44
// above the far end of b's image less a hundredth: that end's height is
// 0.55 of 180 below the sketch's origin, which the arithmetic takes a
// hair past 99, and the name keeps the figure's place.
constexpr double FrontalBNameAbove = 43.99;
// The lines a and b of step 1 in the three views and the sketch.
constexpr PointName HorizontallyProjectingNames[] = {
    {Seen::Top, FirstStart, -26, -15, "a'"},     {Seen::Top, SecondStart, -26, -15, "b'"},
    {Seen::Front, FirstStart, 8, 89, "a''"},     {Seen::Front, SecondStart, -30, 92, "b''"},
    {Seen::Side, FirstStart, -35, 89, "a'''"},   {Seen::Side, SecondStart, 8, 92, "b'''"},
    {Seen::Sketch, FirstStart, -15.2, -20, "a"}, {Seen::Sketch, SecondStart, -15.48, -20, "b"}};
// The lines a and b of step 2 in the three views and the sketch.
constexpr PointName FrontallyProjectingNames[] = {
    {Seen::Top, FirstStart, -26, -105, "a'"},    {Seen::Top, SecondStart, -26, -105, "b'"},
    {Seen::Front, FirstStart, -8, -27, "a''"},   {Seen::Front, SecondStart, -17, -25, "b''"},
    {Seen::Side, FirstStart, -105, -25, "a'''"}, {Seen::Side, SecondStart, -105, -25, "b'''"},
    {Seen::Sketch, FirstEnd, -26, -11, "a"},     {Seen::Sketch, SecondEnd, -13.5, -FrontalBNameAbove, "b"}};
// The blue pair of frontals, each f in the three views and the sketch.
constexpr PointName FrontalBlueNames[] = {
    {Seen::Top, ThirdEnd, 10, -30, "f'"},         {Seen::Top, ThirdStart, 22, 20, "f'"},
    {Seen::Sketch, ThirdEnd, 25.25, -11.75, "f"}, {Seen::Sketch, FourthStart, 2, -27.5, "f"},
    {Seen::Front, ThirdEnd, 5, -25, "f''"},       {Seen::Front, FourthStart, -17, -30, "f''"},
    {Seen::Side, ThirdEnd, -30, -10, "f'''"},     {Seen::Side, FourthStart, -30, -10, "f'''"}};
// The red pair of frontals.
constexpr PointName FrontalRedNames[] = {
    {Seen::Top, FirstStart, -25, -30, "f'"},     {Seen::Top, SecondEnd, 0, 5, "f'"},
    {Seen::Sketch, SecondEnd, 9.75, 12.75, "f"}, {Seen::Sketch, FirstStart, 14.625, -39.375, "f"},
    {Seen::Front, FirstStart, -13, -40, "f''"},  {Seen::Front, SecondEnd, -10, 10, "f''"},
    {Seen::Side, FirstStart, -10, 5, "f'''"},    {Seen::Side, FirstEnd, 25, -15, "f'''"}};
// The indices of the red pair's names.
constexpr PointName FrontalRedIndices[] = {
    {Seen::Top, FirstStart, -18, -19, "2"},       {Seen::Top, SecondEnd, 7, 16, "1"},
    {Seen::Sketch, SecondEnd, 17.75, 23.75, "1"}, {Seen::Sketch, FirstStart, 22.625, -28.375, "2"},
    {Seen::Front, FirstStart, -6, -29, "2"},      {Seen::Front, SecondEnd, -3, 21, "1"},
    {Seen::Side, FirstStart, -3, 16, "2"},        {Seen::Side, FirstEnd, 32, -4, "1"}};
// The indices of the blue pair's names.
constexpr PointName FrontalBlueIndices[] = {
    {Seen::Top, ThirdEnd, 17, -19, "1"},         {Seen::Top, ThirdStart, 30, 31, "2"},
    {Seen::Sketch, ThirdEnd, 32.25, -0.75, "1"}, {Seen::Sketch, FourthStart, 9, -16.5, "2"},
    {Seen::Front, ThirdEnd, 12, -14, "1"},       {Seen::Front, FourthStart, -10, -19, "2"},
    {Seen::Side, ThirdEnd, -23, 1, "1"},         {Seen::Side, FourthStart, -23, 1, "2"}};
// The parallel segments AB and CD in the three views.
constexpr PointName SegmentViewNames[] = {
    {Seen::Top, FirstStart, 0, 3, "A'"},        {Seen::Top, FirstEnd, -10, 3, "B'"},
    {Seen::Front, FirstStart, -3, -24, "A''"},  {Seen::Front, FirstEnd, -12, -23, "B''"},
    {Seen::Side, FirstStart, -8, -25, "A'''"},  {Seen::Side, FirstEnd, -10, -23, "B'''"},
    {Seen::Top, SecondStart, 0, 3, "C'"},       {Seen::Top, SecondEnd, -10, 3, "D'"},
    {Seen::Front, SecondStart, -3, -24, "C''"}, {Seen::Front, SecondEnd, -12, -23, "D''"},
    {Seen::Side, SecondStart, -9, -25, "C'''"}, {Seen::Side, SecondEnd, -10, -23, "D'''"}};
// Their ends in the sketch.
constexpr PointName SegmentSketchNames[] = {{Seen::Sketch, FirstStart, -12.75, 3, "A"},
                                            {Seen::Sketch, FirstEnd, 4.5, 0.5, "B"},
                                            {Seen::Sketch, SecondStart, -12, -18, "C"},
                                            {Seen::Sketch, SecondEnd, 4.25, -22.5, "D"}};
// The red pair of horizontals, each h in the three views and the sketch, with its index.
constexpr IndexedPointName HorizontalRedNames[] = {
    {Seen::Sketch, FirstEnd, -27.6, -12.85, "h", "1"}, {Seen::Sketch, SecondStart, -14.485, -33.235, "h", "2"},
    {Seen::Top, FirstEnd, -26, 0, "h'", "1"},          {Seen::Top, SecondStart, -26, 0, "h'", "2"},
    {Seen::Front, FirstEnd, -8, 5, "h''", "1"},        {Seen::Front, SecondStart, -17, -30, "h''", "2"},
    {Seen::Side, FirstEnd, -10, 5, "h'''", "1"},       {Seen::Side, SecondStart, -10, -30, "h'''", "2"}};
// The blue pair of horizontals.
constexpr IndexedPointName HorizontalBlueNames[] = {{Seen::Top, ThirdEnd, 3, -40, "h'", "1"},
                                                    {Seen::Top, FourthStart, -5, 5, "h'", "2"},
                                                    {Seen::Sketch, ThirdStart, -23.69, -28.19, "h", "1"},
                                                    {Seen::Sketch, FourthStart, 11.85, -8.65, "h", "2"},
                                                    {Seen::Front, ThirdEnd, 3, 5, "h''", "1"},
                                                    {Seen::Front, FourthStart, -17, -30, "h''", "2"},
                                                    {Seen::Side, ThirdEnd, -15, 5, "h'''", "1"},
                                                    {Seen::Side, FourthStart, 0, -30, "h'''", "2"}};

void TwoPairs() {
    Views.Axes();
    Select(FirstPairPen);
    Views.Segment(FirstStart, FirstEnd);
    Views.Segment(SecondStart, SecondEnd);
    Sketch.Line(FirstPairPen, FirstStart, FirstEnd);
    Sketch.Line(FirstPairPen, SecondStart, SecondEnd);
    Select(SecondPairPen);
    Views.Segment(ThirdStart, ThirdEnd);
    Views.Segment(FourthStart, FourthEnd);
    Sketch.Line(SecondPairPen, ThirdStart, ThirdEnd);
    Sketch.Line(SecondPairPen, FourthStart, FourthEnd);
    Select(ColorBrush(White));
    Select(FirstPairEndPen);
    ViewCircles(FirstStart, SecondEnd, 2);
    Select(SecondPairEndPen);
    ViewCircles(ThirdStart, FourthEnd, 2);
}

}  // namespace

namespace {

void HorizontallyProjectingLines() {
    BuildHorizontallyProjecting();
    SetCaption("   1.9  Параллельные  отрезки  и  прямые");
    PlaneAndField(HorizontalPlane);
    Views.Links(FirstStart, FirstEnd);
    Views.Links(SecondStart, SecondEnd);
    TakeBackTopLinks();
    Views.Axes();
    Select(FirstPairPen);
    Views.Segment(FirstStart, FirstEnd);
    Views.Segment(SecondStart, SecondEnd);
    Sketch.Line(FirstPairPen, FirstEnd, FirstStart);
    Sketch.Line(FirstPairPen, SecondEnd, SecondStart);
    Select(FirstPairEndPen);
    Select(ColorBrush(Red));
    Views.Design().Dots({Views.Top(FirstEnd)}, 3);
    Views.Design().Dots({Views.Top(SecondEnd)}, 3);
    Names(23, Italic, BlackText, HorizontallyProjectingNames);
    Text1_9Page1();
}

void FrontallyProjectingLines() {
    BuildFrontallyProjecting();
    PlaneAndField(FrontalPlane);
    Views.Links(FirstStart, FirstEnd);
    Views.Links(SecondStart, SecondEnd);
    Select(FirstPairPen);
    Views.Segment(FirstStart, FirstEnd);
    Views.Segment(SecondStart, SecondEnd);
    TakeBackStartLinks();
    Views.Axes();
    Select(FirstPairEndPen);
    Select(ColorBrush(Red));
    Views.Design().Dots({Views.Front(FirstStart)}, 3);
    Views.Design().Dots({Views.Front(SecondStart)}, 3);
    Sketch.Line(FirstPairPen, FirstStart, FirstEnd);
    Sketch.Line(FirstPairPen, SecondStart, SecondEnd);
    Names(23, Italic, BlackText, FrontallyProjectingNames);
    Text1_9Page1();
}

void ParallelHorizontals() {
    BuildPairs(Horizontals, HorizontalsSketch);
    TwoPairs();
    // clang-format off
    IndexedNames(RedText, HorizontalRedNames);
    IndexedNames(BlueText, HorizontalBlueNames);
    // clang-format on
    SelectTextColour(BlackText);
    Text1_9Page2();
}

void ParallelFrontals() {
    BuildPairs(Frontals, FrontalsSketch);
    TwoPairs();
    Names(21, Italic, BlueText, FrontalBlueNames);
    Names(21, Italic, RedText, FrontalRedNames);
    Names(16, Regular, RedText, FrontalRedIndices);
    Names(16, Regular, BlueText, FrontalBlueIndices);
    SelectTextColour(BlackText);
    Text1_9Page2();
    Text1_9Page4();
}

void ParallelSegmentsInGeneralPosition() {
    BuildPairs(GeneralSegments, GeneralSketch);
    Views.Axes();
    Views.Links(FirstStart, FirstEnd);
    Views.Links(SecondStart, SecondEnd);
    Select(FirstPairPen);
    Views.Segment(FirstStart, FirstEnd);
    Views.Segment(SecondStart, SecondEnd);
    Sketch.Line(FirstPairPen, FirstStart, FirstEnd);
    Sketch.Line(FirstPairPen, SecondStart, SecondEnd);
    Select(FirstPairEndPen);
    Select(ColorBrush(White));
    ViewCircles(FirstStart, SecondEnd, 3);
    Sketch.Dots({FirstStart, FirstEnd, SecondStart, SecondEnd}, 2);
    Names(22, Italic, BlackText, SegmentViewNames);
    Names(18, Italic, BlackText, SegmentSketchNames);
    Text1_9Page5();
}

const StepRoutine Steps[] = {
    HorizontallyProjectingLines,      FrontallyProjectingLines, ParallelHorizontals, Text1_9Page3, ParallelFrontals,
    ParallelSegmentsInGeneralPosition};

}  // namespace

// Every step but the third page starts on a clear screen.
void Illustration1_9() {
    const StepRoutine due = StepDue(Steps);
    if (!due) return;
    if (due != Text1_9Page3) ClearScreen();
    RunStep(Steps);
}

// ------------------------------------------------------------- text pages

namespace {

constexpr TitleLine PageTitle(double y) { return {485, y, "Параллельные прямые", 25, 0}; }

// A sentence across the top strip with two phrases in colour.
// Pages 3 and 4: the sentence on parallel lines of level across the top,
// the noun and the projections in colour, each a blank after the ink of the
// words before it; black is left selected.
constexpr TextColour LevelColour = 13127880;  // (200, 80, 200)

const TextLine Page3Black[] = {{315, 35, "в пространстве тогда и только тогда, когда"},
                               {315, 75, "этих горизонталей."}};
// clang-format off
const SetLine Page3SetLines[] = {
    {315, 15, BlackText, {{RunFont::Body, 0, "Две"}, {RunFont::Body, 5, "горизонтали", 0, LevelColour},
                          {RunFont::Body, 5, "параллельны между собой"}}},
    {315, 55, BlackText, {{RunFont::Body, 0, "параллельны"},
                          {RunFont::Body, 5, "горизонтальные проекции", 0, LevelColour}}},
};
// clang-format on
const PageDescription Page3 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page3Black,
                               .colourAfter = BlackText,
                               .setLines = Page3SetLines};
MORLIN_PAGE("1.9", Page3);

const TextLine Page4Black[] = {{315, 35, "в пространстве тогда и только тогда, когда"}, {315, 75, "этих фронталей."}};
// clang-format off
const SetLine Page4SetLines[] = {
    {315, 15, BlackText, {{RunFont::Body, 0, "Две"}, {RunFont::Body, 5, "фронтали", 0, LevelColour},
                          {RunFont::Body, 5, "параллельны между собой"}}},
    {315, 55, BlackText, {{RunFont::Body, 0, "параллельны"},
                          {RunFont::Body, 5, "фронтальные проекции", 0, LevelColour}}},
};
// clang-format on
const PageDescription Page4 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page4Black,
                               .colourAfter = BlackText,
                               .setLines = Page4SetLines};
MORLIN_PAGE("1.9", Page4);

// The first two lines stand right of FrontallyProjectingLines' diagonal
// link from the horizontal view to the profile view, which passes their
// first letters: each keeps clear of it at every size (the page's links).
const PageLink Page1Links[] = {{{ThreeViewDrawing::Origin.x, ThreeViewDrawing::Origin.y + FrontallyProjectingDepth},
                                {ThreeViewDrawing::Origin.x + FrontallyProjectingDepth, ThreeViewDrawing::Origin.y},
                                ThickPen(Green)}};
const TextLine Page1Lines[] = {
    {429, 321, "Так как одноименные проецирующие прямые"},
    {406, 343, "перпендикулярны одной и той же координатной"},
    {390, 366, "плоскости, то они всегда параллельны:"},
    {390, 458, "К примеру,  все  горизонтально проецирующие"},
    {390, 481, "прямые  параллельны между собой (но горизон-"},
    {389, 504, "тально проецирующая прямая перпендикулярна"},
    {390, 527, "фронтально проецирующей прямой)."},
};
// The three formulas a, b ⊥ Πk => a || b under the page's lines: the
// perpendicular sign a word space after the letters, П a word space after
// the sign, its subscript touching it, and the conclusion a word space
// after the subscript.
constexpr SetFont PlaneIndex = SetFont(FixedHeight(16), Times, Regular);
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 5, 15, 16);
// clang-format off
const SetLine Page1Formulas[] = {
    {490, 389, BlackText, {{RunFont::Italic, 0, "a, b"}, Perpendicular, {RunFont::Body, 5, "П"},
                           {PlaneIndex, 1, "1", 7}, {RunFont::Italic, 5, "=>  a || b"}}},
    {490, 412, BlackText, {{RunFont::Italic, 0, "a, b"}, Perpendicular, {RunFont::Body, 5, "П"},
                           {PlaneIndex, 1, "2", 7}, {RunFont::Italic, 5, "=>  a || b"}}},
    {490, 435, BlackText, {{RunFont::Italic, 0, "a, b"}, Perpendicular, {RunFont::Body, 5, "П"},
                           {PlaneIndex, 1, "3", 7}, {RunFont::Italic, 5, "=>  a || b"}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = PageTitle(290),
                               .setLines = Page1Formulas,
                               .links = Page1Links};
MORLIN_PAGE("1.9", Page1);

const TextLine Page2Lines[] = {
    {405, 320, "Одноименные прямые уровня параллельны од-"},
    {385, 343, "ной и той же  координатной плоскости.  Поэтому"},
    {385, 366, "они  параллельны  между  собой  тогда  и  только"},
    {385, 389, "тогда,  когда параллельны их проекции на эту ко-"},
    {385, 412, "ординатную  плоскость:"},
};
// The three relations of the projections of lines of level: each index a
// unit after its letter with the letter's primes, the sign after it a word
// space after the index's ink.
constexpr SetFont Formula = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont FormulaIndex = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page2Formulas[] = {
    {485, 435, BlackText, {{Formula, 0, "h'"}, {FormulaIndex, 1, "1", 10}, {Formula, 5, "||"},
                           {Formula, 5, "h'"}, {FormulaIndex, 1, "2", 10}, {Formula, 8, "<=>"},
                           {Formula, 8, "h"}, {FormulaIndex, 1, "1", 10}, {Formula, 5, "||"},
                           {Formula, 5, "h"}, {FormulaIndex, 1, "2", 10}}},
    {485, 462, BlackText, {{Formula, 0, "f''"}, {FormulaIndex, 1, "1", 10}, {Formula, 5, "||"},
                           {Formula, 5, "f''"}, {FormulaIndex, 1, "2", 10}, {Formula, 8, "<=>"},
                           {Formula, 8, "f"}, {FormulaIndex, 1, "1", 10}, {Formula, 5, "||"},
                           {Formula, 5, "f"}, {FormulaIndex, 1, "2", 10}}},
    {485, 489, BlackText, {{Formula, 0, "w'''"}, {FormulaIndex, 1, "1", 10}, {Formula, 5, "||"},
                           {Formula, 5, "w'''"}, {FormulaIndex, 1, "2", 10}, {Formula, 8, "<=>"},
                           {Formula, 8, "w"}, {FormulaIndex, 1, "1", 10}, {Formula, 5, "||"},
                           {Formula, 5, "w"}, {FormulaIndex, 1, "2", 10}}},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .title = PageTitle(290),
                               .setLines = Page2Formulas};
MORLIN_PAGE("1.9", Page2);

const TextLine Page5Lines[] = {
    {410, 325, "Два  отрезка  общего положения  параллельны"},
    {375, 348, "между собой в пространстве  в том и только в том"},
    {375, 371, "случае,  если на двух плоскостях  проекций парал-"},
    {375, 394, "лельны между собой изображения этих отрезков:"},
};
const TextLine Page5Formulas[] = {
    {390, 420, "A'B' || C'D',  A''B'' || C''D''  <=> AB || CD"},
    {390, 445, "A'''B''' || C'''D''',  A''B'' || C''D'' <=>"},
    {650, 465, "<=> AB || CD"},
};
const PageBlock Page5Runs[] = {
    {.height = FixedHeight(19), .colour = BlackText, .lines = Page5Formulas},
};
const PageDescription Page5 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .title = PageTitle(295),
                               .blocks = Page5Runs};
MORLIN_PAGE("1.9", Page5);

}  // namespace

void Text1_9Page1() { PrintPage(Page1); }
void Text1_9Page2() { PrintPage(Page2); }
void Text1_9Page3() { PrintPage(Page3); }

void Text1_9Page4() { PrintPage(Page4); }

void Text1_9Page5() { PrintPage(Page5); }
