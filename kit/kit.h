// The graphics kit: the one header the programs include.
//
//   globals.h        shared globals of both programs (see the note there on
//                    which words live in the kit)
//   checked.h        the checked arrays the globals are made of
//   device.h         the one scale helper (Sx, Sy), Trunc, DevX, DevY:
//                    design values to device pixels
//   fonts.h          the faces and styles of fonts by name
//   palette.h        pens, brushes, fill and text colours by colour name
//   point.h          Pt, the point type, and its arithmetic
//   surface.h        primitives, fonts, clears
//   random_layout.h  the random generator and PrepareAnswerSlots
//   solvers.h        circles and conics: where they meet lines and each
//                    other, tangents from a point, points of an ellipse
//   curves.h         arcs, conic curves, paths through a drawing's own points
//                    (the curves' samples in whole device pixels)
//   shading.h        shaded disks and fans
//   signs.h          signs, arrows and small figures
//   widgets.h        exercise widgets and the answer band
//   exercise.h       exercise mechanics: hit tests, ticks, the pressed
//                    button, score line and summary
//   format.h         FormatText, the number formatting of panels and grades
//   right_triangle.h right-angle corners, coordinate-difference labels
//   drafting.h       two-view drafting: pens, paths, two-view points, link
//                    lines, erasing rectangles, arcs between points
//   marks.h          marks, labels and signs: point marks, labels, trace
//                    names, right-angle marks, sight arrows
//   text_page.h      text pages: lines, titles, runs, page descriptions and
//                    the page registry (read its head first)
//   page_heights.h   the rules of the pages' font heights and shifts by band
//   geometry.h       Quotient, slopes, where lines meet, points along lines,
//                    distances: computation on design numbers, nothing drawn
//   device_words.h   the free routines over device points: what the views
//                    draw through, and the cards' words
//   label_runs.h     a drawing's labels made of runs in different fonts
//   drawing.h        the drafting vocabulary of the constructions: Drawing,
//                    a construction's own table of points in design units
//                    (included by the illustrations that draw through it,
//                    with the three headers above and steps.h)
//   steps.h          an illustration's caption and its table of steps, a
//                    press each: RunStep, HoldStep, GoToStep, StepRepeat
#pragma once

#include "platform/win.h"
#include "kit/checked.h"
#include "kit/globals.h"
#include "kit/device.h"
#include "kit/fonts.h"
#include "kit/surface.h"
#include "kit/random_layout.h"
#include "kit/solvers.h"
#include "kit/curves.h"
#include "kit/shading.h"
#include "kit/signs.h"
#include "kit/widgets.h"
#include "kit/exercise.h"
#include "kit/format.h"
#include "kit/right_triangle.h"
#include "kit/text_page.h"
#include "kit/page_heights.h"
#include "kit/drafting.h"
#include "kit/marks.h"
