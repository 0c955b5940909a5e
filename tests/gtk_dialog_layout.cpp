// Opens every dialog of a program's resources on the GTK backend and looks
// at the texts as laid out: each static text stays within its box's width
// and no two texts of a dialog touch.  Then a dialog of its own whose static
// texts are longer than their boxes: each must wrap onto lines inside its
// box.  Prints one line per dialog and a line per fault; the exit status is
// the number of faults.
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
    gtk_label_get_layout_offsets(GTK_LABEL(label), &ox, &oy);  // window coordinates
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
        if (gtk_widget_get_visible(GTK_WIDGET(t->data)) &&
            g_strcmp0(gtk_widget_get_name(GTK_WIDGET(t->data)), name) == 0)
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

// A dialog of the test's own: static texts three to four times as long as
// their boxes are wide, left-aligned and centred, in the two fonts the
// programs' dialogs use.
constexpr int LongTextsDialog = 900;
// clang-format off
const DialogControl LongTextControls[] = {
    {CtlPushButton, "OK", IDOK, 150, 90, 40, 14, true, true},
    {CtlStatic, "Текст, который не помещается в одну строку своего поля и переносится на следующие строки", -1, 10,
     10, 80, 40, false, false},
    {CtlStaticCentered, "Центрированный текст, длиннее своего поля, переносится по словам внутри него", -1, 110, 10,
     80, 40, false, false},
};
// clang-format on
const DialogTemplate LongTextDialogs[] = {
    {LongTextsDialog, "Длинные тексты", 0, 0, 200, 110, "MS Sans Serif", 8, LongTextControls, 3},
    {LongTextsDialog + 1, "Длинные тексты", 0, 0, 200, 110, "Times New Roman", 14, LongTextControls, 3},
};
const ResourceTable LongTextResources = {nullptr, 0, LongTextDialogs, 2, nullptr, 0};

// Each static text of a dialog whose texts are longer than their boxes, in
// the box its template gives it (dialog units times the dialog's own units,
// which the dialog's size gives): it takes more than one line, and its ink
// stays inside that box, across and down.
void CheckWrapped(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "dialog-%d", number);
    const DialogTemplate* tmpl = FindDialogTemplate(MAKEINTRESOURCEA(number));
    GtkWidget* fixed = nullptr;
    GList* tops = gtk_window_list_toplevels();
    for (GList* t = tops; t; t = t->next)
        if (gtk_widget_get_visible(GTK_WIDGET(t->data)) &&
            g_strcmp0(gtk_widget_get_name(GTK_WIDGET(t->data)), name) == 0)
            fixed = FindFixed(GTK_WIDGET(t->data));
    g_list_free(tops);
    if (!fixed || !tmpl) return;
    GtkAllocation fa;
    gtk_widget_get_allocation(fixed, &fa);
    const double ux = static_cast<double>(fa.width) / tmpl->width, uy = static_cast<double>(fa.height) / tmpl->height;
    // The widgets stand in the fixed in the order of the template's controls.
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    int index = 0;
    for (GList* c = children; c && index < tmpl->count; c = c->next, ++index) {
        const DialogControl& control = tmpl->controls[index];
        if (!GTK_IS_LABEL(c->data)) continue;
        GtkLabel* label = GTK_LABEL(c->data);
        const Box box{static_cast<int>(control.x * ux), static_cast<int>(control.y * uy),
                      static_cast<int>(control.width * ux + 0.5), static_cast<int>(control.height * uy + 0.5)};
        const Box ink = TextInk(GTK_WIDGET(label), fixed);
        const int lines = pango_layout_get_line_count(gtk_label_get_layout(label));
        if (lines < 2) {
            std::printf("dialog %d: \"%s\" does not wrap (%d line)\n", number, gtk_label_get_text(label), lines);
            ++g_faults;
        }
        if (ink.x < box.x - 1 || ink.x + ink.w > box.x + box.w + 1 || ink.y < box.y - 1 ||
            ink.y + ink.h > box.y + box.h + 1) {
            std::printf("dialog %d: \"%s\" (%d lines) runs out of its box (text %d,%d..%d,%d, box %d,%d..%d,%d)\n",
                        number, gtk_label_get_text(label), lines, ink.x, ink.y, ink.x + ink.w, ink.y + ink.h, box.x,
                        box.y, box.x + box.w, box.y + box.h);
            ++g_faults;
        }
    }
    g_list_free(children);
}

struct Pending {
    HWND dialog;
    int number;
};

// Whether the dialog of a number is shown and laid out: it and every
// control in it mapped, each given its width.
bool LaidOut(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "dialog-%d", number);
    bool ready = false;
    GList* tops = gtk_window_list_toplevels();
    for (GList* t = tops; t; t = t->next) {
        GtkWidget* w = GTK_WIDGET(t->data);
        if (!gtk_widget_get_mapped(w) || g_strcmp0(gtk_widget_get_name(w), name) != 0) continue;
        GtkWidget* fixed = FindFixed(w);
        ready = fixed != nullptr;
        GList* children = fixed ? gtk_container_get_children(GTK_CONTAINER(fixed)) : nullptr;
        for (GList* c = children; c; c = c->next) {
            GtkAllocation a;
            gtk_widget_get_allocation(GTK_WIDGET(c->data), &a);
            ready = ready && gtk_widget_get_mapped(GTK_WIDGET(c->data)) && a.width > 1;
        }
        g_list_free(children);
    }
    g_list_free(tops);
    return ready;
}

gboolean CheckAndClose(gpointer data) {
    Pending* p = static_cast<Pending*>(data);
    if (!LaidOut(p->number)) return G_SOURCE_CONTINUE;
    Check(p->number);
    if (p->number >= LongTextsDialog) CheckWrapped(p->number);
    EndDialog(p->dialog, IDOK);
    delete p;
    return G_SOURCE_REMOVE;
}

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Looked at once the dialog is shown and laid out.
        g_timeout_add(20, CheckAndClose, new Pending{dialog, static_cast<int>(lParam)});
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
    // The program's own dialogs are done: the test's take their place.
    RegisterResources(&LongTextResources);
    for (int number : {LongTextsDialog, LongTextsDialog + 1})
        DialogBoxParamA(instance, MAKEINTRESOURCEA(number), nullptr, Proc, number);
    return g_faults;
}
