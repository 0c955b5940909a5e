// Chapter 14, problems 14.38 to 14.58: the cards, the step functions and
// the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

// ---------------------------------------------------------------- cards
void Card14_38();
void Card14_39();
void Card14_40();
void Card14_41();
void Card14_42();
void Card14_43();
void Card14_44();
void Card14_45();
void Card14_46();
void Card14_47();
void Card14_48();
void Card14_49();
void Card14_50();
void Card14_51();
void Card14_52();
void Card14_53();
void Card14_54();
void Card14_55();
void Card14_56();
void Card14_57();
void Card14_58();

// ------------------------------------------------------- step functions
void Illustration14_38();
void Illustration14_39();
void Illustration14_40();
void Illustration14_41();
void Illustration14_42();
void Illustration14_43();
void Illustration14_44();
void Illustration14_45();
void Illustration14_46();
void Illustration14_47();
void Illustration14_48();
void Illustration14_49();
void Illustration14_50();
void Illustration14_51();
void Illustration14_52();
void Illustration14_53();
void Illustration14_54();
void Illustration14_55();
void Illustration14_56();
void Illustration14_57();
void Illustration14_58();

// ------------------------------------------- what the problems find
// Each is set by its problem's steps and read by the tests once the
// problem is drawn.
extern const double& AxisX14_44;       // 14.44: the y of the axis X (design units)
extern const double& DistanceD14_47;   // 14.47: d, the radius of the sphere about B
extern const double& TrueLength14_49;  // 14.49: R = |A'B'|, from the right triangle

// ------------------------------------------------------------ text pages
void Text14_38Page1();
void Text14_38Page2();
void Text14_39Page1();
void Text14_39Page2();
void Text14_39Page3();
void Text14_39Page4();
void Text14_40Page1();
void Text14_40Page2();
void Text14_40Page3();
void Text14_40Page4();
void Text14_40Page5();
void Text14_40Page6();
void Text14_41Page1();
void Text14_41Page2();
void Text14_41Page3();
void Text14_41Page4();
void Text14_41Page5();
void Text14_41Page6();
void Text14_42Page1();
void Text14_42Page2();
void Text14_43Page1();
void Text14_43Page2();
void Text14_43Page3();
void Text14_43Page4();
void Text14_44Page1();
void Text14_44Page2();
void Text14_44Page3();
void Text14_44Page4();
void Text14_44Page5();
void Text14_44Page6();
void Text14_45Page1();
void Text14_45Page2();
void Text14_45Page3();
void Text14_45Page4();
void Text14_46Page1();
void Text14_46Page2();
void Text14_46Page3();
void Text14_46Page4();
void Text14_46Page5();
void Text14_46Page6();
void Text14_47Page1();
void Text14_47Page2();
void Text14_47Page3();
void Text14_47Page4();
void Text14_48Page1();
void Text14_48Page2();
void Text14_49Page1();
void Text14_49Page2();
void Text14_50Page1();
void Text14_50Page2();
void Text14_50Page3();
void Text14_51Page1();
void Text14_51Page2();
void Text14_52Page1();
void Text14_52Page2();
void Text14_52Page3();
void Text14_53Page1();
void Text14_53Page2();
void Text14_54Page1();
void Text14_54Page2();
void Text14_54Page3();
void Text14_55Page1();
void Text14_55Page2();
void Text14_55Page3();
void Text14_56Page1();
void Text14_56Page2();
void Text14_56Page3();
void Text14_57Page1();
void Text14_57Page2();
void Text14_58Page1();
void Text14_58Page2();

// ============================================ illustration 14.56: its named points, in design units
// Σ by the crossing of h and f and their ends; A, where h1 and a start, the
// end of h1 and of a; the feet of n on f'' and h' (its right angles) and the
// end of n''.
namespace perpendicular_plane14_56 {
// clang-format off
enum Point : int { HFCrossing, FEnd, HEnd, A, H1End, LineAEnd, NFrontFoot, NFrontEnd, NPlanFoot, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace perpendicular_plane14_56
