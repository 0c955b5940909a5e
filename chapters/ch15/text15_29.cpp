// The three text pages of illustration 15.29: the task, the perspective of
// the rectangle rebuilt from its projections, and the reconstruction of
// the point A through the reference points 5, 6 and 7.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0 and -8 times
// ScaleX.
constexpr BandValues Shift = {5, 0, -8, -8};

// 0, or 5 times ScaleX above ScaleY 1.5: the correction of the left
// column's separator.
double SeparatorCorrection() { return ScaleY > 1.5 ? 5 * Sx() : 0.0; }

const PageFragment Page1Fragments[] = {
    {27, 10, 'T', "Найти  ортогональные  проекции  точки"},
    {314, 10, 'I', "A", 0, 'b'},
    {326, 10, 'T', ",  задан-", 1, 'a', 0.5},
    {15, 30, 'T', "ной  своей  перспективой  и  принадлежащей"},
    {15, 50, 'T', "плоскости  прямоугольника"},
    {218, 50, 'I', "BCEG", 4, 'b'},
    {267, 50, 'T', ",  перспектива  и", 5, 'a', 0.5},
    {15, 70, 'T', "ортогональные  проекции  которого  заданы."},
};
const FragmentPage Page1 = {19, 19, 19, 18, Shift, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {415, 10, 'T', "Воспроизведём  перспективу  прямоугольника"},
    {400, 30, 'T', "по  его  ортогональным  проекциям  (см. 15.17),"},
    {400, 50, 'T', "используя главные направления и опорные точки."},
};
const FragmentPage Page2 = {19, 19, 19, 18, {5, 0, -8, -5}, BlackText, Page2Fragments};

// The index of the first "AF" of page 3, of the second, and of the "A"
// that takes the index 1.
constexpr int FirstAF = 3, SecondAF = 9, SecondaryA = 12;
const PageFragment Page3Fragments[] = {
    {415, 10, 'T', "Через  точку"},
    {533, 10, 'I', "A", 0, 'b'},
    {550, 10, 'T', "проведём  прямую", 1, 'b'},
    {613, 10, 'I', "AF", 2, 'b'},
    {643, 10, 'T', "до  пере-", 3, 'b'},
    {400, 30, 'T', "сечения  со  стороной"},
    {601, 30, 'I', "EG", 5, 'b'},
    {632, 30, 'T', "в  точке  5.  Через", 6, 'b'},
    {414, 50, 'T', "точку  5  проведём  вторичную  проекцию"},
    {762, 50, 'I', "AF", 8, 'b'},
    {400, 70, 'T', "и  получим  опорную  точку  6  и  вторичную"},
    {400, 90, 'T', "проекцию"},
    {510, 90, 'I', "A", 11, 'b'},
    // After the index 1 of A (printed by the page itself).
    {527, 90, 'T', ".  По  точке  схода", 12, 'a', 6},
    {707, 90, 'I', "L", 13, 'b'},
    {721, 90, 'T', "найдём", 14, 'b'},
    {400, 110, 'T', "опорную точку  7.  Дальнейшее ясно из потроения."},
};
constexpr int Page3Count = sizeof Page3Fragments / sizeof Page3Fragments[0];
const FragmentPage Page3 = {19, 19, 19, 18, {5, 0, -8, 0}, BlackText, Page3Fragments};

// The bar over the F of an "AF" placed at device x, at design y: where the
// design layout has it, 12 to 22 units right of the symbol's x.
void BarOverF(double x, double y, double correction) {
    const double left = Trunc(x + Sx(12) + correction), right = Trunc(x + Sx(22) + correction);
    Line(Thin(0), {left, Sy(y)}, {right, Sy(y)});
}

}  // namespace

void Text15_29Page1() {
    if (!PrintFragmentPage(Page1)) return;
    const double x = Trunc(Sx(390) + TextShiftX + SeparatorCorrection());
    Line(Thin(4), {x, 0}, {x, Sy(120)});
}

void Text15_29Page2() { PrintFragmentPage(Page2); }

void Text15_29Page3() {
    double placed[Page3Count];
    if (!PrintFragmentPage(Page3, placed)) return;
    // The index 1 of the secondary projection A1, close after the A.
    const PageFont italic = FragmentFont(Page3, 'I');
    const double right = TextInk(italic, placed[SecondaryA], "A").right;
    const PageFont index = {ScaledFontHeight(12), 0, 0};
    PrintPiece(index, Trunc(right + Sx(0.5) - TextInk(index, 0, "1").left), Trunc(Sy(99)), "1");
    const double correction = ScaleY > 1.5 ? Sx() : 0.0;
    BarOverF(placed[FirstAF], 10, correction);
    BarOverF(placed[SecondAF], 50, correction);
}
