/*
 * Decides whether a TGA file's structures fit its length, in two independent checks that share
 * only the byte source. The tail check works backwards from the footer: it reads the directory and
 * the extension area through the footer's offsets, then tests the coordinates field against both.
 * Each range is compared with the footer's position before it is read, so a wrong offset or count
 * ends in a fault text instead of a large allocation. The image check works forwards from the
 * header and computes where the pixels end, or walks the packets when they are encoded.
 */
#include "dropkit/tga_structures.h"

#include <algorithm>
#include <cstring>

#include "dropkit/tga_format.h"

namespace tf = tga_format;

namespace {

// Takes a copy of the tail and keeps its sizes and offsets. The index has to be reset together
// with the entries, because CoordinatesField indexes them without a range check.
TgaTail Damaged(TgaTail tail, const char* fault) {
    tail.kind = TgaTailKind::DAMAGED;
    tail.fault = fault;
    tail.entries.clear();
    tail.extension.clear();
    tail.coordinatesEntry = -1;
    return tail;
}

// Whether [at, at + size) lies after the header and before the footer.
bool BeforeFooter(uint64_t at, uint64_t size, const TgaTail& tail) {
    // The subtraction cannot wrap, as at <= footerAt is tested first. With the footer at 1000, 20
    // bytes at 990 fail because only 10 are left.
    return at >= tf::HEADER_SIZE && at <= tail.footerAt && size <= tail.footerAt - at;
}

// Ranges that only touch do not overlap: 50 bytes at 100 and 50 at 150 give 150 < 150, which is
// false.
bool Overlap(uint64_t a, uint64_t aSize, uint64_t b, uint64_t bSize) { return a < b + bSize && b < a + aSize; }

}  // namespace

uint32_t TgaTail::ExtensionTable(int i) const {
    if (i < 0 || i > 2 || extension.size() < tf::EXTENSION_WITH_TABLES) return 0;
    return tf::ReadU32(extension.data() + tf::EXTENSION_TABLE_OFFSETS[i]);
}

TgaTail ReadTgaTail(ByteSource& file) {
    TgaTail tail;
    tail.fileSize = file.Size();
    // Also keeps the subtraction below from wrapping on a very short file.
    if (tail.fileSize < tf::FOOTER_SIZE) return tail;
    tail.footerAt = tail.fileSize - tf::FOOTER_SIZE;
    uint8_t footer[tf::FOOTER_SIZE];
    if (!file.Read(tail.footerAt, footer, sizeof footer)) {
        tail.kind = TgaTailKind::UNREADABLE;
        return tail;
    }
    if (std::memcmp(footer + tf::SIGNATURE_AT, tf::SIGNATURE, tf::SIGNATURE_SIZE) != 0) return tail;
    tail.kind = TgaTailKind::FOOTER;
    tail.extensionAt = tf::ReadU32(footer);
    tail.directoryAt = tf::ReadU32(footer + 4);

    uint64_t directorySize = 0;
    if (tail.directoryAt != 0) {
        uint8_t count[tf::COUNT_SIZE];
        if (!BeforeFooter(tail.directoryAt, tf::COUNT_SIZE, tail))
            return Damaged(tail, "the developer directory lies outside the file");
        if (!file.Read(tail.directoryAt, count, sizeof count)) return Damaged(tail, "the file could not be read");
        // Read as signed: a stored 0xFFFF becomes -1 and is refused, not taken as 65535 entries.
        int n = int16_t(tf::ReadU16(count));
        if (n < 0) return Damaged(tail, "the developer directory has a negative entry count");
        directorySize = tf::COUNT_SIZE + uint64_t(n) * tf::ENTRY_SIZE;
        if (!BeforeFooter(tail.directoryAt, directorySize, tail))
            return Damaged(tail, "the developer directory's entries run into the footer");
        std::vector<uint8_t> raw(size_t(n) * tf::ENTRY_SIZE);
        if (!file.Read(tail.directoryAt + tf::COUNT_SIZE, raw.data(), raw.size()))
            return Damaged(tail, "the file could not be read");
        tail.entries.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const uint8_t* p = raw.data() + size_t(i) * tf::ENTRY_SIZE;
            TgaDirectoryEntry e{tf::ReadU16(p), tf::ReadU32(p + 2), tf::ReadU32(p + 6)};
            // An empty field may carry any offset, since it has no bytes to reach.
            if (e.size != 0 && (e.offset > tail.footerAt || e.size > tail.footerAt - e.offset))
                return Damaged(tail, "a developer field runs past the end of the file");
            tail.entries.push_back(e);
            // With duplicate tags the first entry wins.
            if (e.tag == tf::COORDINATES_TAG && tail.coordinatesEntry < 0) tail.coordinatesEntry = i;
        }
    }

    if (tail.extensionAt != 0) {
        uint8_t sizeField[tf::EXTENSION_SIZE_FIELD];
        if (!BeforeFooter(tail.extensionAt, sizeof sizeField, tail))
            return Damaged(tail, "the extension area lies outside the file");
        if (!file.Read(tail.extensionAt, sizeField, sizeof sizeField))
            return Damaged(tail, "the file could not be read");
        uint16_t size = tf::ReadU16(sizeField);
        if (size < tf::EXTENSION_SIZE_FIELD) return Damaged(tail, "the extension area's size is too small");
        if (!BeforeFooter(tail.extensionAt, size, tail))
            return Damaged(tail, "the extension area runs into the footer");
        tail.extension.resize(size);
        if (!file.Read(tail.extensionAt, tail.extension.data(), size))
            return Damaged(tail, "the file could not be read");
        for (int i = 0; i < 3; ++i) {
            uint32_t table = tail.ExtensionTable(i);
            // A table's length is not known here, so one byte stands for it: a table starting
            // exactly at the footer is refused.
            if (table != 0 && !BeforeFooter(table, 1, tail))
                return Damaged(tail, "a table of the extension area lies outside the file");
        }
    }

    // Comes last because the overlap test needs the final sizes of both structures. An offset of 0
    // means the structure is absent, so it is left out of the test.
    if (const TgaDirectoryEntry* e = tail.CoordinatesField()) {
        if (e->size < tf::RECORD_SIZE || !BeforeFooter(e->offset, tf::RECORD_SIZE, tail))
            return Damaged(tail, "the material-coordinates field is too short or outside the file");
        if ((tail.directoryAt && Overlap(e->offset, tf::RECORD_SIZE, tail.directoryAt, directorySize)) ||
            (tail.extensionAt && Overlap(e->offset, tf::RECORD_SIZE, tail.extensionAt, tail.extension.size())))
            return Damaged(tail, "the material-coordinates field overlaps the directory or the extension area");
    }
    return tail;
}

namespace {

// Walks the runs of an encoded image from at: each packet is a count byte
// (top bit set: one pixel repeated, clear: that many pixels follow) and its
// pixels. Answers where the last one ends, or 0 when the file ends first.
uint64_t EncodedEnd(ByteSource& file, uint64_t at, uint64_t pixels, uint64_t pixelBytes) {
    constexpr size_t BLOCK = 1 << 16;
    std::vector<uint8_t> block;
    uint64_t blockAt = 0;
    while (pixels > 0) {
        if (at >= file.Size()) return 0;
        // The position only moves forward, but a packet can jump past the block, so the refill
        // starts at the new position.
        if (block.empty() || at < blockAt || at >= blockAt + block.size()) {
            blockAt = at;
            block.resize(size_t(std::min<uint64_t>(BLOCK, file.Size() - at)));
            if (!file.Read(blockAt, block.data(), block.size())) return 0;
        }
        const uint8_t count = block[size_t(at - blockAt)];
        const uint64_t n = uint64_t(count & 0x7F) + 1;
        // With 3-byte pixels, a count byte of 0x82 advances by 1 + 3 = 4 and one of 0x02 by 1 + 9
        // = 10; both stand for 3 pixels.
        at += 1 + ((count & 0x80) ? pixelBytes : n * pixelBytes);
        // The last packet may hold more pixels than remain; without the minimum the unsigned count
        // would wrap and the loop would run on.
        pixels -= std::min(n, pixels);
    }
    // The loop only checks that each count byte is inside the file, so the last packet's pixels
    // are checked here.
    return at <= file.Size() ? at : 0;
}

}  // namespace

bool TgaImageExtent(ByteSource& file, uint64_t& end) {
    uint8_t h[tf::HEADER_SIZE];
    if (!file.Read(0, h, sizeof h)) return false;
    const int idLength = h[0], mapType = h[1], type = h[2];
    const int mapLength = tf::ReadU16(h + 5), mapBits = h[7];
    const int width = tf::ReadU16(h + 12), height = tf::ReadU16(h + 14), bits = h[16];
    // Clearing bit 3 maps an encoded type to its plain one: 10 becomes 2.
    const int base = type & ~8;
    if (mapType > 1 || (type != base && type != base + 8) || base < 1 || base > 3) return false;
    if (width == 0 || height == 0) return false;
    if (base == 1 && mapType != 1) return false;
    uint64_t mapBytes = 0;
    if (mapType == 1) {
        if (mapLength == 0 || (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32)) return false;
        // Rounds up to whole bytes, so 15-bit entries take 2 bytes each.
        mapBytes = uint64_t(mapLength) * uint64_t((mapBits + 7) / 8);
    }
    bool bitsAllowed = base == 2 ? (bits == 15 || bits == 16 || bits == 24 || bits == 32) : (bits == 8 || bits == 16);
    if (!bitsAllowed) return false;
    const uint64_t pixelBytes = uint64_t((bits + 7) / 8);
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    const uint64_t dataAt = tf::HEADER_SIZE + uint64_t(idLength) + mapBytes;
    if (type == base) {
        end = dataAt + pixels * pixelBytes;
        return end <= file.Size();
    }
    end = EncodedEnd(file, dataAt, pixels, pixelBytes);
    return end != 0;
}

// For an encoded image this reads through the pixel data, not just the header.
bool IsTgaImage(ByteSource& file) {
    uint64_t end = 0;
    return TgaImageExtent(file, end);
}
