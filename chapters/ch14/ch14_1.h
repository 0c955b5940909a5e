// Chapter 14, harder problems 14.1 to 14.17: the cards, the step functions
// and the text pages.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_1();
void Card14_2();
void Card14_3();
void Card14_4();
void Card14_5();
void Card14_6();
void Card14_7();
void Card14_8();
void Card14_9();
void Card14_10();
void Card14_11();
void Card14_12();
void Card14_13();
void Card14_14();
void Card14_15();
void Card14_16();
void Card14_17();

// ------------------------------------------------------- step functions
void Illustration14_1();
void Illustration14_2();
void Illustration14_3();
void Illustration14_4();
void Illustration14_5();
void Illustration14_6();
void Illustration14_7();
void Illustration14_8();
void Illustration14_9();
void Illustration14_10();
void Illustration14_11();
void Illustration14_12();
void Illustration14_13();
void Illustration14_14();
void Illustration14_15();
void Illustration14_16();
void Illustration14_17();

// ------------------------------------------- what the problems find
// Each is set by its problem's steps and read by the tests once the
// problem is drawn.
extern const double& SphereRadius14_1;     // 14.1: the sphere on the diameter AB
extern const double& SectionRadius14_1;    // 14.1: the circle the projecting plane of a cuts
extern const double& AFrontY14_2;          // 14.2: the y of A''
extern const double& OX14_2;               // 14.2: the x of O
extern const double& SphereRadius14_2;     // 14.2: the sphere about O''
extern const double& SphereRadius14_3;     // 14.3: the sphere about C through the circle
extern const double& KY14_4;               // 14.4: the y of K''
extern const double& Radius1_14_4;         // 14.4: the sphere about O1
extern const double& Radius2_14_4;         // 14.4: the sphere about O2
extern const double& MFrontOnAxis14_5;     // 14.5: where m'' meets the axis
extern const double& MPlanOnAxis14_5;      // 14.5: where m' meets the axis
extern const double& Side14_6;             // 14.6: the cube's side
extern const Pt& X1Through14_8;            // 14.8: the point X1 passes through
extern const Pt& X1End14_8;                // 14.8: the far end of X1
extern const double& DistanceM14_8;        // 14.8: M's distance from the plane
extern const Pt& BasePoint14_8;            // 14.8: the base point on the circle about 20
extern const Pt& X2Start14_8;              // 14.8: the start of X2
extern const Pt& X2End14_8;                // 14.8: the end of X2
extern const Pt& LevelPoint14_8;           // 14.8: the point of the horizontal through M
extern const double& CircleRadius14_13;    // 14.13: r, the circle the frontally projecting plane through a cuts
extern const double& DistanceR14_14;       // 14.14: R, the distance from O to the face SBC
extern const double& TrueMN14_17;          // 14.17: |MN| on the plan
extern const double& FrontMN14_17;         // 14.17: the slope of i'' = M''N''
extern const double& CylinderRadius14_17;  // 14.17: r, the cylinder's outline about L''3

// ------------------------------------------------------------ text pages
void Text14_1Page1();
void Text14_1Page2();
void Text14_1Page3();
void Text14_1Page4();
void Text14_2Page1();
void Text14_2Page2();
void Text14_3Page1();
void Text14_3Page2();
void Text14_4Page1();
void Text14_4Page2();
void Text14_5Page1();
void Text14_5Page2();
void Text14_6Page1();
void Text14_6Page2();
void Text14_6Page3();
void Text14_6Page4();
void Text14_6Page5();
void Text14_6Page6();
void Text14_6Page7();
void Text14_7Page1();
// mode 1 prints the page in red, any other in the colour in force; it ends
// black.
void Text14_7Page2(int mode);
void Text14_7Page3();
void Text14_7Page4();
void Text14_7Page5();
void Text14_8Page1();
void Text14_8Page2();
void Text14_8Page3();
void Text14_8Page4();
void Text14_8Page5();
void Text14_8Page6();
void Text14_9Page1();
void Text14_9Page2();
void Text14_9Page3();
void Text14_9Page4();
void Text14_9Page5();
void Text14_9Page6();
void Text14_10Page1();
void Text14_10Page2();
void Text14_10Page3();
void Text14_10Page4();
void Text14_11Page1();
void Text14_11Page2();
void Text14_11Page3();
void Text14_11Page4();
void Text14_11Page5();
void Text14_12Page1();
void Text14_12Page2();
void Text14_12Page3();
void Text14_12Page4();
void Text14_12Page5();
void Text14_13Page1();
void Text14_13Page2();
void Text14_13Page3();
void Text14_13Page4();
void Text14_14Page1();
void Text14_14Page2();
void Text14_14Page3();
void Text14_14Page4();
void Text14_14Page5();
void Text14_15Page1();
void Text14_15Page2();
void Text14_15Page3();
void Text14_16Page1();
void Text14_16Page2();
void Text14_16Page3();
void Text14_16Page4();
void Text14_17Page1();
void Text14_17Page2();
void Text14_17Page3();
void Text14_17Page4();
void Text14_17Page5();
void Text14_17Page6();
