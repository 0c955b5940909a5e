// Illustration 4.2: an angle and its orthogonal projection.  A spatial
// picture of the angle ACB whose sides end in the plane П, its projection
// AC'B and the inclinations of the sides (steps 0-3, with the pages deriving
// the relation of the two angles and its consequences); then two two-view
// drawings of a line a meeting a frontal f at an oblique and at a right
// angle (steps 4-5); step 6 adds the last consequence.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The spatial picture: C, its projection C' and the ends A, B in П.
double Cx, Cy, CPrimeX, CPrimeY, Ax, Ay, Bx, By;
double SlopeCA, SlopeCB, SlopeCPrimeA, SlopeCPrimeB;
// A two-view drawing: the vertex C on f (its x, its y in the front view and
// in the plan), the far end of a, the slope of f''.
double VertexX, VertexFrontY, VertexPlanY, LineAEndX, LineAEndFrontY, LineAEndPlanY, SlopeOfFFront;
// The plane's outline in whole pixels: drawn by one step, wiped by the next.
POINT PlaneOutline[4];

void PlaneCorners(double x0, double x3) {
    const double xy[4][2] = {{x0, 500}, {570, 500}, {435, 350}, {x3, 350}};
    for (int k = 0; k < 4; ++k) PlaneOutline[k] = {DevX(xy[k][0]), DevY(xy[k][1])};
}

// A given line of the two-view drawing, its frontal line f and the line a.
void LinesOfDrawing(double fStartX, double fFrontStartY, double fEndX, double fFrontEndY, double fPlanY) {
    Select(ThickPen(DarkBlue));
    DrawLine(fStartX * Sx(), fFrontStartY * Sy(), fEndX * Sx(), fFrontEndY * Sy());
    DrawLine(fStartX * Sx(), fPlanY * Sy(), fEndX * Sx(), fPlanY * Sy());
    DrawLine(VertexX, VertexFrontY, LineAEndX, LineAEndFrontY);
    DrawLine(VertexX, VertexPlanY, LineAEndX, LineAEndPlanY);
    Labels(20, Times, Italic,
           {{fStartX * Sx(), fFrontStartY * Sy(), -17, -20, "f ''"}, {fStartX * Sx(), fPlanY * Sy(), -10, -22, "f '"}});
    Labels(22, Times, Italic, {{LineAEndX, LineAEndFrontY, -17, -20, "a''"}, {LineAEndX, LineAEndPlanY, -10, 3, "a'"}});
}

// theta with its primes and subscript at a point plus the offsets.
struct Theta {
    double qx, qy;
    const char* primes;
    double px, py;
    const char* index;
    double ix, iy;
};
void DrawTheta(double x, double y, const Theta& t) {
    Labels(24, Symbol, Italic, {{x, y, t.qx, t.qy, "q"}});
    if (t.primes) Labels(22, Times, Italic, {{x, y, t.px, t.py, t.primes}});
    Labels(15, Times, Regular, {{x, y, t.ix, t.iy, t.index}});
}


void DegreeCircle(const PageFont& line, double lineY, double x, double y) {
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    PageDegreeRing(line, lineY * Sy(), x * Sx(), y * Sy(), Sy(3));
}

const TextLine Page1Lines[] = {
    {460, 30, "Угол и его ортогональная проекция  свя-"},
    {430, 53, "заны между собой соотношением"},
};
// The relation cos φ' = (cos φ - sin α sin β) / (cos α cos β): each Greek
// letter two units after the ink of its function, the prime one unit after
// its φ, each function a blank after the letter before it.
constexpr SetFont Page1Words = SetFont(FixedHeight(23), Times, Regular);
constexpr SetFont Page1Greek = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1Formula[] = {
    {480, 480, 90, BlackText, {{Page1Words, 0, "cos"}, {Page1Greek, 2, "j", -2}, {Page1Words, 1, "'  ="}}},
    {568, 568, 78, BlackText, {{Page1Words, 0, "cos"}, {Page1Greek, 2, "j", -2}, {Page1Words, 8, "-  sin"},
                               {Page1Greek, 2, "a", -1}, {Page1Words, 5, "sin"}, {Page1Greek, 2, "b", -2}}},
    {600, 600, 98, BlackText, {{Page1Words, 0, "cos"}, {Page1Greek, 2, "a", -1}, {Page1Words, 5, "cos"},
                               {Page1Greek, 2, "b", -1}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setLines = Page1Formula};
MORLIN_PAGE("4.2", Page1);

const TextLine Page2Lines[] = {
    {460, 124, "Действительно, из теоремы косинусов"},
    {430, 250, "а из треугольников ACC' и BCC' :"},
    {475, 328, "Комбинируя эти выражения, получаем"},
    {460, 349, "формулу (1)."},
};
// The two laws of cosines in blue and red, the sides in black: each square
// one unit after the ink of its length, raised three units; each Greek
// letter two units after its function, a comma or prime after it one unit;
// the equals signs of the laws at their own x under one another.
constexpr SetFont Formula = SetFont(TwoLevelHeight(22, 21), Times, Regular);
constexpr SetFont Square = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Greek = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page2Formulas[] = {
    {450, 450, 150, BlueText, {{Formula, 0, "| AB |"}, {Square, 1, "2", -3}, OwnX(508, Formula, 5, "= | AC |"),
                               {Square, 1, "2", -3}, {Formula, 5, "+ | BC |"}, {Square, 1, "2", -3},
                               {Formula, 5, "-"}}},
    {580, 580, 175, BlueText, {{Formula, 0, "- 2 | AC | | BC | cos"}, {Greek, 2, "j", -5}}},
    {450, 450, 200, RedText, {{Formula, 0, "| AB |"}, {Square, 1, "2", -3}, OwnX(508, Formula, 5, "= | A'C' |"),
                              {Square, 1, "2", -3}, {Formula, 5, "+ | B'C' |"}, {Square, 1, "2", -3},
                              {Formula, 5, "-"}}},
    {580, 580, 225, RedText, {{Formula, 0, "- 2 | A'C' | | B'C' | cos"}, {Greek, 2, "j", -5}, {Formula, 1, "',"}}},
    {430, 430, 275, BlackText, {{Formula, 0, "| AC | = | CC' | / sin"}, {Greek, 2, "a", -3},
                                {Formula, 1, ", | BC | = | CC' | / sin"}, {Greek, 2, "b", -4}}},
    {430, 430, 303, BlackText, {{Formula, 0, "| A'C' | = | CC' | ctg"}, {Greek, 2, "a", -3},
                                {Formula, 1, ", | B'C' | = | CC' | ctg"}, {Greek, 2, "b", -4}}},
};
// clang-format on
// The number of the relation on page 1, printed with its proof.
const TextLine Page2Number[] = {{760, 90, "(1)"}};
const PageBlock Page2Blocks[] = {{TwoLevelHeight(22, 21), BlackText, Page2Number}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Blocks,
                               .setLines = Page2Formulas};
MORLIN_PAGE("4.2", Page2);

const TextLine Page3Lines[] = {
    {462, 156, "Если  ни  одна  из  сторон  прямого"},
    {462, 179, "угла  не  параллельна  плоскости  про-"},
    {462, 202, "екций,  то  он  проецируется  тупым."},
    {462, 228, "Если  одна  из  сторон  угла  парал-"},
    {462, 251, "лельна  плоскости  ( т.е."},
};
// "α = 0" follows the ink of "( т.е." with a word space of the line's two
// blanks (8 units), the bracket after it touches it (one unit clear).
const char* const Page3Close = ") , то :";
// Page 3: its title, the numbers of the two statements in the title's font,
// the statements; "a = 0" in the Symbol face and the relations after them
// are placed by measure.
const TextLine Page3Numbers[] = {{440, 153, "1."}, {440, 225, "2."}};
const TextLine Page3AlphaZero[] = {{672, 248, "a = 0"}};
const PageBlock Page3Text[] = {{.height = FixedHeight(21), .colour = BlackText, .lines = Page3Lines}};
const PageDescription Page3 = {.height = FixedHeight(24),
                               .colour = BlackText,
                               .lines = Page3Numbers,
                               .style = Bold,
                               .title = {430, 127, "Следствия", 24, 0},
                               .runs = Page3Text};
MORLIN_PAGE("4.2", Page3);
// The three relations: left side, arrow, the projected angle, right side.
struct Relation {
    double y;
    const char* left;
    double arrowX;
    const char* arrow;
    const char* right;
};
const Relation Relations[] = {
    {279, "j > 90", 615, "=>", ">  j"},
    {314, "j < 90", 615, "=>", "<  j"},
    {349, "j = 90", 608, "<=>", "= 90"},
};

const TextLine Page4Lines[] = {
    {465, 383, "Прямая  перпендикулярна  горизонтали"},
    {462, 429, "горизонтальная  проекция  прямой  пер-"},
    {462, 452, "пендикулярна  проекции  горизонтали:"},
    {462, 500, "Аналогично  и  для  фронтали:"},
};
// The relations "a ⊥ h", "a' ⊥ h'" and "a ⊥ f <=> a'' ⊥ f''": the letters
// in italic, each sign of the perpendicular three units after the ink of
// the letter before it and the letter after it four units after the sign.
constexpr SetFont Letter = SetFont(FixedHeight(24), Times, Italic);
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 3, 14, 17);
// clang-format off
const SetLine Page4Relations[] = {
    {462, 462, 404, BlackText, {{Letter, 0, "a"}, Perpendicular, {Letter, 4, "h"},
                                {RunFont::Body, 8, "тогда  и  только  тогда,  когда", 2}}},
    {462, 462, 473, BlackText, {{RunFont::Body, 0, "т.е.", 2}, OwnX(493, Letter, 8, "a'"), Perpendicular,
                                {Letter, 4, "h' ."}}},
    {582, 582, 520, BlackText, {{Letter, 0, "a"}, Perpendicular, {Letter, 4, "f  <=>", 3},
                                OwnX(680, Letter, 8, "a''"), Perpendicular, {Letter, 4, "f''.", 3}}},
};
// clang-format on
const PageDescription Page4 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .title = {440, 380, "3.", 24, 0},
                               .setLines = Page4Relations};
MORLIN_PAGE("4.2", Page4);

}  // namespace

void Text4_2Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(Black));
    DrawLine(Sx(564), Sy(100), Sx(733), Sy(100));
}

void Text4_2Page2() {
    // The formulas' height is the one later labels read.
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(22, 21));
}

void Text4_2Page3() {
    if (!PrintPage(Page3)) return;
    // The statements' height is the one the relations and later labels read.
    TextFontHeight = static_cast<short>(ScaledFontHeight(21));
    {
        const PageFont statement = {TextFontHeight, Times, Regular};
        const PageFont alpha = {ScaledFontHeight(23), Symbol, Regular};
        const TextLine& open = Page3Lines[4];
        const double openInk = TextInk(statement, Trunc(Sx(open.x)), open.text).right;
        const char* const zero = Page3AlphaZero[0].text;
        const double alphaX = Trunc(openInk + Sx(8) - TextInk(alpha, 0, zero).left);
        PrintPiece(alpha, alphaX, Trunc(Sy(Page3AlphaZero[0].y)), zero);
        const double clear = TextInk(alpha, alphaX, zero).right + Sx();
        PrintPiece(statement, clear - TextInk(statement, 0, Page3Close).left, Sy(251), Page3Close);
    }
    const int greek = ScaledFontHeight(24);
    // The degree rings follow the measured ink of their numbers, and each
    // later piece of a relation stands at its own place or, where the
    // Symbol glyphs before it ink further, a few units clear of them.
    const PageFont symbol = {greek, Symbol, Regular};
    const PageFont body = {TextFontHeight, Times, Regular};
    const double ring = Sy(3);
    const double gap = Sx(4);
    auto Place = [](double partX, double after) { return partX * Sx() > after ? partX * Sx() : after; };
    for (const Relation& r : Relations) {
        const double y = r.y * Sy();
        const double leftX = Trunc(Sx(540));
        PrintPiece(symbol, Sx(540), Sy(r.y), r.left);
        const double ringX = RingAfterNumber(symbol, leftX, r.left, ring, 1);
        DegreeCircle(symbol, r.y, ringX / Sx(), r.y + 7);
        const double arrowX = Place(r.arrowX, ringX + ring + gap - TextInk(body, 0, r.arrow).left);
        PrintPiece(body, arrowX, y + Sy(3), r.arrow);
        const double phiX = Place(650, TextInk(body, arrowX, r.arrow).right + gap - TextInk(symbol, 0, "j").left);
        PrintPiece(symbol, phiX, y + Sy(3), "j");
        // The prime stands at its φ, one unit after its ink.
        const double primeX = TextInk(symbol, phiX, "j").right + Sx();
        PrintPiece(body, primeX, y + Sy(3), "'");
        const double rightX = Place(677, TextInk(body, primeX, "'").right + gap);
        PrintPiece(symbol, rightX, y + Sy(3), r.right);
        if (r.right[0] == '=') {
            const double endRing = RingAfterNumber(symbol, rightX, r.right, ring, 1);
            DegreeCircle(symbol, r.y, endRing / Sx(), r.y + 7);
        }
    }
}

void Text4_2Page4() { PrintPage(Page4); }

namespace {

// ---------------------------------------------------- spatial picture
void AngleInSpace() {
    SetCaption("   4.2  Ортогональная  проекция  угла");
    PlaneCorners(100, 10);
    Cx = Sx(370), Cy = Sy(150);
    CPrimeX = Sx(370), CPrimeY = Sy(370);
    Ax = Sx(100), Ay = Sy(390);
    Bx = Sx(230), By = Sy(460);
    SlopeCA = Slope(Cx, Cy, Ax, Ay);
    SlopeCB = Slope(Cx, Cy, Bx, By);
    SlopeCPrimeA = Slope(CPrimeX, CPrimeY, Ax, Ay);
    SlopeCPrimeB = Slope(CPrimeX, CPrimeY, Bx, By);
    DrawPolygon(PlaneQuadPen, PlaneQuadBrush, PlaneOutline, 4);
    Select(ThickPen(DarkBlue));
    DrawLine(Cx, Cy, Ax, Ay);
    DrawLine(Cx, Cy, Bx, By);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(Cx, Cy, Sy(40), SlopeCA, SlopeCB, SecondToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Cx, Cy}, {Ax, Ay}, {Bx, By}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{Cx, Cy, -5, -22, "C"}, {Ax, Ay, -15, -22, "A"}, {Bx, By, -5, 5, "B"}});
    Labels(24, Symbol, Italic, {{Cx, Cy, -40, 30, "j"}});
    Labels(32, Times, Regular, {{0, 0, 550, 505, "П"}});
    Text4_2Page1();
}

void ProjectedAngle() {
    Select(ThickPen(Red));
    DrawLine(CPrimeX, CPrimeY, Ax, Ay);
    DrawLine(CPrimeX, CPrimeY, Bx, By);
    Select(ThinPen(DarkGreen));
    DrawLine(Cx, Cy, CPrimeX, CPrimeY);
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(CPrimeX, CPrimeY, Sx(40), Sy(15), SlopeCPrimeA, SlopeCPrimeB, SecondToSecond);
    DrawEllipseArcBetweenSlopes(Ax, Ay, Sx(25), Sy(50), SlopeCPrimeA, SlopeCA, FirstToFirst);
    DrawEllipseArcBetweenSlopes(Bx, By, Sx(25), Sy(50), SlopeCPrimeB, SlopeCB, FirstToFirst);
    // The plane's colours cover the old labels A and B.
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    DrawRectangle(Trunc(Ax - Sx(17)), Trunc(Ay - Sy(22)), Trunc(Ax - Sx(3)), Trunc(Ay - Sy(2)));
    DrawRectangle(Trunc(Bx - Sx(7)), Trunc(By + Sy(5)), Trunc(Bx + Sx(7)), Trunc(By + Sy(25)));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Cx, Cy}, {Ax, Ay}, {Bx, By}, {CPrimeX, CPrimeY}});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{Ax, Ay, -55, -22, "A' = A"}, {Bx, By, -45, 5, "B' = B"}, {CPrimeX, CPrimeY, -5, 5, "C '"}});
    Labels(24, Symbol, Italic, {{CPrimeX, CPrimeY, -60, 2, "j"}, {Ax, Ay, 28, -29, "a"}, {Bx, By, 25, -50, "b"}});
    Labels(24, Times, Italic, {{CPrimeX, CPrimeY, -45, 7, "'"}});
    Text4_2Page2();
}

void ProofOfTheRelation() {
    Select(ThickPen(Magenta));
    DrawLine(Ax, Ay, Bx, By);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, Ay}, {Bx, By}});
    Text4_2Page2();
}

void Consequences() {
    // From a unit below the formula, whose last beta reaches down to 120.
    WhiteRectPx(Sx(420), Sy(121), ScreenWidth, Sy(500));
    WhiteRectPx(Sx(760), Sy(90), ScreenWidth, Sy(120));
    PlaneCorners(420, 420);
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    DrawPolygon(PlaneOutline, 4);
    Text4_2Page3();
}

// ------------------------------------------------ two-view drawings
void ObliqueAngleWithFrontal() {
    OriginY = Sy(280);
    SlopeOfFFront = Slope(Sx(50), Sy(210), Sx(150), Sy(80));
    VertexX = Sx(110);
    VertexFrontY = Sy(210) + (VertexX - Sx(50)) * SlopeOfFFront;
    VertexPlanY = Sy(360);
    LineAEndX = Sx(80), LineAEndFrontY = OriginY - Sy(220), LineAEndPlanY = OriginY + Sy(180);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    DrawPolygon(PlaneOutline, 4);
    WhiteRectPx(0, 0, Sx(420), ScreenHeight);
    WhiteRectPx(Sx(550), Sy(505), ScreenWidth, ScreenHeight);
    ProjectionAxis(Sx(410));
    SelectTextColour(BlackText);
    LinesOfDrawing(50, 210, 150, 80, 360);
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(VertexX, VertexFrontY, Sy(12), Sy(12), SlopeOfFFront, SlopeOfFFront, FirstToSecond);
    DrawEllipseArcBetweenSlopes(VertexX, VertexPlanY, Sy(12), Sy(12), 0, 0, SecondToFirst);
    DrawTheta(VertexX, VertexFrontY, {-40, -20, "''", -26, -21, "2", -27, -6});
    DrawTheta(VertexX, VertexFrontY, {-7, -45, "''", 7, -46, "1", 6, -31});
    DrawTheta(VertexX, VertexPlanY, {5, 5, "'", 19, 4, "1", 18, 19});
    DrawTheta(VertexX, VertexPlanY, {-34, 5, "'", -20, 4, "2", -21, 19});
    // theta''2 > theta2 > 90 degrees, above the axis at the left.
    DrawTheta(0, OriginY, {60, -50, "''", 74, -49, "2", 73, -36});
    DrawTheta(0, OriginY, {107, -50, nullptr, 0, 0, "2", 120, -36});
    Labels(22, Times, Italic, {{0, OriginY, 90, -47, ">"}, {0, OriginY, 135, -47, "> 90"}});
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawCircle(Sx(181), OriginY - Sy(43), Sy(3));
}

void RightAngleWithFrontal() {
    SlopeOfFFront = Slope(Sx(210), Sy(200), Sx(390), Sy(120));
    VertexX = Sx(310);
    VertexFrontY = Sy(200) + (VertexX - Sx(210)) * SlopeOfFFront;
    VertexPlanY = Sy(340);
    LineAEndX = Sx(260);
    LineAEndFrontY = VertexFrontY - (LineAEndX - VertexX) / SlopeOfFFront;
    LineAEndPlanY = Sy(460);
    LinesOfDrawing(210, 200, 390, 120, 340);
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(VertexX, VertexFrontY, Sy(12), Sy(12), -1 / SlopeOfFFront, SlopeOfFFront,
                                FirstToSecond);
    DrawEllipseArcBetweenSlopes(VertexX, VertexPlanY, Sy(12), Sy(12), 0,
                                Slope(VertexX, VertexPlanY, LineAEndX, LineAEndPlanY), SecondToSecond);
    Labels(22, Times, Italic,
           {{VertexX, VertexFrontY, -26, -21, "''"},
            {VertexX, VertexPlanY, -20, 4, "'"},
            {0, OriginY, 290, -90, "a"},
            {0, OriginY, 330, -90, "f"}});
    Select(ThinPen(Black));
    DrawPerpSign(307 * ScaleX, OriginY - 75 * ScaleY, 14 * ScaleY);
    Labels(24, Symbol, Italic, {{VertexX, VertexFrontY, -40, -20, "q"}, {VertexX, VertexPlanY, -34, 5, "q"}});
    Labels(15, Times, Regular, {{VertexX, VertexFrontY, -27, -6, "2"}, {VertexX, VertexPlanY, -21, 19, "2"}});
}

const StepRoutine Steps[] = {AngleInSpace, ProjectedAngle,          ProofOfTheRelation,
                             Consequences, ObliqueAngleWithFrontal, RightAngleWithFrontal,
                             Text4_2Page4};

}  // namespace

void Illustration4_2() { RunStep(Steps); }
