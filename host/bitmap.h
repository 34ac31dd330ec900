// Bitmaps: the host's bitmap manager TheManager loads image files into
// bitmaps, makes new ones, resizes one into another and writes them out.
//
// Files: JPEG, PNG, BMP, GIF, TIFF, the TGA family (.tga, .vda, .icb, .vst),
// RLA and Sun raster (.ras); any other file fails its load. A file that is
// damaged, truncated, empty or claims an absurd size fails its load, never
// the host. Output: a name ending in .bmp is written as a 24-bit BMP file,
// any other as PNG.
//
// Failed loads: outside silent mode the host shows the failure in a message
// box (naming the file and the fault) before Load answers null; in silent
// mode nothing is shown. Silent mode belongs to the calling thread: a worker
// thread that switches it on does not silence the user-interface thread.
//
// Threads: the manager and distinct bitmaps may be used from any thread at
// once; one bitmap is used by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "winlayer/gdi.h"

class Interface;

// Storage type 7: 8 bits for each of red, green, blue and alpha.
constexpr int BITMAP_TRUE_COLOUR = 7;
// The frame value of Bitmap::Write for a file of one picture.
constexpr int BITMAP_SINGLE_FRAME = -2000000;
// Modes of BitmapPixelStore::Copy.
constexpr int STORAGE_COPY_CROP = 0;    // pixel for pixel, cut at the smaller size
constexpr int STORAGE_COPY_RESIZE = 1;  // the whole image, resized to the destination

// Describes a bitmap: the file it comes from or goes to, and its size and
// storage type. Load fills in the size and type of the file it read.
class BitmapInfo {
public:
    void SetName(const char* name) { fileName = name ? name : ""; }
    const char* Name() const { return fileName.c_str(); }

    int width = 0;
    int height = 0;
    int type = BITMAP_TRUE_COLOUR;

private:
    std::string fileName;
};

class Bitmap;

// A bitmap's pixels.
class BitmapPixelStore {
public:
    virtual ~BitmapPixelStore() = default;
    // Copies from's picture into this one: STORAGE_COPY_RESIZE resizes the
    // whole of it to this size (each pixel the average of the source pixels
    // it covers); STORAGE_COPY_CROP copies the pixels both share. Answers
    // false for an unknown mode, a null or unreadable source.
    virtual bool Copy(Bitmap* from, int mode) = 0;
};

class Bitmap {
public:
    // Deleting a bitmap frees it (and closes an output left open).
    virtual ~Bitmap() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Type() const = 0;
    virtual BitmapPixelStore* Storage() = 0;

    // The picture as a packed 24-bit device-independent bitmap: a
    // BITMAPINFOHEADER (biBitCount 24, BI_RGB, biHeight = -height: rows top
    // down) followed at once by the rows, each of width x 3 bytes (blue,
    // green, red) padded to a multiple of 4 bytes (biSizeImage bytes in
    // all). The caller frees it with zfree. Null when there are no pixels.
    virtual BITMAPINFOHEADER* ToDib() = 0;

    // Writing to the file that info names: open, write one frame
    // (BITMAP_SINGLE_FRAME), close. The file is complete once Write answers
    // true; Close ends the output. Each answers false on failure.
    virtual bool OpenOutput(BitmapInfo* info) = 0;
    virtual bool Write(BitmapInfo* info, int frame = BITMAP_SINGLE_FRAME) = 0;
    virtual bool Close(BitmapInfo* info) = 0;
    // The bytes of the file Write would write for info's name, into bytes
    // instead of a file (replacing what it held); false when the picture
    // cannot be encoded.
    virtual bool WriteToMemory(BitmapInfo* info, std::vector<uint8_t>& bytes) = 0;
};

class BitmapManager {
public:
    virtual ~BitmapManager() = default;
    // The file info names as a new bitmap (info's size and type set from
    // it), or null when it cannot be read.
    virtual Bitmap* Load(BitmapInfo* info) = 0;
    // The same for a file's bytes already in memory: info's name gives the
    // format by its extension, as with Load, and names the picture in the
    // failure's message. The bytes are not kept beyond the call.
    virtual Bitmap* LoadFromMemory(BitmapInfo* info, const void* bytes, size_t size) = 0;
    // A new bitmap of info's size and type, black and opaque; null for a
    // size of no pixels, beyond 16384 a side, or an unknown type.
    virtual Bitmap* Create(BitmapInfo* info) = 0;
    // Silent mode of the calling thread; answers the mode it had before.
    virtual bool SetSilentMode(bool silent) = 0;
    virtual bool SilentMode() = 0;
    // The host interface, for plug-ins that reach the host through here.
    virtual Interface* Host() = 0;
};

extern BitmapManager* TheManager;

// The display port: draws pixels onto device contexts.
class GPort {
public:
    virtual ~GPort() = default;
    // Draws rows of 24-bit pixels (blue, green, red, as in ToDib; rows top
    // down, rowBytes bytes apart, at least sourceY + box height of them)
    // from (sourceX, sourceY) into the box (inclusive corners) of the
    // bitmap selected into dc. On a bitmap of 8 bits a pixel the colours
    // are mapped onto the display's palette. Answers false when nothing
    // could be drawn.
    virtual bool DrawPixelRows(HDC dc, const Box2& box, int sourceX, int sourceY, const uint8_t* rows,
                               int rowBytes) = 0;
};

GPort* GetGPort();
