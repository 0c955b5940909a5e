// A fixed universal time for the kit tests while no backend provides a clock.
#include "platform/win.h"

void GetSystemTime(LPSYSTEMTIME time) { *time = SYSTEMTIME{2026, 12, 1, 28, 12, 34, 56, 0}; }
