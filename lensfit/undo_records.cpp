// Restore and redo of the utility's undo records.
#include "lensfit/undo_records.h"

#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"

namespace {
uint32_t IdOf(const ControlPoint* p) { return p->pointId; }
}  // namespace

DeletePointRestore::DeletePointRestore(LensfitUtility& u, int entryIndex) : utility(u) {
    if (const ControlPoint* p = u.PointAt(entryIndex)) {
        pointId = IdOf(p);
        active = p->active;
        screenX = p->screenX;
        screenY = p->screenY;
    }
}

// The node comes back through the host's own undo; the next scan references
// it again and the alignment pairs it with this entry by pointId.
void DeletePointRestore::Restore(int) {
    if (pointId == 0) return;
    int before = utility.points.Count();
    int p = utility.FindOrAddPoint(pointId);
    ControlPoint* entry = utility.PointAt(p);
    if (!entry) return;
    // An entry put back before the current one moves it along, so the same
    // point stays current.
    if (utility.points.Count() > before && p <= utility.currentIndex) ++utility.currentIndex;
    entry->screenX = screenX;
    entry->screenY = screenY;
    entry->active = active;
    utility.MarkStale(PANEL_LIST | PANEL_POINT | PANEL_POSITION | PANEL_ERROR);
}

void DeletePointRestore::Redo() {
    if (pointId == 0) return;
    int j = -1;
    for (int i = 0; i < utility.points.Count(); ++i) {
        if (utility.points[i] && IdOf(utility.points[i]) == pointId) {
            j = i;
            break;
        }
    }
    if (j < 0) return;
    delete utility.points[j];
    utility.points.Delete(j, 1);
    // Only the slot of this point's own node goes: between an undo and the
    // next scan slot j may hold another point's node.
    if (j < utility.pointNodes.Count() && LensfitUtility::ReadPointId(utility.pointNodes[j]) == pointId)
        utility.pointNodes.Delete(j, 1);
    if (utility.currentIndex == j)
        utility.currentIndex = -1;
    else if (j < utility.currentIndex)
        --utility.currentIndex;
    utility.MarkStale(PANEL_LIST | PANEL_POINT | PANEL_POSITION | PANEL_ERROR);
}

CStr DeletePointRestore::Description() { return CStr(LoadText(IDS_DELETE_POINT)); }

PointStateRestore::PointStateRestore(LensfitUtility& u) : utility(u) {
    index = u.currentIndex;
    if (const ControlPoint* p = u.PointAt(index)) {
        pointId = IdOf(p);
        screenX = p->screenX;
        screenY = p->screenY;
        active = p->active;
    }
}

void PointStateRestore::Restore(int) { Exchange(); }
void PointStateRestore::Redo() { Exchange(); }

// A record whose entry has moved or gone since restores nothing.
void PointStateRestore::Exchange() {
    ControlPoint* p = utility.PointAt(index);
    if (!p || IdOf(p) != pointId) return;
    std::swap(p->screenX, screenX);
    std::swap(p->screenY, screenY);
    std::swap(p->active, active);
    // The error figure describes the points as they now are.
    utility.MarkStale(PANEL_POINT | PANEL_ERROR);
    utility.RefreshPointNode(index);
    if (utility.hostInterface) utility.RedrawViewports();
}

CStr PointStateRestore::Description() { return CStr(LoadText(IDS_ASSIGN_POINT)); }

SettingsRestore::SettingsRestore(LensfitUtility& u) : settings(u.settings), utility(u) {}

void SettingsRestore::Restore(int) { Exchange(); }
void SettingsRestore::Redo() { Exchange(); }

void SettingsRestore::Exchange() {
    if (settings == utility.settings) return;
    std::swap(settings, utility.settings);
    utility.MarkStale(PANEL_SETTINGS | PANEL_ERROR);
}

CStr SettingsRestore::Description() { return CStr(LoadText(IDS_PARAMETER_CHANGE)); }

void InvalidateErrorRestore::Restore(int) { utility.MarkStale(PANEL_ERROR); }
void InvalidateErrorRestore::Redo() { utility.MarkStale(PANEL_ERROR); }
CStr InvalidateErrorRestore::Description() { return CStr(LoadText(IDS_INVALIDATE_ERROR)); }
