// The cards of problems 14.97 to 14.114 in the chapter grid: each a title
// and a sketch as a table of strokes, drawn by the browser's card routine.
#include "chapters/ch14/ch14_97.h"

#include "browser/card_sketch.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <array>
#include <cmath>

namespace {

// The dash-dot centre lines of a card: red when hovered, bright blue
// otherwise.
constexpr CardStroke CentrePen = SelectStroke(DashDotPen(Blue), DashDotPen(Red));

// Both centre crosses reach 31 from their centres, 5 beyond the radius 26. The upright strokes end
// at 5866 and start again at 5867, which keeps the two views' axes apart. The two three-point
// lines share their x values, 110, 70 and 164, and the 't' connectors stand at exactly these.
const CardStroke Sketch97[] = {
    {'T', 'C', 0, {174, 5835, 26}},
    {0, 'C', 0, {174, 5898, 26}},
    {0, 'L', 3, {110, 5794, 70, 5835, 164, 5835}},
    {0, 'L', 3, {110, 5880, 70, 5880, 164, 5930}},
    CentrePen,
    {0, 'L', 2, {174, 5804, 174, 5866}},
    {0, 'L', 2, {174, 5867, 174, 5929}},
    {0, 'L', 2, {143, 5835, 205, 5835}},
    {0, 'L', 2, {143, 5898, 205, 5898}},
    {'t', 'L', 2, {110, 5794, 110, 5880}},
    {0, 'L', 2, {164, 5835, 164, 5930}},
    {0, 'L', 2, {70, 5835, 70, 5880}},
    {'u', 'M', 4, {110, 5794, 110, 5880, 164, 5835, 164, 5930}},
};

// The marker lies on the lower view's level side, y 5927, between its ends at x 360 and 433. The
// short stroke up to 5912 starts from the same point.
const CardStroke Sketch98[] = {
    {'T', 'L', 3, {397, 5793, 360, 5843, 433, 5862}},
    {0, 'L', 3, {397, 5885, 360, 5927, 433, 5927}},
    {'t', 'L', 2, {397, 5793, 397, 5885}},
    {0, 'L', 2, {433, 5862, 433, 5927}},
    {0, 'L', 2, {360, 5843, 360, 5927}},
    {0, 'L', 2, {389, 5927, 389, 5912}},
    {'u', 'K', 1, {3, 389, 5927}},
};

// In each view the two lines cross at x 648, and the connector joins the crossings. Above, 5834 -
// 27 * 38 / 58 and 5792 + 21 * 56 / 47 both come to about 5817; below, both lines pass about 5896.
// Moving one line end breaks this agreement.
const CardStroke Sketch99[] = {
    {'T', 'L', 2, {621, 5896, 689, 5895}},
    {0, 'L', 2, {621, 5834, 679, 5796}},
    {0, 'L', 2, {627, 5880, 674, 5915}},
    {0, 'L', 2, {627, 5792, 674, 5848}},
    {'t', 'L', 2, {648, 5817, 648, 5896}},
    {0, 'L', 2, {605, 5929, 605, 5899}},
    {'u', 'M', 3, {648, 5817, 648, 5896, 605, 5929}},
};

const CardStroke Sketch100[] = {
    {'T', 'C', 0, {120, 6080, 26}},
    {0, 'C', 0, {120, 6009, 26}},
    {0, 'L', 2, {159, 6080, 211, 6080}},
    {0, 'L', 2, {159, 6042, 211, 6021}},
    CentrePen,
    {0, 'L', 2, {89, 6009, 151, 6009}},
    {0, 'L', 2, {89, 6080, 151, 6080}},
    {0, 'L', 2, {120, 5978, 120, 6040}},
    {0, 'L', 2, {120, 6049, 120, 6111}},
    {'t', 'L', 2, {159, 6080, 159, 6042}},
    {0, 'L', 2, {126, 5973, 126, 5993}},
    {'u', 'M', 3, {159, 6080, 159, 6042, 126, 5973}},
};

// In the lower view the two long strokes are the diagonals of the four-cornered shape, one solid
// and one dashed. The marker is the middle of the upper view's left edge: (340 + 409) / 2 is about
// 375 and (6034 + 5972) / 2 is 6003.
const CardStroke Sketch101[] = {
    {'T', 'G', 3, {340, 6034, 390, 6034, 409, 5972}},
    {0, 'G', 4, {340, 6070, 362, 6046, 390, 6061, 409, 6113}},
    {0, 'L', 2, {409, 6113, 362, 6046}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'L', 2, {362, 6034, 409, 5972}},
    {0, 'L', 2, {340, 6070, 390, 6061}},
    {'t', 'L', 2, {409, 6113, 409, 5972}},
    {'u', 'K', 1, {3, 375, 6003}},
};

// The circle's radius 31 equals half the triangle's base, 621 to 683, and both are centred on x
// 652. The centre lines go 5 past the figure: up to 5968 from the apex at 5973, and 36 each way
// from the circle's centre.
const CardStroke Sketch102[] = {
    {'T', 'L', 2, {590, 6035, 629, 5999}},
    {0, 'L', 2, {590, 6112, 619, 6089}},
    {0, 'G', 3, {621, 6035, 683, 6035, 652, 5973}},
    {0, 'C', 0, {652, 6074, 31}},
    CentrePen,
    {0, 'L', 2, {652, 5968, 652, 6110}},
    {0, 'L', 2, {616, 6074, 688, 6074}},
    {'t', 'L', 2, {590, 6035, 590, 6112}},
    {'u', 'M', 2, {590, 6035, 590, 6112}},
};

// clang-format off
const CardStroke Sketch103[] = {
    {'T', 'C', 0, {130, 6184, 31}},
    {0, 'C', 0, {130, 6261, 31}},
    CentrePen,
    {0, 'L', 2, {130, 6148, 130, 6220}},
    {0, 'L', 2, {130, 6225, 130, 6297}},
    {0, 'L', 2, {94, 6184, 166, 6184}},
    {0, 'L', 2, {94, 6261, 166, 6261}},
};
// clang-format on

// On the card's red (hovered) or blue brush, which the last stroke
// replaces with the white one.
const CardStroke Sketch104[] = {
    {'t', 'L', 2, {360, 6227, 360, 6287}},
    {0, 'L', 2, {420, 6155, 420, 6287}},
    {0, 'M', 4, {360, 6287, 360, 6227, 420, 6287, 420, 6155}},
    SelectStroke(ColorBrush(White)),
};

// clang-format off
const CardStroke Sketch106[] = {
    {'T', 'L', 2, {80, 6336, 154, 6384}},
    {0, 'L', 2, {64, 6397, 154, 6467}},
    {0, 'L', 2, {66, 6392, 129, 6336}},
    {0, 'L', 2, {66, 6430, 150, 6402}},
    {'t', 'L', 2, {30, 6395, 200, 6395}},
    {0, 'a', 0, {154, 6467, 21, 0, 0, 1}},
};
// clang-format on

// Red when hovered; otherwise a dark blue thick pen, a violet thin one and
// dark blue marks, on the white brush afterwards.
constexpr CardPens BluePens107 = {ThinPen(Red),       ThinPen(Violet), ThickPen(Red),
                                  ThickPen(DarkBlue), ColorBrush(Red), ColorBrush(DarkBlue)};
// clang-format off
const CardStroke Sketch107[] = {
    {'T', 'L', 2, {408, 6471, 450, 6422}},
    {0, 'L', 2, {408, 6330, 450, 6393}},
    {'t', 'L', 2, {380, 6429, 380, 6362}},
    {0, 'M', 2, {380, 6429, 380, 6362}},
    SelectStroke(ColorBrush(White)),
};
// clang-format on

const CardStroke Sketch108[] = {
    {'T', 'L', 2, {630, 6332, 692, 6371}},
    {0, 'L', 2, {630, 6426, 692, 6426}},
    {0, 'L', 2, {630, 6426, 684, 6472}},
    {'t', 'L', 2, {630, 6332, 630, 6426}},
    {0, 'E', 0, {630, 6426, 30, 30, 653, 6445, 660, 6426}},
    {'u', 'M', 2, {630, 6332, 630, 6426}},
};

// The circle spans x 100 to 160, just like the triangle's base above it, and the apex shares its
// centre's x 130. The two slanting lines are drawn with the centre pen and begin on the connector
// at x 175.
const CardStroke Sketch109[] = {
    {'T', 'G', 3, {100, 6575, 160, 6575, 130, 6515}},
    {0, 'C', 0, {130, 6608, 30}},
    CentrePen,
    {0, 'L', 2, {130, 6640, 130, 6513}},
    {0, 'L', 2, {90, 6608, 170, 6608}},
    {0, 'L', 2, {175, 6515, 97, 6535}},
    {0, 'L', 2, {175, 6648, 97, 6640}},
    {'t', 'L', 2, {175, 6515, 175, 6648}},
    {'u', 'M', 4, {130, 6515, 130, 6608, 175, 6515, 175, 6648}},
};

// The 'r' box is 420 and 6633 plus and minus 15, the bounds of the lower small circle, so that
// stroke goes over a piece of this circle again with the 't' pen. The large circle's radius 27
// matches half the triangle's top side, 363 to 417.
const CardStroke Sketch110[] = {
    {'T', 'G', 3, {390, 6575, 363, 6516, 417, 6516}},
    {0, 'C', 0, {420, 6553, 15}},
    {0, 'C', 0, {420, 6633, 15}},
    {0, 'C', 0, {390, 6609, 27}},
    {'t', 'r', 0, {405, 6618, 435, 6648, 415, 6619, 405, 6631}},
    CentrePen,
    {0, 'L', 2, {390, 6506, 390, 6646}},
    {0, 'L', 2, {353, 6609, 427, 6609}},
    {0, 'L', 2, {420, 6533, 420, 6573}},
    {0, 'L', 2, {420, 6613, 420, 6653}},
    {0, 'L', 2, {400, 6553, 440, 6553}},
    {0, 'L', 2, {400, 6633, 440, 6633}},
};

// The projection axis between the two views lies inside the card, in the
// gap between them.
// clang-format off
const CardStroke Sketch111[] = {
    {'T', 'L', 2, {580, 6569, 670, 6524}},
    {0, 'L', 2, {643, 6515, 688, 6569}},
    {0, 'L', 2, {580, 6623, 670, 6592}},
    {0, 'L', 2, {643, 6650, 688, 6594}},
    {'t', 'L', 2, {570, 6580, 718, 6580}},
};
// clang-format on

// The white brush only: a card without a sketch.
const CardStroke NoSketch[] = {SelectStroke(ColorBrush(White))};

}  // namespace

void Card14_97() { DrawCard(97, 15, 5772, "14.97  Касательная плоскость", 0, 0, nullptr, Sketch97); }
void Card14_98() { DrawCard(98, 275, 5772, "14.98  Касательная сфера", 0, 0, nullptr, Sketch98); }
void Card14_99() { DrawCard(99, 534, 5772, "14.99  Ближайшая точка сферы", 0, 0, nullptr, Sketch99); }
void Card14_100() { DrawCard(100, 15, 5952, "14.100  Касательная к сфере", 0, 0, nullptr, Sketch100); }
void Card14_101() { DrawCard(101, 275, 5952, "14.101  Сечение пирамиды", 0, 0, nullptr, Sketch101); }
void Card14_102() { DrawCard(102, 534, 5952, "14.102  Секущая конус плоскость", 0, 0, nullptr, Sketch102); }
void Card14_103() { DrawCard(103, 15, 6132, "14.103  Касательная плоскость", 0, 0, nullptr, Sketch103); }
// This card hands over its own set of pens and brushes, so its table begins on those instead of
// selecting one first.
void Card14_104() {
    DrawCard(104, 0, 0, 275, 6132, "14.104  Найти центр сферы", 0, 0, nullptr, RedVioletFilled, Sketch104);
}
void Card14_106() { DrawCard(106, 15, 6312, "14.106  Отрезок заданной длины", 0, 0, nullptr, Sketch106); }
void Card14_107() {
    DrawCard(107, 0, 0, 275, 6312, "14.107  Повернуть вокруг оси", 0, 0, nullptr, BluePens107, Sketch107);
}
void Card14_108() { DrawCard(108, 534, 6312, "14.108  Построить  угол", 0, 0, nullptr, Sketch108); }
void Card14_109() { DrawCard(109, 15, 6492, "14.109   Построить очерк конуса", 0, 0, nullptr, Sketch109); }
void Card14_110() { DrawCard(110, 275, 6492, "14.110  Соприкасающаяся сфера", 0, 0, nullptr, Sketch110); }
void Card14_111() { DrawCard(111, 534, 6492, "14.111  Равноудалённая плоскость", 0, 0, nullptr, Sketch111); }

// Row 37 lies beyond the chapter's scroll limit: these cards have no sketch.
void Card14_112() { DrawCard(112, 15, 6672, "14.112  Ромб на цилиндре", 0, 0, nullptr, NoSketch); }
void Card14_113() { DrawCard(113, 275, 6672, "14.113 Вариация начальных условий", 0, 0, nullptr, NoSketch); }
void Card14_114() { DrawCard(114, 534, 6672, "14.114  ", 0, 0, nullptr, NoSketch); }

// The surface of revolution with its cut-outs: a white fill of the two
// halves (the cut-outs and the second and fourth parabola bands stay in the
// card's face colour), then its outlines.
void Card14_105() {
    if (!CardTitleFrame(105, 534, 6132, "14.105  Поверхность вращения", 0, 0, nullptr)) return;
    const bool hovered = HoverItem == 105;
    // This gives rho = 23.8, cy = 6175.38 and h = 65.45. Several plain numbers below depend on rho
    // and do not follow it: 6226.55 is 6196.8 + 1.25 * rho, 6173 and 6220.6 are 6196.8 minus and
    // plus rho, and 6146.58 is cy - rho - 5. Change them together.
    const double rho = 20 * 1.19, cy = 6292 - 4.9 * rho, h = 6292 - (6196.8 + 1.25 * rho);
    // The profile is the parabola y = 6226.55 + kc * (x - 650)^2. Since kc is worked out from
    // foot, 604.78, the curve reaches the base line y 6292 exactly there, 45.22 from the axis.
    const double foot = 596.45 + 0.35 * rho, kc = h / ((foot - 650) * (foot - 650));
    // The sloping side starts at the outer foot (596.45, 6292) and touches the circle, so it runs
    // into the arc without a corner. The right contact is the left one mirrored in the axis: 1300
    // - x is 650 + (650 - x).
    const Crossings contact = EllipseTangentsFromPoint({650, cy}, rho, rho, {596.45, 6292});
    const Pt leftJunction{contact.b.x, contact.b.y}, rightJunction{1300 - contact.b.x, contact.b.y};
    // The two levels lie 0.9 of the radius above and below the centre, at 6153.96 and 6196.8. At
    // the upper one the circle is cut about 10.4 to either side of the axis, at x 639.6 and 660.4.
    const double top = cy - 0.9 * rho, cut = cy + 0.9 * rho;
    const Crossings topChordEnds = LineMeetsCircle({650, cy}, rho, {0, top}, 0);
    const double chordLeftX = topChordEnds.a.x, chordRightX = topChordEnds.b.x;
    // The outline of one half of the surface, then its profile curve alone.
    std::array<POINT, 173> outline;
    // All outlines go through this one buffer as pixels, so each pass must write every index that
    // its drawing call then reads.
    const auto put = [&](int i, double x, double y) { outline[i] = CardPixel(x, y); };
    const auto half = [&](double sign) {
        double d = 0;
        put(0, 650, 6226.55);
        // Equal steps of height, 0.006 * h, bring the curve to 0.996 of h after 166 steps. The x
        // offset is the parabola solved for x: a quarter of the way down it is half of 45.22, or
        // 22.61.
        for (int j = 1; j <= 166; ++j) {
            d += 0.006 * h;
            put(j, 650 + sign * std::sqrt(d / kc), 6226.55 + d);
        }
        // From the curve's end the outline goes to the outer foot, up the side to the contact, in
        // to the axis, down to 6173 and around one half of the square cut-out to 6220.6. The
        // closing edge returns to the curve's top, leaving the cut-out and the space under the
        // parabola unfilled.
        put(167, 650 + sign * 53.55, 6292);
        put(168, sign < 0 ? leftJunction.x : rightJunction.x, leftJunction.y);
        put(169, 650, leftJunction.y);
        put(170, 650, 6173);
        put(171, 650 + sign * rho, cut);
        put(172, 650, 6220.6);
    };
    // The pen is white as well, so the seams between the separately filled pieces do not show.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    for (double sign : {-1.0, 1.0}) {
        half(sign);
        FillPointPath(outline.data(), 173);
    }
    // This adds the part of the circle above the contacts. The end points are given right before
    // left, as in the arc below, so that fill and outline take the same side of the circle.
    DrawCardChord({650 - rho, cy - rho}, {650 + rho, cy + rho}, rightJunction, leftJunction);
    // The half width of the parabola at height y. At the quarter levels b1, b2 and b3 it is about
    // 22.6, 32.0 and 39.2.
    const auto band = [&](double y) { return std::sqrt((y - 6226.55) / kc); };
    const double b1 = 6226.55 + h / 4, b2 = 6226.55 + h / 2, b3 = 6226.55 + 3 * h / 4;
    // The box is wider than the curve above b1, but what it covers outside the curve is white
    // already, so it only adds the inner band. Starting at 6220.6 it also closes the gap between
    // the cut-out and the parabola's top.
    DrawCardRectangle({650 - band(b1), 6220.6}, {650 + band(b1), b1});
    DrawCardRectangle({650 - band(b3), b2}, {650 + band(b3), b3});
    Select(hovered ? ThickPen(Red) : ThickPen(Violet));
    // The curve is computed again because the buffer still holds only the right half from the last
    // fill. Points 0 to 166 are the curve alone, hence 167 points here and not 173. The outlines
    // have to follow all the fills, or the white would cover them.
    for (double sign : {-1.0, 1.0}) {
        double d = 0;
        put(0, 650, 6226.55);
        for (int j = 1; j <= 166; ++j) {
            d += 0.006 * h;
            put(j, 650 + sign * std::sqrt(d / kc), 6226.55 + d);
        }
        DrawPointPath(outline.data(), 167);
    }
    DrawCardArc({650 - rho, cy - rho}, {650 + rho, cy + rho}, rightJunction, leftJunction);
    // The circle around the square cut-out: same centre (650, cut), and a radius rho equal to the
    // distance of the square's corners.
    EllipseOutline({CardX(650), CardY(cut)}, CardLength(rho));
    // Needs at least two points, since the first two are read without a check; the rest continue
    // from where the line ended. A closed figure has to repeat its first point, as the square
    // cut-out does.
    const auto chain = [](std::initializer_list<Pt> points) {
        const Pt* p = points.begin();
        DrawLine(CardX(p[0].x), CardY(p[0].y), CardX(p[1].x), CardY(p[1].y));
        for (std::size_t i = 2; i < points.size(); ++i) PathTo({CardX(p[i].x), CardY(p[i].y)});
    };
    chain({leftJunction, {596.45, 6292}, {foot, 6292}});
    chain({rightJunction, {703.55, 6292}, {1300 - foot, 6292}});
    chain({{650, 6173}, {626.2, cut}, {650, 6220.6}, {673.8, cut}, {650, 6173}});
    // The side cut: from the end of the upper chord straight down to the height of the contacts,
    // then out to the contact itself.
    chain({{chordLeftX, top}, {chordLeftX, leftJunction.y}, leftJunction});
    chain({{chordRightX, top}, {chordRightX, leftJunction.y}, rightJunction});
    for (double y : {b1, b2, b3}) chain({{650 - band(y), y}, {650 + band(y), y}});
    Select(hovered ? DottedPen(Red) : DottedPen(Blue));
    chain({{chordLeftX, top}, {chordRightX, top}});
    Select(hovered ? DashDotPen(Red) : DashDotPen(Blue));
    // The axis runs 5 past the figure at both ends, from above the circle's top at 6151.58 to
    // below the base at 6292.
    chain({{650, 6146.58}, {650, 6297}});
    chain({{leftJunction.x - 5, cy}, {rightJunction.x + 5, cy}});
    chain({{leftJunction.x - 10, cut}, {rightJunction.x + 10, cut}});
}
