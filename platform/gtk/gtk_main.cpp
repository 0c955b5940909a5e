// Start-up of a program on the GTK backend: initialise GTK, then WinMain.
#include <cstdlib>

#include "platform/gtk/gtk_backend.h"

namespace gtkb {
plat::Backend* NewBackend();  // gtk_backend.cpp
}

int main(int argc, char** argv) {
    // The programs draw no GL: GDK is told never to load a GL driver, which
    // it otherwise may do at start-up (tens of MiB of mapped libraries)
    // depending on timing.  It reads the variable when it opens the display.
    setenv("GDK_GL", "disable", 1);
    if (!gtk_init_check(&argc, &argv)) {
        g_printerr("%s: cannot open the display\n", argc > 0 ? argv[0] : "program");
        return 1;
    }
    plat::SetBackend(gtkb::NewBackend());
    static char commandLine[] = "";
    HINSTANCE instance = plat::NewHandle(plat::KindInstance, nullptr);
    return WinMain(instance, nullptr, commandLine, SW_SHOWNORMAL);
}
