// Chapter 1, "ПРОЕЦИРОВАНИЕ": cards, step functions and text pages of
// illustrations 1.1 to 1.9, the three-view drafting helpers and the card
// sketches drawn from tables.
#pragma once

#include "kit/drawing.h"
#include "kit/space.h"
#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card1_1();
void Card1_2();
void Card1_3();
void Card1_4();
void Card1_5();
void Card1_6();
void Card1_7();
void Card1_8();
void Card1_9();


// ------------------------------------------------------- step functions
void Illustration1_1();
void Illustration1_2();
void Illustration1_3();
void Illustration1_4();
void Illustration1_5();
void Illustration1_6();
void Illustration1_7();
void Illustration1_8();
void Illustration1_9();

// The middle of the horizontal trace of 1.13's plane Omega on its two-view drawing,
// design units, from the illustration's own table.
namespace planes_in_particular_positions {
Pt OmegaHorizontalTraceMiddle();
// The sketch point of 1.13 a plane's relation is named beside, design
// units, by the plane's letter in the relation's text: 'S', 'W', 'Q', 'L',
// 'G' or 'F'.
Pt RelationPoint(char plane);
}  // namespace planes_in_particular_positions

// Illustration 1.3: the trihedral of projection planes unfolded.
namespace unfolded_trihedral {
// The frame of its drawings, design units: the origin of its axes, the
// side of its planes (in the trihedral, unfolded and on the scaled
// three-plane drawing) and the tick of ten coordinate units of the scaled
// drawing, nine of them within the side.
namespace Frame {
constexpr Pt Origin{290, 270};
constexpr double PlaneSide = 255, MongeTick = 25;
}  // namespace Frame
// The points of its unfolding in space, design units: A in the trihedral
// and the end of its Y axis.
namespace UnfoldingScene {
enum : int { A, YAxisEnd, PointCount };
extern PointTable<PointCount> P;
}  // namespace UnfoldingScene
// The three-plane drawing of AB in space, design units (a coordinate unit
// a tenth of a tick): A and B, and C, where AB pierces the horizontal plane.
namespace SegmentScene {
enum : int { A, B, C, PointCount };
extern PointTable<PointCount> P;
}  // namespace SegmentScene
// What the tests read of it: where the oblique picture of the unfolding
// shows A's plan and the end of Y, design units.
struct Findings {
    Pt planOfA, yAxisEnd;
};
Findings Found();
}  // namespace unfolded_trihedral
namespace figure_in_three_views {
// What the tests read of 1.4: the first corner of the first scene's box
// (its x and its depth y, once the item has opened), and the places of the
// second scene's views (once FigureInTwoViews has drawn them), design units.
struct FigurePlaces {
    double right, left, base, top;   // the front view's sides, base and top
    double profileFar, profileNear;  // the profile view's far and near sides
    double planFar, planNear;        // the plan's far and near sides
};
struct Findings {
    Pt boxCorner;
    FigurePlaces figure;
};
Findings Found();
}  // namespace figure_in_three_views

// ------------------- the trihedral in a picture and in Monge's drawing (1.4)
// Two ways of showing points in space about an origin of the drawing that
// no one projection's View gives: design points for a view of free points to
// draw through.  Both take the coordinates from the origin as the trihedral
// of the coordinate planes holds them: x along X, which runs to the left;
// depth y along Y, towards the onlooker; height z along Z, which runs up
// (a point's feet on the planes: FootOnPlane, kit/space.h).
//
// The trihedral about the origin of its axes, shown both ways.  Monge's
// drawing (Of): the horizontal and profile planes turned onto the frontal
// one about X and Z, a point's front (x, z) as the frontal plane shows it,
// its plan with the depth y laid off below X, its profile with y laid off
// right of Z; and the point of Monge's line (through the origin, down to
// the right at 45 degrees) where its link from the plan turns to the
// profile, level with the plan and plumb over the profile.  The oblique
// picture (Oblique): X and Z as they stand, Y receding down to the right at
// 45 degrees, a depth y laid off `recede` y across and as much down.
struct TrihedralPictures {
    Pt origin;
    constexpr Pt Oblique(Pt3 p, double recede) const {
        return {origin.x - p.x + recede * p.y, origin.y + recede * p.y - p.z};
    }
    constexpr Pt Of(Pt3 p, Projection seen) const {
        return seen == Projection::Plan    ? Pt{origin.x - p.x, origin.y + p.y}
               : seen == Projection::Front ? Pt{origin.x - p.x, origin.y - p.z}
                                           : Pt{origin.x + p.y, origin.y - p.z};
    }
    constexpr Pt OnMongeLine(Pt3 p) const { return {origin.x + p.y, origin.y + p.y}; }
};

// ------------------------------------------------------ three-view drawings
// The three-view drawings of 1.8 and 1.9, in design units: point i at x
// xs[i], depth ys[i] and height zs[i] from the drawing's origin (280, 260);
// its frontal view at (280 - x, 260 - z), its horizontal view at (280 - x,
// 260 + y) and its profile view at (280 + y, 260 - z).  The spatial sketch
// beside it has its origin at (680, 150).
class ThreeViewDrawing {
public:
    template <std::size_t N>
    explicit ThreeViewDrawing(PointTable<N>& table)
        : plan_(DesignUnits, table, Projection::Plan), front_(DesignUnits, table, Projection::Front) {}

    static constexpr Pt Origin{280, 260};
    static constexpr Pt SketchOrigin{680, 150};

    // Point i in the frontal, horizontal and profile views.
    Pt Front(int i) const { return {Origin.x - front_.Stored(i).x, Origin.y - front_.Stored(i).y}; }
    Pt Top(int i) const { return {Origin.x - plan_.Stored(i).x, Origin.y + plan_.Stored(i).y}; }
    Pt Side(int i) const { return {Origin.x + plan_.Stored(i).y, Origin.y - front_.Stored(i).y}; }

    // The drawing's axes in ThickPen(Black) and the sketch's, with their
    // letters in black.
    void Axes() const;
    // The sketch's axis X from design x 550 to the sketch's origin, and when
    // all its axes Z (up to design y 20) and Y (to design (740, 210)), in the
    // pen in force.
    void SketchAxes(bool all) const;
    // The linking lines of points i and j through the three views, in
    // ThickPen(Green) (left selected).
    void Links(int i, int j) const;
    // The segment ij in the three views, in the pen in force.
    void Segment(int i, int j) const;
    // The view of free design points the views are drawn through.
    const View& Design() const { return plan_; }

private:
    View plan_, front_;
};

// ------------------------------------------------------ two-view drawings
// The two-view drawings of 1.6, 1.7 and 1.10, in design units about the
// axis X at design y axisY: point i of a table at x, its horizontal
// projection at height y and its frontal one at z; the two views drawn
// from them.
struct TwoViews {
    View planView, frontView;
    double axisY;
    template <std::size_t N>
    TwoViews(PointTable<N>& table, double axis)
        : planView(DesignUnits, table, Projection::Plan),
          frontView(DesignUnits, table, Projection::Front),
          axisY(axis) {}
    // Point i in the horizontal and in the frontal view, design units.
    Pt InPlan(int i) const { return planView.Stored(i); }
    Pt InFront(int i) const { return frontView.Stored(i); }
};
// Point i at x, y below the axis on the plan and z above it on the front.
void PlaceXYZ(const TwoViews& v, int i, double x, double y, double z);
// Point `to` := wa * point a + wb * point b, in both views.
void Weighted(const TwoViews& v, int to, int a, double wa, int b, double wb);

// ------------------------------------------------------------- text pages
void Text1_1Page1();
void Text1_1Page2();
void Text1_1Page3();
void Text1_1Page4();
void Text1_1Page5();
void Text1_2Page1();
void Text1_2Page2();
void Text1_2Page3();
void Text1_2Page4();
void Text1_2Page5();
void Text1_2Page6();
void Text1_2Page7();
void Text1_2Page8();
void Text1_2Page9();
void Text1_3Page1();
void Text1_3Page2();
void Text1_3Page3();
void Text1_3Page4();
void Text1_3Page5();
void Text1_3Page6();
void Text1_3Page7();
void Text1_3Page8();
void Text1_3Page9();
void Text1_3Page10();
void Text1_3Page11();
void Text1_3Page12();
void Text1_3Page13();
void Text1_4Page1();
void Text1_4Page2();
void Text1_4Page3();
void Text1_4Page4();
void Text1_4Page5();
void Text1_4Page6();
void Text1_4Page7();
void Text1_5Page1();
void Text1_5Page2();
void Text1_5Page3();
void Text1_5Page4();
namespace segment_on_two_views {
// What the tests read of the drawing as it stands.
struct Findings {
    double axisY;  // the axis's design y
};
Findings Found();
}  // namespace segment_on_two_views
void Text1_6Page1();
void Text1_6Page2();
void Text1_6Page3();
void Text1_6Page4();
void Text1_6Page5();
void Text1_7Page1();
void Text1_7Page2();
void Text1_7Page3();
void Text1_7Page4();
void Text1_7Page5();
void Text1_7Page6();
void Text1_7Page7();
void Text1_7Page8();
void Text1_8Page1();
void Text1_8Page2();
void Text1_8Page3();
void Text1_9Page1();
void Text1_9Page2();
void Text1_9Page3();
void Text1_9Page4();
void Text1_9Page5();

// ------------------------------------------------------ chapter 1, part 2
// (declarations of illustrations 1.10 to 1.15 follow below)
