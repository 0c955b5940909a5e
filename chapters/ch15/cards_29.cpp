// The cards of items 29 to 31 of chapter 15 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch15/ch15_29.h"

#include "browser/card_sketch.h"

namespace {

// Red when the card is hovered, blue otherwise.
constexpr CardStroke AccentBrush = SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red));

// A quadrilateral between horizon and base line, with the lines of its
// construction and two points of it.
const CardStroke Sketch29[] = {
    {'T', 'G', 4, {401.9, 1768.9, 368.5, 1745.6, 399.7, 1704.9, 435.9, 1710.3}},
    {'t', 'L', 2, {275, 1786.4, 510, 1786.4}},
    {0, 'L', 2, {275, 1688, 510, 1688}},
    {0, 'L', 2, {285.8, 1688, 501.6, 1786.4}},
    {0, 'L', 2, {466.4, 1644.5, 391.7, 1761.7}},
    {0, 'L', 2, {337, 1786.4, 466.4, 1729.5}},
    {0, 'L', 2, {420.4, 1716.6, 420.4, 1749.3}},
    {'f', 'M', 4, {285.8, 1688, 337, 1786.4, 501.6, 1786.4, 391.7, 1761.7}},
    AccentBrush,
    {0, 'M', 2, {420.4, 1716.6, 420.4, 1749.3}},
};

// A quadrilateral joined to points of the horizon and to a point above it.
const CardStroke Sketch30[] = {
    {'T', 'G', 4, {595.4, 1789.1, 653.5, 1754.9, 629.2, 1734.5, 598.4, 1742}},
    {'t', 'L', 4, {653.5, 1754.9, 728.7, 1710.4, 636.4, 1652.6, 600.4, 1710.4}},
    AccentBrush,
    {0, 'L', 2, {636.4, 1652.6, 636.4, 1710.4}},
    {0, 'L', 3, {636.4, 1652.6, 644.2, 1710.4, 595.4, 1789.1}},
    {0, 'L', 2, {728.7, 1710.4, 629.2, 1734.5}},
    {0, 'L', 3, {598.4, 1742, 600.4, 1710.4, 629.2, 1734.5}},
    {0, 'L', 2, {540, 1710.4, 760, 1710.4}},
    {0, 'M', 2, {636.4, 1710.4, 636.4, 1652.6}},
};

// The trapezium of a horizontal square with its inscribed ellipse, the
// lines to P and D, and the half circle in its half square below the
// base line.  The points are the illustration's (x, y) taken as
// (5 + 0.4x, 1758 + 0.4y); R = 40.
const CardStroke Sketch31[] = {
    {'T', 'G', 4, {49, 1930, 129, 1930, 115.2, 1898.28, 62.8, 1898.28}},
    {0, 'A', 0, {90, 1914.72, 32.28, 15.84, 0, 0, 0}},
    // The dash-dot pen: red when hovered, blue otherwise.
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {89, 1838, 89, 1972}},
    {'t', 'L', 2, {20, 1838, 250, 1838}},
    {0, 'L', 2, {62.8, 1898.28, 89, 1838}},
    {0, 'L', 2, {115.2, 1898.28, 89, 1838}},
    {0, 'L', 2, {49, 1930, 241, 1838}},
    {0, 'L', 2, {129, 1930, 62.8, 1898.28}},
    {0, 'E', 0, {89.75, 1930, 40, 40, 49, 1930, 129, 1930}},
    {0, 'L', 4, {49, 1930, 49, 1970, 129, 1970, 129, 1930}},
    {'f', 'M', 4, {89, 1898.28, 89, 1930, 120.68, 1910.84, 57.72, 1910.84}},
    SelectStroke(ColorBrush(Violet), ColorBrush(Red)),
    {0, 'M', 2, {89, 1838, 241, 1838}},
};

}  // namespace

void Card15_29() { DrawCard(29, 275, 1632, "15.29  Точка в плоскости", 0, 0, nullptr, Sketch29); }
void Card15_30() { DrawCard(30, 534, 1632, "15.30  Метрические задачи", 0, 0, nullptr, Sketch30); }
void Card15_31() { DrawCard(31, 15, 1812, "15.31  Горизонтальная окружность", 0, 0, nullptr, Sketch31); }
