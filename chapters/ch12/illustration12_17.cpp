// Illustration 12.17: from the oblique frontal dimetry of the base, its
// front right quarter cut away, the working drawing is built at the left:
// the front view as half view and half section, the top view, the side
// view as a full section.  The views are at the pictorial's scale 2.4 and
// in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

namespace {

constexpr double Kv = 2.4;

const TextLine PageLines[] = {
    {50, 420, "По косоугольной фронтальной диметрии"},
    {31, 440, "детали   ''Основание''  подготовим  для  неё"},
    {30, 460, "рабочий чертёж,  снабдив его необходимы-"},
    {29, 480, "ми  разрезами."},
};
const PageDescription Page = {FixedHeight(21), BlackText, PageLines};
MORLIN_PAGE("12.17", Page);

// Front view: model (X, Z); top view: X and the depth off the mid-depth
// line (design units); side view: model (Y, Z), the back at its left.
double FX(double x) { return (80 + Kv * x) * ScaleX; }
double FY(double z) { return (190 - Kv * z) * ScaleY; }
double TY(double off) { return (322 + off) * ScaleY; }
double SX(double y) { return (484 + Kv * (60 - y)) * ScaleX; }
constexpr double TopY = 250, BottomY = 394;

void FLine(double x1, double z1, double x2, double z2) { Line({FX(x1), FY(z1)}, {FX(x2), FY(z2)}); }

// The left half of the front outline and its mirror about X = 67.5.
// clang-format off
const double Outline[12][2] = {{0, 0},  {0, 12},  {37.5, 12}, {37.5, 60}, {67.5, 60}, {67.5, 52},
                               {45.5, 52}, {45.5, 8}, {67.5, 8}, {67.5, 4}, {35.5, 4}, {33.5, 0}};
// clang-format on
void HalfOutlineOfBase(bool right, POINT* pts) {
    for (int i = 0; i < 12; ++i) {
        const double x = right ? 135 - Outline[i][0] : Outline[i][0];
        pts[i] = {Trunc(FX(x)), Trunc(FY(Outline[i][1]))};
    }
}

// Hatching at 45 degrees falling to the right, in pen 185, clipped to the
// path the figure function builds.
void Hatch(void (*figures)()) {
    BeginClipPath();
    figures();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 100; ++i) {
        const double x = (10 * i - 100) * ScaleX;
        PathFrom(PixelPt(Trunc(x), 0));
        PathTo(PixelPt(Trunc(ScreenWidth + x), ScreenHeight));
    }
    RemoveClip();
}
void OutlineThrough(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    PathFrom({p[0], p[1]});
    for (size_t i = 2; i + 1 < xy.size(); i += 2) PathTo({p[i], p[i + 1]});
    CloseClipFigure();
}

void FrontAxis() {
    Select(AxisPen);
    Line({FX(67.5), FY(60) - 15 * ScaleY}, {FX(67.5), FY(0) + 15 * ScaleY});
}

void Step0() {
    SetCaption("    12.17  Основание");
    Base12_17Frame(2.4, 390, 530);
    Select(ThickPen(DarkBlue));
    Base12_17BackHole(NoBrush);
    Base12_17Edges();
    Base12_17Holes();
    Base12_17Faces();
    Select(ThinPen(DarkBlue));
    Base12_17HatchY30(-150, 10, 100);
    Base12_17HatchX67(3, 3, 50);
    Text12_17Page1();
}

void Step1() {
    POINT pts[12];
    Select(ThickPen(DarkBlue));
    HalfOutlineOfBase(false, pts);
    DrawPolygon(pts, 12);
    HalfOutlineOfBase(true, pts);
    DrawPolygon(pts, 12);
    Select(ThickPen(White));
    FLine(67.5, 60, 67.5, 0);
    Select(ThickPen(DarkBlue));
    FLine(37.5, 60, 97.5, 60);
    FLine(45.5, 52, 89.5, 52);
    FLine(45.5, 8, 89.5, 8);
    FLine(35.5, 4, 99.5, 4);
    EllipseOutline({FX(67.5), FY(30)}, 10 * Kv * ScaleY);
    FrontAxis();
    const double w = (10 * Kv + 15) * ScaleX;
    Line({FX(67.5) - w, FY(30)}, {FX(67.5) + w, FY(30)});
}

void Step2() {
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(FX(0)), Trunc(TopY * ScaleY), Trunc(FX(135)), Trunc(BottomY * ScaleY));
    Line({FX(37.5), TopY * ScaleY}, {FX(37.5), BottomY * ScaleY});
    Line({FX(97.5), TopY * ScaleY}, {FX(97.5), BottomY * ScaleY});
    Select(AxisPen);
    Line({FX(67.5), (TopY - 10) * ScaleY}, {FX(67.5), (BottomY + 10) * ScaleY});
    Line({FX(0) - 10 * ScaleX, TY(0)}, {FX(135) + 10 * ScaleX, TY(0)});
}

// The slot square's x, kept for the section of step 5.
double SlotRight() { return FX(67.5) + 7.5 * Kv * ScaleX + ScaleX; }

void Step3() {
    Select(ThickPen(DarkBlue));
    const double x0 = FX(67.5) - 7.5 * Kv * ScaleX, x1 = SlotRight();
    const double y0 = TY(-7.5 * Kv), y1 = TY(7.5 * Kv);
    Line({x0, y0}, {x1, y0});
    Line({x1, y0}, {x1, y1});
    Line({x1, y1}, {x0, y1});
    Line({x0, y1}, {x0, y0});
    DrawCircle(FX(120), TY(0), 5 * Kv * ScaleY);
    DrawCircle(FX(15), TY(0), 5 * Kv * ScaleY);
    Select(AxisPen);
    const double h = (5 * Kv + 10) * ScaleY;
    Line({FX(120), TY(0) - h}, {FX(120), TY(0) + h});
    Line({FX(15), TY(0) - h}, {FX(15), TY(0) + h});
}

void Step4() {
    Select(ThickPen(DarkBlue));
    const double up = TY(-5 * Kv), down = TY(5 * Kv);
    Path({{FX(97.5), up}, {FX(110), up}, {FX(110), down}, {FX(97.5), down}});
    Path({{FX(37.5), up}, {FX(25), up}, {FX(25), down}, {FX(37.5), down}});
    FLine(37.5, 60, 25, 12);
    FLine(97.5, 60, 110, 12);
}

void RightHalfOfBase() {
    POINT pts[12];
    HalfOutlineOfBase(true, pts);
    DrawPolygon(pts, 12);
}

void Step5() {
    Hatch(RightHalfOfBase);
    Select(ThinPen(White));
    DrawRectangle(Trunc(FX(67.5)), Trunc(FY(60)), Trunc(SlotRight()), Trunc(FY(52)));
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(FX(120) - 5 * Kv * ScaleX), Trunc(FY(0) + ScaleY), Trunc(FX(120) + 5 * Kv * ScaleX + ScaleX),
                  Trunc(FY(12)));
    FLine(37.5, 60, 97.5, 60);
    FLine(45.5, 52, 89.5, 52);
    Line({SlotRight(), FY(60)}, {SlotRight(), FY(52)});
    FrontAxis();
    for (double x : {120.0, 15.0}) Line({FX(x), FY(0) + 10 * ScaleY}, {FX(x), FY(12) - 15 * ScaleY});
}

void Step6() {
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(SX(60)), Trunc(FY(60)), Trunc(SX(0)), Trunc(FY(0)));
}

void Step7() {
    Select(ThickPen(DarkBlue));
    Path({{SX(0), FY(52)}, {SX(52), FY(52)}, {SX(52), FY(8)}, {SX(0), FY(8)}});
    Line({SX(60), FY(4)}, {SX(0), FY(4)});
}

double SlotX(int side) { return (556 + side * 7.5 * Kv) * ScaleX; }

void Step8() {
    Select(ThickPen(DarkBlue));
    Line({SX(60), FY(20)}, {SX(52), FY(20)});
    Line({SX(60), FY(40)}, {SX(52), FY(40)});
    Line({SlotX(-1), FY(60)}, {SlotX(-1), FY(52)});
    Line({SlotX(1), FY(60)}, {SlotX(1), FY(52)});
    Select(AxisPen);
    Line({SX(60) - 10 * ScaleX, FY(30)}, {SX(52) + 15 * ScaleX, FY(30)});
}

void SideSection() {
    OutlineThrough({SX(0), FY(60), SlotX(1), FY(60), SlotX(1), FY(52), SX(0), FY(52)});
    OutlineThrough(
        {SlotX(-1), FY(60), SX(60), FY(60), SX(60), FY(40), SX(52), FY(40), SX(52), FY(52), SlotX(-1), FY(52)});
    OutlineThrough({SX(60), FY(20), SX(60), FY(4), SX(0), FY(4), SX(0), FY(8), SX(52), FY(8), SX(52), FY(20)});
}

void Step9() { Hatch(SideSection); }

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Text12_17Page1() { PrintPage(Page); }

void Illustration12_17() { RunStep(Steps); }
