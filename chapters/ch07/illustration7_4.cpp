// Illustration 7.4: the cycloid.  A circle resting on a line is divided into
// twenty parts, the divisions are laid off along the line and the circle is
// rolled one division per press; a horizontal link from each division point
// gives the next point of the curve.  The curtate and prolate cycloids follow
// as key frames, one rolling position per press.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>
#include <iterator>

short CycloidFrame = 0;

namespace {

// The geometry, device pixels, kept from step 0 on: the radius R, the
// centre c and the base line y in OriginY; the second radius d of the
// curtate and prolate figures.
double R, CentreX, CentreY, SecondRadius;

// A_i in tx/ty[A0 + i], B_i.x in tz[A0 + i] (i = 0..20), A'_i in
// tx/ty[SecondA0 + i], the leader's anchor L in tx/ty[LeaderAnchor].
enum : int { A0 = 0, Ninth = 9, A20 = 20, SecondA0 = 50, SecondA20 = 70, LeaderAnchor = 100 };
double CurveX(int j) { return tx[A20 - j] + tz[j] - CentreX; }
double CurveY(int j) { return ty[A20 - j]; }
double SecondCurveX(int j) { return tx[SecondA20 - j] - CentreX + tz[j]; }
double SecondCurveY(int j) { return ty[SecondA20 - j]; }

void BaseLine() {
    Select(ThinPen(Black));
    DrawLine(0, OriginY, ScreenWidth, OriginY);
}

void ComputeDivisions() {
    double phi = 0;
    for (int i = 0; i <= 20; ++i) {
        tx[i] = CentreX + R * std::sin(phi);
        ty[i] = CentreY + R * std::cos(phi);
        tz[i] = CentreX + 1.05 * R * phi;
        phi += Pi / 10;
    }
    tx[LeaderAnchor] = CentreX - R * std::sin(Radians(153));
    ty[LeaderAnchor] = CentreY + R * std::cos(Radians(153));
}

void ComputeSecondCircle() {
    double phi = 0;
    for (int i = 0; i <= 20; ++i) {
        tx[SecondA0 + i] = CentreX + SecondRadius * std::sin(phi);
        ty[SecondA0 + i] = CentreY + SecondRadius * std::cos(phi);
        phi += Pi / 10;
    }
}

void ShelfLeader() {
    Select(ThinPen(Black));
    Path({{tx[LeaderAnchor], ty[LeaderAnchor]},
          {tx[LeaderAnchor] - 15 * ScaleX, ty[LeaderAnchor] - 30 * ScaleY},
          {tx[LeaderAnchor] - 95 * ScaleX, ty[LeaderAnchor] - 30 * ScaleY}});
}

// "R / n" and "D = 2p" on the leader's shelf, and, with withDelta, the "D"
// beside B_9 under the line.
void ShelfLabels(bool withDelta) {
    SelectTextColour(CrimsonText);
    LabelFont(20, Symbol, Regular);
    Label(tx[LeaderAnchor], ty[LeaderAnchor], -92, -50, "D = 2p");
    if (withDelta) Label(tz[Ninth], OriginY, 10, 3, "D");
    ReleaseFont();
    // "R / n" follows the measured pi, which is wider in the Symbol face
    // than the shelf's fixed place for it allows.
    const double x = Trunc(tx[LeaderAnchor] - 92 * ScaleX);
    PieceAfterText({Trunc(20 * ScaleY), Symbol, Regular}, x, "D = 2p", "p", {Trunc(19 * ScaleY), Times, Italic},
                   "R / n", Trunc(ty[LeaderAnchor] - 49 * ScaleY), 1);
}

void DivisionDots(int from) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = from; i <= 20; ++i) DrawCircle(tx[i], ty[i], 3 * ScaleY);
    for (int i = from; i <= 20; ++i) DrawCircle(tz[i], OriginY, 3 * ScaleY);
}

// The two fixed circles about c and the dot at c.
void FixedCircles() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, R);
    Select(ThickPen(Teal));
    EllipseOutline({CentreX, CentreY}, SecondRadius);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{CentreX, CentreY}}, 3);
}

// The continuous curve of radius rho from a = -pi over 800 points.
void ContinuousCurve(double rho) {
    Select(ThickPen(DarkBlue));
    CurvePolyline(-Pi, Pi / 200, 800, [rho](double a) {
        return Pt{CentreX + 1.05 * R * a - rho * std::sin(a), CentreY + rho * std::cos(a)};
    });
}

void RollingPosition(int k) {
    if (k > 1) {
        // The previous circle, its centre, link and radius, erased in white.
        Select(ThickPen(White));
        Select(ColorBrush(White));
        EllipseOutline({tz[k - 1], CentreY}, R);
        DrawCircle(tz[k - 1], CentreY, 3 * ScaleY);
        DrawLine(tx[A20 + 1 - k], ty[A20 + 1 - k], CurveX(k - 1), CurveY(k - 1));
        DrawLine(tz[k - 1], CentreY, tz[k - 1], OriginY);
        // The white pen notched the base line where the circle touched it.
        BaseLine();
    }
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, R);
    Select(ThinPen(DarkBlue));
    EllipseOutline({tz[k], CentreY}, R);
    Select(ThickPen(Green));
    if (k < 20) DrawLine(tx[A20 - k], ty[A20 - k], CurveX(k), CurveY(k));
    DrawLine(tz[k], CentreY, tz[k], OriginY);
    DivisionDots(1);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    for (int j = 0; j <= k; ++j) DrawCircle(CurveX(j), CurveY(j), 3 * ScaleY);
    DrawCircle(CentreX, CentreY, 3 * ScaleY);
    DrawCircle(tz[k], CentreY, 3 * ScaleY);
    DrawCircle(tx[A0], ty[A0], 3 * ScaleY);
    if (k == 20) {
        Select(ThickPen(DarkBlue));
        DrawLine(CurveX(20), CurveY(20), CurveX(19), CurveY(19));
        for (int j = 18; j >= 0; --j) PathTo({CurveX(j), CurveY(j)});
    }
}

// The setting of the curtate (step 25) and prolate (step 29) key frames.
void SecondFigure(bool curtate) {
    ComputeDivisions();
    ComputeSecondCircle();
    DivisionDots(0);
    DrawLine(CentreX, CentreY, CentreX, curtate ? OriginY : ty[SecondA0]);
    DrawCircle(tx[SecondA0], ty[SecondA0], 3 * ScaleY);
    ShelfLabels(true);
    CycloidFrame = 0;
}

void KeyFrame(bool curtate) {
    const int m = ++CycloidFrame;
    ClearScreen();
    BaseLine();
    if (curtate) ShelfLeader();
    FixedCircles();
    DivisionDots(0);
    if (curtate) ShelfLabels(true);
    Select(ThickPen(Green));
    DrawLine(tx[SecondA20 - m], ty[SecondA20 - m], SecondCurveX(m), SecondCurveY(m));
    DrawLine(tz[m], CentreY, tz[m], OriginY);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (curtate) {
        DrawLine(CentreX, CentreY, tx[A20 - m], ty[A20 - m]);
    } else {
        DrawLine(CentreX, CentreY, tx[SecondA20 - m], ty[SecondA20 - m]);
    }
    DrawCircle(tx[SecondA20 - m], ty[SecondA20 - m], 3 * ScaleY);
    DrawCircle(tz[m], OriginY, 3 * ScaleY);
    Select(ThinPen(Teal));
    EllipseOutline({tz[m], CentreY}, SecondRadius);
    Select(ThinPen(DarkBlue));
    EllipseOutline({tz[m], CentreY}, R);
    Select(ColorBrush(DarkBlue));
    DrawCircle(tz[m], CentreY, 3 * ScaleY);
    for (int j = 0; j <= m; ++j) DrawCircle(SecondCurveX(j), SecondCurveY(j), 3 * ScaleY);
    if (curtate) {
        Text7_4Page2();
    } else {
        Text7_4Page3();
    }
    if (m < 20) HoldStep();
}

void QPolyline() {
    Select(ThickPen(DarkBlue));
    DrawLine(SecondCurveX(0), SecondCurveY(0), SecondCurveX(1), SecondCurveY(1));
    for (int j = 2; j <= 20; ++j) PathTo({SecondCurveX(j), SecondCurveY(j)});
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {370, 300, "Точка, отмеченная на окружности,"},
    {340, 323, "которая катится без скольжения по прямой,"},
    {340, 346, "описывает кривую, называемую циклоидой."},
    {365, 369, "Для построения циклоиды окружность делят"},
    {335, 392, "на равные части и развёртывают её в прямую."},
    {365, 421, "Когда при качении центр окружности ока-"},
    {335, 444, "жется над точкой деления, точка займёт"},
    {335, 467, "положение, указанное горизонтальной  связкой."},
    {370, 496, "Уравнение циклоиды"},
};
const TextLine Page1Formula[] = {
    {580, 496, "x = R (  f  -  sin f  ) ,"},
    {580, 519, "y = R cos f  ."},
};

// The construction of pages 2 and 3 is told in the same words.
const char* const Construction[4] = {
    "Построение выполняется так же, как и для",
    "циклоиды: положение точки при качении",
    "круга показывает горизонтальная связка,",
    "проведённая из соответствующей точки деления.",
};

const TextLine Page2Lines[] = {
    {342, 300, "Укороченную  циклоиду  описывают  точки,"},
    {310, 320, "лежащие внутри круга, перекатываемого"},
    {310, 340, "без скольжения по прямой линии."},
    {335, 360, Construction[0]},
    {305, 380, Construction[1]},
    {305, 400, Construction[2]},
    {305, 420, Construction[3]},
    {305, 440, "Кривая не имеет точек возврата."},
    {340, 460, "Уравнение  укороченной циклоиды:"},
};
const TextLine Page2Formula[] = {
    {500, 490, "x = R  f  -  ( R - d ) sin f  ,"},
    {500, 513, "y = ( R - d ) cos f  ."},
};

const TextLine Page3Lines[] = {
    {335, 320, "Удлинённую  циклоиду  описывают  точки,"},
    {305, 340, "лежащие вне перекатываемого круга, на"},
    {305, 360, "продолжении любого из его радиусов."},
    {335, 380, Construction[0]},
    {305, 400, Construction[1]},
    {305, 420, Construction[2]},
    {305, 440, Construction[3]},
    {305, 460, "Кривая образует петли."},
    {340, 480, "Уравнение  удлинённой циклоиды:"},
};
const TextLine Page3Formula[] = {
    {500, 505, "x = R  f  -  ( R + d ) sin f  ,"},
    {500, 528, "y = ( R + d ) cos f  ."},
};

// Each page: its title and its formula in blue, then its text in black.

// The formula of page 1 follows the ink of the words that introduce it,
// its second line under its first.
const PageDescription Page1 = {.height = FixedBody7,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {510, 270, "Циклоида", 26, BlueText}};
MORLIN_PAGE("7.4", Page1);

const PageBlock Page2Runs[] = {{FixedBody7, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Page2Formula,
                               .style = Italic,
                               .title = {450, 270, "Укороченная циклоида", 26, BlueText},
                               .runs = Page2Runs};
MORLIN_PAGE("7.4", Page2);

const PageBlock Page3Runs[] = {{FixedBody7, BlackText, Page3Lines}};
const PageDescription Page3 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Page3Formula,
                               .style = Italic,
                               .title = {460, 290, "Удлинённая циклоида", 26, BlueText},
                               .runs = Page3Runs};
MORLIN_PAGE("7.4", Page3);

// A page, after which the labels of later steps take the height of its text.
void PrintCycloidPage(const PageDescription& page) {
    if (PrintPage(page)) TextFontHeight = static_cast<short>(FixedBody7.Pixels());
}

}  // namespace

void Text7_4Page1() {
    if (!PrintPage(Page1)) return;
    const PageFont body = PageBodyFont(Page1), formula = {FixedHeight(24).Pixels(), Times, Italic};
    const TextLine& words = Page1Lines[std::size(Page1Lines) - 1];
    const double x = TextInk(body, PageX(words.x, words.x), words.text).right + 8 * Sx() -
                     TextInk(formula, 0, Page1Formula[0].text).left;
    SelectTextColour(BlueText);
    for (const TextLine& line : Page1Formula) PrintPiece(formula, x, Trunc(line.y * ScaleY), line.text);
    SelectTextColour(BlackText);
    TextFontHeight = static_cast<short>(FixedBody7.Pixels());
}

void Text7_4Page2() { PrintCycloidPage(Page2); }

void Text7_4Page3() { PrintCycloidPage(Page3); }

namespace {

void Given() {
    SetCaption("    7.4  Циклоида");
    OriginY = 230 * ScaleY;
    R = 80 * ScaleX;
    CentreX = 140 * ScaleX;
    CentreY = OriginY - R;
    BaseLine();
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{CentreX, CentreY}}, 3);
    Text7_4Page1();
}

void CircleDivisions() {
    ComputeDivisions();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i <= 20; ++i) DrawCircle(tx[i], ty[i], 3 * ScaleY);
    ShelfLeader();
    ShelfLabels(false);
}

void DivisionsLaidOff() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 1; i <= 20; ++i) DrawCircle(tz[i], OriginY, 3 * ScaleY);
    SelectTextColour(CrimsonText);
    LabelFont(20, Symbol, Regular);
    Label(tz[Ninth], OriginY, 10, 3, "D");
    ReleaseFont();
}

// Steps 3 to 22: the circle rolled to division 1 to 20.
void Roll() { RollingPosition(StepIndex - 2); }

void Cycloid() {
    WhiteRectPx(0, 0, ScreenWidth, OriginY + 25 * ScaleY);
    BaseLine();
    ContinuousCurve(R);
}

void CurtateGiven() {
    SecondRadius = 0.75 * R;
    ClearScreen();
    BaseLine();
    FixedCircles();
    Text7_4Page2();
}

void CurtateSetting() {
    ShelfLeader();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    SecondFigure(true);
}

void CurtateFrame() { KeyFrame(true); }

void CurtateCurve() {
    ClearScreen();
    BaseLine();
    ContinuousCurve(0.75 * R);
    Text7_4Page2();
}

void ProlateSetting() {
    SecondRadius = 1.5 * R;
    ClearScreen();
    BaseLine();
    ShelfLeader();
    FixedCircles();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    SecondFigure(false);
    Text7_4Page3();
}

void ProlateFrame() { KeyFrame(false); }

void ProlateCurve() {
    ClearScreen();
    BaseLine();
    ContinuousCurve(1.5 * R);
    Text7_4Page3();
}

// clang-format off
const StepRoutine Steps[] = {
    Given, CircleDivisions, DivisionsLaidOff,
    Roll, Roll, Roll, Roll, Roll, Roll, Roll, Roll, Roll, Roll,
    Roll, Roll, Roll, Roll, Roll, Roll, Roll, Roll, Roll, Roll,
    Cycloid, CurtateGiven, CurtateSetting, CurtateFrame, QPolyline, CurtateCurve,
    ProlateSetting, ProlateFrame, QPolyline, ProlateCurve,
};
// clang-format on

}  // namespace

void Illustration7_4() { RunStep(Steps); }
