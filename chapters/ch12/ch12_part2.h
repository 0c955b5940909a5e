// Chapter 12, illustrations 12.2, 12.3, 12.5-12.8, 12.11 and 12.14: their
// step functions and text pages.
#pragma once

#include "chapters/ch12/ch12.h"

// ------------------------------------------------------- step functions
void Illustration12_2();
void Illustration12_3();
void Illustration12_5();
void Illustration12_6();
void Illustration12_7();
void Illustration12_8();
void Illustration12_11();
void Illustration12_14();

// Illustration 12.3: its points, design units: the origin, the axes' ends,
// the cube's corners and, for each face's ellipse, the ends of its axes and
// its points of contact with the face's edges.
namespace axonometric_circle {
enum : int {
    Origin,
    XAxisEnd,
    YAxisEnd,
    ZAxisEnd,
    // The cube's corners, each named by the axes whose edges lead to it from
    // the origin (CornerXY: an edge along X, then one along Y).
    CornerX,
    CornerXY,
    CornerY,
    CornerXZ,
    CornerXYZ,
    CornerYZ,
    CornerZ,
    // Each face's ellipse (the face x = D, y = D, z = D, D the edge): the
    // ends of its axes and its points of contact with the face's edges, in
    // turn round it from an end of the major axis.
    XMajor1,
    XContact1,
    XMinor1,
    XContact2,
    XMajor2,
    XContact3,
    XMinor2,
    XContact4,
    YMajor1,
    YContact1,
    YMinor1,
    YContact2,
    YMajor2,
    YContact3,
    YMinor2,
    YContact4,
    ZMajor1,
    ZContact1,
    ZMinor1,
    ZContact2,
    ZMajor2,
    ZContact3,
    ZMinor2,
    ZContact4,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace axonometric_circle

// ------------------------------------------------------------ text pages
void Text12_2Page1();
void Text12_2Page2();
void Text12_2Page3();
void Text12_3Page1();
void Text12_3Page2();
void Text12_3Page3();
void Text12_5Page1();
void Text12_6Page1();
void Text12_7Page1();
void Text12_7Page2();
void Text12_8Page1();
void Text12_11Page1();
void Text12_14Page1();
