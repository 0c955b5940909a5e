// Illustration 8.6: cones and cylinders, ruled surfaces with one directrix.
// A cone in a dimetric picture with a sweeping generator and a fan of
// generators; a general cylinder over a wavy directrix likewise; then in
// Monge's drawing a cone (A' found from A'' through a generator) and beside
// it a cylinder (A'' found from A').
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The dimetric axes.
Pt O, XEnd, YEnd, ZEnd;

void DimetricAxes() {
    Select(ThinPen(Black));
    Line(O, XEnd);
    Line(O, YEnd);
    Line(O, ZEnd);
}

// ---------------------------------------------------------------- scene 1
Pt Ec, M1, M2, S;
double Ea, Eb;

Pt OnDirectrix(double deg) {
    const double t = Radians(deg);
    return {Ec.x + Ea * std::cos(t), Ec.y + Eb * std::sin(t)};
}

void VisibleHalfOfM() {
    Select(ThickPen(DarkBlue));
    const double k = Slope(M1.x, M1.y, M2.x, M2.y);
    DrawEllipseArcBetweenSlopes(Ec.x, Ec.y, Ea, Eb, k, k, SecondToFirst);
}

// What stands in scene 1 besides the sweeping line.
void ConeStanding() {
    DimetricAxes();
    VisibleHalfOfM();
    Select(ThinPen(DarkBlue));
    Line(M1, S);
    Line(M2, S);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S}, 2);
    Labels(22, Italic, {{M2.x, M2.y, -50, 95, "m"}, {S.x, S.y, -5, -25, "S"}, {S.x, S.y, -73, 150, "n"}});
}

// ---------------------------------------------------------------- scene 2
Pt C1, C2, N1, N2, T1, T2, Tail, Tip, H1, H2;
double Unit, A1, B1, A2, B2, Kx, Km, Ks, Gen;

Pt OnEllipse1(double deg) {
    const double t = Radians(deg);
    return {C1.x + A1 * std::cos(t), C1.y + B1 * std::sin(t)};
}
Pt OnEllipse2(double deg) {
    const double t = Radians(deg);
    return {C2.x + A2 * std::cos(t), C2.y - B2 * std::sin(t)};
}
Pt GeneratorEnd(Pt p) {
    const Crossings generatorCrossings = PointsAlong(p, Ks, Gen);
    return {generatorCrossings.b.x, generatorCrossings.b.y};
}

// The head of an arrow: the perpendicular to the shaft through the point
// at fraction f from the tail meets the circle of radius 3 about it.
void ArrowHeadPoints(Pt tail, Pt tip, double f, double k, Pt* h1, Pt* h2) {
    const Pt m = {(1 - f) * tail.x + f * tip.x, (1 - f) * tail.y + f * tip.y};
    const Crossings headCrossings = PointsAlong(m, -1 / k, 3 * ScaleY);
    *h1 = {headCrossings.a.x, headCrossings.a.y};
    *h2 = {headCrossings.b.x, headCrossings.b.y};
}

void DrawArrow(Pt tail, Pt tip, Pt h1, Pt h2, double dx, double dy) {
    Line(tail, tip);
    Path({h1, tip, {h2.x + dx * ScaleX, h2.y + dy * ScaleY}});
}

void Directrix2() {
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(C1.x, C1.y, A1, B1, Kx, Km, FirstToSecond);
    DrawEllipseArcBetweenSlopes(C2.x, C2.y, A2, B2, Kx, Km, SecondToFirst);
}

void CylinderStanding(bool second) {
    Select(ThinPen(Black));
    DrawArrow(Tail, Tip, H1, H2, 1, -1);
    DrawLine(T1.x - Sx(60), T1.y - Sy(11), T1.x - Sx(50), T1.y - Sy(11));
    DimetricAxes();
    Directrix2();
    Select(ThinPen(DarkBlue));
    Line(N1, T1);
    if (second) Line(N2, T2);
    Labels(22, Italic, {{N2.x, N2.y, -50, 43, "m"}, {T1.x, T1.y, -60, -15, "s"}, {T1.x, T1.y, -48, 150, "n"}});
}

// ----------------------------------------------------------- scenes 3 and 4
// A directrix in Monge's drawing: the horizontal and the frontal ellipse.
struct MongeDirectrix {
    Pt h, f;  // centres
    double ha, hb, fa, fb;
    Pt p2h, p3h, p2f, p3f;
};
MongeDirectrix D3, D4;
Pt SPlan, SFront, Af3, Ah3, One3f, One3h;
Pt EPlan, EFront, Far3h, Far3f, Ah4, Af4, One4h, One4f, Far1h, Far1f;
Pt Tail2, Tip2, Tail1, Tip1, G1, G2, G3, G4;
double Kh, Kf;

double UpperY(const MongeDirectrix& d, double x) {
    return d.h.y - (d.hb / d.ha) * ClampedRoot(d.ha * d.ha - (d.h.x - x) * (d.h.x - x));
}
double LowerY(const MongeDirectrix& d, double x) {
    return d.f.y + (d.fb / d.fa) * ClampedRoot(d.fa * d.fa - (d.f.x - x) * (d.f.x - x));
}

void SetEnds(MongeDirectrix& d, double x2, double x3) {
    d.p2h = {x2, UpperY(d, x2)};
    d.p3h = {x3, UpperY(d, x3)};
    d.p2f = {x2, LowerY(d, x2)};
    d.p3f = {x3, LowerY(d, x3)};
}

void DrawDirectrix(const MongeDirectrix& d) {
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(d.h.x, d.h.y, d.ha, d.hb, Slope(d.h.x, d.h.y, d.p3h.x, d.p3h.y),
                                Slope(d.h.x, d.h.y, d.p2h.x, d.p2h.y), FirstToFirst);
    DrawEllipseArcBetweenSlopes(d.f.x, d.f.y, d.fa, d.fb, Slope(d.f.x, d.f.y, d.p2f.x, d.p2f.y),
                                Slope(d.f.x, d.f.y, d.p3f.x, d.p3f.y), SecondToSecond);
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    8.6  Конусы,  цилиндры");
    O = Dev(305, 310);
    const double ax = Radians(7.166666666666667), ay = Radians(41.416666666666664);
    XEnd = {O.x - Sx(300 * std::cos(ax)), O.y + Sy(300 * std::sin(ax))};
    YEnd = {O.x + Sx(210 * std::cos(ay)), O.y + Sy(210 * std::sin(ay))};
    ZEnd = {O.x, O.y - Sy(280)};
    Ec = Dev(200, 420);
    Ea = Sx(175);
    Eb = Sy(115);
    M1 = OnDirectrix(175);
    M2 = OnDirectrix(355);
    S = Dev(160, 50);
    SelectTextColour(BlackText);
    ConeStanding();
    Text8_6Page1();
}

void Step1() {
    Select(ThinPen(DarkBlue));
    Line(M2, S);
}

void Step2() {
    for (int i = 0; i <= 34; ++i) {
        const Pt p = OnDirectrix(170 - 5 * i);
        Select(ThinPen(DarkBlue));
        Line(p, S);
        Line(M1, S);
        Sleep(30);
        Select(ThinPen(White));
        Line(p, S);
        // The white line cut the axes it crossed.
        DimetricAxes();
    }
    ConeStanding();
}

void Step3() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) {
        Line(OnDirectrix(155 - 20 * i), S);
        Sleep(45);
    }
}

void Step4() {
    Unit = 95 * ScaleY;
    C1 = Dev(140, 450);
    A1 = 1.07 * Unit;
    B1 = 0.37 * Unit;
    A2 = 0.7 * A1;
    B2 = 0.7 * B1;
    Kx = Slope(O.x, O.y, XEnd.x, XEnd.y);
    const Crossings c2Crossings = PointsAlong(C1, Kx, 1.7 * Unit);
    C2 = {c2Crossings.b.x, c2Crossings.b.y};
    const double kd = Kx + 0.12;
    const Crossings n1Crossings = IntersectLineEllipse(C1.x, C1.y, A1, B1, C1.x, C1.y, kd);
    N1 = {n1Crossings.b.x, n1Crossings.b.y};
    const Crossings n2Crossings = IntersectLineEllipse(C2.x, C2.y, A2, B2, C2.x, C2.y, kd);
    N2 = {n2Crossings.a.x, n2Crossings.a.y};
    Km = Slope(C2.x, C2.y, N2.x, N2.y);
    T1 = Dev(110, 50);
    Ks = Slope(N1.x, N1.y, T1.x, T1.y);
    Gen = std::hypot(T1.x - N1.x, T1.y - N1.y);
    const Crossings t2Crossings = PointsAlong(N2, Ks, Gen);
    T2 = {t2Crossings.b.x, t2Crossings.b.y};
    Tail = Dev(70, 40);
    Tip = {Sx(63), Tail.y + Ks * (Sx(63) - Tail.x)};
    ArrowHeadPoints(Tail, Tip, 0.68, Ks, &H1, &H2);
    WhiteRectPx(0, 0, Trunc(YEnd.x), ScreenHeight);
    SelectTextColour(BlackText);
    CylinderStanding(false);
    Text8_6Page2();
}

void Step5() {
    Select(ThinPen(DarkBlue));
    Line(N2, T2);
}

void Step6() {
    for (int run = 0; run < 2; ++run)
        for (int i = 0; i <= 29; ++i) {
            const Pt p = run == 0 ? OnEllipse1(185 + 5 * i) : OnEllipse2(195 + 5 * i);
            const Pt q = GeneratorEnd(p);
            Select(ThinPen(DarkBlue));
            Line(p, q);
            if (run == 0) Line(N1, T1);
            else Line(N2, T2);
            DimetricAxes();
            Sleep(25);
            Select(ThinPen(White));
            Line(p, q);
            // The white line cut what it crossed: the axes (O-X too),
            // the directrix, the generators and the labels.
            CylinderStanding(true);
        }
    Select(ThinPen(DarkBlue));
    Line(N2, T2);
}

void Step7() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 13; ++i) {
        const Pt p = OnEllipse1(191 + 10 * i);
        Line(p, GeneratorEnd(p));
        Sleep(25);
    }
    for (int i = 0; i <= 12; ++i) {
        const Pt p = OnEllipse2(195 + 12 * i);
        Line(p, GeneratorEnd(p));
        Sleep(25);
    }
    Select(ThinPen(Black));
    Line(O, ZEnd);
}

void Step8() {
    D3 = {Dev(120, 400), Dev(140, 160), Sx(100), Sy(80), Sx(110), Sy(130), {}, {}, {}, {}};
    SetEnds(D3, Sx(40), Sx(200));
    SPlan = Dev(250, 530);
    SFront = Dev(250, 30);
    Af3 = Dev(130, 190);
    ClearScreen();
    Select(ThinPen(Black));
    DrawLine(0, Sy(300), Sx(450), Sy(300));
    DrawDirectrix(D3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {SPlan, SFront}, 2);
    Line(D3.p2h, SPlan);
    Line(D3.p3h, SPlan);
    Line(D3.p2f, SFront);
    Line(D3.p3f, SFront);
    Dots(ThinPen(Red), ColorBrush(Red), {Af3});
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {{D3.p3h.x, D3.p3h.y, -40, -12, "m'"},
            {SPlan.x, SPlan.y, 0, 4, "S '"},
            {Af3.x, Af3.y, -20, -22, "A''"},
            {D3.p3f.x, D3.p3f.y, -40, -10, "m''"},
            {SFront.x, SFront.y, -6, -23, "S ''"}});
    Text8_6Page3();
}

void Step9() {
    const Crossings one3fCrossings = IntersectLineEllipse(D3.f.x, D3.f.y, D3.fa, D3.fb, SFront.x, SFront.y,
                                                          Slope(SFront.x, SFront.y, Af3.x, Af3.y));
    One3f = {one3fCrossings.b.x, one3fCrossings.b.y};
    Select(ThinPen(DarkBlue));
    Line(SFront, One3f);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {{One3f.x + ScaleX, One3f.y}}, 2);
    Labels(19, Regular, {{One3f.x, One3f.y, -25, -4, "1' '"}});
}

void Step10() {
    One3h = {One3f.x, UpperY(D3, One3f.x)};
    Select(ThinPen(DarkGreen));
    Line(One3f, One3h);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {{One3h.x + ScaleX, One3h.y + ScaleY}}, 2);
    Labels(19, Regular, {{One3h.x, One3h.y, -18, -14, "1'"}});
}

void Step11() {
    Select(ThinPen(DarkBlue));
    Line(One3h, SPlan);
}

void Step12() {
    Ah3 = {Af3.x, SPlan.y + Slope(SPlan.x, SPlan.y, One3h.x, One3h.y) * (Af3.x - SPlan.x)};
    Select(ThinPen(DarkGreen));
    Line(Af3, Ah3);
    Dots(ThinPen(Red), ColorBrush(Red), {Ah3, Af3});
    Labels(22, Italic, {{Ah3.x, Ah3.y, 12, -12, "A'"}});
}

void Step13() {
    D4 = D3;
    D4.h = MovedBy(D3.h, 200, 30);
    D4.f = MovedBy(D3.f, 200, 0);
    SetEnds(D4, Sx(240), Sx(400));
    EPlan = MovedBy(SPlan, 90, -30);
    EFront = MovedBy(SFront, 90, 30);
    Kh = Slope(D4.p2h.x, D4.p2h.y, EPlan.x, EPlan.y);
    Kf = Slope(D4.p2f.x, D4.p2f.y, EFront.x, EFront.y);
    Far3h = {D4.p3h.x + EPlan.x - D4.p2h.x, D4.p3h.y + EPlan.y - D4.p2h.y};
    Far3f = {D4.p3f.x + EFront.x - D4.p2f.x, D4.p3f.y + EFront.y - D4.p2f.y};
    Ah4 = MovedBy(Ah3, 210, 50);
    Tail2 = Dev(450, 30);
    Tip2 = {Sx(435), Tail2.y - Sx(15) * Kf};
    Tail1 = Dev(450, 520);
    Tip1 = {Sx(435), Tail1.y - Sx(15) * Kh};
    ArrowHeadPoints(Tail2, Tip2, 0.65, Kf, &G1, &G2);
    ArrowHeadPoints(Tail1, Tip1, 0.65, Kh, &G3, &G4);
    Select(ThinPen(Black));
    DrawArrow(Tail2, Tip2, G1, G2, 2, 0);
    DrawArrow(Tail1, Tip1, G3, G4, 2, 0);
    DrawLine(Tail2.x + Sx(10), Tail2.y - Sy(6), Tail2.x + Sx(20), Tail2.y - Sy(6));
    DrawLine(Tail1.x + Sx(10), Tail1.y + Sy(1), Tail1.x + Sx(20), Tail1.y + Sy(1));
    DrawDirectrix(D4);
    Select(ThinPen(DarkBlue));
    Line(D4.p2h, EPlan);
    Line(D4.p2f, EFront);
    Line(D4.p3h, Far3h);
    Line(D4.p3f, Far3f);
    Select(ThinPen(Red));
    DrawCircle(Ah4.x, Ah4.y, 3 * ScaleY);
    Labels(22, Italic,
           {{D4.p3h.x, D4.p3h.y, -38, -12, "m'"},
            {Ah4.x, Ah4.y, 12, -14, "A'"},
            {D4.p3f.x, D4.p3f.y, -38, -10, "m''"},
            {Tail2.x, Tail2.y, 10, -10, "s ''"},
            {Tail1.x, Tail1.y, 10, -3, "s '"}});
}

void Step14() {
    const Crossings one4hCrossings = IntersectLineEllipse(D4.h.x, D4.h.y, D4.ha, D4.hb, Ah4.x, Ah4.y, Kh);
    One4h = {one4hCrossings.a.x, one4hCrossings.a.y};
    Far1h = {One4h.x + EPlan.x - D4.p2h.x, One4h.y + EPlan.y - D4.p2h.y};
    Select(ThinPen(DarkBlue));
    Line(One4h, Far1h);
    Select(ThinPen(Magenta));
    DrawCircle(One4h.x + ScaleX, One4h.y + ScaleY, 2 * ScaleY);
    Labels(19, Regular, {{One4h.x, One4h.y, -17, -14, "1'"}});
}

void Step15() {
    One4f = {One4h.x, LowerY(D4, One4h.x)};
    Select(ThinPen(DarkGreen));
    Line(One4h, One4f);
    Select(ThinPen(Magenta));
    DrawCircle(One4f.x + ScaleX, One4f.y, 2 * ScaleY);
    Labels(19, Regular, {{One4f.x, One4f.y, -25, -4, "1' '"}});
}

void Step16() {
    Far1f = {Far1h.x, One4f.y + Kf * (Far1h.x - One4f.x)};
    Select(ThinPen(DarkBlue));
    Line(One4f, Far1f);
}

void Step17() {
    Af4 = {Ah4.x, One4f.y + Kf * (Ah4.x - One4f.x)};
    Select(ThinPen(DarkGreen));
    Line(Ah4, Af4);
    Select(ThinPen(Red));
    DrawCircle(Af4.x, Af4.y, 3 * ScaleY);
    DrawCircle(Ah4.x, Ah4.y, 3 * ScaleY);
    Labels(22, Italic, {{Af4.x, Af4.y, 12, -14, "A''"}});
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17,
};
// clang-format on

}  // namespace

void Illustration8_6() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {505, 12, "Поверхность  называют  линейчатой,"},
    {488, 30, "если  она  образована  движением"},
    {488, 48, "прямой  линии  -  образующей.  Закон"},
    {488, 66, "движения  образующей  обычно  за-"},
    {488, 84, "дают  неподвижными  линиями  или"},
    {488, 102, "поверхностями  -  направляющими."},
    {505, 120, "В  общем  случае  для  того,  чтобы"},
    {488, 138, "прямые  образовали  поверхность,  не-"},
    {488, 156, "обходимы  три  направляющие.  Но"},
    {488, 174, "есть  поверхности  и  с  одной  на-"},
    {488, 192, "правляющей:  у  них  дополнитель-"},
    {488, 210, "ные  условия  подразумеваются."},
    {488, 228, "Это  конические  и  цилиндрические"},
    {488, 246, "поверхности,  а  также  поверхности"},
    {488, 264, "с  ребром  возврата  (торсы)."},
};
// clang-format on
// clang-format off
const TextLine ConeLines[] = {
    {508, 325, "Если  две  из  трёх  направляю-"},
    {488, 345, "щих  пересекаются,  то  образую-"},
    {488, 365, "щая  во  всех  положениях  про-"},
    {488, 385, "ходит  через  произвольную  на-"},
    {488, 405, "правляющую  и  точку  -  вершину"},
    {488, 425, "конической  поверхности."},
};
// clang-format on
// clang-format off
const TextLine CylinderLines[] = {
    {508, 325, "Если  две  из  трёх  направляю-"},
    {488, 345, "щих  пересекаются  в  несобствен-"},
    {488, 365, "ной  точке,  то  получим  цилинд-"},
    {488, 385, "рическая  поверхность  общего  ви-"},
    {488, 405, "да.  Её  образующие  проходят  через"},
    {488, 425, "произвольную  направляющую  па-"},
    {488, 445, "раллельно  заданному  направлению."},
};
// clang-format on
const TextLine Page3Lines[] = {
    {522, 180, "Образующие  конуса  и  цилин-"},
    {500, 200, "дра  удобно  использовать  для"},
    {500, 220, "построения  недостающих  про-"},
    {500, 240, "екций  точек,  принадлежащих"},
    {500, 260, "этим  поверхностям."},
    {522, 280, "Если  направляющая  -  алге-"},
    {500, 300, "браическая  кривая  некоторого"},
    {522, 360, "Поэтому  направляющими  ко-"},
    {500, 380, "нусов  и  цилиндров  второго"},
    {500, 400, "порядка  служат  дуги  эллип-"},
    {500, 420, "сов,  парабол  или  гипербол."},
};

// The text of the cones' page: light blue (100, 100, 255).
constexpr COLORREF LightBlueText = 16737380;

const TextLine ConesHeading[] = {{600, 302, "КОНУСЫ"}};
const PageBlock Page1Runs[] = {
    {.height = FixedHeight(22), .colour = NavyText, .lines = ConesHeading},
    {.height = Body8Tall21, .colour = BlackText, .lines = ConeLines},
};
const PageDescription Page1 = {.height = TwoLevelHeight(20, 19.5),
                               .colour = LightBlueText,
                               .lines = Page1Lines,
                               .runs = Page1Runs};
MORLIN_PAGE("8.6", Page1);

// The heading over the white panel, then the black text.
const TextLine CylindersHeading[] = {{600, 302, "ЦИЛИНДРЫ"}};
const PageBlock Page2Runs[] = {{.height = Body8Tall21, .colour = BlackText, .lines = CylinderLines}};
const PageDescription Page2 = {.height = FixedHeight(22),
                               .colour = NavyText,
                               .lines = CylindersHeading,
                               .runs = Page2Runs};
MORLIN_PAGE("8.6", Page2);

// The lines that name the order: the italic n a word space after the words
// before it, the words after it close after its ink.
constexpr SetFont OrderItalic = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page3Orders[] = {
    {500, 500, 320, BlackText, {{RunFont::Body, 0, "порядка"},
                                {OrderItalic, 5, "n"},
                                {RunFont::Body, 1, ",  то и порядок  поверх-"}}},
    {500, 500, 340, BlackText, {{RunFont::Body, 0, "ности  также  равен"}, {OrderItalic, 5, "n."}}},
};
// clang-format on
const PageDescription Page3 = {.height = LargeBody8,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3Orders};
MORLIN_PAGE("8.6", Page3);

}  // namespace

void Text8_6Page1() {
    if (!PrintPage(Page1)) return;
    // The later labels take the height of the black text.
    TextFontHeight = static_cast<short>(Body8Tall21.Pixels());
}

void Text8_6Page2() {
    if (TextHidden) return;
    WhiteRectPx(450 * ScaleX, 300 * ScaleY, ScreenWidth, ScreenHeight);
    PrintPage(Page2);
    TextFontHeight = static_cast<short>(Body8Tall21.Pixels());
}

void Text8_6Page3() { PrintPage(Page3); }
