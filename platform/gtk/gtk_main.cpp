// Start-up of a program on the GTK backend: initialise GTK, then WinMain.
#include "platform/gtk/gtk_backend.h"

namespace gtkb {
plat::Backend* NewBackend();   // gtk_backend.cpp
}

namespace {

// Scroll bars with arrows at both ends, as the programs' line steps expect.
void InstallStyle() {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider,
                                    "#program-scrollbar { -GtkScrollbar-has-backward-stepper: true;"
                                    " -GtkScrollbar-has-forward-stepper: true; }\n",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

}  // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        g_printerr("%s: cannot open the display\n", argc > 0 ? argv[0] : "program");
        return 1;
    }
    InstallStyle();
    plat::SetBackend(gtkb::NewBackend());
    static char commandLine[] = "";
    HINSTANCE instance = plat::NewHandle(plat::KindInstance, nullptr);
    return WinMain(instance, nullptr, commandLine, SW_SHOWNORMAL);
}
