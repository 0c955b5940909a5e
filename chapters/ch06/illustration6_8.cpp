// Illustration 6.8: the point M of line m equidistant from two parallel
// horizontals h1 and h2 (the text calls their plane Σ).  The points
// equidistant from them form the median plane Ω(n, h3): through the midpoint
// L of a frontal segment f = 1-2 joining them pass the horizontal h3 and the
// perpendicular n to Σ.  The frontal-projecting plane through m cuts Ω in
// the line 3-4, and 3'4' meets m' in M'.
#include "chapters/ch06/ch06.h"

namespace {

// The construction's points in design units (x, frontal y, plan y), drawn
// through one Drawing; the slopes of h' (shared by h1', h2', h3'), of f''
// and of m''.
const Drawing d(DesignUnits);
constexpr V6 H1Start = {70, 185, 440}, H1End = {170, 185, 365};
constexpr double SlopeHPlan = (H1End.h - H1Start.h) / (H1End.x - H1Start.x);
constexpr V6 H2Start = {40, 125, 390}, H2End = {140, 125, H2Start.h + (140 - H2Start.x) * SlopeHPlan};
constexpr V6 MStart = {190, 65, 265}, MEnd = {270, 135, 410};
// The frontal segment f = 1-2 from h2's start to h1 (2 on h1's level).
constexpr V6 Point2 = {(H2Start.h - H1End.h) / SlopeHPlan + H1End.x, H1Start.f, H2Start.h};
constexpr V6 L = {0.5 * (H2Start.x + Point2.x), 0.5 * (H2Start.f + Point2.f), 0.5 * (H2Start.h + Point2.h)};
constexpr double SlopeFFront = (Point2.f - H2Start.f) / (Point2.x - H2Start.x);
constexpr double SlopeMFront = (MEnd.f - MStart.f) / (MEnd.x - MStart.x);
// The horizontal h3 through L ends at x = H3EndX.
constexpr double H3EndX = 320;
constexpr V6 H3End = {H3EndX, L.f, (H3EndX - L.x) * SlopeHPlan + L.h};
// The levels the perpendicular n ends at: n' on the plan's, n'' on the
// frontal view's.
constexpr double NPlanEndY = 505, NFrontEndY = 5;
// 3 where n'' meets m'', 4 where h3'' meets it; their plans on n' and h3'.
V6 Point3From(Pt front) { return {front.x, front.y, (front.x - L.x) * (-1 / SlopeHPlan) + L.h}; }
constexpr V6 Point4 = {(L.f - MStart.f) / SlopeMFront + MStart.x, L.f,
                       ((L.f - MStart.f) / SlopeMFront + MStart.x - L.x) * SlopeHPlan + L.h};
const V6 Point3 = Point3From(Meet(L.F(), -1 / SlopeFFront, MStart.F(), SlopeMFront));
// M: 3'4' meets m' in M', M'' on m''.
V6 MFrom(Pt plan) { return {plan.x, (plan.x - MStart.x) * SlopeMFront + MStart.f, plan.y}; }
const V6 M = MFrom(Meet(Point3.H(), Slope(Point3.H(), Point4.H()), MStart.H(), Slope(MStart.H(), MEnd.H())));

// ------------------------------------------------------------ text pages
int SubscriptHeight() { return FixedHeight(15).Height(); }

const TextLine Page1Lines[] = {
    {490, 30, "Найти точку прямой"},
    {430, 53, "ную от двух горизонталей"},
};
const TextPiece Page1After[] = {{425, 680, 30, ", равноудалён-"}};
const TextPiece Page1Name[] = {{425, 665, 29, "a"}};
const TextPiece Page1Lines2 = {430, 650, 53, "h  || h"};

const TextLine Page2Lines[] = {
    {455, 90, "Искомая  точка  принадлежит  плоскости,"},
    {430, 113, "равноудалённой  от  прямых"},
    {455, 136, "Она  параллельна  прямой"},
    {430, 159, "ходит  через  середину  любого  отрезка"},
    {430, 182, "между  прямыми"},
    {430, 205, "пендикулярна  плоскости"},
};
const TextPiece Page2Open = {430, 661, 203, "("};
const TextPiece Page2Further = {430, 705, 136, ",  про-"};
const TextPiece Page2Across = {430, 661, 182, ",  и  пер-"};
const TextPiece Page2Pair1 = {430, 659, 113, "h"};
const TextPiece Page2Pair1Second = {430, 669, 113, ", h"};
const TextPiece Page2H1 = {430, 684, 136, "h"};
const TextPiece Page2Pair2 = {430, 605, 182, "h"};
const TextPiece Page2Pair2Second = {430, 615, 182, ", h"};
const TextPiece Page2Parallel = {430, 672, 204, "h  || h"};
const TextPiece Page2Sigma = {430, 645, 203, "S"};

const TextLine Page3Heading[] = {{430, 235, "1)"}};
const TextLine Page3Lines[] = {
    {452, 235, "Соединяем  прямые"},
    {430, 258, "вольным  фронтальным  отрезком"},
    {430, 281, "и  отмечаем  его  середину  L."},
};
const TextPiece Page3Names = {430, 618, 234, "h"};
const TextPiece Page3NamesSecond = {430, 628, 234, ", h"};
const TextPiece Page3Any = {430, 670, 235, "произ-"};
const TextPiece Page3F = {430, 710, 257, "f"};

const TextLine Page4Heading[] = {{430, 306, "2)"}};
const TextLine Page4Lines[] = {
    {452, 306, "Через  середину  L  проводим  горизон-"},
    {430, 329, "таль"},
    {430, 352, "и  перпендикуляр"},
};
const TextPiece Page4InPlane = {430, 673, 329, "в  плоскости"};
const TextPiece Page4Horizontal = {430, 522, 328, "h   (h'  || h'"};
const TextPiece Page4HorizontalLast = {430, 580, 328, ", h'"};
const TextPiece Page4Formula = {430, 556, 374, "n'    h'  , n''     f ''."};
const TextPiece Page4N = {430, 576, 351, "n"};
const TextPiece Page4Perpendicular = {430, 596, 352, "к  этой  плоскости:"};
const TextPiece Page4Sigma = {430, 780, 326, "S"};

const TextLine Page5Heading[] = {{430, 400, "3)"}};
const TextLine Page5Lines[] = {
    {452, 400, "Все точки срединной плоскости"},
    {430, 423, "равноудалены  от  прямых"},
    {430, 446, "Остаётся найти точку  M = "},
};
const TextPiece Page5Open = {430, 738, 398, "("};
const TextPiece Page5ItalicW = {430, 747, 398, "n"};
const TextPiece Page5And = {430, 710, 423, "и"};
const TextPiece Page5H3 = {430, 760, 398, ", h"};
const TextPiece Page5H1 = {430, 688, 421, "h"};
const TextPiece Page5H2 = {430, 727, 421, "h"};
const TextPiece Page5M = {430, 699, 445, "m."};
const TextPiece Page5OmegaW = {430, 720, 396, "W"};
const TextPiece Page5Omega = {430, 655, 442, "W З"};

// A piece in the italic of the page and its subscripts, each after its own
// head of the piece; the closing sign (or nothing) follows the last
// subscript in the body font.  The offsets of the heads are byte counts into the piece.
struct Subscript {
    std::size_t head;
    const char* text;
};
// The sign that closes a piece, in the body font of pixel height h.
struct ClosingSign {
    const char* text = nullptr;
    int h = 0;
};
// Returns the device x right of the ink of what it wrote last.
double ItalicWithSubs(const TextPiece& piece, int h, double shift, std::initializer_list<Subscript> subs, double subY,
                      ClosingSign closingSign = {}) {
    const char* closing = closingSign.text;
    const int closingH = closingSign.h;
    PrintPieces(&piece, 1, h, Times, Italic, shift);
    const PageFont italic = {h, Times, Italic};
    const PageFont sub = {SubscriptHeight(), Times, Regular};
    double end = 0;
    for (const Subscript& s : subs) end = SubscriptAfterHead({piece, italic, shift}, s.head, s.text, sub, subY);
    if (!closing) return end;
    // The sign's cell begins one unit right of the last subscript's ink.
    const double at = MovedBy({end, 0}, 1, 0).x;
    PrintPieceOnRow({closingH, Times, Regular}, at, piece.y, closing);
    return TextInk({closingH, Times, Regular}, Trunc(at), closing).right;
}

// The shift that sets a piece's ink `gap` design units after the ink that
// ends at device inkRight.
double ShiftAfterInk(const TextPiece& piece, const PageFont& font, double inkRight, double gap) {
    return PieceXAfterInk(inkRight, gap, font, piece.text) - PageX(piece.lineX, piece.x);
}

// Writes a piece in its font with its ink `gap` design units after the ink
// that ends at device inkRight; returns the device x right of its ink.
double PieceAfterInk(const TextPiece& piece, const PageFont& font, double inkRight, double gap) {
    const double shift = ShiftAfterInk(piece, font, inkRight, gap);
    PrintPieces(&piece, 1, font.height, font.face, font.style, shift);
    return TextInk(font, Trunc(PageX(piece.lineX, piece.x) + shift), piece.text).right;
}

// The device x right of the ink of a line of a page without a shift.
double LineInk(const PageFont& body, const TextLine& line) {
    return TextInk(body, Trunc(PageX(line.x, line.x)), line.text).right;
}

// The pages as far as their first measured piece: the headings in blue,
// the lines in black or, for a variant other than 0, in grey.  The names
// with their subscripts, the signs and the formulas that follow them are
// set by Text6_8PageN, which leaves the text colour black.
constexpr Banded LetterHeight = FixedHeight(22);
const TextLine Page1Heading[] = {{425, 30, "Задача:"}};
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageDescription Page2 = {.height = Body6, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
const PageDescription Page2Grey = {.height = Body6,
                                   .colour = GreyText,
                                   .lines = Page2Lines,
                                   .setsTextFontHeight = true};
constexpr PageDescription Item(Banded height, const TextLine (&number)[1], PageItems<TextLine> lines, COLORREF colour,
                               PageItems<PageBlock> runs = {}) {
    return {.height = height,
            .colour = colour,
            .lines = lines,
            .runs = runs,
            .setsTextFontHeight = true,
            .heading = number,
            .headingColour = BlueText};
}
const PageDescription Page3 = Item(Body6, Page3Heading, Page3Lines, BlackText);
const PageDescription Page3Grey = Item(Body6, Page3Heading, Page3Lines, GreyText);
constexpr Banded Page4Body = FixedHeight(21.5);
const PageDescription Page4 = Item(Page4Body, Page4Heading, Page4Lines, BlackText);
const PageDescription Page4Grey = Item(Page4Body, Page4Heading, Page4Lines, GreyText);
const PageDescription Page5 = Item(Body6, Page5Heading, Page5Lines, BlackText);
MORLIN_PAGE("6.8", Page1);
MORLIN_PAGE("6.8", Page2);
MORLIN_PAGE("6.8", Page2Grey);
MORLIN_PAGE("6.8", Page3);
MORLIN_PAGE("6.8", Page3Grey);
MORLIN_PAGE("6.8", Page4);
MORLIN_PAGE("6.8", Page4Grey);
MORLIN_PAGE("6.8", Page5);

// ---------------------------------------------------------- the drawing
void GivenLinesHM() {
    Select(ThickPen(DarkBlue));
    for (const auto& [a, b] : {std::pair{H1Start, H1End}, std::pair{H2Start, H2End}, std::pair{MStart, MEnd}}) {
        d.Line(a.H(), b.H());
        d.Line(a.F(), b.F());
    }
}
void LabelsOfHMAnd12() {
    d.Labels(20, Times, Italic,
             {{H1Start.F(), 3, 0, "h''"},
              {H2Start.F(), 7, -30, "h''"},
              {H1Start.H(), 0, 2, "h'"},
              {H2Start.H(), 2, -36, "h'"},
              {MStart.F(), 14, -10, "m''"},
              {MStart.H(), 14, -10, "m'"}});
    d.Labels(14, Times, Regular,
             {{H1Start.F(), 13, 10, "1"},
              {H2Start.F(), 17, -20, "2"},
              {H1Start.H(), 10, 12, "1"},
              {H2Start.H(), 12, -26, "2"}});
}
void AnswerLabels() { d.Labels(20, Times, Italic, {{M.H(), 12, -10, "M'"}, {M.F(), 7, -17, "M''"}}); }

}  // namespace

// The rule under the task goes first.
void Text6_8Page1() {
    if (TextHidden == 1) return;
    LineToRightEdge(ThinPen(DarkBlue), d.At(Pt{430, 80}));
    PrintPage(Page1);
    const int h = TextFontHeight;
    // The line a and the pair of horizontals follow the words before them,
    // the comma after a touches it.
    const PageFont body = PageBodyFont(Page1), letter = {LetterHeight.Height(), Times, Italic};
    const double words = LineInk(body, Page1Lines[0]);
    const double nameShift = ShiftAfterInk(Page1Name[0], letter, words, 6);
    PrintPieces(Page1Name, letter.height, Times, Italic, nameShift);
    const double name = TextInk(letter, Trunc(PageX(Page1Name[0].lineX, Page1Name[0].x) + nameShift), "a").right;
    PrintPieces(Page1After, body.height, Times, Regular, ShiftAfterInk(Page1After[0], body, name, 2));
    const double line2 = LineInk(body, Page1Lines[1]);
    ItalicWithSubs(Page1Lines2, letter.height, ShiftAfterInk(Page1Lines2, letter, line2, 6), {{1, "1"}, {7, "2"}}, 63,
                   {".", h});
}

// The names, signs and words set into the lines follow the ink of the words
// before them: a word space of the lines' two blanks (8 units) before a
// name, its subscripts and a comma or a bracket touching what they follow.
void Text6_8Page2(int variant) {
    if (!PrintPage(variant == 0 ? Page2 : Page2Grey)) return;
    const int h = TextFontHeight;
    const PageFont body = {h, Times, Regular}, italic = {h, Times, Italic},
                   sigma = {FixedHeight(24).Height(), Symbol, Regular};
    double ink = LineInk(body, Page2Lines[1]);
    ink = ItalicWithSubs(Page2Pair1, h, ShiftAfterInk(Page2Pair1, italic, ink, 8), {{1, "1"}}, 123);
    ItalicWithSubs(Page2Pair1Second, h, ShiftAfterInk(Page2Pair1Second, italic, ink, 1), {{3, "2"}}, 123, {".", h});
    ink = LineInk(body, Page2Lines[2]);
    ink = ItalicWithSubs(Page2H1, h, ShiftAfterInk(Page2H1, italic, ink, 8), {{1, "1"}}, 146);
    PieceAfterInk(Page2Further, body, ink, 1);
    ink = LineInk(body, Page2Lines[4]);
    ink = ItalicWithSubs(Page2Pair2, h, ShiftAfterInk(Page2Pair2, italic, ink, 8), {{1, "1"}}, 192);
    ink = ItalicWithSubs(Page2Pair2Second, h, ShiftAfterInk(Page2Pair2Second, italic, ink, 1), {{3, "2"}}, 192);
    PieceAfterInk(Page2Across, body, ink, 1);
    ink = PieceAfterInk(Page2Sigma, sigma, LineInk(body, Page2Lines[5]), 8);
    ink = PieceAfterInk(Page2Open, body, ink, 1);
    ItalicWithSubs(Page2Parallel, h, ShiftAfterInk(Page2Parallel, italic, ink, 1), {{1, "1"}, {7, "2"}}, 214,
                   {").", h});
    SelectTextColour(BlackText);
}

void Text6_8Page3(int variant) {
    if (!PrintPage(variant == 0 ? Page3 : Page3Grey)) return;
    const int h = TextFontHeight;
    const PageFont body = {h, Times, Regular}, italic = {h, Times, Italic};
    double ink = LineInk(body, Page3Lines[0]);
    ink = ItalicWithSubs(Page3Names, h, ShiftAfterInk(Page3Names, italic, ink, 8), {{1, "1"}}, 243);
    ink = ItalicWithSubs(Page3NamesSecond, h, ShiftAfterInk(Page3NamesSecond, italic, ink, 1), {{3, "2"}}, 243);
    PieceAfterInk(Page3Any, body, ink, 8);
    PieceAfterInk(Page3F, italic, LineInk(body, Page3Lines[1]), 8);
    SelectTextColour(BlackText);
}

void Text6_8Page4(int variant) {
    if (!PrintPage(variant == 0 ? Page4 : Page4Grey)) return;
    const int h = TextFontHeight;
    const PageFont body = {h, Times, Regular}, italic = {h, Times, Italic},
                   sigma = {FixedHeight(24).Height(), Symbol, Regular};
    // The names, signs and words set into the lines "таль" and "и
    // перпендикуляр" follow the ink of the words before them, two blanks'
    // word space (10 units) after each: h3 (h'3 || h'1, h'2) in the plane Σ,
    // and n to this plane; a comma after a subscript touches it.
    const double line = PageX(430, 430);
    double ink = TextInk(body, Trunc(line), Page4Lines[1].text).right;
    ink = ItalicWithSubs(Page4Horizontal, h, ShiftAfterInk(Page4Horizontal, italic, ink, 10),
                         {{1, "3"}, {8, "3"}, {15, "1"}}, 338);
    ink = ItalicWithSubs(Page4HorizontalLast, h, ShiftAfterInk(Page4HorizontalLast, italic, ink, 1), {{4, "2"}}, 338,
                         {")", h});
    const double inPlane = ShiftAfterInk(Page4InPlane, body, ink, 10);
    PrintPieces(&Page4InPlane, 1, h, Times, Regular, inPlane);
    ink = TextInk(body, Trunc(PageX(430, Page4InPlane.x) + inPlane), Page4InPlane.text).right;
    PrintPieces(&Page4Sigma, 1, sigma.height, Symbol, Regular, ShiftAfterInk(Page4Sigma, sigma, ink, 10));
    ink = TextInk(body, Trunc(line), Page4Lines[2].text).right;
    const double n = ShiftAfterInk(Page4N, italic, ink, 10);
    PrintPieces(&Page4N, 1, h, Times, Italic, n);
    ink = TextInk(italic, Trunc(PageX(430, Page4N.x) + n), Page4N.text).right;
    PrintPieces(&Page4Perpendicular, 1, h, Times, Regular, ShiftAfterInk(Page4Perpendicular, body, ink, 10));
    // n' ⊥ h'3, n'' ⊥ f'' on a line of its own.
    ItalicWithSubs(Page4Formula, h, 0, {{8, "3"}}, 383);
    // Each sign's ink begins two units right of its head's ink, its base on
    // the row 390.
    Select(ThinPen(Black));
    const double row = d.At(Pt{0, 383}).y, base = d.At(Pt{0, 390}).y;
    for (std::size_t head : {2, 15})
        PageSign(SignShape::Perpendicular, italic, row,
                 MovedBy({InkEndOfHead({Page4Formula, italic, 0}, head), base}, 2, 0).x, base, 14);
    SelectTextColour(BlackText);
}

// The names and signs follow the ink of the words before them: a word space
// of the first line's single blanks (5 units) or the second's two (8), the
// bracket, the names in it and the signs after them touching; Ω ∩ m stands
// one blank after "M =", the blank its line ends with, and m a word space
// after the sign.
void Text6_8Page5() {
    if (!PrintPage(Page5)) return;
    const int h = TextFontHeight;
    const PageFont body = {h, Times, Regular}, italic = {h, Times, Italic},
                   omega = {FixedHeight(24).Height(), Symbol, Regular};
    double ink = PieceAfterInk(Page5OmegaW, omega, LineInk(body, Page5Lines[0]), 5);
    ink = PieceAfterInk(Page5Open, body, ink, 1);
    ink = PieceAfterInk(Page5ItalicW, italic, ink, 1);
    ItalicWithSubs(Page5H3, h, ShiftAfterInk(Page5H3, italic, ink, 1), {{3, "3"}}, 407, {")", h});
    ink = LineInk(body, Page5Lines[1]);
    ink = ItalicWithSubs(Page5H1, h, ShiftAfterInk(Page5H1, italic, ink, 8), {{1, "1"}}, 430);
    ink = PieceAfterInk(Page5And, body, ink, 8);
    ItalicWithSubs(Page5H2, h, ShiftAfterInk(Page5H2, italic, ink, 8), {{1, "2"}}, 430, {".", h});
    ink = LineInk(body, Page5Lines[2]);
    const double x = PieceWithinBlanksOnRow(ink, body, omega, Page5Omega.text, ink, Page5Omega.y);
    PieceAfterInk(Page5M, italic, TextInk(omega, Trunc(x), Page5Omega.text).right, 5);
}

namespace {

void GivenLines() {
    SetCaption("    6.8  Эквидистантная  точка  прямой");
    GivenLinesHM();
    SelectTextColour(BlackText);
    LabelsOfHMAnd12();
    Text6_8Page1();
}

void Method() { Text6_8Page2(0); }

void FirstStepStated() {
    Text6_8Page2(1);
    Text6_8Page3(0);
}

void SegmentInPlan() {
    d.Line(ThickPen(Olive), H2Start.H(), Point2.H());
    d.Dots(ThinPen(DarkBlue), NoBrush, {H2Start.H(), Point2.H()});
    d.Labels(16, Times, Regular, {{H2Start.H(), -17, -8, "1'"}, {Point2.H(), 6, -2, "2'"}});
    d.Labels(19, Times, Italic, {{H2Start.H(), 8, 3, "f'"}});
}

void SegmentInFront() {
    d.Line(ThickPen(Olive), H2Start.F(), Point2.F());
    d.Line(LinkPen, Point2.H(), Point2.F());
    d.Dots(ThinPen(DarkBlue), NoBrush, {H2Start.H(), Point2.H(), H2Start.F(), Point2.F()});
    d.Labels(16, Times, Regular, {{H2Start.F(), -20, -8, "1''"}, {Point2.F(), 6, 2, "2''"}});
    d.Labels(19, Times, Italic, {{H2Start.F(), 4, 14, "f''"}});
}

void LinkWiped() {
    d.Line(ThickPen(White), Point2.H(), Point2.F());
    d.Dots(ThinPen(DarkBlue), NoBrush, {Point2.H(), Point2.F()});
}

void MidpointL() {
    d.Dots(ThinPen(Red), NoBrush, {L.F(), L.H()});
    Select(ThinPen(Black));
    Tick(d.At(PointAt(H2Start.H(), Point2.H(), 0.3)), -2, 6, 2, -6);
    Tick(d.At(PointAt(H2Start.H(), Point2.H(), 0.75)), -2, 6, 2, -6);
    d.Labels(19, Times, Italic, {{L.H(), -14, 3, "L'"}, {L.F(), -12, 3, "L''"}});
}

void HorizontalThroughL() {
    d.Line(ThickPen(Teal), L.H(), H3End.H());
    d.Line(ThickPen(Teal), L.F(), H3End.F());
    d.Dots(ThinPen(Red), NoBrush, {L.F(), L.H()});
    d.Labels(20, Times, Italic, {{L.F(), 95, -25, "h''"}, {L.H(), 95, -65, "h'"}});
    d.Labels(14, Times, Regular, {{L.F(), 105, -15, "3"}, {L.H(), 105, -55, "3"}});
    Text6_8Page3(1);
    Text6_8Page4(0);
}

void PerpendicularInPlan() {
    d.Line(ThickPen(Red), L.H(), Meet(L.H(), -1 / SlopeHPlan, {0, NPlanEndY}, 0));
    d.Line(ThickPen(White), L.H(), L.H() + Pt{16, 0});
    d.Dots(ThinPen(Red), NoBrush, {L.H()});
    RightAngleSign(SignCornersOnCircles(d, L.H(), 11, -1 / SlopeHPlan, SlopeHPlan, {LargerX, LargerX, LargerX}),
                   d.Length(2));
    d.Labels(20, Times, Italic, {{L.H(), 30, 70, "n'"}});
}

void PerpendicularInFront() {
    d.Line(ThickPen(Red), L.F(), Meet(L.F(), -1 / SlopeFFront, {0, NFrontEndY}, 0));
    d.Dots(ThinPen(Red), ColorBrush(White), {L.F()}, 3);
    RightAngleSign(SignCornersOnCircles(d, L.F(), 11, -1 / SlopeFFront, SlopeFFront, {LargerX, SmallerX, SmallerX}),
                   d.Length(2));
    d.Labels(20, Times, Italic, {{L.F(), 25, -90, "n''"}});
    Text6_8Page4(1);
    Text6_8Page5();
}

void PlaneMeetsMInFront() {
    d.Line(ThickPen(DarkBlue), MStart.F(), Point3.F());
    d.Line(ThickPen(DarkBlue), MEnd.F(), Point4.F());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3.F(), Point4.F()}, 3);
    d.Labels(16, Times, Regular, {{Point3.F(), 10, -11, "3''"}, {Point4.F(), 4, -18, "4''"}});
}

void Points3And4InPlan() {
    d.Line(LinkPen, Point3.F(), Point3.H());
    d.Line(LinkPen, Point4.F(), Point4.H());
    d.Dots(ThinPen(DarkBlue), NoBrush, {Point3.H(), Point4.H(), Point3.F(), Point4.F()});
    d.Labels(16, Times, Regular, {{Point3.H(), 8, -5, "3'"}, {Point4.H(), 5, -2, "4'"}});
}

void Line34InPlan() {
    d.Line(ThinPen(Magenta), Point3.H(), Point4.H());
    d.Dots(ThinPen(DarkBlue), NoBrush, {Point3.H(), Point4.H()});
}

void MInPlan() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {M.H()}, 3);
    d.Labels(20, Times, Italic, {{M.H(), 12, -10, "M'"}});
}

void MInFront() {
    d.Line(LinkPen, M.H(), M.F());
    d.Dots(ThinPen(Red), NoBrush, {M.F(), M.H()});
    d.Labels(20, Times, Italic, {{M.F(), 7, -17, "M''"}});
}

void Answer() {
    ClearScreen();
    GivenLinesHM();
    d.Dots(ThinPen(Red), ColorBrush(Red), {M.H(), M.F()}, 3);
    SelectTextColour(BlackText);
    LabelsOfHMAnd12();
    AnswerLabels();
    Text6_8Page1();
    Text6_8Page2(0);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenLines, Method, FirstStepStated, SegmentInPlan, SegmentInFront, LinkWiped, MidpointL, HorizontalThroughL, PerpendicularInPlan, PerpendicularInFront, PlaneMeetsMInFront, Points3And4InPlan, Line34InPlan, MInPlan, MInFront,
    Answer,
};
// clang-format on

}  // namespace

void Illustration6_8() { RunStep(Steps); }
