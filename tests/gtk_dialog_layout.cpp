// Opens every dialog of a program's resources on the GTK backend and looks
// at the texts as laid out: each static text stays within its box's width
// and no two texts of a dialog touch.  Prints one line per dialog and a
// line per fault; the exit status is the number of faults.
#include <gtk/gtk.h>

#include <cstdio>
#include <vector>

#include "platform/resource.h"
#include "platform/win.h"

namespace {

int g_faults = 0;

struct Box {
    int x, y, w, h;
    bool touches(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

GtkWidget* FindFixed(GtkWidget* w) {
    if (GTK_IS_FIXED(w)) return w;
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(w));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = FindFixed(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
}

// The ink of a label's text, in the coordinates of the dialog's layout.
Box TextInk(GtkWidget* label, GtkWidget* fixed) {
    PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
    int ox = 0, oy = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(label), &ox, &oy);   // window coordinates
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    GtkAllocation fa;
    gtk_widget_get_allocation(fixed, &fa);
    return Box{ox + ink.x - fa.x, oy + ink.y - fa.y, ink.width, ink.height};
}

void Check(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "dialog-%d", number);
    GtkWidget* dialog = nullptr;
    GList* tops = gtk_window_list_toplevels();
    for (GList* t = tops; t; t = t->next)
        if (gtk_widget_get_visible(GTK_WIDGET(t->data)) && g_strcmp0(gtk_widget_get_name(GTK_WIDGET(t->data)), name) == 0)
            dialog = GTK_WIDGET(t->data);
    g_list_free(tops);
    GtkWidget* fixed = dialog ? FindFixed(dialog) : nullptr;
    if (!fixed) {
        std::printf("dialog %d: not shown\n", number);
        ++g_faults;
        return;
    }
    struct Text {
        const char* text;
        Box ink;
    };
    std::vector<Text> texts;
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* c = children; c; c = c->next) {
        GtkWidget* w = GTK_WIDGET(c->data);
        GtkWidget* label = GTK_IS_LABEL(w) ? w : GTK_IS_BIN(w) ? gtk_bin_get_child(GTK_BIN(w)) : nullptr;
        if (!label || !GTK_IS_LABEL(label) || !*gtk_label_get_text(GTK_LABEL(label))) continue;
        Box ink = TextInk(label, fixed);
        if (GTK_IS_LABEL(w)) {
            GtkAllocation a;
            gtk_widget_get_allocation(w, &a);
            int left = a.x, right = a.x + a.width;
            GtkAllocation fa;
            gtk_widget_get_allocation(fixed, &fa);
            left -= fa.x;
            right -= fa.x;
            if (ink.x < left - 1 || ink.x + ink.w > right + 1) {
                std::printf("dialog %d: \"%s\" runs out of its box (text %d..%d, box %d..%d)\n", number,
                            gtk_label_get_text(GTK_LABEL(label)), ink.x, ink.x + ink.w, left, right);
                ++g_faults;
            }
        }
        texts.push_back(Text{gtk_label_get_text(GTK_LABEL(label)), ink});
    }
    g_list_free(children);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            Box a = texts[i].ink, b = texts[j].ink;
            // Touching counts: a pixel of space between two texts at least.
            Box grown{a.x - 1, a.y - 1, a.w + 2, a.h + 2};
            if (grown.touches(b)) {
                std::printf("dialog %d: \"%s\" touches \"%s\"\n", number, texts[i].text, texts[j].text);
                ++g_faults;
            }
        }
    std::printf("dialog %d: %zu texts looked at\n", number, texts.size());
}

struct Pending {
    HWND dialog;
    int number;
};

gboolean CheckAndClose(gpointer data) {
    Pending* p = static_cast<Pending*>(data);
    Check(p->number);
    EndDialog(p->dialog, IDOK);
    delete p;
    return G_SOURCE_REMOVE;
}

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Looked at once the dialog is shown and laid out.
        g_timeout_add(500, CheckAndClose, new Pending{dialog, static_cast<int>(lParam)});
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    int shown = 0;
    for (int number : {106, 107, 122, 123}) {
        if (!FindDialogTemplate(MAKEINTRESOURCEA(number))) continue;
        DialogBoxParamA(instance, MAKEINTRESOURCEA(number), nullptr, Proc, number);
        ++shown;
    }
    if (shown == 0) {
        std::printf("no dialogs\n");
        return 1;
    }
    return g_faults;
}
