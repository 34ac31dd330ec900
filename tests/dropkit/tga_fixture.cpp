/*
 * Builds small TGA files in memory for the tests, along with a scene whose material uses such a
 * file. The builder appends blocks to an image and returns the offset of each, which callers pass
 * on to the area that refers to it. Fields have to be added before the directory that lists them,
 * and Finish closes the file with a footer pointing at the area and the directory. Contents are
 * counting patterns, so a block that is moved or cut shows up in a comparison.
 */
#include "tga_fixture.h"

#include <algorithm>
#include <cstring>

#include "winlayer/win.h"

namespace tf = tga_format;

// A read past the end returns a fixed marker instead, so a bad offset fails a comparison.
uint32_t U32At(const Bytes& b, size_t at) { return at + 4 <= b.size() ? tf::ReadU32(b.data() + at) : 0xDEADBEEF; }
uint16_t U16At(const Bytes& b, size_t at) { return at + 2 <= b.size() ? tf::ReadU16(b.data() + at) : 0xDEAD; }
// There is no range check here: at + 4 must lie within b.
void PutU32At(Bytes& b, size_t at, uint32_t v) { tf::PutU32(b.data() + at, v); }
void PutU16At(Bytes& b, size_t at, uint16_t v) { tf::PutU16(b.data() + at, v); }

Bytes PlainTga(size_t size) {
    Bytes b(size, 0);
    b[2] = 3;  // grey
    // The picture is one row of 8-bit pixels filling all that follows the 18-byte header: size 30
    // gives width 12. The width field has 16 bits, so size can be at most 65553.
    const size_t width = size - tf::HEADER_SIZE;
    PutU16At(b, 12, uint16_t(width));
    PutU16At(b, 14, 1);
    b[16] = 8;
    for (size_t i = tf::HEADER_SIZE; i < size; ++i) b[i] = uint8_t(i * 7);
    return b;
}

Bytes Filler(size_t size, uint8_t first) {
    Bytes b(size);
    // The values wrap after 255.
    for (size_t i = 0; i < size; ++i) b[i] = uint8_t(first + i);
    return b;
}

Bytes RecordBytes(uint32_t first) {
    Bytes b(tf::RECORD_SIZE);
    for (size_t i = 0; i < 13; ++i) tf::PutU32(b.data() + 4 * i, first + uint32_t(i));
    return b;
}

size_t TgaTailBuilder::AddBytes(const Bytes& b) {
    size_t at = bytes.size();
    bytes.insert(bytes.end(), b.begin(), b.end());
    return at;
}

size_t TgaTailBuilder::AddField(uint16_t tag, const Bytes& b) {
    size_t at = AddBytes(b);
    entries.push_back({tag, uint32_t(at), uint32_t(b.size())});
    return at;
}

size_t TgaTailBuilder::AddDirectory() {
    // A 2-byte count, then 10 bytes for each entry: tag 2, offset 4, size 4. One field makes 12
    // bytes.
    Bytes d(2 + entries.size() * 10);
    PutU16At(d, 0, uint16_t(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        PutU16At(d, 2 + 10 * i, entries[i].tag);
        PutU32At(d, 4 + 10 * i, entries[i].offset);
        PutU32At(d, 8 + 10 * i, entries[i].size);
    }
    directoryAt = uint32_t(AddBytes(d));
    return directoryAt;
}

size_t TgaTailBuilder::AddExtension(uint16_t size, uint32_t colourTable, uint32_t stamp, uint32_t scanLines) {
    Bytes area = Filler(size, 0x40);
    if (size >= 2) PutU16At(area, 0, size);
    // A shorter area has no room for the three offsets, so they are not written.
    if (size >= tf::EXTENSION_WITH_TABLES) {
        PutU32At(area, tf::EXTENSION_TABLE_OFFSETS[0], colourTable);
        PutU32At(area, tf::EXTENSION_TABLE_OFFSETS[1], stamp);
        PutU32At(area, tf::EXTENSION_TABLE_OFFSETS[2], scanLines);
    }
    return AddExtensionArea(area);
}

size_t TgaTailBuilder::AddExtensionArea(const Bytes& area) {
    extensionAt = uint32_t(AddBytes(area));
    return extensionAt;
}

namespace {

void PutText(Bytes& b, size_t at, size_t room, const char* text) {
    // Copies at most room - 1 characters and no ending null; the zeroed area supplies it.
    std::memcpy(b.data() + at, text, std::min(std::strlen(text), room - 1));
}

}  // namespace

Bytes FilledExtension(uint32_t colourTable, uint32_t stamp, uint32_t scanLines) {
    Bytes area(495, 0);
    PutU16At(area, 0, 495);
    PutText(area, 2, 41, "A. Painter");
    PutText(area, 43, 81, "Brick wall, north side.");
    PutText(area, 124, 81, "Second line of the comment.");
    const uint16_t stampDate[6] = {7, 14, 2026, 16, 5, 42};  // month, day, year, hour, minute, second
    // Six 2-byte values fill 367 to 378, right up to the next field at 379.
    for (int i = 0; i < 6; ++i) PutU16At(area, 367 + 2 * size_t(i), stampDate[i]);
    PutText(area, 379, 41, "walls-0042");
    PutU16At(area, 420, 3), PutU16At(area, 422, 25), PutU16At(area, 424, 9);  // hours, minutes, seconds
    PutText(area, 426, 41, "Some Paint Program");
    PutU16At(area, 467, 412), area[469] = 'b';         // version 4.12b
    PutU32At(area, 470, 0xFF2040C0);                   // key colour, A R G B
    PutU16At(area, 474, 4), PutU16At(area, 476, 3);    // pixel aspect ratio 4:3
    PutU16At(area, 478, 22), PutU16At(area, 480, 10);  // gamma 2.2
    PutU32At(area, 482, colourTable);
    PutU32At(area, 486, stamp);
    PutU32At(area, 490, scanLines);
    area[494] = 3;  // alpha is straight
    return area;
}

Bytes PostageStamp(uint8_t side, uint8_t first) {
    Bytes b = Filler(2 + size_t(side) * side, first);
    // The sides replace the first two pattern bytes, so the pixels start at first + 2.
    b[0] = side, b[1] = side;
    return b;
}

// Works on a copy, so the builder itself is unchanged.
Bytes TgaTailBuilder::Finish() const {
    Bytes b = bytes;
    Bytes footer(tf::FOOTER_SIZE, 0);
    PutU32At(footer, 0, extensionAt);
    PutU32At(footer, 4, directoryAt);
    std::memcpy(footer.data() + 8, tf::SIGNATURE, 16);
    footer[24] = '.';
    b.insert(b.end(), footer.begin(), footer.end());
    return b;
}

// The parts point at each other inside this object, so it must stay in place while the host is
// used.
TexturedScene::TexturedScene(const std::string& mapName, const std::string& imageFolder) {
    texture.mapName = mapName;
    texture.generator = &generator;
    material.displayedTexture = &texture;
    node.name = "fake";
    node.selected = 1;
    node.material = &material;
    host.selection = {&node};
    host.imageFolder = imageFolder;
}
