// Illustration 12.1: what an axonometric projection is (an object and its
// frame projected along s onto a plane), the coordinate polyline of a
// point, and the four standard axonometries with their unit cubes.
// Points are kept in device pixels between key presses.
#include "chapters/ch12/ch12.h"
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>
#include <string_view>

namespace {

// The construction's points, design units.  For Given and
// CoordinatePolylines: the corners of
// the plane П; the frame's origin O, the ends of its axes z, y, x and the
// unit vectors' tips on them; the same at O' on П; the foot and the tip of
// the arrow s; the figure Ф and its image; the coordinate polyline of A and
// of A' (its corners after the x and the z part, then the point).  For the
// four standard axonometries (DefaultStep): the origin and the ends of the axonometric axes, and the unit cube's
// corners, named from its front vertex along X (X), upwards (Top) and into
// the depth (Far).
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

// Pages 6 to 9: the heading block, the axonometry's name and its paragraph,
// its lines that give angles set with a degree ring after each number.
const TextLine StandardHead[] = {
    {425, 10, "Наиболее  эффективные  виды аксонометрии за-"},
    {405, 30, "фиксированы в ГОСТ и именуются стандартными,"},
    {405, 50, "или практическими. Среди них:"},
};

const TextLine Page6Title[] = {{420, 80, "Приведённая прямоугольная изометрия"}};
const TextLine Page6Lines[] = {
    {423, 110, "Коэффициент приведения увеличивает изобра-"},
    {405, 130, "жаемые в этой аксонометрии предметы, так"},
    {405, 150, "что их изображения увеличиваются  на  22%."},
    {423, 170, "На рисунке показан изометрический куб."},
};
const PageBlock Page6Runs[] = {
    {FixedHeight(23), BlackText, Page6Title, Times, Bold, RightColumn},
    {AxonometryBody, BlackText, Page6Lines, Times, Regular, RightColumn},
};
const PageDescription Page6 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = StandardHead,
                               .shift = RightColumn,
                               .blocks = Page6Runs};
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
const PageBlock Page7Runs[] = {
    {FixedHeight(23), BlackText, Page7Title, Times, Bold, RightColumn},
    {AxonometryBody, BlackText, Page7Lines, Times, Regular, RightColumn},
};
const PageDescription Page7 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = StandardHead,
                               .shift = RightColumn,
                               .blocks = Page7Runs};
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
const PageBlock Page8Runs[] = {
    {FixedHeight(23), BlackText, Page8Title, Times, Bold, RightColumn},
    {AxonometryBody, BlackText, Page8Lines, Times, Regular, RightColumn},
};
const PageDescription Page8 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = StandardHead,
                               .shift = RightColumn,
                               .blocks = Page8Runs,
                               .setLines = Page8Angles};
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
const PageBlock Page9Runs[] = {
    {FixedHeight(23), BlackText, Page9Title, Times, Bold, RightColumn},
    {AxonometryBody, BlackText, Page9Lines, Times, Regular, RightColumn},
};
const PageDescription Page9 = {.height = AxonometryBody,
                               .colour = BlackText,
                               .lines = StandardHead,
                               .shift = RightColumn,
                               .blocks = Page9Runs,
                               .setLines = Page9Angle};
MORLIN_PAGE("12.1", Page9);

}  // namespace

void Text12_1Page6() { PrintPage(Page6); }

void Text12_1Page7() { PrintPage(Page7); }

void Text12_1Page8() { PrintPage(Page8); }

void Text12_1Page9() { PrintPage(Page9); }

namespace {

// ----------------------------------------- from Given to ReducedCoefficients
void Given() {
    SetCaption("   12.1  Основные  понятия");
    d.Set(PlaneUpperLeft, 480, 260);
    d.Set(PlaneLowerLeft, 410, 510);
    d.Set(PlaneLowerRight, 710, 530);
    d.Set(PlaneUpperRight, 780, 280);
    d.Set(O, 170, 150);
    d.Set(ZEnd, 70, 50);
    d.Set(YEnd, 110, 230);
    d.Set(XEnd, 300, 100);
    d.Set(OImage, 630, 380);
    d.Set(YImageEnd, 520, 350);
    d.Set(ZImageEnd, 530, 490);
    d.Set(XImageEnd, 750, 330);
    // The slopes of the axes z, y, x of the frame at O and of their
    // projections y', z', x' at O'.
    const double zSlope = d.Slope(O, ZEnd);
    const double ySlope = d.Slope(O, YEnd);
    const double xSlope = d.Slope(O, XEnd);
    const double ySlopeImage = d.Slope(OImage, YImageEnd);
    const double zSlopeImage = d.Slope(OImage, ZImageEnd);
    const double xSlopeImage = d.Slope(OImage, XImageEnd);
    d.PointAlong(UnitZ, O, zSlope, 27, SmallerX);
    d.PointAlong(UnitY, O, ySlope, 27, SmallerX);
    d.PointAlong(UnitX, O, xSlope, 27, LargerX);
    d.PointAlong(UnitYImage, OImage, ySlopeImage, 30, SmallerX);
    d.PointAlong(UnitZImage, OImage, zSlopeImage, 30, SmallerX);
    d.PointAlong(UnitXImage, OImage, xSlopeImage, 30, LargerX);
    // The direction s of projection: an arrow from a point between O and O'
    // along OO'.
    d.Set(RayFoot, 0.7 * d.Stored(O) + 0.3 * d.Stored(OImage));
    const double raySlope = d.Slope(O, OImage);
    d.PointAlong(RayTip, RayFoot, raySlope, 70, LargerX);
    d.Set(Phi, 80, 120);
    d.Set(PhiImage, 515, 430);

    Select(ThinPen(Black));
    Select(BlushBrush);
    d.Polygon({PlaneUpperLeft, PlaneLowerLeft, PlaneLowerRight, PlaneUpperRight});
    d.Line(RayFoot, RayTip);
    Select(ColorBrush(Black));
    d.ArrowHead(d.Stored(RayTip), raySlope, 20, View::BackTowardsSmallerX, View::WholeHead);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    for (int e : {ZEnd, YEnd, XEnd}) d.Line(O, e);
    for (int e : {YImageEnd, ZImageEnd, XImageEnd}) d.Line(OImage, e);
    d.ArrowHead(d.Stored(UnitZ), zSlope, 12, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(UnitY), ySlope, 12, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(UnitX), xSlope, 12, View::BackTowardsSmallerX, View::WholeHead);
    d.ArrowHead(d.Stored(UnitYImage), ySlopeImage, 14, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(UnitZImage), zSlopeImage, 14, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(UnitXImage), xSlopeImage, 14, View::BackTowardsSmallerX, View::WholeHead);
    Select(ThickPen(Blue));
    for (int e : {UnitZ, UnitY, UnitX}) d.Line(O, e);
    for (int e : {UnitYImage, UnitZImage, UnitXImage}) d.Line(OImage, e);
    d.Dots(ThinPen(Blue), ColorBrush(White), {O, OImage});
    Select(ThinPen(DarkRed));
    Select(ColorBrush(Yellow));
    d.FilledTiltedEllipse(Phi, 40, 30, 1.1, 100);
    d.FilledTiltedEllipse(PhiImage, 45, 35, -0.95, 100);

    SelectTextColour(BlackText);
    d.Labels(28, Times, Regular, {{PlaneUpperRight, -22, -30, "П"}});
    d.Labels(22, Times, Regular,
             {{Phi, -50, -40, "Ф"}, {PhiImage, -55, -40, "Ф'"}, {O, 3, 5, "O"}, {OImage, 3, 5, "O'"}});
    d.Labels(23, Times, Italic,
             {{RayFoot, 20, -15, "s"},
              {UnitZ, 7, -20, "e"},
              {UnitY, -20, -22, "e"},
              {UnitX, 2, -3, "e"},
              {UnitYImage, -2, -27, "e'"},
              {UnitZImage, -22, -18, "e'"},
              {UnitXImage, -12, -25, "e'"}});
    d.Labels(14, Times, Italic,
             {{UnitZ, 17, -10, "z"},
              {UnitY, -10, -12, "y"},
              {UnitX, 12, 7, "x"},
              {UnitYImage, 8, -17, "y"},
              {UnitZImage, -12, -8, "z"},
              {UnitXImage, -2, -15, "x"}});
    // Vector bars, 10 long, over s and the six e's.
    struct BarAt {
        int point;
        double dx, dy;
    };
    // clang-format off
    const BarAt bars[] = {{RayFoot, 20, -10},    {UnitZ, 8, -14},       {UnitY, -19, -16},    {UnitX, 3, 3},
                          {UnitYImage, -2, -22}, {UnitZImage, -22, -13}, {UnitXImage, -12, -20}};
    // clang-format on
    for (const BarAt& b : bars) d.LabelBar(b.point, b.dx, b.dx + 10, b.dy);
    Text12_1Page1();
}

// The coordinate polyline from the origin o along 3, 5 and 4 unit vectors
// (to the tips ex, ez, ey): its corners afterX and afterZ, then the point.
void Polyline(int o, int ex, int ez, int ey, int afterX, int afterZ, int point) {
    const Pt origin = d.Stored(o);
    d.Set(afterX, origin + 3 * (d.Stored(ex) - origin));
    d.Set(afterZ, d.Stored(afterX) + 5 * (d.Stored(ez) - origin));
    d.Set(point, d.Stored(afterZ) + 4 * (d.Stored(ey) - origin));
    d.Path({o, afterX, afterZ, point});
}

void CoordinatePolylines() {
    Select(ThickPen(Blue));
    Polyline(O, UnitX, UnitZ, UnitY, CornerAfterX, CornerAfterZ, A);
    Polyline(OImage, UnitXImage, UnitZImage, UnitYImage, CornerAfterXImage, CornerAfterZImage, AImage);
    Select(ColorBrush(Blue));
    d.Dots({A, AImage});
    d.Dots(ThinPen(Blue), ColorBrush(White), {O, OImage});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{A, -5, 4, "A"}, {AImage, 0, -23, "A'"}});
    Text12_1Page2();
}

// --------------------------------------------- the four standard axonometries
// The length of the axes and the edge of the unit cube.
constexpr double AxisLength = 250, CubeEdge = 100;

// The unit cube of front vertex CubeNear, edge vectors a (along X) and b
// (into the depth), the upright edge CubeEdge: its corners.  keepTopX puts
// the far top corner above the near one along X (the isometric cube's top
// a rhombus of upright diagonal).
void Cube(Pt a, Pt b, bool keepTopX) {
    const Pt rise = {0, -CubeEdge};
    d.Set(CubeNearX, d.Stored(CubeNear) + a);
    d.Set(CubeNearXTop, d.Stored(CubeNearX) + rise);
    d.Set(CubeNearTop, d.Stored(CubeNear) + rise);
    d.Set(CubeFarXTop, d.Stored(CubeNearXTop) + b);
    d.Set(CubeFarX, d.Stored(CubeFarXTop) - rise);
    d.Set(CubeFarTop, d.Stored(CubeFarXTop) - a);
    if (keepTopX) P[CubeFarTop].x = P[CubeNearXTop].x;
}

struct Standard {
    const char* angle;
    double angleDx;
    const char* v;
    double vDx, vDy, uDy;
    const char* k;
    double kDx, kDy;
};

// The four standard axonometries, a press each in this order.
enum Axonometry { Isometry, Dimetry, ObliqueDimetry, ObliqueIsometry };

void StandardStep(Axonometry a) {
    ClearScreen();
    if (a == Isometry) {
        d.Set(AxesOrigin, 260, 300);
        d.Set(CubeNear, 700, 400);
    } else if (a == Dimetry) {
        P[AxesOrigin].x += 10;
        d.Set(CubeNear, 700, 460);
    } else if (a == ObliqueDimetry) {
        P[AxesOrigin].x += 10;
    } else {
        P[CubeNear].y += 80;
    }
    const double L = AxisLength, E = CubeEdge, r = Pi / 180;
    const Pt origin = d.Stored(AxesOrigin);
    // The axes X and Y from the origin, and their slopes (the oblique ones
    // drawn as 0 and 1).
    Pt xAxis, yAxis;
    if (a == Isometry) {
        xAxis = {-std::cos(30 * r) * L, std::sin(30 * r) * L};
        yAxis = {std::cos(30 * r) * L, std::sin(30 * r) * L};
    } else if (a == Dimetry) {
        xAxis = {-std::cos(7 * r) * L, std::sin(7 * r) * L};
        yAxis = {std::cos(42 * r) * L, std::sin(42 * r) * L};
    } else {
        xAxis = {-L, 0};
        yAxis = {0.5 * L, 0.5 * L};
    }
    d.Set(XAxisEnd, origin + xAxis);
    d.Set(YAxisEnd, origin + yAxis);
    d.Set(ZAxisEnd, origin + Pt{0, -L});
    const double xAxisSlope = a <= Dimetry ? d.Slope(AxesOrigin, XAxisEnd) : 0;
    const double yAxisSlope = a <= Dimetry ? d.Slope(AxesOrigin, YAxisEnd) : 1;
    const double s2 = 1 / std::sqrt(2.0);
    switch (a) {
    case Isometry:
        Cube({-E * std::cos(30 * r), E * std::sin(30 * r)}, {-E * std::cos(30 * r), -E * std::sin(30 * r)}, true);
        break;
    case Dimetry:
        Cube({-E * std::cos(7 * r), E * std::sin(7 * r)}, {-0.5 * E * std::cos(42 * r), -0.5 * E * std::sin(42 * r)},
             false);
        break;
    case ObliqueDimetry: Cube({-E, 0}, {-0.5 * E * s2, -0.5 * E * s2}, false); break;
    default: Cube({-E, 0}, {-0.9 * E * s2, -0.9 * E * s2}, false); break;
    }
    Select(ThickPen(Blue));
    for (int e : {XAxisEnd, YAxisEnd, ZAxisEnd}) d.Line(AxesOrigin, e);
    Select(ThinPen(Blue));
    Select(ButtonBrush);
    d.Polygon({CubeNear, CubeNearX, CubeNearXTop, CubeNearTop});
    Select(DoneButtonBrush);
    d.Polygon({CubeNearX, CubeNearXTop, CubeFarXTop, CubeFarX});
    Select(PaleLavenderBrush);
    d.Polygon({CubeNearXTop, CubeFarXTop, CubeFarTop, CubeNearTop});
    Select(ColorBrush(Blue));
    d.ArrowHead(d.Stored(XAxisEnd), xAxisSlope - 0.04, 15, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(YAxisEnd), yAxisSlope + 0.04, 15, View::BackTowardsSmallerX, View::WholeHead);
    d.ArrowHead(d.Stored(ZAxisEnd), 200, 15, View::BackTowardsLargerX, View::WholeHead);
    Select(ColorBrush(White));
    d.Dot(AxesOrigin);
    Select(ThinPen(Black));
    auto tick = [origin](double x0, double y0, double x1, double y1) {
        d.Line(origin + Pt{x0, y0}, origin + Pt{x1, y1});
    };
    auto ring = [origin](double dx, double dy) { d.Dots({origin + Pt{dx, dy}}); };
    if (a == Isometry) {
        d.Circle(origin, 20);
        tick(0, 14, 0, 24);
        tick(-12, -7, -22, -14);
        tick(12, -7, 22, -14);
        ring(15, 29);
    } else {
        d.Arc(origin, 15, UprightSlope, xAxisSlope, SecondToSecond);
        d.Arc(origin, 22, xAxisSlope, UprightSlope, SecondToSecond);
        tick(-4, 15, -4, 28);
        tick(15, -7, 25, -14);
        ring(a == Dimetry ? -45 : -15, -24);
    }
    static const Standard S[] = {
        {"120", -15, "V = 1", -30, -40, -40, "K = 1.22", -100, -100},
        {"97   10'", -68, "V = 0.5", -85, -25, -25, "K = 1.06", -170, -150},
        {"90", -38, "V = 0.5", -85, -25, -25, "K = 1", -170, -150},
        {"90", -38, "V = 1", -75, -25, -25, "K = 1", -170, -150},
    };
    const Standard& s = S[a];
    SelectTextColour(BlackText);
    d.Labels(18, Times, Regular,
             {{AxesOrigin, s.angleDx, a == Isometry ? 25.0 : -28.0, s.angle},
              {XAxisEnd, 0, 3, "X"},
              {YAxisEnd, -15, 3, "Y"},
              {ZAxisEnd, -20, 3, "Z"}});
    d.Labels(18, Times, Italic,
             {{XAxisEnd, -5, s.uDy, "U = 1"},
              {YAxisEnd, s.vDx, s.vDy, s.v},
              {ZAxisEnd, 6, 20, "W = 1"},
              {AxesOrigin, s.kDx, s.kDy, s.k}});
    switch (a) {
    case Isometry: Text12_1Page6(); break;
    case Dimetry: Text12_1Page7(); break;
    case ObliqueDimetry: Text12_1Page8(); break;
    default: Text12_1Page9(); break;
    }
}

}  // namespace

namespace {

void PolkeTheorem() {
    WhiteToRightEdge(380, 0, 240);
    WhiteRect(0, 270, 400, 320);
    Text12_1Page3();
}

void CoefficientsRelation() {
    WhiteToBottomEdge(0, 270, 405);
    WhiteToBottomEdge(390, 525, 540);
    Text12_1Page4();
}

void ReducedCoefficients() {
    WhiteToRightEdge(380, 0, 240);
    Text12_1Page5();
}

void DefaultStep() { StandardStep(static_cast<Axonometry>(StepRepeat())); }

const StepRoutine Steps[] = {Given,       CoordinatePolylines, PolkeTheorem, CoefficientsRelation, ReducedCoefficients,
                             DefaultStep, DefaultStep,         DefaultStep,  DefaultStep};

}  // namespace

void Illustration12_1() { RunStep(Steps); }
