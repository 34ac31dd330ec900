/*
 * Plans how to put a coordinates record into a TGA file, then produces the new bytes, without
 * changing the old file. The plan is a list of pieces, each either a range of the old file or
 * fresh bytes, and their order is the new file's layout. Planning reads the tail, picks one of
 * four layouts and works out each new offset from the running position. Copying then walks the
 * pieces through a sink, so it needs the same unchanged file the plan was made from.
 */
#include "dropkit/tga_rewrite.h"

#include <algorithm>
#include <limits>

#include "dropkit/tga_structures.h"

namespace tf = tga_format;

namespace {

// A range of the old tail that is kept, and where it goes.
struct KeptSpan {
    // The range is half open: to is the first byte after it. newAt means nothing until the plan
    // places the span.
    uint64_t from;
    uint64_t to;
    uint64_t newAt = 0;
};

// Appends pieces to the plan while keeping position equal to their total length, which is the new
// file's offset of whatever is added next. Offsets for the directory and footer must therefore be
// taken just before the piece they describe is added.
class Builder {
public:
    explicit Builder(TgaRewrite& plan) : plan(plan) {}
    void Old(uint64_t at, uint64_t length) {
        if (length == 0) return;
        TgaPiece p;
        p.fromOld = true;
        p.at = at;
        p.length = length;
        plan.pieces.push_back(std::move(p));
        position += length;
    }
    void New(std::vector<uint8_t> bytes) {
        // The size is counted before the move empties bytes.
        position += bytes.size();
        TgaPiece p;
        p.bytes = std::move(bytes);
        plan.pieces.push_back(std::move(p));
    }
    uint64_t Position() const { return position; }

private:
    TgaRewrite& plan;
    uint64_t position = 0;
};

// The vector starts zeroed, which supplies the last byte after the '.'. An argument of 0 marks
// that structure as absent.
std::vector<uint8_t> Footer(uint32_t extensionAt, uint32_t directoryAt) {
    std::vector<uint8_t> f(tf::FOOTER_SIZE, 0);
    tf::PutU32(f.data(), extensionAt);
    tf::PutU32(f.data() + 4, directoryAt);
    std::copy(std::begin(tf::SIGNATURE), std::end(tf::SIGNATURE), f.begin() + tf::SIGNATURE_AT);
    f[tf::SIGNATURE_AT + tf::SIGNATURE_SIZE] = '.';
    return f;
}

std::vector<uint8_t> Directory(const std::vector<TgaDirectoryEntry>& entries) {
    std::vector<uint8_t> d(tf::COUNT_SIZE + entries.size() * tf::ENTRY_SIZE);
    tf::PutU16(d.data(), uint16_t(entries.size()));
    uint8_t* p = d.data() + tf::COUNT_SIZE;
    for (const TgaDirectoryEntry& e : entries) {
        tf::PutU16(p, e.tag);
        tf::PutU32(p + 2, e.offset);
        tf::PutU32(p + 6, e.size);
        p += tf::ENTRY_SIZE;
    }
    return d;
}

// The data at or after cut (the point the tail is rewritten from) that a
// developer field or an extension-area table points at, as merged spans in
// file order. A field is kept whole, even when it starts before cut; a
// table's size is not in the file, so it runs to the next structure that
// starts after it (or the footer).
std::vector<KeptSpan> KeptSpans(const TgaTail& tail, uint64_t cut) {
    // Every place where a structure begins, used below to bound tables of unknown length. The
    // footer is always among them, so a table has an end even when nothing else follows it.
    std::vector<uint64_t> starts = {tail.footerAt};
    if (tail.directoryAt) starts.push_back(tail.directoryAt);
    if (tail.extensionAt) starts.push_back(tail.extensionAt);
    for (const TgaDirectoryEntry& e : tail.entries)
        if (e.size) starts.push_back(e.offset);
    for (int i = 0; i < 3; ++i)
        if (uint32_t t = tail.ExtensionTable(i)) starts.push_back(t);

    std::vector<KeptSpan> kept;
    // The test is on the field's end: with cut at 5000, a field at 4900 of 200 bytes is kept as
    // 4900 to 5100, while one ending at 5000 already lies in the untouched front part.
    for (const TgaDirectoryEntry& e : tail.entries)
        if (e.size && uint64_t(e.offset) + e.size > cut) kept.push_back({e.offset, uint64_t(e.offset) + e.size});
    for (int i = 0; i < 3; ++i) {
        uint32_t t = tail.ExtensionTable(i);
        // A table before cut is copied with the front of the file and keeps its offset.
        if (t == 0 || t < cut) continue;
        uint64_t end = tail.footerAt;
        // Takes the nearest start after the table: for a table at 6000 with starts at 6400 and
        // 7000, the span is 6000 to 6400.
        for (uint64_t s : starts)
            if (s > t && s < end) end = s;
        kept.push_back({t, end});
    }
    std::sort(kept.begin(), kept.end(), [](const KeptSpan& a, const KeptSpan& b) { return a.from < b.from; });
    std::vector<KeptSpan> merged;
    for (const KeptSpan& s : kept) {
        // Merging relies on the sort by start. Overlapping and touching spans become one, so 100
        // to 200 and 200 to 260 give 100 to 260; shared bytes are copied once and both pointers
        // still resolve.
        if (!merged.empty() && s.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, s.to);
        else
            merged.push_back(s);
    }
    return merged;
}

// Translates an old offset to the new file, so newAt must be set in all spans first. With a span
// from 5200 to 5300 placed at 5052, offset 5210 becomes 5062. An offset in no span comes back
// unchanged.
uint64_t Moved(uint64_t offset, const std::vector<KeptSpan>& spans) {
    for (const KeptSpan& s : spans)
        if (offset >= s.from && offset < s.to) return s.newAt + (offset - s.from);
    return offset;
}

TgaRewrite Refused(TgaRewriteOutcome outcome, const char* fault) {
    TgaRewrite r;
    r.outcome = outcome;
    r.fault = fault;
    return r;
}

constexpr uint64_t MAX_OFFSET = std::numeric_limits<uint32_t>::max();
constexpr size_t COPY_BLOCK = size_t(1) << 16;

}  // namespace

uint64_t TgaRewrite::NewSize() const {
    uint64_t n = 0;
    for (const TgaPiece& p : pieces) n += p.fromOld ? p.length : p.bytes.size();
    return n;
}

TgaRewrite PlanCoordinatesRewrite(ByteSource& file, const uint8_t (&record)[tf::RECORD_SIZE]) {
    TgaTail tail = ReadTgaTail(file);
    // The order of refusals matters: an unreadable file is reported first, and a damaged tail only
    // once the file is known to hold a TGA image.
    if (tail.kind == TgaTailKind::UNREADABLE) return Refused(TgaRewriteOutcome::UNREADABLE, "unreadable");
    uint64_t imageEnd = 0;
    if (!TgaImageExtent(file, imageEnd)) return Refused(TgaRewriteOutcome::NOT_TGA, "not a TGA image");
    if (tail.kind == TgaTailKind::DAMAGED) return Refused(TgaRewriteOutcome::DAMAGED, tail.fault);
    // With a footer, the old file is first written at the record's field
    // (A), or from cut on, where the tail is rewritten (B and C). The record
    // never goes over the pixels.
    const TgaDirectoryEntry* field = tail.CoordinatesField();
    // The directory decides the cut when there is one, then the extension area, then the footer.
    // What lies before the cut is copied unchanged.
    const uint64_t cut = tail.directoryAt ? tail.directoryAt : tail.extensionAt ? tail.extensionAt : tail.footerAt;
    if (tail.kind == TgaTailKind::FOOTER && (field ? field->offset : cut) < imageEnd)
        return Refused(TgaRewriteOutcome::DAMAGED, "the developer directory or extension area overlaps the pixels");

    TgaRewrite plan;
    plan.outcome = TgaRewriteOutcome::PLANNED;
    Builder out(plan);
    const std::vector<uint8_t> recordBytes(std::begin(record), std::end(record));

    if (tail.kind == TgaTailKind::NO_FOOTER) {
        plan.layoutCase = 'D';
        out.Old(0, tail.fileSize);
        const uint64_t recordAt = out.Position();
        // The directory starts where the record ends, so this one check covers both offsets
        // written below.
        if (recordAt + tf::RECORD_SIZE > MAX_OFFSET) return Refused(TgaRewriteOutcome::NO_ROOM, "file too large");
        out.New(recordBytes);
        const uint64_t directoryAt = out.Position();
        out.New(Directory({{tf::COORDINATES_TAG, uint32_t(recordAt), uint32_t(tf::RECORD_SIZE)}}));
        out.New(Footer(0, uint32_t(directoryAt)));
        return plan;
    }

    if (field) {
        plan.layoutCase = 'A';
        const uint64_t at = field->offset;
        // The record is replaced in place by one of equal length, so the file size and all offsets
        // stay as they were and the tail needs no rewriting.
        out.Old(0, at);
        out.New(recordBytes);
        out.Old(at + tf::RECORD_SIZE, tail.fileSize - at - tf::RECORD_SIZE);
        return plan;
    }

    // B with a directory, C without one.
    plan.layoutCase = tail.directoryAt ? 'B' : 'C';
    // The count is a signed 16-bit number and one entry is about to be added: 32766 entries still
    // fit, making 32767, and 32767 are refused.
    if (tail.entries.size() >= size_t(std::numeric_limits<int16_t>::max()))
        return Refused(TgaRewriteOutcome::NO_ROOM, "the developer directory is full");
    std::vector<KeptSpan> kept = KeptSpans(tail, cut);

    out.Old(0, cut);
    // The record takes the place of the old tail: with cut at 5000 it fills 5000 to 5051 and the
    // first kept span starts at 5052.
    const uint64_t recordAt = out.Position();
    out.New(recordBytes);
    for (KeptSpan& s : kept) {
        // Must be read before the span is added, since adding it moves the position on.
        s.newAt = out.Position();
        out.Old(s.from, s.to - s.from);
    }
    const uint64_t directoryAt = out.Position();
    std::vector<TgaDirectoryEntry> entries = tail.entries;
    // The old entries keep their order and tags. Empty fields have no data to follow, so their
    // offsets are left alone.
    for (TgaDirectoryEntry& e : entries)
        if (e.size) e.offset = uint32_t(Moved(e.offset, kept));
    entries.push_back({tf::COORDINATES_TAG, uint32_t(recordAt), uint32_t(tf::RECORD_SIZE)});
    out.New(Directory(entries));
    uint64_t extensionAt = 0;
    if (tail.extensionAt) {
        extensionAt = out.Position();
        std::vector<uint8_t> area = tail.extension;
        // Only table offsets at or after cut need translating; the rest of the area is carried
        // over byte for byte.
        for (int i = 0; i < 3; ++i)
            if (uint32_t t = tail.ExtensionTable(i); t && t >= cut)
                tf::PutU32(area.data() + tf::EXTENSION_TABLE_OFFSETS[i], uint32_t(Moved(t, kept)));
        out.New(std::move(area));
    }
    // Every offset written lies before the new footer.
    if (out.Position() > MAX_OFFSET) return Refused(TgaRewriteOutcome::NO_ROOM, "file too large");
    out.New(Footer(uint32_t(extensionAt), uint32_t(directoryAt)));
    return plan;
}

// Stops at the first failed read or the first false from the sink, which may by then have received
// part of the file.
bool CopyPieces(const TgaRewrite& plan, ByteSource& file, const std::function<bool(const uint8_t*, size_t)>& sink) {
    std::vector<uint8_t> block;
    for (const TgaPiece& p : plan.pieces) {
        if (!p.fromOld) {
            if (!sink(p.bytes.data(), p.bytes.size())) return false;
            continue;
        }
        for (uint64_t done = 0; done < p.length;) {
            // Old ranges go through in blocks of at most 65536 bytes, so memory stays bounded:
            // 150000 bytes pass as 65536, 65536 and 18928.
            size_t n = size_t(std::min<uint64_t>(COPY_BLOCK, p.length - done));
            block.resize(n);
            if (!file.Read(p.at + done, block.data(), n) || !sink(block.data(), n)) return false;
            done += n;
        }
    }
    return true;
}

// Holds the whole new file in memory. When it answers false, out may contain an incomplete front
// part.
bool BuildRewrite(const TgaRewrite& plan, ByteSource& file, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(size_t(plan.NewSize()));
    return CopyPieces(plan, file, [&out](const uint8_t* bytes, size_t n) {
        out.insert(out.end(), bytes, bytes + n);
        return true;
    });
}
