// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.27 and 15.28, the reconstruction of a
// perspective.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_27();
void Card15_28();

// ------------------------------------------------------- step functions
void Illustration15_27();
// Its construction's own points, as the tests read them.
namespace ill15_27 {
const Drawing& Points();
}  // namespace ill15_27
void Illustration15_28();
// The lengths 15.28's layout gives: the radius of the arc that gives the
// measuring point N, and the principal distance.
struct ReconstructionLengths {
    double measureRadius, principalDistance;
};
// Its construction's own points, as the tests read them.
namespace ill15_28 {
const Drawing& Points();
// The scene laid out at the scale s: the given perspective, its plan, the
// construction of the viewpoint and the facade, into its table, returning
// the radius |F 10| of the arc that gives the measuring point N and the
// principal distance.
ReconstructionLengths LayOutScene(double s);
}  // namespace ill15_28

// ------------------------------------------------------------ text pages
void Text15_27Page1();
void Text15_27Page2();
void Text15_27Page3();
void Text15_27Page4();
void Text15_27Page5();
void Text15_27Page6();
void Text15_27Page7();
void Text15_27Page8();
void Text15_27Page9();
void Text15_27Page10();
void Text15_27Page11();
void Text15_27Page12();
void Text15_27Page13();
void Text15_27Page14();
void Text15_27Page15();
void Text15_28Page1();
void Text15_28Page2();
void Text15_28Page3();
