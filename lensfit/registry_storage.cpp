// Saving and loading the registry's entries and the utility's settings with
// the scene. The node references are not saved: a load references the
// scene's tagged nodes again, and the next scan pairs them with the entries
// by pointId.
#include <algorithm>
#include <vector>

#include "lensfit/lensfit_utility.h"
#include "lensfit/utility_format.h"

IOResult LensfitUtility::SavePoints(ISave* isave) {
    unsigned char header[UTILITY_HEADER_SIZE];
    PutU32(header + 0, nextPointId);
    PutU32(header + 4, static_cast<uint32_t>(settings.iterations));
    PutU32(header + 8, SavedFlags());
    uint32_t written = 0;
    isave->StartChunk(UTILITY_HEADER_CHUNK);
    isave->Write(header, UTILITY_HEADER_SIZE, &written);
    isave->FinishChunk();

    std::vector<unsigned char> records(size_t(points.Count()) * UTILITY_POINT_RECORD_SIZE, 0);
    for (int i = 0; i < points.Count(); ++i) {
        const ControlPoint* p = points[i];
        if (!p) continue;
        unsigned char* r = records.data() + size_t(i) * UTILITY_POINT_RECORD_SIZE;
        PutF32(r + 0, p->screenX);
        PutF32(r + 4, p->screenY);
        PutU32(r + 8, static_cast<uint32_t>(p->active));
        PutU32(r + 12, p->pointId);
    }
    isave->StartChunk(UTILITY_POINTS_CHUNK);
    IOResult res = isave->Write(records.data(), uint32_t(records.size()), &written);
    isave->FinishChunk();
    return res;
}

IOResult LensfitUtility::LoadPoints(ILoad* iload) {
    ClearPoints();
    ClearReferences();
    ResetSettings();

    if (iload->EnterChunk() != CHUNK_OK) return CHUNK_ERROR;
    if (iload->CurrentChunkId() != UTILITY_HEADER_CHUNK || iload->CurrentChunkLength() != UTILITY_HEADER_SIZE) {
        iload->LeaveChunk();
        return CHUNK_ERROR;
    }
    unsigned char header[UTILITY_HEADER_SIZE];
    uint32_t got = 0;
    IOResult res = iload->Read(header, UTILITY_HEADER_SIZE, &got);
    iload->LeaveChunk();
    if (res != CHUNK_OK) return res;
    nextPointId = GetU32(header + 0);
    settings.iterations = static_cast<int32_t>(GetU32(header + 4));
    // Bits of no known meaning are kept, so that they are saved again.
    const uint32_t flags = GetU32(header + 8);
    SetSwitchesFromFlags(settings, flags);
    optionFlags = (flags & ~SwitchFlagMask()) | OPTION_SHOW_MARKERS;

    // A scene saved with the header alone has no entries.
    IOResult opened = iload->EnterChunk();
    if (opened == CHUNK_END) return CHUNK_OK;
    if (opened != CHUNK_OK) return CHUNK_ERROR;
    if (iload->CurrentChunkId() != UTILITY_POINTS_CHUNK) {
        iload->LeaveChunk();
        return CHUNK_ERROR;
    }
    // Records are read one at a time, so that a length that claims more
    // than the file holds costs nothing and a short read keeps every whole
    // record before it.
    uint32_t n = iload->CurrentChunkLength() / UTILITY_POINT_RECORD_SIZE;
    points.Resize(points.Count() + int(std::min<uint32_t>(n, 4096)));
    for (uint32_t k = 0; k < n; ++k) {
        unsigned char r[UTILITY_POINT_RECORD_SIZE];
        got = 0;
        if (iload->Read(r, UTILITY_POINT_RECORD_SIZE, &got) != CHUNK_OK || got != UTILITY_POINT_RECORD_SIZE) break;
        auto* p = new ControlPoint();
        p->screenX = GetF32(r + 0);
        p->screenY = GetF32(r + 4);
        p->active = static_cast<int32_t>(GetU32(r + 8));
        p->pointId = GetU32(r + 12);
        points.Append(1, &p);
    }
    iload->LeaveChunk();

    // The loaded scene's points are referenced at once (none is tagged
    // here), so that one deleted before the utility is next opened is
    // noticed and its deletion undoes with the point's image position.
    Interface* ip = hostInterface ? hostInterface : GetHostInterface();
    if (ip) ReferenceTaggedPoints(ip->GetRootNode());

    // A load while the panel is open closes it; its end editing follows.
    if (hostInterface && utilityPanel) utilityPanel->CloseUtility();
    return CHUNK_OK;
}
