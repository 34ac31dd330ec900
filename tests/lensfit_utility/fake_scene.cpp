/*
 * Attaches the utility to a fake scene, scans it for points and picks a current one, then detaches
 * on destruction.
 */
#include "fake_scene.h"

#include "lensfit/lensfit_utility.h"

OpenUtility::OpenUtility(LensfitUtility& u, FakeInterface& ip) : utility(u) {
    u.hostInterface = &ip;
    u.currentIndex = u.ScanScene();
    // ScanScene can return -1 for no current point; the first is then taken if there is one.
    if (u.currentIndex == -1 && u.pointNodes.Count() > 0) u.currentIndex = 0;
    u.AlignPoints();
    u.TrackViewportSize();
}

OpenUtility::~OpenUtility() {
    utility.hostInterface = nullptr;
    utility.utilityPanel = nullptr;
}
