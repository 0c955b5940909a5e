// Small helpers the chapter's illustrations share.
#include "chapters/ch04/ch04.h"

void SetIllustrationTitle(const char* title) { SetWindowTextA((HWND)(HANDLE)MainWindow, title); }

void PointMark(double x, double y) { MarkWith(x, y, 3, 4, 14); }
