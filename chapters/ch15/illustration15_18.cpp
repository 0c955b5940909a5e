// Illustration 15.18: the relative position of figures in perspective, in
// three problems: a line meeting a vertical plane (steps 0-4, by the
// secondary projections), a line meeting an inclined plane (steps 5-10, by
// a vertical auxiliary plane through the line), and the line of
// intersection of two planes (steps 11-18, by the common point of their
// traces and the meet Q of their vanishing lines).  Hidden pieces are drawn
// over in white and again dashed.  Points in design units in tx, ty; each
// problem draws from the device copy of its first step.
#include "chapters/ch15/ch15_10.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = BoxFrontBrush;
constexpr Brush AuxiliaryBrush = MistBrush;

#define I19 19, Times, Italic
#define Sym19 19, Symbol, Regular
#define R16 16, Times, Regular
#define R13 13, Times, Regular

// A line with a hidden piece: drawn over whole in white, then its visible
// pieces in the thick blue pen and the hidden piece dashed.
void WithHiddenPiece(int from, int to, std::initializer_list<std::pair<int, int>> visible, int h1, int h2) {
    Line(ThickPen(White), DevicePt(from), DevicePt(to));
    Select(ThickPen(DarkBlue));
    for (const auto& v : visible) Line(DevicePt(v.first), DevicePt(v.second));
    Line(HiddenPen, DevicePt(h1), DevicePt(h2));
}

// --------------------------------------- a line and a vertical plane
// The horizon's ends (HorizonEnd only an x), the vanishing point L, the
// vertical plane W and its secondary projection W1 (the near and far
// corners of its foot and top), the line a' and its secondary projection
// a'1, their meets A' and A'1 with the plane, and where they pass the
// plane's near edge.
namespace VerticalPlane {
// clang-format off
enum : int {
    HorizonStart, HorizonEnd, L, PlaneNearFoot, PlaneFarFoot, PlaneFarTop, PlaneNearTop,
    LineStart, LineEnd, Line1Start, Line1End, A1Image, AImage, Line1AtPlaneEdge, LineAtPlaneEdge,
};
// clang-format on
}  // namespace VerticalPlane

void ComputeVertical() {
    using namespace VerticalPlane;
    d.Set(HorizonStart, 20, 280);
    d.Set(HorizonEnd, tx[HorizonStart] + 400, ty[HorizonStart]);
    d.Set(L, tx[HorizonStart] + 50, ty[HorizonStart]);
    d.Set(PlaneNearFoot, tx[HorizonStart] + 320, ty[HorizonStart] + 220);
    d.Set(PlaneFarFoot, 0.6 * tx[L] + 0.4 * tx[PlaneNearFoot], 0.6 * ty[L] + 0.4 * ty[PlaneNearFoot]);
    d.Set(PlaneFarTop, tx[PlaneFarFoot], ty[PlaneFarFoot] - 140);
    PointAtX(d, PlaneNearTop, L, d.Slope(L, PlaneFarTop), tx[PlaneNearFoot]);
    d.Set(LineStart, tx[PlaneFarTop] - 10, ty[PlaneNearTop] - 20);
    d.Set(LineEnd, tx[PlaneNearFoot] + 30, ty[PlaneNearFoot] - 90);
    d.Set(Line1Start, tx[LineStart], ty[PlaneNearFoot] - 100);
    d.Set(Line1End, tx[LineEnd], ty[PlaneNearFoot] - 30);
    d.Meet(A1Image, Line1Start, d.Slope(Line1Start, Line1End), PlaneNearFoot, d.Slope(PlaneFarFoot, PlaneNearFoot));
    PointAtX(d, AImage, LineStart, d.Slope(LineStart, LineEnd), tx[A1Image]);
    PointAtX(d, Line1AtPlaneEdge, Line1Start, d.Slope(Line1Start, Line1End), tx[PlaneNearFoot]);
    PointAtX(d, LineAtPlaneEdge, LineStart, d.Slope(LineStart, LineEnd), tx[PlaneNearFoot]);
    CopyTableToDevice(0, 99);
}

void LineAndVerticalPlane() {
    using namespace VerticalPlane;
    SetCaption("    15.18    Взаимное  положение  фигур");
    ComputeVertical();
    Select(ThickPen(Black));
    Line(DevicePt(HorizonStart), DeviceXY(HorizonEnd, HorizonStart));
    Select(ThickPen(DarkBlue));
    Select(PlaneBrush);
    PolygonOf({DevicePt(PlaneNearFoot), DevicePt(PlaneFarFoot), DevicePt(PlaneFarTop), DevicePt(PlaneNearTop)});
    Line(DevicePt(LineStart), DevicePt(LineEnd));
    Line(DevicePt(Line1Start), DevicePt(Line1End));
    Select(ThinPen(Black));
    Line(DevicePt(HorizonStart), DeviceXY(HorizonEnd, HorizonStart));
    Line(ThinPen(DarkBlue), DevicePt(L), DevicePt(PlaneFarFoot));
    Line(DevicePt(L), DevicePt(PlaneFarTop));
    SelectTextColour(BlackText);
    Labels(I19, {LabelNear(DevicePt(HorizonStart), 10, 3, "h"), LabelNear(DevicePt(LineStart), -5, 15, "a'"),
                 LabelNear(DevicePt(Line1Start), 5, 10, "a'"), LabelNear(DevicePt(L), -5, -20, "L"),
                 LabelNear(DevicePt(PlaneNearTop), -9, 14, "'"), LabelNear(DevicePt(PlaneFarFoot), 32, -6, "'")});
    Labels(Sym19, {LabelNear(DevicePt(PlaneNearTop), -20, 15, "W"), LabelNear(DevicePt(PlaneFarFoot), 20, -5, "W")});
    Labels(R13, {LabelNear(DevicePt(Line1Start), 14, 20, "1"), LabelNear(DevicePt(PlaneFarFoot), 33, 5, "1")});
    Text15_18Page1();
}

void MeetOfSecondaryProjections() {
    using namespace VerticalPlane;
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A1Image)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(A1Image), -8, 7, "A'")});
    Labels(R13, {LabelNear(DevicePt(A1Image), 2, 17, "1")});
}

void MeetingPointA() {
    using namespace VerticalPlane;
    Line(LinkPen, DevicePt(A1Image), DevicePt(AImage));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A1Image), DevicePt(AImage)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(AImage), 2, -21, "A'")});
}

void SecondaryLineVisibility() {
    using namespace VerticalPlane;
    WithHiddenPiece(Line1Start, Line1End, {{Line1Start, A1Image}, {Line1End, Line1AtPlaneEdge}}, A1Image,
                    Line1AtPlaneEdge);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1Image)});
}

void LineVisibility() {
    using namespace VerticalPlane;
    WithHiddenPiece(LineStart, LineEnd, {{LineStart, AImage}, {LineAtPlaneEdge, LineEnd}}, AImage, LineAtPlaneEdge);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage)});
}

// -------------------------------------- a line and an inclined plane
// The horizon's start and the base line's end (the horizon's end above
// it), the triangle A'B'C' of the plane and its secondary projection, the
// line a' and its secondary projection a'1, the points 1' and 2' where the
// auxiliary plane through a' cuts the plane's sides (first on the
// secondary projection), the line's meet N' with the plane and N'1.
namespace InclinedPlane {
// clang-format off
enum : int {
    HorizonStart, BaseEnd, AImage, BImage, CImage, A1Image, B1Image, C1Image,
    LineStart, LineEnd, Line1End, Line1Start, One1Image, Two1Image, OneImage, TwoImage, NImage, N1Image,
};
// clang-format on
}  // namespace InclinedPlane

void ComputeInclined() {
    using namespace InclinedPlane;
    d.Set(HorizonStart, 20, 240);
    d.Set(BaseEnd, tx[HorizonStart] + 450, ty[HorizonStart] + 300);
    d.Set(AImage, tx[HorizonStart] + 120, ty[HorizonStart] + 90);
    d.Set(BImage, tx[AImage] + 200, ty[HorizonStart] - 40);
    d.Set(CImage, tx[AImage] + 85, ty[AImage] + 80);
    d.Set(A1Image, tx[AImage], ty[AImage] + 130);
    d.Set(B1Image, tx[BImage], ty[BImage] + 205);
    d.Set(C1Image, tx[CImage], ty[CImage] + 112);
    d.Set(LineStart, tx[AImage] - 30, ty[HorizonStart] + 20);
    d.Set(LineEnd, tx[BImage] + 40, ty[CImage] - 20);
    d.Set(Line1End, tx[LineEnd], ty[B1Image] + 22);
    d.Set(Line1Start, tx[LineStart], ty[A1Image] + 20);
    d.Meet(One1Image, C1Image, d.Slope(A1Image, C1Image), Line1End, d.Slope(Line1End, Line1Start));
    d.Meet(Two1Image, C1Image, d.Slope(B1Image, C1Image), Line1End, d.Slope(Line1End, Line1Start));
    PointAtX(d, OneImage, CImage, d.Slope(CImage, AImage), tx[One1Image]);
    PointAtX(d, TwoImage, CImage, d.Slope(CImage, BImage), tx[Two1Image]);
    d.Meet(NImage, LineStart, d.Slope(LineStart, LineEnd), OneImage, d.Slope(OneImage, TwoImage));
    PointAtX(d, N1Image, Line1End, d.Slope(Line1End, Line1Start), tx[NImage]);
    CopyTableToDevice(0, 99);
}

void PlaneTriangles() {
    using namespace InclinedPlane;
    Select(ThickPen(DarkBlue));
    Select(PlaneBrush);
    PolygonOf({DevicePt(AImage), DevicePt(BImage), DevicePt(CImage)});
    PolygonOf({DevicePt(A1Image), DevicePt(B1Image), DevicePt(C1Image)});
}

void LineAndInclinedPlane() {
    using namespace InclinedPlane;
    ComputeInclined();
    ClearScreen();
    Select(ThickPen(Black));
    Line(DevicePt(HorizonStart), DeviceXY(BaseEnd, HorizonStart));
    Line(DeviceXY(HorizonStart, BaseEnd), DevicePt(BaseEnd));
    PlaneTriangles();
    Select(ThinPen(Black));
    Line(DevicePt(HorizonStart), DeviceXY(BaseEnd, HorizonStart));
    Line(ThickPen(DarkBlue), DevicePt(LineStart), DevicePt(LineEnd));
    Line(DevicePt(Line1Start), DevicePt(Line1End));
    const Pt k = DeviceXY(HorizonStart, BaseEnd);
    Labels(I19, {LabelNear(DevicePt(HorizonStart), 10, 3, "h"), LabelNear(DevicePt(AImage), -18, -10, "A'"),
                 LabelNear(DevicePt(BImage), 7, -10, "B'"), LabelNear(DevicePt(CImage), 9, -10, "C '"),
                 LabelNear(DevicePt(A1Image), -20, -10, "A'"), LabelNear(DevicePt(B1Image), 7, -10, "B'"),
                 LabelNear(DevicePt(C1Image), 11, -8, "C '"), LabelNear(DevicePt(LineEnd), -35, -38, "a'"),
                 LabelNear(DevicePt(Line1End), -20, 4, "a'")});
    Labels(I19, {LabelNear(k, 10, -20, "k")});
    Labels(R13, {LabelNear(DevicePt(A1Image), -10, 0, "1"), LabelNear(DevicePt(B1Image), 17, 0, "1"),
                 LabelNear(DevicePt(C1Image), 21, 2, "1"), LabelNear(DevicePt(Line1End), -10, 14, "1")});
    Text15_18Page2();
}

void AuxiliaryVerticalPlane() {
    using namespace InclinedPlane;
    Select(ThinPen(White));
    Select(AuxiliaryBrush);
    PolygonOf({DevicePt(LineStart), DevicePt(LineEnd), DevicePt(Line1End), DevicePt(Line1Start)});
    PlaneTriangles();
    Line(ThickPen(DarkBlue), DevicePt(LineStart), DevicePt(LineEnd));
    Line(DevicePt(Line1Start), DevicePt(Line1End));
    Select(ThinPen(Black));
    Line(DevicePt(HorizonStart), DeviceXY(BaseEnd, HorizonStart));
    Labels(I19, {LabelNear(DevicePt(AImage), -18, -10, "A'"), LabelNear(DevicePt(CImage), 9, -10, "C '"),
                 LabelNear(DevicePt(A1Image), -20, -10, "A'"), LabelNear(DevicePt(B1Image), 7, -10, "B'"),
                 LabelNear(DevicePt(LineEnd), -35, -38, "a'"), LabelNear(DevicePt(Line1End), -20, 4, "a'")});
    Labels(R13, {LabelNear(DevicePt(A1Image), -10, 0, "1"), LabelNear(DevicePt(B1Image), 17, 0, "1"),
                 LabelNear(DevicePt(Line1End), -10, 14, "1")});
}

void SecondaryPoints12() {
    using namespace InclinedPlane;
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(One1Image), DevicePt(Two1Image)});
    Labels(R16, {LabelNear(DevicePt(One1Image), -5, 5, "1'"), LabelNear(DevicePt(Two1Image), 2, 4, "2'")});
    Labels(R13, {LabelNear(DevicePt(One1Image), 2, 13, "1"), LabelNear(DevicePt(Two1Image), 11, 12, "1")});
}

void Points12() {
    using namespace InclinedPlane;
    Line(LinkPen, DevicePt(One1Image), DevicePt(OneImage));
    Line(DevicePt(Two1Image), DevicePt(TwoImage));
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(One1Image), DevicePt(Two1Image), DevicePt(OneImage), DevicePt(TwoImage)});
    Labels(R16, {LabelNear(DevicePt(OneImage), -14, 2, "1'"), LabelNear(DevicePt(TwoImage), 6, -2, "2'")});
}

void MeetingPointN() {
    using namespace InclinedPlane;
    Line(DevicePt(OneImage), DevicePt(TwoImage));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(NImage)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(NImage), -5, -20, "N '")});
}

void SecondaryProjectionOfN() {
    using namespace InclinedPlane;
    Line(LinkPen, DevicePt(NImage), DevicePt(N1Image));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(NImage), DevicePt(N1Image)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(N1Image), -5, 4, "N '")});
    Labels(R13, {LabelNear(DevicePt(N1Image), 5, 14, "1")});
}

// ------------------------------------------------------- two planes
// The horizon's ends; the vanishing points L, F of the planes' horizontal
// lines and U, V of their rising lines; the planes EACB and HGTK; N where
// their traces meet, Q where their vanishing lines meet, M the end of the
// line of intersection on GT; where HK meets EC, GT meets CB, EA meets HG.
namespace TwoPlanes {
enum : int { HorizonStart, HorizonEnd, L, F, U, V, E, H, A, G, C, K, B, T, N, Q, M = 17, KHxEC, GTxCB, EAxHG };
}

void ComputeTwoPlanes() {
    using namespace TwoPlanes;
    d.Set(HorizonStart, 20, 310);
    d.Set(HorizonEnd, tx[HorizonStart] + 600, ty[HorizonStart]);
    d.Set(L, tx[HorizonStart] + 60, ty[HorizonStart]);
    d.Set(F, tx[HorizonEnd] - 90, ty[HorizonStart]);
    d.Set(U, tx[L] + 120, ty[HorizonStart] - 90);
    d.Set(V, tx[F] - 100, ty[HorizonStart] - 110);
    d.Set(E, tx[HorizonStart] + 290, 540);
    d.Set(H, tx[E] - 80, 520);
    Lerp(d, A, E, L, 0.5);
    d.Set(C, 0.6 * tx[E] + 0.4 * tx[V], 0.6 * ty[E] + 0.4 * ty[V]);
    d.Meet(B, L, d.Slope(L, C), V, d.Slope(V, A));
    d.Set(G, 0.65 * tx[H] + 0.35 * tx[U], 0.65 * ty[H] + 0.35 * ty[U]);
    d.Set(K, 0.43 * tx[H] + 0.57 * tx[F], 0.43 * ty[H] + 0.57 * ty[F]);
    d.Meet(T, F, d.Slope(F, G), U, d.Slope(U, K));
    d.Meet(N, L, d.Slope(L, E), F, d.Slope(F, H));
    d.Meet(Q, L, d.Slope(L, V), F, d.Slope(F, U));
    d.Meet(M, N, d.Slope(N, Q), F, d.Slope(F, G));
    d.Meet(KHxEC, F, d.Slope(F, H), V, d.Slope(V, E));
    d.Meet(GTxCB, F, d.Slope(F, G), L, d.Slope(L, C));
    d.Meet(EAxHG, L, d.Slope(L, E), U, d.Slope(U, H));
    CopyTableToDevice(0, 99);
}

void VanishingDots() {
    using namespace TwoPlanes;
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(L), DevicePt(F), DevicePt(U), DevicePt(V)}, 2);
}

void TwoPlanesGiven() {
    using namespace TwoPlanes;
    ComputeTwoPlanes();
    ClearScreen();
    Select(ThickPen(Black));
    Line(DevicePt(HorizonStart), DeviceXY(HorizonEnd, HorizonStart));
    VanishingDots();
    Select(ThinPen(DarkBlue));
    const int toVanishing[][2] = {{L, E}, {V, E}, {F, H}, {U, H}, {C, L}, {A, V}, {G, F}, {K, U}};
    for (const auto& l : toVanishing) Line(DevicePt(l[0]), DevicePt(l[1]));
    Select(ThickPen(DarkBlue));
    const int sides[][2] = {{E, A}, {E, C}, {A, B}, {C, B}, {H, G}, {H, K}, {G, T}, {K, T}};
    for (const auto& l : sides) Line(DevicePt(l[0]), DevicePt(l[1]));
    Labels(
        18, Times, Italic,
        {LabelNear(DevicePt(HorizonStart), 10, 3, "h"), LabelNear(DevicePt(H), -18, -7, "H"),
         LabelNear(DevicePt(G), 8, 1, "G"), LabelNear(DevicePt(K), 7, -2, "K"), LabelNear(DevicePt(T), -2, -20, "T"),
         LabelNear(DevicePt(A), -15, -5, "A"), LabelNear(DevicePt(B), -5, -20, "B"), LabelNear(DevicePt(C), 8, -7, "C"),
         LabelNear(DevicePt(E), 8, -6, "E"), LabelNear(DevicePt(L), -6, 4, "L"), LabelNear(DevicePt(F), -2, 4, "F"),
         LabelNear(DevicePt(U), -18, -4, "U"), LabelNear(DevicePt(V), 7, -4, "V")});
    Text15_18Page3();
}

void CommonTracePointN() {
    using namespace TwoPlanes;
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(N)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(N), -5, 7, "N")});
}

void VanishingLines() {
    using namespace TwoPlanes;
    Line(ThickPen(Teal), DevicePt(F), DevicePt(U));
    Line(DevicePt(L), DevicePt(V));
    VanishingDots();
}

void VanishingLinesMeetAtQ() {
    using namespace TwoPlanes;
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Q)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(Q), -5, -22, "Q")});
}

void IntersectionNQ() {
    using namespace TwoPlanes;
    Line(DevicePt(N), DevicePt(Q));
}

void IntersectionLine() {
    using namespace TwoPlanes;
    Line(ThickPen(DarkBlue), DevicePt(N), DevicePt(M));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(N)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(M), 6, 2, "M")});
}

void HiddenEdgesWiped() {
    using namespace TwoPlanes;
    Line(ThickPen(White), DevicePt(H), DevicePt(K));
    Line(DevicePt(G), DevicePt(T));
    Line(ThickPen(DarkBlue), DevicePt(H), DevicePt(N));
    Line(DevicePt(KHxEC), DevicePt(K));
    Line(DevicePt(G), DevicePt(M));
    Line(DevicePt(GTxCB), DevicePt(T));
    Line(HiddenPen, DevicePt(N), DevicePt(KHxEC));
    Line(DevicePt(M), DevicePt(GTxCB));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(N)});
}

void EdgeVisibility() {
    using namespace TwoPlanes;
    WithHiddenPiece(E, A, {{E, N}, {EAxHG, A}}, N, EAxHG);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(N)});
}

const StepRoutine Steps[] = {LineAndVerticalPlane,
                             MeetOfSecondaryProjections,
                             MeetingPointA,
                             SecondaryLineVisibility,
                             LineVisibility,
                             LineAndInclinedPlane,
                             AuxiliaryVerticalPlane,
                             SecondaryPoints12,
                             Points12,
                             MeetingPointN,
                             SecondaryProjectionOfN,
                             TwoPlanesGiven,
                             CommonTracePointN,
                             VanishingLines,
                             VanishingLinesMeetAtQ,
                             IntersectionNQ,
                             IntersectionLine,
                             HiddenEdgesWiped,
                             EdgeVisibility};

}  // namespace

void Illustration15_18() { RunStep(Steps); }
