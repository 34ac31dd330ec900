// Parameter maps: a rollup page whose edit/spinner pairs show and edit
// values of an IParamArray. The map's own dialog procedure sets the
// spinners up at WM_INITDIALOG, writes a spinner's value back to the array
// on every SPINNER_CHANGED, and hands every message to the user dialog
// handler when one is installed.
#include <vector>

#include "host/interface.h"
#include "host/iparamm.h"
#include "winlayer/win.h"
#include "zhost/ui/custom_controls.h"

namespace {

ParameterUnits theDefaultDim;

// Ties the descriptions to the array and to the spinners of one dialog. The spinners are held from
// Setup until Detach or destruction. The window is null before Setup and after Detach, and
// Invalidate then does nothing.
class ParamMap : public IParamMap {
public:
    // The descriptions are copied, so the caller's table may go, but the dim pointers in them are
    // still followed and must stay valid.
    ParamMap(ParamUIDesc* d, int count, IParamArray* pa, Interface* ip) : descs(d, d + count), array(pa), ip(ip) {}
    ~ParamMap() override { ReleaseSpinners(); }

    // A null array is accepted: the spinners keep showing their old values and SpinnerChanged
    // writes nothing.
    void SetParameterBlock(IParamArray* pb) override {
        array = pb;
        Invalidate();
    }
    IParamArray* GetParameterBlock() override { return array; }
    void SetUserHandler(ParamMapHandler* proc) override { user = proc; }
    ParamMapHandler* GetUserHandler() override { return user; }
    HWND GetHWnd() override { return hwnd; }

    // Copies the array's values into the spinners. They are set with notify FALSE, so no
    // SPINNER_CHANGED comes back to write them into the array again. A value the array cannot give
    // leaves its spinner as it was.
    void Invalidate() override {
        if (!array || !hwnd) return;
        SceneTime t = ip ? ip->GetTime() : 0;
        for (size_t i = 0; i < descs.size(); ++i) {
            const ParamUIDesc& d = descs[i];
            Interval valid;
            if (d.ctrlType == PARAM_POINT3) {
                Point3 p;
                if (!array->GetValue(d.index, t, p, valid)) continue;
                for (int axis = 0; axis < 3; ++axis)
                    if (ISpinnerControl* s = Spinner(i, axis)) s->SetValue(d.dim->Convert(p[axis]), FALSE);
            } else if (zhost::IsIntSpinnerType(d.spinType)) {
                int v = 0;
                if (array->GetValue(d.index, t, v, valid))
                    if (ISpinnerControl* s = Spinner(i, 0)) s->SetValue(v, FALSE);
            } else {
                float v = 0;
                if (array->GetValue(d.index, t, v, valid))
                    if (ISpinnerControl* s = Spinner(i, 0)) s->SetValue(d.dim->Convert(v), FALSE);
            }
        }
    }

    void Setup(HWND dialog) {
        hwnd = dialog;
        ReleaseSpinners();
        for (const ParamUIDesc& d : descs) {
            int pairs = d.ctrlType == PARAM_POINT3 ? 3 : 1;
            for (int axis = 0; axis < 3; ++axis) {
                ISpinnerControl* s = nullptr;
                if (axis < pairs) {
                    // Control ids come in pairs, edit field first: axis 1 has its edit field in
                    // ctrlIDs[2] and its spinner in ctrlIDs[3].
                    s = GetISpinner(GetDlgItem(dialog, d.ctrlIDs[axis * 2 + 1]));
                    if (s) {
                        s->SetLimits(d.lowLimit, d.highLimit, FALSE);
                        s->SetScale(d.scale);
                        s->AttachEditBox(GetDlgItem(dialog, d.ctrlIDs[axis * 2]), d.spinType);
                    }
                }
                // A null is stored for an unused axis or a missing control, keeping three entries
                // per description: description 2, axis 1 is entry 2 * 3 + 1 = 7.
                spinners.push_back(s);
            }
        }
        Invalidate();
    }

    // Writes the value of the spinner with control id back; false when the
    // spinner is none of the map's.
    bool SpinnerChanged(int id) {
        if (!array) return false;
        SceneTime t = ip ? ip->GetTime() : 0;
        for (size_t i = 0; i < descs.size(); ++i) {
            ParamUIDesc& d = descs[i];
            int pairs = d.ctrlType == PARAM_POINT3 ? 3 : 1;
            for (int axis = 0; axis < pairs; ++axis) {
                if (d.ctrlIDs[axis * 2 + 1] != id) continue;
                if (d.ctrlType == PARAM_POINT3) {
                    // The array takes the point as a whole, so a change on one axis reads all
                    // three spinners again.
                    Point3 p;
                    for (int k = 0; k < 3; ++k)
                        if (ISpinnerControl* s = Spinner(i, k)) p[k] = d.dim->ConvertBack(s->GetFloatValue());
                    array->SetValue(d.index, t, p);
                } else if (zhost::IsIntSpinnerType(d.spinType)) {
                    array->SetValue(d.index, t, Spinner(i, 0) ? Spinner(i, 0)->GetIntValue() : 0);
                } else {
                    array->SetValue(d.index, t,
                                    d.dim->ConvertBack(Spinner(i, 0) ? Spinner(i, 0)->GetFloatValue() : 0.0f));
                }
                return true;
            }
        }
        return false;
    }

    BOOL User(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (!user) return FALSE;
        return user->DlgProc(ip ? ip->GetTime() : 0, this, h, msg, wParam, lParam);
    }

    // Ends the handler's life and lets the spinners go, while the map itself lives on. Clearing
    // user keeps User from calling the handler after DeleteThis.
    void Detach() {
        if (user) user->DeleteThis();
        user = nullptr;
        ReleaseSpinners();
        hwnd = nullptr;
    }

    Interface* Host() const { return ip; }

private:
    // Null before Setup, after a release, or where Setup found no control, so callers test the
    // result.
    ISpinnerControl* Spinner(size_t desc, int axis) {
        return spinners.empty() ? nullptr : spinners[desc * 3 + size_t(axis)];
    }
    void ReleaseSpinners() {
        for (ISpinnerControl* s : spinners) ReleaseISpinner(s);
        spinners.clear();
    }

    std::vector<ParamUIDesc> descs;
    IParamArray* array;
    Interface* ip;
    HWND hwnd = nullptr;
    ParamMapHandler* user = nullptr;
    std::vector<ISpinnerControl*> spinners;  // three per description
};

// The map arrives as lParam of WM_INITDIALOG and is kept in the window's user data; messages
// before that, or after DestroyCPParamMap has cleared it, find null and go unhandled.
INT_PTR CALLBACK ParamMapDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        auto* map = reinterpret_cast<ParamMap*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, lParam);
        if (map) map->Setup(hwnd);
        return map ? map->User(hwnd, msg, wParam, lParam) : FALSE;
    }
    auto* map = reinterpret_cast<ParamMap*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!map) return FALSE;
    BOOL handled = FALSE;
    if (msg == SPINNER_CHANGED) handled = map->SpinnerChanged(LOWORD(wParam)) ? TRUE : FALSE;
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE) {
        if (map->Host()) map->Host()->PanelMouseMessage(hwnd, msg, wParam, lParam);
    }
    // User stands first because || stops at a true left side: the other way round, the handler
    // would miss each spinner change the map has handled.
    return map->User(hwnd, msg, wParam, lParam) || handled;
}

}  // namespace

ParameterUnits* defaultDim = &theDefaultDim;

IParamMap* CreateCPParamMap(ParamUIDesc* desc, int count, IParamArray* pa, Interface* ip, HINSTANCE hInst,
                            const char* dlgTemplate, const char* title, DWORD flags) {
    if (!ip || (count > 0 && !desc)) return nullptr;
    auto* map = new ParamMap(desc, count, pa, ip);
    HWND page = ip->AddPanelPage(hInst, dlgTemplate, ParamMapDlgProc, title, reinterpret_cast<LPARAM>(map), flags);
    if (!page) {
        delete map;
        return nullptr;
    }
    return map;
}

void DestroyCPParamMap(IParamMap* m) {
    auto* map = static_cast<ParamMap*>(m);
    if (!map) return;
    // Read before Detach, which sets the window to null.
    HWND page = map->GetHWnd();
    Interface* ip = map->Host();
    // The page is cut off from the map first, so that messages sent while the page is being
    // deleted do not reach a map already detached.
    if (page) SetWindowLongPtrA(page, GWLP_USERDATA, 0);
    map->Detach();
    if (page && ip) ip->DeletePanelPage(page);
    delete map;
}
