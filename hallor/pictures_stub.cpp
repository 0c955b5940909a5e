/*
 * Draws an item that consists of its place box alone.
 */
#include "hallor/picture.h"
void DrawKeyJointItem(short state, short place) { DrawPlaceBox(state, place); }
