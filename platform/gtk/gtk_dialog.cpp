// Modal dialogs as real GTK dialogs, laid out from the dialog template's
// coordinates.  The window layer keeps the controls' state; the widgets show
// it and turn the user's actions into the layer's calls.
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "platform/gtk/gtk_backend.h"

namespace gtkb {
namespace {

// RunDialog makes one of these for each dialog it runs, links it from the state's native field and
// deletes it before returning. Signal handlers receive it directly or through a ControlRef.
struct DialogNative {
    // Set to nullptr before the widgets are torn down, which makes any handler that still fires
    // return early.
    plat::DialogState* dialog = nullptr;
    GtkWidget* window = nullptr;
    // Indexes match the state's controls one to one, so skipped controls must keep their empty
    // slot.
    std::vector<GtkWidget*> widgets;      // one per control (nullptr for none)
    std::map<int, GtkWidget*> noneRadio;  // per radio group: a hidden member that stands for "none checked"
    int updating = 0;                     // widgets being set from the state
};

DialogNative* NativeOf(plat::DialogState* d) { return d ? static_cast<DialogNative*>(d->native) : nullptr; }

// Handler data for one signal connection. The connection owns it and frees it through its destroy
// notifier, so it must not be shared between connections.
struct ControlRef {
    DialogNative* native;
    int index;
};

// The face that stands for a template's font: a sans face for "MS Sans
// Serif", "Arial" and "System", the serif face for "Times New Roman".
const char* FaceFor(const char* name) {
    // "Sans" is tested first because "MS Sans Serif" also contains "Serif" and would otherwise get
    // the serif face. The null test must precede both searches.
    if (!name || std::strstr(name, "Sans")) return "Liberation Sans";
    if (std::strstr(name, "Times") || std::strstr(name, "Serif")) return "Liberation Serif";
    return "Liberation Sans";
}

// Dialog base units of the template's font, in pixels: a horizontal unit is
// a quarter of the average character width, a vertical unit an eighth of the
// character height.
void BaseUnits(const plat::DialogState* d, double* unitX, double* unitY) {
    // InstallStyle uses the same fallback of 8 points and the same face. The two must agree, or
    // the text would not match the units that size its boxes.
    int points = d->tmpl->fontSize > 0 ? d->tmpl->fontSize : 8;
    PangoContext* context = gdk_pango_context_get();
    PangoFontDescription* desc = pango_font_description_from_string(FaceFor(d->tmpl->fontName));
    pango_font_description_set_size(desc, points * PANGO_SCALE);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    pango_font_description_free(desc);
    g_object_unref(context);
    // The text has 52 letters, so w / 26 is twice the average width, and the 1 adds half a pixel
    // after halving. With w = 364 the average is (14 + 1) / 2 = 7.5 and unitX is 1.875. A height
    // of 16 gives a unitY of 2.
    double avg = (w / 26.0 + 1) / 2;
    *unitX = std::max(1.0, avg) / 4.0;
    *unitY = std::max(8, h) / 8.0;
}

// Serves push buttons, check boxes and radio buttons. GTK has already toggled a check or radio
// button when this runs, so the layer's state may disagree with the widget until the loop at the
// end shows it again.
void OnClicked(GtkButton*, gpointer data) {
    ControlRef* r = static_cast<ControlRef*>(data);
    DialogNative* n = r->native;
    // gtk_toggle_button_set_active emits "clicked" too. Without the updating test, showing the
    // state would count as another user click.
    if (n->updating || !n->dialog || n->dialog->ended) return;
    const plat::DialogControlState& c = n->dialog->controls[r->index];
    // A radio button reports the click that checks it; the one it unchecks
    // says nothing.
    if (c.tmpl->kind == CtlRadioButton && !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(n->widgets[r->index])))
        return;
    // The click may end the dialog. The record and widgets still exist afterwards, because
    // RunDialog frees them only once its loop has regained control.
    plat::DialogUserClick(n->dialog, r->index);
    // The state is the truth: show it again (a disabled control ignores the click).
    for (size_t i = 0; i < n->dialog->controls.size(); ++i) SyncDialogControl(n->dialog, static_cast<int>(i));
}

void OnEditChanged(GtkEditable* editable, gpointer data) {
    ControlRef* r = static_cast<ControlRef*>(data);
    DialogNative* n = r->native;
    // Setting the entry from the state also emits "changed"; the updating test keeps that from
    // being reported as typing.
    if (n->updating || !n->dialog || n->dialog->ended) return;
    plat::DialogUserSetText(n->dialog, r->index, gtk_entry_get_text(GTK_ENTRY(editable)));
}

// Runs before the window's own key handling. TRUE stops a key there, so GTK's own Escape and Enter
// actions don't run; FALSE lets typing, Tab and mnemonics reach the widgets.
gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer data) {
    DialogNative* n = static_cast<DialogNative*>(data);
    if (!n->dialog || n->dialog->ended) return TRUE;
    switch (e->keyval) {
    case GDK_KEY_Escape: plat::DialogPressEscape(n->dialog); return TRUE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: plat::DialogPressEnter(n->dialog); return TRUE;
    default: return FALSE;
    }
}

// Closing the window is passed on as an Escape press. Returning TRUE keeps GTK from destroying the
// window, which RunDialog still uses and destroys itself.
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    DialogNative* n = static_cast<DialogNative*>(data);
    if (n->dialog && !n->dialog->ended) plat::DialogPressEscape(n->dialog);
    return TRUE;
}

// The control's text holds the bitmap's number after any non-digits: "#12" skips the '#' and looks
// up 12. Text without digits looks up 0.
GtkWidget* Picture(const plat::DialogControlState& c) {
    const char* name = c.tmpl->text ? c.tmpl->text : "";
    while (*name && (*name < '0' || *name > '9')) ++name;
    const BitmapResource* b = FindBitmapResource(std::atoi(name));
    // An empty image keeps the control's slot and box when there is no usable bitmap.
    if (!b || b->width <= 0 || b->height <= 0) return gtk_image_new();
    int stride = b->width * 3;
    guchar* data = static_cast<guchar*>(g_malloc(static_cast<size_t>(stride) * b->height));
    for (int y = 0; y < b->height; ++y)
        for (int x = 0; x < b->width; ++x) {
            // Pixels are packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so
            // 0x102030 becomes the bytes 10, 20, 30 in hex. The top byte is dropped.
            uint32_t p = b->pixels[y * b->width + x];
            guchar* o = data + y * stride + x * 3;
            o[0] = (p >> 16) & 0xFF;
            o[1] = (p >> 8) & 0xFF;
            o[2] = p & 0xFF;
        }
    // The pixbuf uses this buffer without copying it, so the buffer must not be freed here; the
    // callback frees it with the pixbuf.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(
        data, GDK_COLORSPACE_RGB, FALSE, 8, b->width, b->height, stride,
        [](guchar* pixels, gpointer) { g_free(pixels); }, nullptr);
    GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
    g_object_unref(pixbuf);
    return image;
}

// Compact widgets, so that they fit the boxes a dialog template gives them.
void InstallStyle(const plat::DialogState* d) {
    // Kept for the life of the process, since the style stays on the screen after a dialog closes.
    // The key is the template's number alone, so two templates with the same number would share
    // the first one's style.
    static std::map<int, bool> done;
    if (done[d->tmpl->number]) return;
    done[d->tmpl->number] = true;
    int points = d->tmpl->fontSize > 0 ? d->tmpl->fontSize : 8;
    char css[2048];
    // The arguments follow the selectors in order, so a new "#dialog-%d" needs its own number at
    // the matching place. The ids match the widget name that RunDialog sets.
    std::snprintf(css, sizeof css,
                  "#dialog-%d, #dialog-%d * { font-family: \"%s\"; font-size: %dpt; }\n"
                  "#dialog-%d button { padding: 0 4px; min-height: 0; min-width: 0; }\n"
                  "#dialog-%d check, #dialog-%d radio { min-width: 12px; min-height: 12px; margin: 0 4px 0 0; }\n"
                  "#dialog-%d checkbutton, #dialog-%d radiobutton { padding: 0; }\n"
                  "#dialog-%d entry { min-height: 0; padding: 0 2px; }\n"
                  "#dialog-%d.uncaptioned { border: 2px solid #808080; }\n",
                  d->tmpl->number, d->tmpl->number, FaceFor(d->tmpl->fontName), points, d->tmpl->number,
                  d->tmpl->number, d->tmpl->number, d->tmpl->number, d->tmpl->number, d->tmpl->number, d->tmpl->number);
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

// Vertical dialog units are eighths of a line: a control 16 units high or
// more holds several lines.
void WrapLabel(GtkWidget* label, int widthPx, double charPx) {
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    // The division rounds down: 100 pixels at 7.5 per character allow 13. The minimum of 1 matters
    // because callers may pass a negative width after taking off the indicator's room, and GTK
    // reads -1 as no limit.
    gtk_label_set_max_width_chars(GTK_LABEL(label), std::max(1, static_cast<int>(widthPx / charPx)));
}

}  // namespace

// Copies one control's state to its widget, never the other way. Outside RunDialog there is no
// native record and the call does nothing.
void SyncDialogControl(plat::DialogState* d, int index) {
    DialogNative* n = NativeOf(d);
    if (!n || index < 0 || index >= static_cast<int>(n->widgets.size())) return;
    GtkWidget* w = n->widgets[index];
    if (!w) return;
    const plat::DialogControlState& c = d->controls[index];
    // The setters below emit signals at once, and the handlers ignore them while this is nonzero.
    // Each path must reach the decrement at the end; an early return would leave the dialog deaf
    // to the user.
    ++n->updating;
    gtk_widget_set_sensitive(w, c.enabled);
    switch (c.tmpl->kind) {
    case CtlCheckBox: gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), c.check == BST_CHECKED); break;
    case CtlRadioButton: {
        // GTK shows at most one checked button per group.
        int shown = -1;
        // Looks at the whole group, whichever member was asked for. If controls 3 and 4 are both
        // checked, 3 is shown.
        for (size_t i = 0; i < d->controls.size(); ++i)
            if (d->controls[i].tmpl->kind == CtlRadioButton && d->controls[i].group == c.group &&
                d->controls[i].check == BST_CHECKED) {
                shown = static_cast<int>(i);
                break;
            }
        // A GTK radio group can't be cleared by unchecking its active button, so an empty group is
        // shown by activating its hidden member, which unchecks the visible ones.
        GtkWidget* target = shown >= 0 ? n->widgets[shown] : n->noneRadio[c.group];
        if (target) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(target), TRUE);
        break;
    }
    case CtlEdit:
        // Writing the text again would disturb the cursor and selection, so only a real difference
        // is written.
        if (c.text != gtk_entry_get_text(GTK_ENTRY(w))) gtk_entry_set_text(GTK_ENTRY(w), c.text.c_str());
        break;
    case CtlStatic:
    case CtlStaticCentered: gtk_label_set_text(GTK_LABEL(w), c.text.c_str()); break;
    case CtlPushButton: gtk_button_set_label(GTK_BUTTON(w), Mnemonic(c.text.c_str()).c_str()); break;
    case CtlGroupBox: gtk_frame_set_label(GTK_FRAME(w), c.text.c_str()); break;
    default: break;
    }
    --n->updating;
}

// Blocks until the layer marks the dialog ended. Widgets are built and synced first, then the init
// message is sent, and only then is the window shown.
void RunDialog(plat::DialogState* d) {
    DialogNative* n = new DialogNative;
    n->dialog = d;
    d->native = n;
    InstallStyle(d);

    double ux, uy;
    BaseUnits(d, &ux, &uy);
    // Rounds to the nearest pixel: 10.5 becomes 11.
    auto px = [](double v) { return static_cast<int>(v + 0.5); };

    n->window = gtk_dialog_new();
    // This extra reference keeps the pointer valid through gtk_widget_destroy, until the matching
    // unref below.
    g_object_ref(n->window);
    char name[32];
    std::snprintf(name, sizeof name, "dialog-%d", d->tmpl->number);
    gtk_widget_set_name(n->window, name);
    gtk_window_set_title(GTK_WINDOW(n->window), d->tmpl->caption ? d->tmpl->caption : "");
    // A template without a caption makes a dialog without a title bar, with
    // only its frame.
    bool captioned = d->tmpl->caption && d->tmpl->caption[0];
    gtk_window_set_decorated(GTK_WINDOW(n->window), captioned);
    if (!captioned) gtk_style_context_add_class(gtk_widget_get_style_context(n->window), "uncaptioned");
    gtk_window_set_modal(GTK_WINDOW(n->window), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(n->window), FALSE);
    if (GtkWindow* parent = NativeWindowOf(d->parent)) {
        gtk_window_set_transient_for(GTK_WINDOW(n->window), parent);
        gtk_window_set_position(GTK_WINDOW(n->window), GTK_WIN_POS_CENTER_ON_PARENT);
    } else {
        gtk_window_set_position(GTK_WINDOW(n->window), GTK_WIN_POS_CENTER);
    }
    g_signal_connect(n->window, "key-press-event", G_CALLBACK(OnKey), n);
    g_signal_connect(n->window, "delete-event", G_CALLBACK(OnDelete), n);

    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, px(d->tmpl->width * ux), px(d->tmpl->height * uy));
    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(n->window));
    gtk_box_pack_start(GTK_BOX(content), fixed, TRUE, TRUE, 0);

    double charPx = ux * 4;
    // Sized before any widget is made, so that the indexes hold even where a control gets none.
    n->widgets.assign(d->controls.size(), nullptr);
    std::map<int, GtkWidget*> groupHead;  // first radio button of each group
    for (size_t i = 0; i < d->controls.size(); ++i) {
        plat::DialogControlState& c = d->controls[i];
        const DialogControl& t = *c.tmpl;
        int w = px(t.width * ux), h = px(t.height * uy);
        GtkWidget* widget = nullptr;
        bool clickable = false;
        switch (t.kind) {
        case CtlPushButton:
            widget = gtk_button_new_with_mnemonic(Mnemonic(c.text.c_str()).c_str());
            clickable = true;
            // gtk_widget_grab_default, called once the window is shown, needs this flag.
            if (t.isDefault) gtk_widget_set_can_default(widget, TRUE);
            break;
        case CtlRadioButton: {
            GtkWidget*& head = groupHead[c.group];
            widget = head ? gtk_radio_button_new_with_mnemonic_from_widget(GTK_RADIO_BUTTON(head),
                                                                           Mnemonic(c.text.c_str()).c_str())
                          : gtk_radio_button_new_with_mnemonic(nullptr, Mnemonic(c.text.c_str()).c_str());
            // The group's first button also brings in the hidden member. It is never placed in the
            // window, so nothing else would take its floating reference; the record owns it until
            // the end of RunDialog.
            if (!head) {
                head = widget;
                GtkWidget* none = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(widget));
                g_object_ref_sink(none);
                n->noneRadio[c.group] = none;
            }
            // Below 16 units the label stays on one line. The 20 pixels taken off leave room for
            // the indicator beside the text.
            if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)); label && t.height >= 16)
                WrapLabel(label, w - 20, charPx);
            clickable = true;
            break;
        }
        case CtlCheckBox:
            widget = gtk_check_button_new_with_mnemonic(Mnemonic(c.text.c_str()).c_str());
            if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)); label && t.height >= 16)
                WrapLabel(label, w - 20, charPx);
            clickable = true;
            break;
        case CtlGroupBox: widget = gtk_frame_new(c.text.c_str()); break;
        case CtlStatic:
        case CtlStaticCentered:
            widget = gtk_label_new(c.text.c_str());
            gtk_label_set_xalign(GTK_LABEL(widget), t.kind == CtlStatic ? 0.0f : 0.5f);
            gtk_label_set_yalign(GTK_LABEL(widget), 0.0f);
            if (t.kind == CtlStaticCentered) gtk_label_set_justify(GTK_LABEL(widget), GTK_JUSTIFY_CENTER);
            // A static text wraps at its box's width, as a dialog's static
            // control does: it never runs into the controls beside it.
            WrapLabel(widget, w, charPx);
            break;
        case CtlEdit: {
            widget = gtk_entry_new();
            // An entry otherwise asks for a default width that may exceed its template box; this
            // lets the size request below decide.
            gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
            gtk_entry_set_alignment(GTK_ENTRY(widget), 0.5f);
            // Set before the handler is connected, so the initial text is not reported as an edit.
            gtk_entry_set_text(GTK_ENTRY(widget), c.text.c_str());
            ControlRef* ref = new ControlRef{n, static_cast<int>(i)};
            g_signal_connect_data(
                widget, "changed", G_CALLBACK(OnEditChanged), ref,
                [](gpointer p, GClosure*) { delete static_cast<ControlRef*>(p); }, GConnectFlags(0));
            break;
        }
        case CtlPicture: widget = Picture(c); break;
        }
        // A kind the switch doesn't handle keeps its nullptr slot, which SyncDialogControl skips.
        if (!widget) continue;
        n->widgets[i] = widget;
        gtk_widget_set_size_request(widget, w, h);
        gtk_fixed_put(GTK_FIXED(fixed), widget, px(t.x * ux), px(t.y * uy));
        if (clickable) {
            ControlRef* ref = new ControlRef{n, static_cast<int>(i)};
            g_signal_connect_data(
                widget, "clicked", G_CALLBACK(OnClicked), ref,
                [](gpointer p, GClosure*) { delete static_cast<ControlRef*>(p); }, GConnectFlags(0));
        }
    }
    // Needs all widgets in place, because syncing one radio button may activate another of its
    // group. It also clears the check GTK gives the first button of a new group.
    for (size_t i = 0; i < d->controls.size(); ++i) SyncDialogControl(d, static_cast<int>(i));

    // Sent while the window is still hidden, so that changes made in reply can be synced before
    // the user sees them. If the reply ends the dialog, the window is never shown.
    plat::SendInitDialog(d);
    if (!d->ended) {
        gtk_widget_show_all(n->window);
        int def = plat::DialogControlIndex(d, plat::DialogDefaultButton(d));
        if (def >= 0 && n->widgets[def]) gtk_widget_grab_default(n->widgets[def]);
        while (!d->ended) g_main_context_iteration(nullptr, TRUE);
    }
    // Both links are cut before the widgets go: handlers that fire during the teardown return
    // early, and SyncDialogControl finds no record.
    n->dialog = nullptr;
    d->native = nullptr;
    gtk_widget_destroy(n->window);
    g_object_unref(n->window);
    // The hidden radio buttons are outside the window, so destroying it did not reach them.
    for (auto& kv : n->noneRadio) {
        gtk_widget_destroy(kv.second);
        g_object_unref(kv.second);
    }
    // Destroying the widgets disconnected every handler that named the
    // record (their data is freed with them): nothing can reach it now.
    delete n;
}

}  // namespace gtkb
