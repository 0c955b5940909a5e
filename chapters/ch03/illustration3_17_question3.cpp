// Illustration 3.17, question 3: is the line of intersection of the two
// planes found correctly?  Six drawings, drawing k in box k of the six-box
// layout; drawings 2, 4 and 6 are right, 1, 3 and 5 wrong.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace quiz3_17 {
namespace {

// The trace names of this page: italic 19, Times 13, Symbol 21.
void Names(std::initializer_list<TraceName> names) { TraceNames(19, 13, 21, names); }

// Wrong: the plane is frontally projecting and K'', L'' are where f0 crosses
// A''B'' and A''C'', but K' is taken on A'C' and L' on A'B'.
void Drawing1() {
    UseBox6(1);
    const Pt f = P(20, -65), x = P(130, 0), h = P(130, 72);
    const Sp a = S3(40, -25, 35), b = S3(170, -70, 55), c = S3(140, -10, 15);
    const Pt kF = Meet(f, x, a.f, b.f);
    const Pt kH = AtX(a.h, c.h, kF.x);
    const Pt lF = Meet(f, x, a.f, c.f);
    const Pt lH = AtX(a.h, b.h, lF.x);

    Select(ThickPen(0));
    Select(Figure);
    FillPoly({a.f, b.f, c.f});
    FillPoly({a.h, b.h, c.h});
    Line(f, kF);
    Path({lF, x, h});
    Select(Result);
    Line(kH, lH);
    Line(kF, lF);
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Axis(8, 200);
    Line(kF, kH);
    Line(lF, lH);
    Dots({kF, lF, kH, lH}, 3);
    Italic(19, {At(a.f, -20, -8, "A''"), At(b.f, 4, -6, "B''"), At(c.f, 7, -9, "C''"), At(a.h, -18, -8, "A'"),
                At(b.h, 4, -6, "B'"), At(c.h, 9, -8, "C'"), At(f, 23, -10, "f"), At(h, -40, -18, "h")});
    Upright(13, {At(f, 28, 0, "0"), At(h, -31, -8, "0")});
    SymbolFace(21, {At(f, 36, -11, "(S)"), At(h, -24, -19, "(S)")});
}

// Right: M'' = f0(Σ) x f0(Ω) and N' = h0(Σ) x h0(Ω) give the line MN.
void Drawing2() {
    UseBox6(2);
    const Pt fS = P(70, -70), xS = P(170, 0), hS = P(10, 50);
    const Pt fW = P(195, -50), xW = P(30, 0), hW = P(100, 70);
    const Pt mF = Meet(fS, xS, fW, xW);
    const Pt mH = OnAxis(mF);
    const Pt nH = Meet(hS, xS, hW, xW);
    const Pt nF = OnAxis(nH);
    const Pt eF = Mix(2, mF, -1, nF), eH = Mix(2, mH, -1, nH);
    const Pt gF = Mix(1.8, nF, -0.8, mF), gH = Mix(1.8, nH, -0.8, mH);
    const Pt j = Mix(0.45, mF, 0.55, xW);
    const Pt k = Mix(0.45, nH, 0.55, xS);

    Select(ThickPen(0));
    Traces(fS, xS, hS);
    Traces(fW, xW, hW);
    Select(Result);
    Line(mF, nF);
    Line(nH, mH);
    Select(Extension);
    Line(eF, mF);
    Line(eH, mH);
    Line(nF, gF);
    Line(nH, gH);
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Axis(8, 200);
    Line(mF, mH);
    Line(nH, nF);
    Dots({mF, nH, mH, nF}, 3);
    Path({j, Off(j, -15, -10), Off(j, -55, -10)});
    Path({k, Off(k, 25, 30), Off(k, 65, 30)});
    Names({{fS, "f", -39, -5, -34, 5, "(S)", -26, -6},
           {hW, "h", 5, -17, 14, -7, "(W)", 21, -18},
           {fS, "f", -45, 23, -40, 33, "(W)", -32, 22},
           {k, "h", 28, 7, 37, 17, "(S)", 43, 6}});
}

// Wrong: the horizontal traces are parallel, so the line of intersection is
// a horizontal line, but it is drawn through a point N'' of f0(Σ) that is
// not on f0(Ω).
void Drawing3() {
    UseBox6(3);
    const double s = 50.0 / 90.0;
    const Pt fS = P(40, -70), xS = P(100, 0), hS = P(190, 50);
    const Pt fW = P(140, -72), xW = P(30, 0), hW = P(150, 120 * s);
    const Pt nF = Meet(fS, Slope(fS, xS), fW, (-10 * Sy()) / (33 * Sx()));
    const Pt nH = OnAxis(nF);
    const double kh = Slope(xS, hS);

    Select(ThickPen(0));
    Traces(fS, xS, hS);
    Traces(fW, xW, hW);
    Select(Result);
    Line(nH, AtX(nH, kh, P(190, 0).x));
    Line(nF, {P(190, 0).x, nF.y});
    Select(Extension);
    Line(nF, {nF.x - 45 * Sx(), nF.y});
    Line(nH, AtX(nH, kh, nH.x - 45 * Sx()));
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Axis(8, 200);
    Line(nF, nH);
    Dots({nF, nH}, 3);
    Names({{fS, "f", 19, -5, 24, 5, "(S)", 32, -6},
           {fW, "f", 4, -3, 9, 7, "(W)", 17, -4},
           {hS, "h", -29, -35, -20, -25, "(S)", -12, -36},
           {hW, "h", -62, -13, -53, -3, "(W)", -45, -14}});
}

// Right: two triangles; the frontally projecting planes through DE and DF
// cut ABC along 1-2 and 3-4, which gives K and L; visibility is shown.
void Drawing4() {
    UseBox6(4);
    const Sp a = S3(40, -50, 10), b = S3(110, -63, 65), c = S3(170, -10, 43);
    const Sp d = S3(30, -15, 60), e = S3(140, -67, 5), f = S3(185, -30, 30);
    const Pt oneF = Meet(d.f, e.f, a.f, c.f), oneH = AtX(a.h, c.h, oneF.x);
    const Pt twoF = Meet(d.f, e.f, b.f, c.f), twoH = AtX(b.h, c.h, twoF.x);
    const Pt kH = Meet(d.h, e.h, oneH, twoH), kF = AtX(d.f, e.f, kH.x);
    const Pt threeF = Meet(d.f, f.f, a.f, c.f), threeH = AtX(a.h, c.h, threeF.x);
    const Pt fourF = Meet(d.f, f.f, b.f, c.f), fourH = AtX(b.h, c.h, fourF.x);
    const Pt lH = Meet(d.h, f.h, threeH, fourH), lF = AtX(d.f, f.f, lH.x);
    const Pt u = Mix(0.19, a.h, 0.81, c.h), v = Mix(0.55, a.h, 0.45, c.h);
    const Pt w = Mix(0.6, d.h, 0.4, e.h), z = Mix(0.62, d.h, 0.38, f.h);

    Select(Outline);
    Select(Figure);
    FillPoly({a.f, b.f, c.f});
    FillPoly({a.h, b.h, c.h});
    FillPoly({d.f, e.f, f.f});
    FillPoly({d.h, e.h, f.h});
    Select(Section);
    FillPoly({twoF, oneF, threeF, fourF});
    FillPoly({u, v, w, z});
    Select(ThickPen(0));
    Path({twoF, e.f, f.f, fourF});
    Path({c.f, b.f, a.f, oneF});
    Path({kF, d.f, lF});
    Line(c.f, threeF);
    Path({a.h, b.h, c.h, u});
    Path({lH, f.h, e.h, kH});
    Path({w, d.h, z});
    Line(v, a.h);
    Select(Hidden);
    Line(oneF, threeF);
    Line(fourF, lF);
    Line(twoF, kF);
    Line(d.h, f.h);
    Line(d.h, e.h);
    Line(a.h, c.h);
    Select(Result);
    Line(kH, lH);
    Line(kF, lF);
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Line(oneF, oneH);
    Line(twoF, twoH);
    Line(twoH, oneH);
    Line(kF, kH);
    Line(threeF, threeH);
    Line(fourF, fourH);
    Line(threeH, fourH);
    Line(lF, lH);
    Dots({oneF, twoF, oneH, twoH, threeF, fourF, threeH, fourH}, 2);
    Dots({kH, kF, lH, lF}, 3);
    Italic(18, {At(a.f, -22, -10, "A''"), At(b.f, -13, -15, "B''"), At(c.f, 6, -8, "C''"), At(a.h, -17, -10, "A'"),
                At(b.h, -22, -5, "B'"), At(c.h, 4, -4, "C'"), At(d.f, -22, -10, "D''"), At(e.f, 9, -10, "E''"),
                At(f.f, -5, -21, "F''"), At(d.h, -18, -10, "D'"), At(e.h, -4, -16, "E'"), At(f.h, -5, -21, "F'")});
}

// Wrong: the plane of the crossing lines a, b and the plane of the parallel
// lines m, n are cut by two frontal planes, which gives only the frontal
// projection of the line of intersection.
void Drawing5() {
    UseBox6(5);
    const Sp a1 = S3(15, -5, 25), a2 = S3(60, -45, 65), a3 = S3(80, -25, 15);
    const Sp m1 = S3(105, -20, 10), m2 = S3(160, -60, 70);
    const Sp n1 = S3(135, 0, 10), n2 = S3(190, -40, 70);
    const double y1 = P(0, 50).y, y2 = P(0, 32).y;
    // The point of the line pq in the frontal plane of horizontal trace y.
    auto cut = [](const Sp& p, const Sp& q, double y) {
        const Pt h = AtY(p.h, q.h, y);
        return Sp{AtX(p.f, q.f, h.x), h};
    };
    const Sp pt1 = cut(a1, a2, y1), pt2 = cut(a2, a3, y1), pt3 = cut(m1, m2, y1), pt4 = cut(n1, n2, y1);
    const Sp pt5 = cut(a1, a2, y2), pt6 = cut(m1, m2, y2), pt7 = cut(n1, n2, y2);
    const Pt kF = Meet(pt3.f, pt4.f, pt1.f, pt2.f);
    const Pt lF = Meet(pt6.f, Slope(pt3.f, pt4.f), pt5.f, Slope(pt1.f, pt2.f));
    const Pt e1 = Mix(1.8, kF, -0.8, lF), e2 = Mix(2.5, lF, -1.5, kF);

    Select(ThickPen(0));
    Select(ColorBrush(14));
    Path({a1.h, a2.h, a3.h});
    Path({a1.f, a2.f, a3.f});
    Line(m1.h, m2.h);
    Line(m1.f, m2.f);
    Line(n1.h, n2.h);
    Line(n1.f, n2.f);
    Select(Result);
    Line(e1, e2);
    Select(ThinPen(0));
    Line(P(10, 50), P(190, 50));
    Line(P(10, 32), P(190, 32));
    for (const Sp* p : {&pt1, &pt5, &pt2, &pt3, &pt4, &pt7}) Line(p->f, p->h);
    Line(pt4.f, kF);
    Line(pt1.f, kF);
    Line(pt5.f, lF);
    Line(pt7.f, lF);
    Dots({pt1.f, pt1.h, pt5.f, pt5.h, pt2.f, pt2.h, pt3.f, pt3.h, pt4.f, pt4.h, pt7.h, pt7.f}, 2);
    Dots({kF, lF}, 3);
    Italic(18, {At(a1.h, 10, 25, "a'"), At(a3.h, -3, 17, "b'"), At(a1.f, 10, -35, "a''"), At(a3.f, -10, 3, "b''"),
                At(m2.f, -10, -17, "m''"), At(n2.f, -10, -17, "n''"), At(m2.h, -29, -11, "m'"),
                At(n2.h, -25, -11, "n'")});
}

// Right: the frontal traces meet only on their extensions below the axis;
// M'' is that point, N' = h0(Σ) x h0(Ω), and the line runs through M and N
// across the box.
void Drawing6() {
    UseBox6(6);
    const Pt fS = P(10, -70), xS = P(50, 0), hS = P(190, 60);
    const Pt fW = P(175, -65), xW = P(105, 0), hW = P(160, 70);
    const Pt nH = Meet(hS, xS, hW, xW);
    const Pt nF = OnAxis(nH);
    const Pt mF = Meet(fS, xS, fW, xW);
    const Pt mH = OnAxis(mF);
    const double x15 = P(15, 0).x, x190 = P(190, 0).x;

    Select(ThickPen(0));
    Traces(fS, xS, hS);
    Traces(fW, xW, hW);
    Select(Result);
    Line(nH, AtX(mH, nH, x190));
    Line(nF, AtX(nF, mF, x190));
    Select(Hidden);
    Line(mF, xW);
    Line(mF, xS);
    Select(Extension);
    Line(nH, AtX(mH, nH, x15));
    Line(nF, AtX(nF, mF, x15));
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Axis(8, 200);
    Line(nH, nF);
    Line(mF, mH);
    Dots({nH, nF, mF, mH}, 3);
    Names({{fS, "f", 19, -5, 24, 5, "(S)", 32, -6},
           {fW, "f", -46, -10, -41, 0, "(W)", -33, -11},
           {hS, "h", -29, -32, -20, -22, "(S)", -12, -33},
           {hW, "h", -54, -16, -45, -6, "(W)", -37, -17}});
}

}  // namespace
}  // namespace quiz3_17

void DrawQuiz3_17Question3() {
    using namespace quiz3_17;
    Drawing1();
    Drawing2();
    Drawing3();
    Drawing4();
    Drawing5();
    Drawing6();
    HeadingText(40, 10, "3. Отметьте чертежи, на которых пересечение");
    HeadingText(300, 35, "плоскостей  найдено  правильно");
}
