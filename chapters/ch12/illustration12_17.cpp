// Illustration 12.17: from the oblique frontal dimetry of the base, its
// front right quarter cut away, the working drawing is built at the left:
// the front view as half view and half section, the top view, the side
// view as a full section.  The views are at the pictorial's scale 2.4 and
// in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

namespace {

constexpr double ViewScale = 2.4;

const TextLine PageLines[] = {
    {50, 420, "По косоугольной фронтальной диметрии"},
    {31, 440, "детали   ''Основание''  подготовим  для  неё"},
    {30, 460, "рабочий чертёж,  снабдив его необходимы-"},
    {29, 480, "ми  разрезами."},
};
const PageDescription Page = {FixedHeight(21), BlackText, PageLines};
MORLIN_PAGE("12.17", Page);

// The base, in its own units (mm): X along its length, Y its depth from
// the front, Z its height.  A flange of FlangeHeight runs its whole length;
// from BodyX in from either end the hollow body rises to Height, its walls
// Wall thick; under the body a recess RecessHeight high, its sides slanting
// out from RecessX to RecessFootX at the foot.  The back wall has a round
// hole about (MidX, HoleZ); the top a square slot about its middle; the
// flange a bolt hole BoltX in from either end; a rib from BodyX at the top
// to LugX on the flange braces each end wall, LugHalfWidth either side of
// the mid-depth.
constexpr double Length = 135, Depth = 60, Height = 60, MidX = Length / 2;
constexpr double FlangeHeight = 12, BodyX = 37.5, Wall = 8;
constexpr double RecessHeight = 4, RecessX = 35.5, RecessFootX = 33.5;
constexpr double HoleZ = 30, HoleRadius = 10, SlotHalfSide = 7.5;
constexpr double BoltX = 15, BoltRadius = 5, LugX = 25, LugHalfWidth = 5;

// The views, in design units at the pictorial's scale: the front view
// shows (X, Z) from its corner at (FrontLeft, FrontFoot), the top view X
// and the depth off the mid-depth line at TopMidY, the side view (Y, Z),
// the back at its left edge SideBackX.
constexpr double FrontLeft = 80, FrontFoot = 190, TopMidY = 322, SideBackX = 484;
double FrontViewX(double x) { return FrontLeft + ViewScale * x; }
double FrontViewY(double z) { return FrontFoot - ViewScale * z; }
Pt Front(double x, double z) { return {FrontViewX(x), FrontViewY(z)}; }
Pt Top(double x, double offMidDepth) { return {FrontViewX(x), TopMidY + ViewScale * offMidDepth}; }
double SideViewX(double y) { return SideBackX + ViewScale * (Depth - y); }
Pt Side(double y, double z) { return {SideViewX(y), FrontViewY(z)}; }

// The centre lines run past what they cross by these design lengths.
constexpr double AxisOverhang = 15, ShortAxisOverhang = 10;
// The figure draws the slot's right side in the front and top views, and
// the right and foot sides of the bolt hole's box in the half section, one
// unit beyond the edges they stand for.
constexpr double DrawnEdgeBeyond = 1;
// The hatching: HatchLines lines at 45 degrees falling to the right,
// HatchSpacing apart across the window, the first HatchFirstAcross from its
// top-left corner: enough of them to cover it.
constexpr double HatchSpacing = 10, HatchFirstAcross = -100;
constexpr int HatchLines = 100;
constexpr Pen HatchPen = ThinPen(DarkBlue), EdgePen = ThickPen(DarkBlue);
// The thick line that paints out the front view's middle line, where its
// two halves meet.
constexpr Pen PaintOutPen = ThickPen(White);

const View d(DesignUnits);

void FrontViewLine(double x1, double z1, double x2, double z2) { d.Line(Front(x1, z1), Front(x2, z2)); }
// A line across the front view at height z from x to its mirror Length - x.
void FrontAcross(double x, double z) { FrontViewLine(x, z, Length - x, z); }

// The left half of the front outline, and its mirror about X = MidX.
const Pt Outline[] = {{0, 0},         {0, FlangeHeight},     {BodyX, FlangeHeight},         {BodyX, Height},
                      {MidX, Height}, {MidX, Height - Wall}, {BodyX + Wall, Height - Wall}, {BodyX + Wall, Wall},
                      {MidX, Wall},   {MidX, RecessHeight},  {RecessX, RecessHeight},       {RecessFootX, 0}};
constexpr int OutlineCorners = static_cast<int>(std::size(Outline));
void HalfOutlineOfBase(bool right) {
    Pt pts[OutlineCorners];
    for (int i = 0; i < OutlineCorners; ++i) pts[i] = Front(right ? Length - Outline[i].x : Outline[i].x, Outline[i].y);
    d.Polygon(pts, OutlineCorners);
}

// Hatching in HatchPen, clipped to the path the figure function builds.
void Hatch(void (*figures)()) {
    BeginClipPath();
    figures();
    ClipToPath();
    Select(HatchPen);
    for (int i = 0; i < HatchLines; ++i) {
        const double across = HatchSpacing * i + HatchFirstAcross;
        d.Line(WindowPoint{{0, 0}, {across, 0}}, WindowPoint{{1, 1}, {across, 0}});
    }
    RemoveClip();
}
void OutlineThrough(std::initializer_list<Pt> corners) {
    const Pt* p = corners.begin();
    d.PathFrom(p[0]);
    for (size_t i = 1; i < corners.size(); ++i) d.PathTo(p[i]);
    CloseClipFigure();
}

void FrontAxis() {
    d.Line(AxisPen, Pt{FrontViewX(MidX), FrontViewY(Height) - AxisOverhang},
           Pt{FrontViewX(MidX), FrontViewY(0) + AxisOverhang});
}
// The edges of the body's top and of the cavity's ceiling across the front view.
void TopEdgesInFront() {
    Select(EdgePen);
    FrontAcross(BodyX, Height);
    FrontAcross(BodyX + Wall, Height - Wall);
}
// The slot square's right side, in the front and the top views.
double SlotRight() { return FrontViewX(MidX) + SlotHalfSide * ViewScale + DrawnEdgeBeyond; }

void Given() {
    SetCaption("    12.17  Основание");
    const pictured_part::Frame f = {ViewScale, {390, 530}};
    Select(EdgePen);
    pictured_part::BackHole(f, NoBrush);
    pictured_part::Edges(f);
    pictured_part::Holes(f);
    pictured_part::Faces(f);
    Select(HatchPen);
    pictured_part::HatchY30(f, -150, 10, 100);
    pictured_part::HatchX67(f, 3, 3, 50);
    Text12_17Page1();
}

void FrontView() {
    Select(EdgePen);
    HalfOutlineOfBase(false);
    HalfOutlineOfBase(true);
    d.Line(PaintOutPen, Front(MidX, Height), Front(MidX, 0));
    TopEdgesInFront();
    FrontAcross(BodyX + Wall, Wall);
    FrontAcross(RecessX, RecessHeight);
    d.Circle(Front(MidX, HoleZ), HoleRadius * ViewScale);
    FrontAxis();
    const double w = HoleRadius * ViewScale + AxisOverhang;
    d.Line(Pt{FrontViewX(MidX) - w, FrontViewY(HoleZ)}, Pt{FrontViewX(MidX) + w, FrontViewY(HoleZ)});
}

void TopView() {
    Select(EdgePen);
    d.Rectangle(Top(0, -Depth / 2), Top(Length, Depth / 2));
    for (double x : {BodyX, Length - BodyX}) d.Line(Top(x, -Depth / 2), Top(x, Depth / 2));
    Select(AxisPen);
    d.Line(Top(MidX, -Depth / 2) - Pt{0, ShortAxisOverhang}, Top(MidX, Depth / 2) + Pt{0, ShortAxisOverhang});
    d.Line(Top(0, 0) - Pt{ShortAxisOverhang, 0}, Top(Length, 0) + Pt{ShortAxisOverhang, 0});
}

void SlotAndHolesInTop() {
    Select(EdgePen);
    const double x0 = FrontViewX(MidX) - SlotHalfSide * ViewScale, x1 = SlotRight();
    const double y0 = Top(0, -SlotHalfSide).y, y1 = Top(0, SlotHalfSide).y;
    const Pt slot[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) d.Line(slot[i], slot[(i + 1) % 4]);
    d.Dots({Top(Length - BoltX, 0), Top(BoltX, 0)}, BoltRadius * ViewScale);
    Select(AxisPen);
    const double h = BoltRadius * ViewScale + ShortAxisOverhang;
    for (double x : {Length - BoltX, BoltX}) d.Line(Top(x, 0) - Pt{0, h}, Top(x, 0) + Pt{0, h});
}

void LugsInTop() {
    Select(EdgePen);
    for (double end : {Length, 0.0}) {
        const double wall = end == 0 ? BodyX : Length - BodyX, lug = end == 0 ? LugX : Length - LugX;
        d.Path({Top(wall, -LugHalfWidth), Top(lug, -LugHalfWidth), Top(lug, LugHalfWidth), Top(wall, LugHalfWidth)});
    }
    FrontViewLine(BodyX, Height, LugX, FlangeHeight);
    FrontViewLine(Length - BodyX, Height, Length - LugX, FlangeHeight);
}

void RightHalfOfBase() { HalfOutlineOfBase(true); }

void FrontHalfSection() {
    Hatch(RightHalfOfBase);
    Select(ThinPen(White));
    d.Rectangle(Front(MidX, Height), {SlotRight(), FrontViewY(Height - Wall)});
    Select(EdgePen);
    const double boltX = FrontViewX(Length - BoltX), boltR = BoltRadius * ViewScale;
    d.Rectangle({boltX - boltR, FrontViewY(0) + DrawnEdgeBeyond},
                {boltX + boltR + DrawnEdgeBeyond, FrontViewY(FlangeHeight)});
    TopEdgesInFront();
    d.Line(Pt{SlotRight(), FrontViewY(Height)}, Pt{SlotRight(), FrontViewY(Height - Wall)});
    FrontAxis();
    for (double x : {Length - BoltX, BoltX})
        d.Line(Pt{FrontViewX(x), FrontViewY(0) + ShortAxisOverhang},
               Pt{FrontViewX(x), FrontViewY(FlangeHeight) - AxisOverhang});
}

void SideViewOutline() {
    Select(EdgePen);
    d.Rectangle(Side(Depth, Height), Side(0, 0));
}

void SideViewInside() {
    Select(EdgePen);
    d.Path({Side(0, Height - Wall), Side(Depth - Wall, Height - Wall), Side(Depth - Wall, Wall), Side(0, Wall)});
    d.Line(Side(Depth, RecessHeight), Side(0, RecessHeight));
}

// The slot's side nearer the back (-1) or the front (+1) in the side view.
double SlotX(int side) { return SideViewX(Depth / 2 - side * SlotHalfSide); }

void SideViewSlot() {
    Select(EdgePen);
    for (double z : {HoleZ - HoleRadius, HoleZ + HoleRadius}) d.Line(Side(Depth, z), Side(Depth - Wall, z));
    for (int side : {-1, 1}) d.Line(Pt{SlotX(side), FrontViewY(Height)}, Pt{SlotX(side), FrontViewY(Height - Wall)});
    d.Line(AxisPen, Side(Depth, HoleZ) - Pt{ShortAxisOverhang, 0}, Side(Depth - Wall, HoleZ) + Pt{AxisOverhang, 0});
}

// The side section's three faces: the top before the slot, the top behind
// it with the back wall down to the hole, the back wall under the hole
// with the floor.
void SideSection() {
    const double inner = Depth - Wall, top = Height - Wall;
    OutlineThrough({Side(0, Height), {SlotX(1), FrontViewY(Height)}, {SlotX(1), FrontViewY(top)}, Side(0, top)});
    OutlineThrough({{SlotX(-1), FrontViewY(Height)},
                    Side(Depth, Height),
                    Side(Depth, HoleZ + HoleRadius),
                    Side(inner, HoleZ + HoleRadius),
                    Side(inner, top),
                    {SlotX(-1), FrontViewY(top)}});
    OutlineThrough({Side(Depth, HoleZ - HoleRadius), Side(Depth, RecessHeight), Side(0, RecessHeight), Side(0, Wall),
                    Side(inner, Wall), Side(inner, HoleZ - HoleRadius)});
}

void SideSectionHatched() { Hatch(SideSection); }

const StepRoutine Steps[] = {Given,        FrontView,         TopView,         SlotAndHolesInTop,
                             LugsInTop,    FrontHalfSection,  SideViewOutline, SideViewInside,
                             SideViewSlot, SideSectionHatched};

}  // namespace

void Text12_17Page1() { PrintPage(Page); }

void Illustration12_17() { RunStep(Steps); }
