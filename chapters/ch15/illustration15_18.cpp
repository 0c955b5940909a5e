// Illustration 15.18: the relative position of figures in perspective, in
// three problems: a line meeting a vertical plane (steps 0-4, by the
// secondary projections), a line meeting an inclined plane (steps 5-10, by
// a vertical auxiliary plane through the line), and the line of
// intersection of two planes (steps 11-18, by the common point of their
// traces and the meet Q of their vanishing lines).  Hidden pieces are drawn
// over in white and again dashed.  Points in design units in the file's own table;
// each problem computes its own at its first step.
#include "chapters/ch15/ch15_10.h"

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr Brush PlaneBrush = BoxFrontBrush;
constexpr Brush AuxiliaryBrush = MistBrush;

constexpr double PointLabelHeight = 19;   // letters of points and lines, Times italic
constexpr double PlaneLetterHeight = 19;  // Ω, Symbol
constexpr double ImageNumberHeight = 16;  // numbers of the images 1' and 2', Times
constexpr double IndexHeight = 13;        // indices, Times

// A line with a hidden piece: drawn over whole in white, then its visible
// pieces in the thick blue pen and the hidden piece dashed.
void WithHiddenPiece(int from, int to, std::initializer_list<std::pair<int, int>> visible, int h1, int h2) {
    d.Line(ThickPen(White), from, to);
    Select(ThickPen(DarkBlue));
    for (const auto& v : visible) d.Line(v.first, v.second);
    d.Line(HiddenPen, h1, h2);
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
    d.Set(HorizonEnd, X[HorizonStart] + 400, Y[HorizonStart]);
    d.Set(L, X[HorizonStart] + 50, Y[HorizonStart]);
    d.Set(PlaneNearFoot, X[HorizonStart] + 320, Y[HorizonStart] + 220);
    d.Set(PlaneFarFoot, 0.6 * X[L] + 0.4 * X[PlaneNearFoot], 0.6 * Y[L] + 0.4 * Y[PlaneNearFoot]);
    d.Set(PlaneFarTop, X[PlaneFarFoot], Y[PlaneFarFoot] - 140);
    PointAtX(d, PlaneNearTop, L, d.Slope(L, PlaneFarTop), X[PlaneNearFoot]);
    d.Set(LineStart, X[PlaneFarTop] - 10, Y[PlaneNearTop] - 20);
    d.Set(LineEnd, X[PlaneNearFoot] + 30, Y[PlaneNearFoot] - 90);
    d.Set(Line1Start, X[LineStart], Y[PlaneNearFoot] - 100);
    d.Set(Line1End, X[LineEnd], Y[PlaneNearFoot] - 30);
    d.Meet(A1Image, Line1Start, d.Slope(Line1Start, Line1End), PlaneNearFoot, d.Slope(PlaneFarFoot, PlaneNearFoot));
    PointAtX(d, AImage, LineStart, d.Slope(LineStart, LineEnd), X[A1Image]);
    PointAtX(d, Line1AtPlaneEdge, Line1Start, d.Slope(Line1Start, Line1End), X[PlaneNearFoot]);
    PointAtX(d, LineAtPlaneEdge, LineStart, d.Slope(LineStart, LineEnd), X[PlaneNearFoot]);
}

void LineAndVerticalPlane() {
    using namespace VerticalPlane;
    SetCaption("    15.18    Взаимное  положение  фигур");
    ComputeVertical();
    Select(ThickPen(Black));
    Line(d.At(HorizonStart), d.XOfYOf(HorizonEnd, HorizonStart));
    Select(ThickPen(DarkBlue));
    Select(PlaneBrush);
    d.Polygon({PlaneNearFoot, PlaneFarFoot, PlaneFarTop, PlaneNearTop});
    d.Line(LineStart, LineEnd);
    d.Line(Line1Start, Line1End);
    Select(ThinPen(Black));
    Line(d.At(HorizonStart), d.XOfYOf(HorizonEnd, HorizonStart));
    d.Line(ThinPen(DarkBlue), L, PlaneFarFoot);
    d.Line(L, PlaneFarTop);
    SelectTextColour(BlackText);
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(HorizonStart), 10, 3, "h"), LabelNear(d.At(LineStart), -5, 15, "a'"),
            LabelNear(d.At(Line1Start), 5, 10, "a'"), LabelNear(d.At(L), -5, -20, "L"),
            LabelNear(d.At(PlaneNearTop), -9, 14, "'"), LabelNear(d.At(PlaneFarFoot), 32, -6, "'")});
    Labels(PlaneLetterHeight, Symbol, Regular,
           {LabelNear(d.At(PlaneNearTop), -20, 15, "W"), LabelNear(d.At(PlaneFarFoot), 20, -5, "W")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(Line1Start), 14, 20, "1"), LabelNear(d.At(PlaneFarFoot), 33, 5, "1")});
    Text15_18Page1();
}

void MeetOfSecondaryProjections() {
    using namespace VerticalPlane;
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1Image});
    d.Labels(18, Times, Italic, {{A1Image, -8, 7, "A'"}});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(A1Image), 2, 17, "1")});
}

void MeetingPointA() {
    using namespace VerticalPlane;
    d.Line(LinkPen, A1Image, AImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1Image, AImage});
    d.Labels(18, Times, Italic, {{AImage, 2, -21, "A'"}});
}

void SecondaryLineVisibility() {
    using namespace VerticalPlane;
    WithHiddenPiece(Line1Start, Line1End, {{Line1Start, A1Image}, {Line1End, Line1AtPlaneEdge}}, A1Image,
                    Line1AtPlaneEdge);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1Image});
}

void LineVisibility() {
    using namespace VerticalPlane;
    WithHiddenPiece(LineStart, LineEnd, {{LineStart, AImage}, {LineAtPlaneEdge, LineEnd}}, AImage, LineAtPlaneEdge);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage});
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
    d.Set(BaseEnd, X[HorizonStart] + 450, Y[HorizonStart] + 300);
    d.Set(AImage, X[HorizonStart] + 120, Y[HorizonStart] + 90);
    d.Set(BImage, X[AImage] + 200, Y[HorizonStart] - 40);
    d.Set(CImage, X[AImage] + 85, Y[AImage] + 80);
    d.Set(A1Image, X[AImage], Y[AImage] + 130);
    d.Set(B1Image, X[BImage], Y[BImage] + 205);
    d.Set(C1Image, X[CImage], Y[CImage] + 112);
    d.Set(LineStart, X[AImage] - 30, Y[HorizonStart] + 20);
    d.Set(LineEnd, X[BImage] + 40, Y[CImage] - 20);
    d.Set(Line1End, X[LineEnd], Y[B1Image] + 22);
    d.Set(Line1Start, X[LineStart], Y[A1Image] + 20);
    d.Meet(One1Image, C1Image, d.Slope(A1Image, C1Image), Line1End, d.Slope(Line1End, Line1Start));
    d.Meet(Two1Image, C1Image, d.Slope(B1Image, C1Image), Line1End, d.Slope(Line1End, Line1Start));
    PointAtX(d, OneImage, CImage, d.Slope(CImage, AImage), X[One1Image]);
    PointAtX(d, TwoImage, CImage, d.Slope(CImage, BImage), X[Two1Image]);
    d.Meet(NImage, LineStart, d.Slope(LineStart, LineEnd), OneImage, d.Slope(OneImage, TwoImage));
    PointAtX(d, N1Image, Line1End, d.Slope(Line1End, Line1Start), X[NImage]);
}

void PlaneTriangles() {
    using namespace InclinedPlane;
    Select(ThickPen(DarkBlue));
    Select(PlaneBrush);
    d.Polygon({AImage, BImage, CImage});
    d.Polygon({A1Image, B1Image, C1Image});
}

void LineAndInclinedPlane() {
    using namespace InclinedPlane;
    ComputeInclined();
    ClearScreen();
    Select(ThickPen(Black));
    Line(d.At(HorizonStart), d.XOfYOf(BaseEnd, HorizonStart));
    Line(d.XOfYOf(HorizonStart, BaseEnd), d.At(BaseEnd));
    PlaneTriangles();
    Select(ThinPen(Black));
    Line(d.At(HorizonStart), d.XOfYOf(BaseEnd, HorizonStart));
    d.Line(ThickPen(DarkBlue), LineStart, LineEnd);
    d.Line(Line1Start, Line1End);
    const Pt k = d.XOfYOf(HorizonStart, BaseEnd);
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(HorizonStart), 10, 3, "h"), LabelNear(d.At(AImage), -18, -10, "A'"),
            LabelNear(d.At(BImage), 7, -10, "B'"), LabelNear(d.At(CImage), 9, -10, "C'"),
            LabelNear(d.At(A1Image), -20, -10, "A'"), LabelNear(d.At(B1Image), 7, -10, "B'"),
            LabelNear(d.At(C1Image), 11, -8, "C'"), LabelNear(d.At(LineEnd), -35, -38, "a'"),
            LabelNear(d.At(Line1End), -20, 4, "a'")});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(k, 10, -20, "k")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(A1Image), -10, 0, "1"), LabelNear(d.At(B1Image), 17, 0, "1"),
            LabelNear(d.At(C1Image), 21, 2, "1"), LabelNear(d.At(Line1End), -10, 14, "1")});
    Text15_18Page2();
}

void AuxiliaryVerticalPlane() {
    using namespace InclinedPlane;
    Select(ThinPen(White));
    Select(AuxiliaryBrush);
    d.Polygon({LineStart, LineEnd, Line1End, Line1Start});
    PlaneTriangles();
    d.Line(ThickPen(DarkBlue), LineStart, LineEnd);
    d.Line(Line1Start, Line1End);
    Select(ThinPen(Black));
    Line(d.At(HorizonStart), d.XOfYOf(BaseEnd, HorizonStart));
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(AImage), -18, -10, "A'"), LabelNear(d.At(CImage), 9, -10, "C'"),
            LabelNear(d.At(A1Image), -20, -10, "A'"), LabelNear(d.At(B1Image), 7, -10, "B'"),
            LabelNear(d.At(LineEnd), -35, -38, "a'"), LabelNear(d.At(Line1End), -20, 4, "a'")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(A1Image), -10, 0, "1"), LabelNear(d.At(B1Image), 17, 0, "1"),
            LabelNear(d.At(Line1End), -10, 14, "1")});
}

void SecondaryPoints12() {
    using namespace InclinedPlane;
    d.Dots(ThinPen(Red), ColorBrush(Red), {One1Image, Two1Image});
    Labels(ImageNumberHeight, Times, Regular,
           {LabelNear(d.At(One1Image), -5, 5, "1'"), LabelNear(d.At(Two1Image), 2, 4, "2'")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(One1Image), 2, 13, "1"), LabelNear(d.At(Two1Image), 11, 12, "1")});
}

void Points12() {
    using namespace InclinedPlane;
    d.Line(LinkPen, One1Image, OneImage);
    d.Line(Two1Image, TwoImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {One1Image, Two1Image, OneImage, TwoImage});
    Labels(ImageNumberHeight, Times, Regular,
           {LabelNear(d.At(OneImage), -14, 2, "1'"), LabelNear(d.At(TwoImage), 6, -2, "2'")});
}

void MeetingPointN() {
    using namespace InclinedPlane;
    d.Line(OneImage, TwoImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {NImage});
    d.Labels(18, Times, Italic, {{NImage, -5, -20, "N'"}});
}

void SecondaryProjectionOfN() {
    using namespace InclinedPlane;
    d.Line(LinkPen, NImage, N1Image);
    d.Dots(ThinPen(Red), ColorBrush(Red), {NImage, N1Image});
    d.Labels(18, Times, Italic, {{N1Image, -5, 4, "N'"}});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(N1Image), 5, 14, "1")});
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
    d.Set(HorizonEnd, X[HorizonStart] + 600, Y[HorizonStart]);
    d.Set(L, X[HorizonStart] + 60, Y[HorizonStart]);
    d.Set(F, X[HorizonEnd] - 90, Y[HorizonStart]);
    d.Set(U, X[L] + 120, Y[HorizonStart] - 90);
    d.Set(V, X[F] - 100, Y[HorizonStart] - 110);
    d.Set(E, X[HorizonStart] + 290, 540);
    d.Set(H, X[E] - 80, 520);
    Lerp(d, A, E, L, 0.5);
    d.Set(C, 0.6 * X[E] + 0.4 * X[V], 0.6 * Y[E] + 0.4 * Y[V]);
    d.Meet(B, L, d.Slope(L, C), V, d.Slope(V, A));
    d.Set(G, 0.65 * X[H] + 0.35 * X[U], 0.65 * Y[H] + 0.35 * Y[U]);
    d.Set(K, 0.43 * X[H] + 0.57 * X[F], 0.43 * Y[H] + 0.57 * Y[F]);
    d.Meet(T, F, d.Slope(F, G), U, d.Slope(U, K));
    d.Meet(N, L, d.Slope(L, E), F, d.Slope(F, H));
    d.Meet(Q, L, d.Slope(L, V), F, d.Slope(F, U));
    d.Meet(M, N, d.Slope(N, Q), F, d.Slope(F, G));
    d.Meet(KHxEC, F, d.Slope(F, H), V, d.Slope(V, E));
    d.Meet(GTxCB, F, d.Slope(F, G), L, d.Slope(L, C));
    d.Meet(EAxHG, L, d.Slope(L, E), U, d.Slope(U, H));
}

void VanishingDots() {
    using namespace TwoPlanes;
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L, F, U, V}, 2);
}

void TwoPlanesGiven() {
    using namespace TwoPlanes;
    ComputeTwoPlanes();
    ClearScreen();
    Select(ThickPen(Black));
    Line(d.At(HorizonStart), d.XOfYOf(HorizonEnd, HorizonStart));
    VanishingDots();
    Select(ThinPen(DarkBlue));
    const int toVanishing[][2] = {{L, E}, {V, E}, {F, H}, {U, H}, {C, L}, {A, V}, {G, F}, {K, U}};
    for (const auto& l : toVanishing) d.Line(l[0], l[1]);
    Select(ThickPen(DarkBlue));
    const int sides[][2] = {{E, A}, {E, C}, {A, B}, {C, B}, {H, G}, {H, K}, {G, T}, {K, T}};
    for (const auto& l : sides) d.Line(l[0], l[1]);
    d.Labels(18, Times, Italic,
             {{HorizonStart, 10, 3, "h"},
              {H, -18, -7, "H"},
              {G, 8, 1, "G"},
              {K, 7, -2, "K"},
              {T, -2, -20, "T"},
              {A, -15, -5, "A"},
              {B, -5, -20, "B"},
              {C, 8, -7, "C"},
              {E, 8, -6, "E"},
              {L, -6, 4, "L"},
              {F, -2, 4, "F"},
              {U, -18, -4, "U"},
              {V, 7, -4, "V"}});
    Text15_18Page3();
}

void CommonTracePointN() {
    using namespace TwoPlanes;
    d.Dots(ThinPen(Red), ColorBrush(Red), {N});
    d.Labels(18, Times, Italic, {{N, -5, 7, "N"}});
}

void VanishingLines() {
    using namespace TwoPlanes;
    d.Line(ThickPen(Teal), F, U);
    d.Line(L, V);
    VanishingDots();
}

void VanishingLinesMeetAtQ() {
    using namespace TwoPlanes;
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q});
    d.Labels(18, Times, Italic, {{Q, -5, -22, "Q"}});
}

void IntersectionNQ() {
    using namespace TwoPlanes;
    d.Line(N, Q);
}

void IntersectionLine() {
    using namespace TwoPlanes;
    d.Line(ThickPen(DarkBlue), N, M);
    d.Dots(ThinPen(Red), ColorBrush(Red), {N});
    d.Labels(18, Times, Italic, {{M, 6, 2, "M"}});
}

void HiddenEdgesWiped() {
    using namespace TwoPlanes;
    d.Line(ThickPen(White), H, K);
    d.Line(G, T);
    d.Line(ThickPen(DarkBlue), H, N);
    d.Line(KHxEC, K);
    d.Line(G, M);
    d.Line(GTxCB, T);
    d.Line(HiddenPen, N, KHxEC);
    d.Line(M, GTxCB);
    d.Dots(ThinPen(Red), ColorBrush(Red), {N});
}

void EdgeVisibility() {
    using namespace TwoPlanes;
    WithHiddenPiece(E, A, {{E, N}, {EAxHG, A}}, N, EAxHG);
    d.Dots(ThinPen(Red), ColorBrush(Red), {N});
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
