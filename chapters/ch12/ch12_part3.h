// Chapter 12, items 12, 15, 16 and 18: the step functions and text pages of
// the housing, the cup and the fork, and the exercise 12.18 with its click
// handler, score panel and pictures.
#pragma once

#include "chapters/ch12/ch12.h"

// ------------------------------------------------------- step functions
void Illustration12_12();
void Illustration12_15();
void Illustration12_16();
void Illustration12_18();
// 12.12's corners of the cut faces as its steps draw them (each at its
// whole device pixel, in design units: View::WhereDrawn), named by their
// model points (X, Y, Z); the slot's end lies at X 190.6.
namespace housing {
struct CutFaceCorners {
    Pt X100Y140Z0, X100Y140Z72;                         // C1, C2: the cut on the front face
    Pt X100Y105Z0, X100Y105Z42, X100Y70Z42;             // C3-C5: beside the tunnel
    Pt X100Y120Z90, X100Y120Z135, X100Y90Z135;          // C6-C8: the near wall up to the notch
    Pt X100Y70Z72, X130Y70Z72, X130Y70Z90, X100Y70Z90;  // C9-C12: around the groove's corner
    Pt X200Y70Z42, X200Y70Z90, SlotEndY70Z110;          // C13-C15: the face X 200, the flank
    Pt X100Y70Z110, X100Y90Z110;                        // C16, C17: the slot's floor
    // All seventeen in the order C1 to C17.
    std::array<Pt, 17> All() const {
        return {X100Y140Z0,   X100Y140Z72, X100Y105Z0,     X100Y105Z42, X100Y70Z42, X100Y120Z90,
                X100Y120Z135, X100Y90Z135, X100Y70Z72,     X130Y70Z72,  X130Y70Z90, X100Y70Z90,
                X200Y70Z42,   X200Y70Z90,  SlotEndY70Z110, X100Y70Z110, X100Y90Z110};
    }
};
// The cut faces' corners as the steps draw them (View::WhereDrawn).
CutFaceCorners CutCorners();
// The top corner of the face X = 200 at Y 140 (its end towards X 0 is the
// cut's corner X200Y70Z90), as the steps draw it (View::WhereDrawn).
Pt FaceX200TopEnd();
}  // namespace housing

// ------------------------------------------------------------ text pages
void Text12_12Page1();
void Text12_15Page1();
void Text12_16Page1();

// ------------------------------------------------------- exercise 12.18
extern short ExerciseMode12_18;
// The picture cell picked first in questions 3 and 4, and the cell whose
// picture was swapped with it (0 none), kept between clicks.
extern short SelectedCell, PartnerCell;

void Quiz12_18Click(LPARAM position);
namespace axonometry_quiz {
void Score();
// Cell 1-4 of question 3 (4), cleared in its ground colour (mode 0 white,
// 1 light yellow), framed, with the picture whose number AnswerFlags holds
// in entry 16 + cell (20 + cell).
void PartView(short mode, short cell);
void MethodPicture(short mode, short cell);
// The counts of question q (1-4) as the answers stand: right and wrong
// answers, and the question's points.
double Count(int q, int* right, int* wrong);
}  // namespace axonometry_quiz
