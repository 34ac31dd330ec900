// Makes the folder tree that the browser's host scripts show:
//
//   <out>/art/photos     the two chessboard photographs in every image
//                        format that can be written (JPG, PNG, BMP, GIF,
//                        TIF, TGA and its VDA, ICB and VST names, RAS), a
//                        truncated JPEG, a text file, a prepared picture in
//                        "thumb" and a folder named "cache"
//   <out>/art/photos/deeper/loop   a link back up to art
//   <out>/art/scenes     a "thumb" folder with a prepared scene picture (the
//                        script saves the scene file itself)
//
//   <drive>/zentrax/settings/dropkit.ini   naming E:\chessboard (the
//                        script's drive E: stands for the examples folder)
//                        and the drive root C:\, thumbnails on or off
//
//   make_browser_tree <examples folder> <drive folder> [thumbnails 1|0]
//
// The drive folder is the one the script's drive C: stands for.
// The tree is made anew each time; nothing of it is committed.
#include <magick/api.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

Image* Read(const std::string& path) {
    ImageInfo* info = CloneImageInfo(nullptr);
    std::snprintf(info->filename, sizeof info->filename, "%s", path.c_str());
    ExceptionInfo error;
    GetExceptionInfo(&error);
    Image* image = ReadImage(info, &error);
    DestroyExceptionInfo(&error);
    DestroyImageInfo(info);
    return image;
}

Image* Resized(Image* image, unsigned long width, unsigned long height) {
    ExceptionInfo error;
    GetExceptionInfo(&error);
    Image* out = ResizeImage(image, width, height, BoxFilter, 1.0, &error);
    DestroyExceptionInfo(&error);
    return out;
}

// The format follows the name's extension; "format" names it where the
// extension alone does not.
bool Write(Image* image, const std::string& path, const char* format = nullptr) {
    ImageInfo* info = CloneImageInfo(nullptr);
    std::string name = format ? std::string(format) + ":" + path : path;
    std::snprintf(image->filename, sizeof image->filename, "%s", name.c_str());
    std::snprintf(info->filename, sizeof info->filename, "%s", name.c_str());
    bool ok = WriteImage(info, image) != 0;
    DestroyImageInfo(info);
    if (!ok) std::fprintf(stderr, "make_browser_tree: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_browser_tree <examples folder> <drive folder> [thumbnails 1|0]\n");
        return 2;
    }
    std::string examples = fs::absolute(argv[1]).lexically_normal().string(), out = argv[2];
    std::string thumbnails = argc == 4 ? argv[3] : "1";
    InitializeMagick(argv[0]);
    fs::remove_all(out);
    std::string photos = out + "/art/photos", scenes = out + "/art/scenes";
    fs::create_directories(photos + "/thumb");
    fs::create_directories(photos + "/cache");
    fs::create_directories(photos + "/deeper");
    fs::create_directories(scenes + "/thumb");

    Image* left07 = Read(examples + "/chessboard/left07.jpg");
    Image* left01 = Read(examples + "/chessboard/left01.jpg");
    if (!left07 || !left01) {
        std::fprintf(stderr, "make_browser_tree: cannot read the chessboard photographs in %s\n", examples.c_str());
        return 1;
    }
    Image* small07 = Resized(left07, 320, 240);
    Image* small01 = Resized(left01, 320, 240);
    bool ok = true;
    fs::copy_file(examples + "/chessboard/left07.jpg", photos + "/board.jpg");
    for (const char* ext : {"png", "bmp", "gif", "tif"}) ok &= Write(small07, photos + "/board." + ext);
    ok &= Write(small01, photos + "/corner.tga", "TGA");
    ok &= Write(small01, photos + "/corner.vda", "TGA");
    ok &= Write(small07, photos + "/corner.icb", "TGA");
    ok &= Write(small07, photos + "/corner.vst", "TGA");
    ok &= Write(small01, photos + "/corner.ras", "SUN");
    ok &= Write(small01, photos + "/deeper/inside.png");
    // A prepared picture for corner.tga: the other photograph.
    Image* prepared = Resized(left07, 32, 32);
    ok &= Write(prepared, photos + "/thumb/corner.png");
    ok &= Write(prepared, photos + "/cache/hidden.png");
    Image* sceneThumb = Resized(left01, 32, 32);
    ok &= Write(sceneThumb, scenes + "/thumb/boxes.bmp", "BMP3");
    for (Image* image : {left07, left01, small07, small01, prepared, sceneThumb}) DestroyImage(image);

    // Cut off after its headers: no picture can be read from it.
    std::ifstream whole(examples + "/chessboard/left07.jpg", std::ios::binary);
    std::string head(600, '\0');
    whole.read(head.data(), head.size());
    std::ofstream(photos + "/broken.jpg", std::ios::binary) << head;
    std::ofstream(photos + "/notes.txt") << "not shown\n";
    fs::create_directory_symlink("../../../art", photos + "/deeper/loop");

    fs::create_directories(out + "/zentrax/settings");
    std::ofstream(out + "/zentrax/settings/dropkit.ini")
        << "[UI]\nUse Thumbnails=" << thumbnails
        << "\n[Object Directories]\nCount=2\nDIR_0=E:\\chessboard\nDIR_1=C:\\\n";

    DestroyMagick();
    return ok ? 0 : 1;
}
