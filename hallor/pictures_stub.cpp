#include "hallor/picture.h"
void DrawFixingItem(short state, short place) { DrawPlaceBox(state, place); }
void DrawKeyJointItem(short state, short place) { DrawPlaceBox(state, place); }
