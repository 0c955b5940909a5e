// Illustration 12.1: what an axonometric projection is (an object and its
// frame projected along s onto a plane), the coordinate polyline of a
// point, and the four standard axonometries with their unit cubes.
// Points are in design units: the object's computed once by Construct from
// the givens below, each axonometry's from its row of Axonometries.
#include "chapters/ch12/ch12.h"
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace {

// The construction's points, design units.  For Given and
// CoordinatePolylines: the corners of the plane П; the frame's origin O,
// the ends of its axes z, y, x and the unit vectors' tips on them; the
// same at O' on П; the foot and the tip of the arrow s; the figure Ф and
// its image; the coordinate polyline of A and of A' (its corners after the
// x and the z leg, then the point).  For the
// four standard axonometries (StandardAxonometry): the origin and the ends
// of the axonometric axes, and the unit cube's corners, named from its
// front vertex along X (X), upwards (Top) and into the depth (Far).
// clang-format off
enum : int {
    PlaneUpperLeft, PlaneLowerLeft, PlaneLowerRight, PlaneUpperRight,
    O, ZEnd, YEnd, XEnd, UnitZ, UnitY, UnitX,
    OImage, YImageEnd, ZImageEnd, XImageEnd, UnitYImage, UnitZImage, UnitXImage,
    RayFoot, RayTip, Phi, PhiImage,
    CornerAfterX, CornerAfterZ, A, CornerAfterXImage, CornerAfterZImage, AImage,
    AxesOrigin, XAxisEnd, YAxisEnd, ZAxisEnd,
    CubeNear, CubeNearX, CubeNearXTop, CubeNearTop, CubeFarXTop, CubeFarX, CubeFarTop,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------ givens
// The plane П's corners; the frame's origin O and the ends of its axes z,
// y, x; the image O' of O on П and the ends of the axes' images y', z', x'.
struct GivenPoint {
    int point;
    Pt at;
};
// clang-format off
constexpr GivenPoint GivenPoints[] = {
    {PlaneUpperLeft, {480, 260}}, {PlaneLowerLeft, {410, 510}}, {PlaneLowerRight, {710, 530}},
    {PlaneUpperRight, {780, 280}},
    {O, {170, 150}},       {ZEnd, {70, 50}},        {YEnd, {110, 230}},      {XEnd, {300, 100}},
    {OImage, {630, 380}},  {YImageEnd, {520, 350}}, {ZImageEnd, {530, 490}}, {XImageEnd, {750, 330}},
};
// clang-format on
// The unit vectors' lengths on the frame's axes and on their images.
constexpr double FrameUnit = 27, ImageUnit = 30;
// The coordinates x, y, z of A in unit vectors: its coordinate polyline
// runs x units along x, then z along z, then y along y.
constexpr double AX = 3, AY = 4, AZ = 5;
// The arrow s of the projecting direction: its foot RayFootShare of the
// way from O to O', its length along OO'.
constexpr double RayFootShare = 0.3, RayLength = 70;
// The figure Ф and its image Ф': each an ellipse about its centre, of
// semi-axes `along` (on the slope `tilt`) and `across`.
struct TiltedOval {
    Pt centre;
    double along, across, tilt;
};
constexpr TiltedOval Figure = {{80, 120}, 40, 30, 1.1}, FigureImage = {{515, 430}, 45, 35, -0.95};
// The points each oval's outline is sampled at, a half.
constexpr int OvalSamples = 100;
// The arrowheads' lengths: of s, of the frame's unit vectors, of their
// images.
constexpr double RayHead = 20, FrameUnitHead = 12, ImageUnitHead = 14;

// The pens and brushes of the object: the plane П, the arrow s, the frame
// and its image (their axes thin, their unit vectors and A's coordinate
// polylines thick), the origins' rings, the points A, the figure Ф.
constexpr Pen PlanePen = ThinPen(Black), RayPen = ThinPen(Black), AxisPen = ThinPen(Blue),
              UnitVectorPen = ThickPen(Blue), PolylinePen = ThickPen(Blue), OriginPen = ThinPen(Blue),
              FigurePen = ThinPen(DarkRed);
constexpr Brush PlaneBrush = BlushBrush, RayHeadBrush = ColorBrush(Black), AxisHeadBrush = ColorBrush(Blue),
                OriginBrush = ColorBrush(White), PointBrush = ColorBrush(Blue), FigureBrush = ColorBrush(Yellow);

// ------------------------------------------------------------ text pages
// The pages' body and the shift of their right column.
constexpr Banded AxonometryBody = FixedHeight(20);
constexpr Banded RightColumn = ShiftAbove165(-20);
// A degree ring after a number of a line, of the page's ring radius: its
// centre RingDrop units below the line's row, its left edge a unit clear of
// the number's ink.
constexpr double RingDrop = 5, RingCentreAfterNumber = DefaultRunStyle.ring + 1;
constexpr SetRun DegreeRingAfter(std::string_view line, std::string_view number) {
    return RingAfterNumber(RingFill::White, RingCentreAfterNumber, RingDrop, LineColour,
                           static_cast<int>(line.find(number) + number.size()));
}


const TextLine Page1Right[] = {
    {425, 10, "Для увеличения наглядности используется аксо-"},
    {405, 30, "нометрия: предмет проецируется на плоскость"},
    {405, 50, "вместе с жёстко связанными с ним осями"},
    {405, 70, "декартовых координат."},
    {425, 90, "Если все проецирующие прямые параллельны,"},
    {405, 110, "то аксонометрия бывает косоугольной или пря-"},
    {425, 150, "Отрезки, параллельные координатным осям"},
    {405, 170, "в пространстве, параллельны аксонометриче-"},
    {405, 190, "ским осям на аксонометрической плоскости."},
};
const TextLine Page1Left[] = {
    {35, 280, "Сохраняется также и пропорциональность."},
    {15, 300, "Поэтому,  если декартовы координаты точки"},
    {15, 370, "то в параллельной аксонометрии"},
};
// The letters and signs of the pages' formulas.
constexpr SetFont Letter = {FixedHeight(22), Times, Italic};
constexpr SetFont Coordinate = {FixedHeight(21), Times, Italic};
constexpr SetFont VectorIndex = {FixedHeight(15), Times, Italic};
constexpr SetFont Square = {FixedHeight(15), Times, Regular};
constexpr SetFont Angle = {FixedHeight(21), Symbol, Regular};
constexpr SetFont Sign = {FixedHeight(20), Symbol, Regular};
// The angle of the projecting direction with the plane after its "угла",
// the bar over s; the point's coordinates after "равны".
// clang-format off
const SetLine Page1Angle[] = {
    {405, 130, BlackText, {{RunFont::Body, 0, "моугольной в зависимости от угла"},
                           {Angle, 4, "j = Р"},
                           {RunFont::Body, 1, "(s,"},
                           BarOverLetters(1, 1, 4),
                           {Angle, 2, "P"},
                           {RunFont::Body, 1, ")."}}},
};
// The radius vectors of the point and of its image: each subscript half a
// unit after its letter, the sign after it eight units on, the bars over R
// and the e's, the comma one unit after the last subscript.
const SetLine Page1Coordinates[] = {
    {15, 320, BlackText, {{RunFont::Body, 0, "равны"},
                          {Coordinate, 5, "x,  y,  z"},
                          {RunFont::Body, 0.5, ", то есть"}}},
    {70, 345, BlackText, {{Coordinate, 0, "R"}, BarOverLetters(0, 1), {VectorIndex, 0.5, "A", 10},
                          {Coordinate, 8, "=  x e"}, BarOverLetters(5, 1, 4), {VectorIndex, 0.5, "x", 9},
                          {Coordinate, 8, "+  y e"}, BarOverLetters(5, 1, 4), {VectorIndex, 0.5, "y", 9},
                          {Coordinate, 8, "+  z e"}, BarOverLetters(5, 1, 4), {VectorIndex, 0.5, "z", 9},
                          {Coordinate, 1, ","}}},
    {70, 395, BlackText, {{Coordinate, 0, "R"}, BarOverLetters(0, 1), {VectorIndex, 0.5, "A'", 10},
                          {Coordinate, 8, "=  x e'"}, BarOverLetters(5, 1, 4), {VectorIndex, 0.5, "x", 10},
                          {Coordinate, 8, "+  y e'"}, BarOverLetters(5, 1, 4), {VectorIndex, 0.5, "y", 10},
                          {Coordinate, 8, "+  z e'"}, BarOverLetters(5, 1, 4), {VectorIndex, 0.5, "z", 10},
                          {Coordinate, 1, ","}}},
};
// clang-format on
// The page's two columns: the right one with the angle after its "угла",
// then the left one with the point's coordinates and radius vectors.
const PageDescription Page1 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = Page1Right,
                               .shift = RightColumn,
                               .setLines = Page1Angle};
const PageDescription Page1LeftColumn = {.height = AxonometryBody,
                                         .colour = BlackText,
                                         .lines = Page1Left,
                                         .setLines = Page1Coordinates};
MORLIN_PAGE("12.1", Page1);
MORLIN_PAGE("12.1", Page1LeftColumn);
}  // namespace

void Text12_1Page1() {
    if (!PrintPage(Page1)) return;
    PrintPage(Page1LeftColumn);
}

namespace {
const TextLine Page2Lines[] = {
    {35, 422, "Итак, поточечные построения в аксонометрии"},
    {15, 442, "выполняются так же с помощью координатных"},
    {15, 462, "ломаных, только единичные векторы вдоль"},
    {15, 482, "аксонометрических осей компланарны."},
};
const TextLine Page2Red[] = {
    {35, 505, "Аксонометрическое отображение обратимо и"},
    {15, 525, "требует лишь одной плоскости проекций."},
};
const PageBlock Page2Runs[] = {{AxonometryBody, DarkRedText, Page2Red}};
const PageDescription Page2 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .blocks = Page2Runs,
                               .colourAfter = BlackText};
MORLIN_PAGE("12.1", Page2);
}  // namespace

void Text12_1Page2() { PrintPage(Page2); }

namespace {
const TextLine Page3Left[] = {{35, 300, "Если декартовы координаты точки A"}};
const TextLine Page3Right[] = {
    {425, 8, "Немаловажное значение имеет"},
    {410, 108, "Величины"},
    {410, 154, "называются  коэффициентами  искажения  вдоль"},
    {410, 174, "координатных  осей."},
    {410, 215, "два коэффициента искажения  – это диметрия."},
};
// The theorem's name in bold, its words a word space after it; the
// coefficients of distortion, each over its unit vectors: each vector's
// index half a unit after its letter and prime, its bar over the letter.
// clang-format off
const SetLine Page3Named[] = {
    {410, 32, DarkRedText, {{SetFont(FixedHeight(21), Times, Bold), 0, "теорема Польке:", 0, BlackText},
                            {RunFont::Body, 5, "направления осей"}}},
    {415, 130, BlackText, {{Letter, 0, "u = |e'"}, BarOverLetters(5, 1, 5), {VectorIndex, 0.5, "x", 9},
                           {Letter, 1, "| : |e"}, BarOverLetters(5, 1, 5), {VectorIndex, 0.5, "x", 9},
                           {Letter, 1, "|,"}}},
    {540, 130, BlackText, {{Letter, 0, "v = |e'"}, BarOverLetters(5, 1, 5), {VectorIndex, 0.5, "y", 9},
                           {Letter, 1, "| : |e"}, BarOverLetters(5, 1, 5), {VectorIndex, 0.5, "y", 9},
                           {Letter, 1, "|,"}}},
    {665, 130, BlackText, {{Letter, 0, "w = |e'"}, BarOverLetters(5, 1, 5), {VectorIndex, 0.5, "z", 9},
                           {Letter, 1, "| : |e"}, BarOverLetters(5, 1, 5), {VectorIndex, 0.5, "z", 9},
                           {Letter, 1, "|"}}},
    {410, 195, BlackText, {{RunFont::Body, 0, "Если"}, {Letter, 5, "u = v = w", -1},
                           {RunFont::Body, 5, "– это изометрия. Если совпадают"}}},
};
// clang-format on
const TextLine Page3Theorem[] = {
    {410, 54, "и масштабные отрезки на них можно выбрать"},
    {410, 76, "совершенно произвольно."},
};
const PageBlock Page3Runs[] = {
    {AxonometryBody, BlackText, Page3Left},
    {AxonometryBody, BlackText, Page3Right, Times, Regular, RightColumn},
    {AxonometryBody, DarkRedText, Page3Theorem, Times, Regular, RightColumn},
};
const PageDescription Page3 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = RightColumn,
                               .blocks = Page3Runs,
                               .colourAfter = BlackText,
                               .setLines = Page3Named};
MORLIN_PAGE("12.1", Page3);
}  // namespace

void Text12_1Page3() { PrintPage(Page3); }

namespace {
const TextLine Page4Lines[] = {
    {15, 280, "Имеет место соотношение"},
    {35, 401, "Часто применяется прямоугольная диметрия,"},
    {35, 472, "Удобна  в применении  косоугольная  димет-"},
};
// The formulas after the words before them: each square half a unit after
// its letter, the letter after it two units on; the degree rings after
// their numbers, the comma and the stop after the rings.
// clang-format off
const SetLine Page4Formulas[] = {
    {70, 305, BlackText, {{Letter, 0, "u"}, {Square, 0.5, "2"}, {Letter, 2, "+ v"}, {Square, 0.5, "2"},
                          {Letter, 2, "+ w"}, {Square, 0.5, "2"}, {Letter, 2, "= 2 + ctg"}, {Square, 0.5, "2"},
                          {Sign, 1, "j,"}}},
    {15, 327, BlackText, {{RunFont::Body, 0, "где"},
                          {Sign, 4, "j = Р"},
                          {RunFont::Body, 1, "(s,"},
                          BarOverLetters(1, 1, 4),
                          {Sign, 2, "P"},
                          {RunFont::Body, 1, ")."}}},
    {35, 353, BlackText, {{RunFont::Body, 0, "В случае прямоугольной изометрии"},
                          {Sign, 4, "j = 90"},
                          RingAfterNumber(RingFill::White, 4, 5),
                          {Sign, 8, ","}}},
    {15, 375, BlackText, {{RunFont::Body, 0, "так что"},
                          {Letter, 4, "3 u"},
                          {Square, 0.5, "2"},
                          {Letter, 2, "= 2,"},
                          {RunFont::Body, 4, "откуда"},
                          {Letter, 4, "u = v = w = 0.82."}}},
    {15, 422, BlackText, {{RunFont::Body, 0, "когда"},
                          {Letter, 4, "u = w,  v = 0.5 u."},
                          {RunFont::Body, 4, "В этом случае полу-"}}},
    {15, 444, BlackText, {{RunFont::Body, 0, "чаем"},
                          {Letter, 4, "2.25 u"},
                          {Square, 0.5, "2"},
                          {Letter, 2, "= 2,"},
                          {RunFont::Body, 4, "откуда"},
                          {Letter, 4, "u = 0.94, v = 0.47."}}},
    {15, 493, BlackText, {{RunFont::Body, 0, "рия  (кавальерная  проекция)  с  углом"},
                          {Sign, 4, "j = 63"},
                          RingAfterNumber(RingFill::White, 4, 5),
                          {Sign, 8, "."}}},
};
// clang-format on
const PageDescription Page4 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setLines = Page4Formulas};
MORLIN_PAGE("12.1", Page4);
}  // namespace

void Text12_1Page4() { PrintPage(Page4); }

namespace {
const TextLine Page5Red[] = {
    {410, 10, "Чтобы вести измерения вдоль аксонометрических"},
    {385, 30, "осей в обычных единицах длины, пользуются"},
    {385, 50, "приведёнными коэффициентами искажения:"},
    {385, 114, "так, чтобы все или большинство приведённых"},
    {385, 134, "коэффициентов были равны единице."},
};
constexpr SetFont Coefficient = {FixedHeight(20), Times, Italic};
// The number K a word space (five units) after its word, the words after
// it close after its ink, in the page's red.
// clang-format off
const SetLine Page5K[] = {
    {385, 94, DarkRedText, {{RunFont::Body, 0, "Число"},
                            {Coefficient, 5, "K", 0, BlackText},
                            {RunFont::Body, 1, ", коэффициент приведения, выбирают"}}},
};
// clang-format on
const PageDescription Page5 = {.height = AxonometryBody,
                               .colour = DarkRedText,
                               .lines = Page5Red,
                               .shift = RightColumn,
                               .colourAfter = BlackText,
                               .setLines = Page5K};
MORLIN_PAGE("12.1", Page5);
// Each axonometry's name and its coefficients eight units after the ink of
// the name, a column of its own moved by its own correction.
// clang-format off
const SetLine Page5NameLines[] = {
    {360, 159, DarkRedText, {{RunFont::Body, 0, "Прямоугольная изометрия:"},
                             {Coefficient, 8, "U = V = W = 1,  K = 1.22.", 0, BlackText}}},
    {360, 181, DarkRedText, {{RunFont::Body, 0, "Прямоугольная диметрия:"},
                             {Coefficient, 8, "U = W = 1, V = 0.5,  K = 1.06.", 0, BlackText}}},
    {365, 203, DarkRedText, {{RunFont::Body, 0, "Косоугольная диметрия:"},
                             {Coefficient, 8, "U = W = 1, V = 0.5,  K = 1.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page5Names = {.height = AxonometryBody,
                                    .colour = DarkRedText,
                                    .lines = {},
                                    .shift = ShiftAbove165(-10),
                                    .colourAfter = BlackText,
                                    .setLines = Page5NameLines};
MORLIN_PAGE("12.1", Page5Names);
// The reduced coefficients, each the coefficient of distortion times K: a
// multiplication dot two units after the ink of the letter, K two units
// after the dot.
// clang-format off
const SetLine Page5ProductLines[] = {
    {445, 72, BlackText, {{Coefficient, 0, "U = u"}, SignRun(SignShape::Dot, 2, 3, 11),
                          {Coefficient, 2, "K,  V = v"}, SignRun(SignShape::Dot, 2, 3, 11),
                          {Coefficient, 2, "K,  W = w"}, SignRun(SignShape::Dot, 2, 3, 11),
                          {Coefficient, 2, "K."}}},
};
// clang-format on
const PageDescription Page5Products = {.height = AxonometryBody,
                                       .colour = BlackText,
                                       .lines = {},
                                       .colourAfter = BlackText,
                                       .setLines = Page5ProductLines};
MORLIN_PAGE("12.1", Page5Products);
}  // namespace

void Text12_1Page5() {
    if (!PrintPage(Page5)) return;
    PrintPage(Page5Names);
    PrintPage(Page5Products);
}

namespace {

// The heading of the standard axonometries' pages.
const TextLine StandardHead[] = {
    {425, 10, "Наиболее  эффективные  виды аксонометрии за-"},
    {405, 30, "фиксированы в ГОСТ и именуются стандартными,"},
    {405, 50, "или практическими. Среди них:"},
};
// The page of a standard axonometry (pages 6 to 9): the heading, then the
// axonometry's name in bold and its paragraph, both in the right column;
// the paragraph's lines that give angles, set with a degree ring after
// each number.
constexpr Banded AxonometryName = FixedHeight(23);
struct NameAndParagraph {
    PageBlock blocks[2];
};
template <int N, int L>
constexpr NameAndParagraph StandardBlocks(const TextLine (&name)[N], const TextLine (&paragraph)[L]) {
    return {{{AxonometryName, BlackText, name, Times, Bold, RightColumn},
             {AxonometryBody, BlackText, paragraph, Times, Regular, RightColumn}}};
}
constexpr PageDescription StandardPage(const NameAndParagraph& text, PageItems<SetLine> angles = {}) {
    return {.height = AxonometryBody,
            .colour = BlackText,
            .lines = StandardHead,
            .shift = RightColumn,
            .blocks = text.blocks,
            .setLines = angles};
}

const TextLine Page6Title[] = {{420, 80, "Приведённая прямоугольная изометрия"}};
const TextLine Page6Lines[] = {
    {423, 110, "Коэффициент приведения увеличивает изобра-"},
    {405, 130, "жаемые в этой аксонометрии предметы, так"},
    {405, 150, "что их изображения увеличиваются  на  22%."},
    {423, 170, "На рисунке показан изометрический куб."},
};
constexpr NameAndParagraph Page6Runs = StandardBlocks(Page6Title, Page6Lines);
const PageDescription Page6 = StandardPage(Page6Runs);
MORLIN_PAGE("12.1", Page6);

const TextLine Page7Title[] = {{430, 80, "Приведённая прямоугольная диметрия"}};
const TextLine Page7Lines[] = {
    {423, 110, "Коэффициент приведения увеличивает изобра-"},
    {405, 130, "жаемые в этой аксонометрии предметы, так"},
    {405, 150, "что их изображения увеличиваются  на  6%."},
    {423, 170, "Эта диметрия может быть фронтальной,"},
    {405, 190, "горизонтальной или профильной."},
    {423, 210, "На рисунке показан куб во фронтальной"},
    {405, 230, "прямоугольной диметрии."},
};
constexpr NameAndParagraph Page7Runs = StandardBlocks(Page7Title, Page7Lines);
const PageDescription Page7 = StandardPage(Page7Runs);
MORLIN_PAGE("12.1", Page7);

const TextLine Page8Title[] = {{430, 80, "Приведённая косоугольная диметрия"}};
// clang-format off
const TextLine Page8Lines[] = {
    {423, 110, "Косоугольное проецирование сокращает"},
    {405, 130, "изображение вдоль одной из осей, которая"},
    {423, 170, "Эта диметрия может быть фронтальной,"},
    {405, 190, "горизонтальной или профильной."},
    {423, 210, "На рисунке показан куб во фронтальной"},
    {405, 250, "к горизонтали. Это вид кавальерной проекции,"},
    {405, 270, "называемый кабинетной проекцией."},
};
constexpr std::string_view Page8Directions = "может быть направлена под 45,  60   или  30";
constexpr std::string_view Page8Axis = "косоугольной диметрии с осью Y под 45";
const SetLine Page8Angles[] = {
    {405, 150, BlackText, {{RunFont::Body, 0, Page8Directions.data()}, DegreeRingAfter(Page8Directions, "45"),
                           DegreeRingAfter(Page8Directions, "60"), DegreeRingAfter(Page8Directions, "30")}},
    {405, 230, BlackText, {{RunFont::Body, 0, Page8Axis.data()}, DegreeRingAfter(Page8Axis, "45")}},
};
// clang-format on
constexpr NameAndParagraph Page8Runs = StandardBlocks(Page8Title, Page8Lines);
const PageDescription Page8 = StandardPage(Page8Runs, Page8Angles);
MORLIN_PAGE("12.1", Page8);

const TextLine Page9Title[] = {{430, 80, "Косоугольная изометрия"}};
// clang-format off
const TextLine Page9Lines[] = {
    {425, 110, "Здесь две оси проецируемого декартова"},
    {405, 130, "трёхгранника параллельны аксонометрической"},
    {405, 150, "плоскости, а направление проецирования"},
    {405, 190, "Коэффициент приведения равен единице."},
    {425, 210, "Эта изометрия бывает фронтальной,"},
    {405, 230, "горизонтальной или профильной в зависимости"},
    {405, 250, "от наименования осей."},
    {425, 270, "На рисунке показан куб во фронтальной"},
    {405, 290, "косоугольной изометрии. Это вид кавальер-"},
    {405, 310, "ной проекции, называемый также военной"},
    {405, 330, "перспективой по области её применения."},
};
// clang-format on
constexpr std::string_view Page9Slope = "наклонено к ней под углом 45";
const SetLine Page9Angle[] = {
    {405, 170, BlackText, {{RunFont::Body, 0, Page9Slope.data()}, DegreeRingAfter(Page9Slope, "45")}},
};
constexpr NameAndParagraph Page9Runs = StandardBlocks(Page9Title, Page9Lines);
const PageDescription Page9 = StandardPage(Page9Runs, Page9Angle);
MORLIN_PAGE("12.1", Page9);

}  // namespace

void Text12_1Page6() { PrintPage(Page6); }

void Text12_1Page7() { PrintPage(Page7); }

void Text12_1Page8() { PrintPage(Page8); }

void Text12_1Page9() { PrintPage(Page9); }

namespace {

// ----------------------------------------- from Given to ReducedCoefficients
// The unit vectors of the frame's axes z, y, x at O and of their images y',
// z', x' at O': each from its origin towards its axis's end, its length
// and its arrowhead's length, the head's back towards the origin.
struct UnitVector {
    int origin, tip, axisEnd;
    double length, head;
};
// clang-format off
constexpr UnitVector UnitVectors[] = {
    {O, UnitZ, ZEnd, FrameUnit, FrameUnitHead},
    {O, UnitY, YEnd, FrameUnit, FrameUnitHead},
    {O, UnitX, XEnd, FrameUnit, FrameUnitHead},
    {OImage, UnitYImage, YImageEnd, ImageUnit, ImageUnitHead},
    {OImage, UnitZImage, ZImageEnd, ImageUnit, ImageUnitHead},
    {OImage, UnitXImage, XImageEnd, ImageUnit, ImageUnitHead},
};
// clang-format on

// The coordinate polyline from the origin o along the unit vectors to the
// tips ex, ez, ey: AX of them along x to its corner afterX, AZ along z to
// afterZ, AY along y to the point.
void CoordinatePolyline(int o, int ex, int ez, int ey, int afterX, int afterZ, int point) {
    const Pt origin = d.Stored(o);
    d.Set(afterX, origin + AX * (d.Stored(ex) - origin));
    d.Set(afterZ, d.Stored(afterX) + AZ * (d.Stored(ez) - origin));
    d.Set(point, d.Stored(afterZ) + AY * (d.Stored(ey) - origin));
}

// The object's points from the givens: the unit vectors' tips on the
// frame's axes and on their images, the arrow s along OO', the centres of
// Ф and Ф', the coordinate polylines of A and of A'.
void Construct() {
    for (const GivenPoint& g : GivenPoints) d.Set(g.point, g.at);
    for (const UnitVector& u : UnitVectors)
        d.PointAlong(u.tip, u.origin, d.Slope(u.origin, u.axisEnd), u.length,
                     d.Stored(u.axisEnd).x > d.Stored(u.origin).x ? LargerX : SmallerX);
    d.Set(RayFoot, PointAt(d.Stored(O), d.Stored(OImage), RayFootShare));
    d.PointAlong(RayTip, RayFoot, d.Slope(O, OImage), RayLength, LargerX);
    d.Set(Phi, Figure.centre);
    d.Set(PhiImage, FigureImage.centre);
    CoordinatePolyline(O, UnitX, UnitZ, UnitY, CornerAfterX, CornerAfterZ, A);
    CoordinatePolyline(OImage, UnitXImage, UnitZImage, UnitYImage, CornerAfterXImage, CornerAfterZImage, AImage);
}

// The names of the vectors, each with a bar BarLength long over it and the
// axis's letter as its index: s at the arrow's foot, e at the frame's unit
// vectors, e' at their images.  The bar stands BarOverLetter from the
// name's place over s and the e''s, BarOverE over the plain e's.
constexpr Pt BarOverLetter = {0, 5}, BarOverE = {1, 6};
constexpr double BarLength = 10;
struct VectorName {
    int point;
    Pt at;
    const char* name;
    Pt bar;
    const char* index;
    Pt indexAt;
};
// clang-format off
constexpr VectorName VectorNames[] = {
    {RayFoot,    {20, -15},  "s",  BarOverLetter, nullptr, {}},
    {UnitZ,      {7, -20},   "e",  BarOverE,      "z",     {17, -10}},
    {UnitY,      {-20, -22}, "e",  BarOverE,      "y",     {-10, -12}},
    {UnitX,      {2, -3},    "e",  BarOverE,      "x",     {12, 7}},
    {UnitYImage, {-2, -27},  "e'", BarOverLetter, "y",     {8, -17}},
    {UnitZImage, {-22, -18}, "e'", BarOverLetter, "z",     {-12, -8}},
    {UnitXImage, {-12, -25}, "e'", BarOverLetter, "x",     {-2, -15}},
};
// clang-format on
// The names of П, of the figure and its image, of the origins.
const TableLabel PlaneName[] = {{PlaneUpperRight, -22, -30, "П"}};
const TableLabel FigureAndOriginNames[] = {{Phi, -50, -40, "Ф"},
                                           {PhiImage, -55, -40, "Ф'"},
                                           {O, 3, 5, "O"},
                                           {OImage, 3, 5, "O'"}};
const TableLabel PointNames[] = {{A, -5, 4, "A"}, {AImage, 0, -23, "A'"}};

void Given() {
    SetCaption("   12.1  Основные  понятия");
    Construct();
    d.Polygon(
        PlanePen, PlaneBrush,
        {d.Stored(PlaneUpperLeft), d.Stored(PlaneLowerLeft), d.Stored(PlaneLowerRight), d.Stored(PlaneUpperRight)});
    d.Line(RayPen, RayFoot, RayTip);
    Select(RayHeadBrush);
    d.ArrowHead(d.Stored(RayTip), d.Slope(O, OImage), RayHead, View::BackTowardsSmallerX, View::WholeHead);
    for (const UnitVector& u : UnitVectors) d.Line(AxisPen, u.origin, u.axisEnd);
    Select(AxisHeadBrush);
    for (const UnitVector& u : UnitVectors)
        d.ArrowHead(d.Stored(u.tip), d.Slope(u.origin, u.axisEnd), u.head,
                    d.Stored(u.origin).x > d.Stored(u.tip).x ? View::BackTowardsLargerX : View::BackTowardsSmallerX,
                    View::WholeHead);
    for (const UnitVector& u : UnitVectors) d.Line(UnitVectorPen, u.origin, u.tip);
    d.Dots(OriginPen, OriginBrush, {O, OImage});
    Select(FigurePen);
    Select(FigureBrush);
    d.FilledTiltedEllipse(Phi, Figure.along, Figure.across, Figure.tilt, OvalSamples);
    d.FilledTiltedEllipse(PhiImage, FigureImage.along, FigureImage.across, FigureImage.tilt, OvalSamples);

    SelectTextColour(BlackText);
    d.Labels(28, Times, Regular, PlaneName);
    d.Labels(22, Times, Regular, FigureAndOriginNames);
    for (const VectorName& v : VectorNames) d.Labels(23, Times, Italic, {LabelAt(v.point, v.at, v.name)});
    for (const VectorName& v : VectorNames)
        if (v.index) d.Labels(14, Times, Italic, {LabelAt(v.point, v.indexAt, v.index)});
    for (const VectorName& v : VectorNames) {
        const Pt bar = v.at + v.bar;
        d.LabelBar(v.point, bar.x, bar.x + BarLength, bar.y);
    }
    Text12_1Page1();
}

void CoordinatePolylines() {
    d.Path(PolylinePen, {O, CornerAfterX, CornerAfterZ, A});
    d.Path(PolylinePen, {OImage, CornerAfterXImage, CornerAfterZImage, AImage});
    d.Dots(PolylinePen, PointBrush, {A, AImage});
    d.Dots(OriginPen, OriginBrush, {O, OImage});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, PointNames);
    Text12_1Page2();
}

// The places the pages print over, cleared before them: the right column
// above П (from its left edge down to its foot); the left column from the
// top of its first line under the frame, across to LeftColumnRight, its
// first two lines down to TwoLinesFoot; the strip beside it below П's lower
// left corner, from StripLeft and StripTop across to StripRight.
constexpr double RightColumnLeft = 380, RightColumnFoot = 240, LeftColumnTop = 270;
constexpr double TwoLinesRight = 400, TwoLinesFoot = 320, LeftColumnRight = 405;
constexpr double StripLeft = 390, StripTop = 525, StripRight = 540;

// Page 3 over the right column and over the left column's first two lines.
void PolkeTheorem() {
    WhiteToRightEdge(RightColumnLeft, 0, RightColumnFoot);
    WhiteRect(0, LeftColumnTop, TwoLinesRight, TwoLinesFoot);
    Text12_1Page3();
}

// Page 4 over the whole left column and a strip beside it below П's
// lower left corner.
void CoefficientsRelation() {
    WhiteToBottomEdge(0, LeftColumnTop, LeftColumnRight);
    WhiteToBottomEdge(StripLeft, StripTop, StripRight);
    Text12_1Page4();
}

void ReducedCoefficients() {
    WhiteToRightEdge(RightColumnLeft, 0, RightColumnFoot);
    Text12_1Page5();
}

// --------------------------------------------- the four standard axonometries
// The length of the axes, the edge of the unit cube, the length of the
// axes' arrowheads.
constexpr double AxisLength = 250, CubeEdge = 100, AxisHead = 15;
constexpr double Degree = Pi / 180;
// The heads on X and Y are drawn turned a little further down than their
// axes: each on its axis's slope made HeadTurn steeper.
constexpr double HeadTurn = 0.04;
// The marks of the angles between the axes about the origin.  Where the
// three angles are equal (isometry): a ring of radius EqualAnglesRing,
// crossed by a tick on the bisector of each angle.  Elsewhere: two arcs,
// of radii InnerArc and OuterArc, over the angle between Z and X, and a
// tick across the angles on either side of Y, which are equal.
constexpr double EqualAnglesRing = 20, InnerArc = 15, OuterArc = 22;
constexpr TickStroke BisectorTicks[] = {{0, 14, 0, 24}, {-12, -7, -22, -14}, {12, -7, 22, -14}};
constexpr TickStroke EqualAngleTicks[] = {{-4, 15, -4, 28}, {15, -7, 25, -14}};
// The degree ring of the angle's label: a row's ringAfterLabel across from
// the label's place, RingBelowLabelTop down.
constexpr double RingBelowLabelTop = 4;

// The pens and brushes of the axonometries: the axes thick, the cube's
// edges thin, the angle marks; the cube's faces.
constexpr Pen AxonometricAxisPen = ThickPen(Blue), CubePen = ThinPen(Blue), AngleMarkPen = ThinPen(Black);
constexpr Brush CubeFrontBrush = ButtonBrush, CubeSideBrush = DoneButtonBrush, CubeTopBrush = PaleLavenderBrush,
                RingBrush = ColorBrush(White);

// One standard axonometry: where its axes and its cube stand, how its axes
// run, the labels of its angle and coefficients, its page.
//
// The axis X runs xDegrees below the level to the left, Y yDegrees below
// it to the right, Z up, each AxisLength long; in an oblique axonometry X
// is level and Y at 45 degrees, its unit vector 1/sqrt(2) across and down,
// the axis drawn cos 45 degrees of AxisLength long (to half of it across
// and down).  The dimetry's axes are drawn at whole degrees, X at 7 and Y
// at 42: its label reads 97 degrees 10 minutes (the ring after the 97) for
// the angle between Z and X, whose arcs span the 97 degrees drawn.
//
// The cube's edge along Y is cubeDepth of CubeEdge: the coefficient V, but
// for the oblique isometry, whose V is 1, 0.9.
enum class Projecting { Rectangular, Oblique };
enum class AngleMarks { EqualAngles, ZToXArcs };
struct AxonometryRow {
    Pt axesOrigin, cubeNear;    // the origin of the axes, the cube's front vertex
    double xDegrees, yDegrees;  // the axes X and Y below the level
    Projecting projecting;
    double cubeDepth;  // the cube's edge along Y, a share of CubeEdge
    AngleMarks marks;
    // The label of the angle marked, at angleAt from the origin, its degree
    // ring ringAfterLabel across from that place.
    const char* angle;
    Pt angleAt;
    double ringAfterLabel;
    // The coefficient V, its label vDx across from Y's end; U's and V's
    // labels coefficientsDy down from their axes' ends; the coefficient K
    // at kAt from the origin.
    const char* v;
    double vDx, coefficientsDy;
    const char* k;
    Pt kAt;
    void (*page)();  // the axonometry's page
};
enum Axonometry { Isometry, Dimetry, ObliqueDimetry, ObliqueIsometry, AxonometryCount };
// In the order of Axonometry.
// clang-format off
const AxonometryRow Axonometries[] = {
    {{260, 300}, {700, 400}, 30, 30, Projecting::Rectangular, 1,   AngleMarks::EqualAngles, "120",      {-15, 25},  30,
     "V = 1",   -30, -40, "K = 1.22", {-100, -100}, Text12_1Page6},
    {{270, 300}, {700, 460}, 7,  42, Projecting::Rectangular, 0.5, AngleMarks::ZToXArcs,    "97   10'", {-68, -28}, 23,
     "V = 0.5", -85, -25, "K = 1.06", {-170, -150}, Text12_1Page7},
    {{280, 300}, {700, 460}, 0,  45, Projecting::Oblique,     0.5, AngleMarks::ZToXArcs,    "90",       {-38, -28}, 23,
     "V = 0.5", -85, -25, "K = 1",    {-170, -150}, Text12_1Page8},
    {{280, 300}, {700, 540}, 0,  45, Projecting::Oblique,     0.9, AngleMarks::ZToXArcs,    "90",       {-38, -28}, 23,
     "V = 1",   -75, -25, "K = 1",    {-170, -150}, Text12_1Page9},
};
// clang-format on
static_assert(std::size(Axonometries) == AxonometryCount);

// The axonometry's points from its row: the axes' ends from the origin,
// the unit cube's corners from its front vertex by its edges along X, up
// and along Y into the depth.
void ConstructAxonometry(const AxonometryRow& row) {
    const Pt x = {-std::cos(row.xDegrees * Degree), std::sin(row.xDegrees * Degree)};
    const double s2 = 1 / std::sqrt(2.0);
    const Pt y = row.projecting == Projecting::Oblique
                     ? Pt{s2, s2}
                     : Pt{std::cos(row.yDegrees * Degree), std::sin(row.yDegrees * Degree)};
    const Pt origin = row.axesOrigin;
    d.Set(AxesOrigin, origin);
    d.Set(XAxisEnd, origin + AxisLength * x);
    d.Set(YAxisEnd, origin + (row.projecting == Projecting::Oblique ? AxisLength / 2 * Pt{1, 1} : AxisLength * y));
    d.Set(ZAxisEnd, origin + Pt{0, -AxisLength});
    const Pt alongX = CubeEdge * x, rise = {0, -CubeEdge}, intoDepth = -(row.cubeDepth * CubeEdge) * y;
    d.Set(CubeNear, row.cubeNear);
    d.Set(CubeNearX, d.Stored(CubeNear) + alongX);
    d.Set(CubeNearXTop, d.Stored(CubeNearX) + rise);
    d.Set(CubeNearTop, d.Stored(CubeNear) + rise);
    d.Set(CubeFarXTop, d.Stored(CubeNearXTop) + intoDepth);
    d.Set(CubeFarX, d.Stored(CubeFarXTop) - rise);
    d.Set(CubeFarTop, d.Stored(CubeFarXTop) - alongX);
}

void DrawStandardAxonometry(const AxonometryRow& row) {
    ClearScreen();
    ConstructAxonometry(row);
    for (int e : {XAxisEnd, YAxisEnd, ZAxisEnd}) d.Line(AxonometricAxisPen, AxesOrigin, e);
    d.Polygon(CubePen, CubeFrontBrush,
              {d.Stored(CubeNear), d.Stored(CubeNearX), d.Stored(CubeNearXTop), d.Stored(CubeNearTop)});
    d.Polygon(CubePen, CubeSideBrush,
              {d.Stored(CubeNearX), d.Stored(CubeNearXTop), d.Stored(CubeFarXTop), d.Stored(CubeFarX)});
    d.Polygon(CubePen, CubeTopBrush,
              {d.Stored(CubeNearXTop), d.Stored(CubeFarXTop), d.Stored(CubeFarTop), d.Stored(CubeNearTop)});
    const double xSlope = d.Slope(AxesOrigin, XAxisEnd);
    Select(AxisPen);
    Select(AxisHeadBrush);
    d.ArrowHead(d.Stored(XAxisEnd), xSlope - HeadTurn, AxisHead, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(YAxisEnd), d.Slope(AxesOrigin, YAxisEnd) + HeadTurn, AxisHead, View::BackTowardsSmallerX,
                View::WholeHead);
    d.ArrowHead(d.Stored(ZAxisEnd), UprightSlope, AxisHead, View::BackTowardsLargerX, View::WholeHead);
    d.Dots(OriginPen, OriginBrush, {AxesOrigin});
    const Pt origin = row.axesOrigin;
    if (row.marks == AngleMarks::EqualAngles) {
        d.Circle(AngleMarkPen, origin, EqualAnglesRing);
        for (const TickStroke& t : BisectorTicks) d.Tick(AxesOrigin, t);
    } else {
        d.Arc(AngleMarkPen, origin, InnerArc, UprightSlope, xSlope, SecondToSecond);
        d.Arc(origin, OuterArc, xSlope, UprightSlope, SecondToSecond);
        for (const TickStroke& t : EqualAngleTicks) d.Tick(AxesOrigin, t);
    }
    d.Dots(AngleMarkPen, RingBrush, {origin + row.angleAt + Pt{row.ringAfterLabel, RingBelowLabelTop}});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Regular,
             {LabelAt(AxesOrigin, row.angleAt, row.angle),
              {XAxisEnd, 0, 3, "X"},
              {YAxisEnd, -15, 3, "Y"},
              {ZAxisEnd, -20, 3, "Z"}});
    d.Labels(18, Times, Italic,
             {{XAxisEnd, -5, row.coefficientsDy, "U = 1"},
              {YAxisEnd, row.vDx, row.coefficientsDy, row.v},
              {ZAxisEnd, 6, 20, "W = 1"},
              LabelAt(AxesOrigin, row.kAt, row.k)});
    row.page();
}

// The step of one standard axonometry, drawn from its row.
template <Axonometry Kind>
void StandardAxonometry() {
    DrawStandardAxonometry(Axonometries[Kind]);
}

const StepRoutine Steps[] = {Given,
                             CoordinatePolylines,
                             PolkeTheorem,
                             CoefficientsRelation,
                             ReducedCoefficients,
                             StandardAxonometry<Isometry>,
                             StandardAxonometry<Dimetry>,
                             StandardAxonometry<ObliqueDimetry>,
                             StandardAxonometry<ObliqueIsometry>};

}  // namespace

void Illustration12_1() { RunStep(Steps); }
