// Modal dialogs: the control state built from a dialog template, the
// automatic behaviour of check boxes, radio groups and edit fields, and the
// messages the dialog procedure receives.  The backend shows the dialog and
// turns its user's actions into the calls at the top of this file.
#include <cstring>
#include <string>

#include "platform/common/backend.h"

namespace plat {

int CopyOutText(const std::string& text, LPSTR buffer, int maxCount);  // window.cpp

namespace {

// A dialog without a procedure answers 0 to every message.
LRESULT SendToDialog(DialogState* d, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!d->proc) return 0;
    return d->proc(d->handle, msg, wParam, lParam);
}

// Packs the id into the low word of wParam and the notification code into the high word, as
// WM_COMMAND handlers expect: id 101 with EN_CHANGE (0x0300) gives 0x03000065.
void Command(DialogState* d, int id, int code, HWND control) {
    SendToDialog(d, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(control));
}

// Returns null for anything but a live dialog control and then leaves both outputs untouched. The
// pointer leads into the dialog's controls vector, so it holds only while the dialog exists.
DialogControlState* ControlOf(HWND hwnd, DialogState** dialog, int* index) {
    Window* w = LookupWindow(hwnd);
    if (!w || w->kind != WindowControl || !w->dialog) return nullptr;
    if (dialog) *dialog = w->dialog;
    if (index) *index = w->controlIndex;
    return &w->dialog->controls[w->controlIndex];
}

DialogState* DialogOf(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w || w->kind != WindowDialog) return nullptr;
    return w->dialog;
}

// The text is stored before EN_CHANGE goes out, so a procedure that reads the field while handling
// it gets the new text.
void SetControlText(DialogState* d, int index, const std::string& text) {
    DialogControlState& c = d->controls[index];
    c.text = text;
    CurrentBackend()->DialogControlChanged(d, index);
    // An edit field reports every change of its text, whoever made it.
    if (c.tmpl->kind == CtlEdit) Command(d, c.tmpl->id, EN_CHANGE, c.handle);
}

// Changes the mark without telling the dialog procedure; only a user's click sends BN_CLICKED. An
// unchanged state costs the backend no update.
void SetCheck(DialogState* d, int index, int check) {
    DialogControlState& c = d->controls[index];
    if (c.check == check) return;
    c.check = check;
    CurrentBackend()->DialogControlChanged(d, index);
}

}  // namespace

// When ids repeat, the first control in template order wins; -1 means none has the id.
int DialogControlIndex(DialogState* d, int id) {
    for (size_t i = 0; i < d->controls.size(); ++i)
        if (d->controls[i].tmpl->id == id) return static_cast<int>(i);
    return -1;
}

void SendInitDialog(DialogState* d) { SendToDialog(d, WM_INITDIALOG, 0, d->initParam); }

// The check state changes before BN_CLICKED is sent, so the procedure sees the result of the
// click. Disabled controls and indexes out of range are ignored.
void DialogUserClick(DialogState* d, int index) {
    if (index < 0 || index >= static_cast<int>(d->controls.size())) return;
    DialogControlState& c = d->controls[index];
    if (!c.enabled) return;
    switch (c.tmpl->kind) {
    case CtlCheckBox: SetCheck(d, index, c.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    case CtlRadioButton:
        // The other radio buttons of the group are cleared before this one is set, so the backend
        // is never told of two marked at once. Buttons with another group number keep their state.
        for (size_t i = 0; i < d->controls.size(); ++i) {
            DialogControlState& o = d->controls[i];
            if (static_cast<int>(i) != index && o.tmpl->kind == CtlRadioButton && o.group == c.group)
                SetCheck(d, static_cast<int>(i), BST_UNCHECKED);
        }
        SetCheck(d, index, BST_CHECKED);
        break;
    case CtlPushButton: break;
    default: return;  // statics, group boxes, pictures and edits are not clicked
    }
    Command(d, c.tmpl->id, BN_CLICKED, c.handle);
}

// The enabled and edit-field tests belong to the user's path only: the program may still change a
// disabled field through WM_SETTEXT.
void DialogUserSetText(DialogState* d, int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(d->controls.size())) return;
    if (!d->controls[index].enabled || d->controls[index].tmpl->kind != CtlEdit) return;
    SetControlText(d, index, text);
}

int DialogDefaultButton(DialogState* d) {
    for (const DialogControlState& c : d->controls)
        if (c.tmpl->kind == CtlPushButton && c.tmpl->isDefault) return c.tmpl->id;
    return IDOK;
}

// A disabled default button swallows the key. If no control has the id, the command is still sent,
// with a null control handle, so a dialog with no default button and no IDOK control still
// receives IDOK.
void DialogPressEnter(DialogState* d) {
    int id = DialogDefaultButton(d);
    int index = DialogControlIndex(d, id);
    if (index >= 0 && !d->controls[index].enabled) return;
    Command(d, id, BN_CLICKED, index >= 0 ? d->controls[index].handle : nullptr);
}

// Only sends the IDCANCEL command; the dialog closes if its procedure answers with EndDialog.
void DialogPressEscape(DialogState* d) {
    int index = DialogControlIndex(d, IDCANCEL);
    if (index >= 0 && !d->controls[index].enabled) return;
    Command(d, IDCANCEL, BN_CLICKED, index >= 0 ? d->controls[index].handle : nullptr);
}

}  // namespace plat

using namespace plat;

// Returns only when the backend's modal loop is over, or at once with -1 if the template is not
// found. All windows and handles exist before RunDialog, because the procedure may look up its
// controls as early as WM_INITDIALOG.
INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam) {
    const DialogTemplate* t = FindDialogTemplate(templateName);
    if (!t) return -1;

    DialogState* d = new DialogState;
    d->tmpl = t;
    d->parent = parent;
    d->proc = proc;
    d->initParam = initParam;

    Window* dw = new Window;
    dw->kind = WindowDialog;
    dw->title = t->caption ? t->caption : "";
    dw->dialog = d;
    dw->handle = NewHandle(KindWindow, dw);
    d->handle = dw->handle;

    int group = 0;
    // Sized once, before the handles are given out: later growth would invalidate the pointers and
    // references into the vector held by the functions above.
    d->controls.resize(t->count);
    for (int i = 0; i < t->count; ++i) {
        const DialogControl& tc = t->controls[i];
        // A group flag on the first control opens no new number: flags 1, 0, 0, 1, 0 give groups
        // 0, 0, 0, 1, 1.
        if (tc.group && i > 0) ++group;
        DialogControlState& c = d->controls[i];
        c.tmpl = &tc;
        c.text = tc.text ? tc.text : "";
        c.group = group;
        Window* cw = new Window;
        cw->kind = WindowControl;
        cw->title = c.text;
        cw->dialog = d;
        cw->controlIndex = i;
        cw->handle = NewHandle(KindWindow, cw);
        c.handle = cw->handle;
    }

    CurrentBackend()->RunDialog(d);
    // A loop that stopped without EndDialog counts as cancelled.
    INT_PTR result = d->ended ? d->result : IDCANCEL;

    for (DialogControlState& c : d->controls) {
        // The window must be looked up before its handle is retired, since a stale handle yields
        // null. The dialog state goes last because this loop walks its controls.
        Window* cw = LookupWindow(c.handle);
        RetireHandle(c.handle);
        delete cw;
    }
    RetireHandle(dw->handle);
    delete dw;
    delete d;
    return result;
}

// Only records the result; the state and handles stay valid until RunDialog returns, so the
// procedure can go on using its controls after this call. A second call replaces the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* d = DialogOf(dialog);
    if (!d) return FALSE;
    d->ended = true;
    d->result = result;
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) {
    DialogState* d = DialogOf(dialog);
    if (!d) return nullptr;
    int index = DialogControlIndex(d, id);
    return index >= 0 ? d->controls[index].handle : nullptr;
}

// Works on dialog controls only. Returns the previous state, TRUE if the control was disabled, and
// not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    DialogState* d = nullptr;
    int index = -1;
    DialogControlState* c = ControlOf(hwnd, &d, &index);
    if (!c) return FALSE;
    BOOL wasDisabled = c->enabled ? FALSE : TRUE;
    if (c->enabled != (enable != FALSE)) {
        c->enabled = enable != FALSE;
        CurrentBackend()->DialogControlChanged(d, index);
    }
    return wasDisabled;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int maxCount) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // Leaves the caller an empty string, not old buffer contents, when the control does not
        // exist.
        if (buffer && maxCount > 0) buffer[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, buffer, maxCount));
}

// TRUE means that the control exists; one that is neither a check box nor a radio button ignores
// the message.
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

// Goes by the inclusive id range, not by group number. With 101 to 103 and checkId 102, 101 and
// 103 are cleared and 102 is set; a checkId outside the range clears them all. No BN_CLICKED is
// sent.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    DialogState* d = DialogOf(dialog);
    if (!d) return FALSE;
    for (size_t i = 0; i < d->controls.size(); ++i) {
        int id = d->controls[i].tmpl->id;
        if (id >= firstId && id <= lastId)
            SetCheck(d, static_cast<int>(i), id == checkId ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

// Calls the receiver directly and returns its answer, bypassing the message queue. Top-level
// windows and dialogs get the message in their procedure; controls have none and are served by the
// switch below.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = LookupWindow(hwnd);
    if (!w) return 0;
    if (w->kind == WindowTopLevel) return w->proc ? w->proc(hwnd, msg, wParam, lParam) : 0;
    if (w->kind == WindowDialog) return SendToDialog(w->dialog, msg, wParam, lParam);

    DialogState* d = w->dialog;
    int index = w->controlIndex;
    DialogControlState& c = d->controls[index];
    switch (msg) {
    case BM_GETCHECK: return c.check;
    case BM_SETCHECK:
        if (c.tmpl->kind == CtlCheckBox || c.tmpl->kind == CtlRadioButton)
            SetCheck(d, index, wParam ? BST_CHECKED : BST_UNCHECKED);
        return 0;
    case WM_SETTEXT:
        SetControlText(d, index, lParam ? reinterpret_cast<const char*>(lParam) : "");
        // Taken from the control's state after EN_CHANGE has been handled, so a correction made by
        // the procedure reaches the title too.
        w->title = c.text;
        return TRUE;
    case WM_GETTEXT: return CopyOutText(c.text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    // Counts bytes of UTF-8, not characters, without the terminating zero.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(c.text.size());
    default: return 0;
    }
}
