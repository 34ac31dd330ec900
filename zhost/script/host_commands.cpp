// Script commands of the host's services to plug-ins: its folders, the
// image folders plug-ins announce, panel activations, waiting for the
// threads plug-ins start, files' bytes and the bitmap manager. See
// docs/zhost.md.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "host/bitmap.h"
#include "winlayer/automation.h"
#include "winlayer/message_queue.h"
#include "winlayer/paths.h"
#include "winlayer/regular_file.h"
#include "winlayer/threads.h"
#include "zhost/core/host_folders.h"
#include "zhost/script/script_command.h"
#include "zhost/ui/host_interface.h"
#include "zhost/viewport/bitmap_manager.h"

namespace zhost {
namespace {

// Lets scripts drive and inspect what the host offers to plug-ins: folders, actions, threads, file
// contents and bitmaps. Each command is a global registrar holding a name, a usage line, a summary
// and a lambda, which checks the number of its arguments before it does any work. A lambda answers
// true when done and false once a failure has been passed to the context, so the helpers that open
// files and load bitmaps report their own errors and their callers just return. The commands share
// no variables here; what lasts between them lives in the host interface and the bitmap manager.
bool Usage(ScriptContext& ctx, const char* usage) { return ctx.Fail(std::string("usage: ") + usage); }

ScriptCommandRegistrar hostFolder({"host-folder", "host-folder <id> [<path>]",
                                   "prints a host folder (9, 12) as plug-ins see it, or sets and makes it",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (a.empty() || a.size() > 2) return Usage(ctx, "host-folder <id> [<path>]");
                                       int id = 0;
                                       // A failed parse ends the command at once, so id is not
                                       // used unless it was really read.
                                       if (!ParseInt(ctx, a[0], id)) return false;
                                       if (a.size() == 2) {
                                           // The path is resolved by the context first, so a
                                           // relative one is taken from the script's folder. When
                                           // the folder cannot be set, the status's own message
                                           // becomes the error of the line.
                                           Status s = SetHostFolder(id, ctx.ResolvePath(a[1]));
                                           if (!s.ok()) return ctx.Fail(s.message());
                                           return true;
                                       }
                                       // Asks through the same interface plug-ins use, so that a
                                       // script sees the answer they would get.
                                       const char* folder = TheHostInterface().GetFolder(id);
                                       // A missing folder is told by an empty string. The first
                                       // character is read without a null check, so GetFolder has
                                       // to answer a string for whatever id is passed.
                                       if (!*folder) return ctx.Fail("the host has no folder " + a[0]);
                                       ctx.Print(folder);
                                       return true;
                                   }});

ScriptCommandRegistrar imageFolders({"image-folders", "image-folders",
                                     "prints the folders plug-ins announced as holding images, in order",
                                     [](ScriptContext& ctx, const ScriptArgs& a) {
                                         if (!a.empty()) return Usage(ctx, "image-folders");
                                         // One line a folder; when none was announced the command
                                         // prints nothing and still succeeds.
                                         for (const std::string& f : ImageFolders()) ctx.Print(f);
                                         return true;
                                     }});

ScriptCommandRegistrar panelActivations({"panel-activations", "panel-activations",
                                         "prints how often a plug-in's panel page was clicked into",
                                         [](ScriptContext& ctx, const ScriptArgs& a) {
                                             if (!a.empty()) return Usage(ctx, "panel-activations");
                                             ctx.Print(std::to_string(TheHostInterface().PanelActivations()));
                                             return true;
                                         }});

ScriptCommandRegistrar refuseActions({"refuse-actions", "refuse-actions [on|off]",
                                      "sets whether the host refuses plug-ins a new action in a viewport (off at "
                                      "start), or prints it",
                                      [](ScriptContext& ctx, const ScriptArgs& a) {
                                          HostInterface& host = TheHostInterface();
                                          // Checked before the host is touched, so a wrong word
                                          // leaves the setting as it was. The comparison is exact:
                                          // "On" gets the usage message.
                                          if (a.size() > 1 || (a.size() == 1 && a[0] != "on" && a[0] != "off"))
                                              return Usage(ctx, "refuse-actions [on|off]");
                                          if (a.empty()) {
                                              ctx.Print(host.RefusesNewAction() ? "on" : "off");
                                              return true;
                                          }
                                          // The check above leaves just "on" and "off", so
                                          // anything that is not "on" means off here.
                                          host.SetRefusesNewAction(a[0] == "on");
                                          return true;
                                      }});

// Serves this thread's messages (the threads may send to its windows) until
// every thread made through the layer has ended.
ScriptCommandRegistrar waitThreads(
    {"wait-threads", "wait-threads [<milliseconds>]",
     "serves messages until every thread plug-ins started has ended; fails after the time (default 10000)",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() > 1) return Usage(ctx, "wait-threads [<milliseconds>]");
         int limit = 10000;
         // Without an argument the default of 10000 stands; with one, limit is overwritten by the
         // parse.
         if (a.size() == 1 && !ParseInt(ctx, a[0], limit)) return false;
         if (limit < 0) return ctx.Fail("the time must not be negative");
         // The steady clock is not moved by changes to the system time, so the wait cannot be cut
         // short or drawn out by them.
         const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
         for (;;) {
             // Messages come before the count: a thread blocked in a send to one of this thread's
             // windows cannot end until the send is served, and waiting without serving would
             // leave both stuck.
             PumpUntilIdle();
             const int running = RunningThreadCount();
             if (running == 0) return true;
             // Tested after a full round of serving and counting, so a limit of 0 still serves the
             // waiting messages once and succeeds if no thread is left running.
             if (std::chrono::steady_clock::now() >= deadline)
                 return ctx.Fail(std::to_string(running) + " thread(s) still running after " + std::to_string(limit) +
                                 " ms");
             // With no handles to wait for, this sleeps until input arrives or 10 ms have passed.
             // The short timeout matters because a thread may end without sending a message, and
             // the loop must still come round to count again and check the deadline.
             MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
         }
     }});

// Lets a unique_ptr own a C stream. The pointer does not call its deleter on null, so fclose is
// not given one.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Opens a file argument (a Linux or Windows path) for reading; fails naming it.
std::unique_ptr<FILE, FileCloser> OpenArgument(ScriptContext& ctx, const std::string& arg, long& size) {
    // The argument is resolved against the script's folder first and then turned into a Linux
    // path, which the open below needs.
    const std::string path = ToLinuxPath(ctx.ResolvePath(arg).c_str());
    winlayer::RegularFile file = winlayer::OpenRegularFile(path, O_RDONLY);
    // On success the stream takes over the descriptor, and closing the stream closes both.
    std::unique_ptr<FILE, FileCloser> f(file ? ::fdopen(file.fd, "rb") : nullptr);
    // When fdopen fails, the descriptor still belongs to this function and would leak if it were
    // not closed here.
    if (file && !f) ::close(file.fd);
    // The size is the position after a seek to the end; ftell answers -1 on an error. The steps
    // are chained so that each runs after the one before it worked. The caller may rely on size
    // just when the returned pointer is not null.
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0 || (size = std::ftell(f.get())) < 0) {
        ctx.Fail(arg + ": cannot be read");
        return nullptr;
    }
    // The seek left the position at the end, so without this a caller's first read would meet the
    // end of the file.
    std::rewind(f.get());
    return f;
}

ScriptCommandRegistrar fileSize({"file-size", "file-size <file>", "prints a file's size in bytes",
                                 [](ScriptContext& ctx, const ScriptArgs& a) {
                                     if (a.size() != 1) return Usage(ctx, "file-size <file>");
                                     long size = 0;
                                     // The temporary pointer closes the file as soon as the
                                     // condition has been evaluated; the size is all that is
                                     // needed from it.
                                     if (!OpenArgument(ctx, a[0], size)) return false;
                                     ctx.Print(std::to_string(size));
                                     return true;
                                 }});

ScriptCommandRegistrar fileBytes(
    {"file-bytes", "file-bytes <file> [<offset> [<count>]]",
     "prints bytes of a file in hex, blank-separated (from the offset; 16, or the count, at most 4096)",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.empty() || a.size() > 3) return Usage(ctx, "file-bytes <file> [<offset> [<count>]]");
         int offset = 0, count = 16;
         if (a.size() >= 2 && !ParseInt(ctx, a[1], offset)) return false;
         if (a.size() == 3 && !ParseInt(ctx, a[2], count)) return false;
         // Bad numbers are refused before the file is opened. A count of 0 is allowed and prints
         // an empty line.
         if (offset < 0 || count < 0 || count > 4096)
             return ctx.Fail("the offset and count must be 0 or more, the count at most 4096");
         long size = 0;
         auto f = OpenArgument(ctx, a[0], size);
         if (!f) return false;
         // An offset equal to the size is accepted: with a file of 10 bytes, offset 10 prints an
         // empty line and offset 11 fails.
         if (offset > size) return ctx.Fail(a[0] + " has only " + std::to_string(size) + " bytes");
         std::fseek(f.get(), offset, SEEK_SET);
         std::string line;
         // The file may end before the count is reached: 10 bytes read from offset 8 with the
         // default count of 16 give two values and no error.
         for (int i = 0; i < count; ++i) {
             // Kept as an int so that the byte 0xff, read as 255, is not mistaken for EOF.
             int c = std::fgetc(f.get());
             if (c == EOF) break;
             // Room for two digits and the terminating null: fgetc gives 0 to 255, and the padding
             // turns 10 into "0a".
             char hex[4];
             std::snprintf(hex, sizeof hex, "%02x", c);
             if (!line.empty()) line += ' ';
             line += hex;
         }
         ctx.Print(line);
         return true;
     }});

// The file as a bitmap, silently; fails with the manager's message.
std::unique_ptr<Bitmap> LoadBitmapArgument(ScriptContext& ctx, const std::string& arg) {
    BitmapInfo info;
    // A named local rather than a temporary, so the pointer passed to SetName stays valid
    // throughout the load.
    const std::string path = ctx.ResolvePath(arg);
    info.SetName(path.c_str());
    // The call answers the mode in force until now, which is put back after the load whether or
    // not it worked. The manager is shared, so leaving it silent would affect later loads
    // elsewhere.
    const bool before = TheManager->SetSilentMode(true);
    std::unique_ptr<Bitmap> bitmap(TheManager->Load(&info));
    TheManager->SetSilentMode(before);
    // The error is fetched right after the load, before another load could replace it.
    if (!bitmap) ctx.Fail(LastBitmapLoadError());
    return bitmap;
}

ScriptCommandRegistrar bitmapLoad({"bitmap-load", "bitmap-load <file>",
                                   "loads an image through the bitmap manager; prints width, height and type",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (a.size() != 1) return Usage(ctx, "bitmap-load <file>");
                                       std::unique_ptr<Bitmap> bitmap = LoadBitmapArgument(ctx, a[0]);
                                       if (!bitmap) return false;
                                       ctx.Print(std::to_string(bitmap->Width()) + " " +
                                                 std::to_string(bitmap->Height()) + " " +
                                                 std::to_string(bitmap->Type()));
                                       return true;
                                   }});

ScriptCommandRegistrar bitmapResize({"bitmap-resize", "bitmap-resize <file> <width> <height> <output>",
                                     "loads an image, resizes the whole of it into a new true-colour bitmap and writes "
                                     "that (.bmp: 24-bit BMP, else PNG)",
                                     [](ScriptContext& ctx, const ScriptArgs& a) {
                                         if (a.size() != 4)
                                             return Usage(ctx, "bitmap-resize <file> <width> <height> <output>");
                                         // Used twice: its size and type describe the bitmap to
                                         // create, and later, given a name, it describes the
                                         // output file.
                                         BitmapInfo made;
                                         // Both numbers are parsed before the image is loaded, so
                                         // a mistyped size fails without that work.
                                         if (!ParseInt(ctx, a[1], made.width) || !ParseInt(ctx, a[2], made.height))
                                             return false;
                                         std::unique_ptr<Bitmap> source = LoadBitmapArgument(ctx, a[0]);
                                         if (!source) return false;
                                         made.type = BITMAP_TRUE_COLOUR;
                                         std::unique_ptr<Bitmap> target(TheManager->Create(&made));
                                         // The range of the width and height is not checked in
                                         // this command; a size the manager will not make shows up
                                         // as null.
                                         if (!target)
                                             return ctx.Fail("no bitmap of " + a[1] + " x " + a[2] + " can be made");
                                         // The target was created at the requested size, and the
                                         // resize option fits the source to it instead of copying
                                         // pixel for pixel.
                                         if (!target->Storage()->Copy(source.get(), STORAGE_COPY_RESIZE))
                                             return ctx.Fail(a[0] + ": cannot be resized");
                                         const std::string out = ctx.ResolvePath(a[3]);
                                         made.SetName(out.c_str());
                                         // Write is tried after OpenOutput has succeeded. If
                                         // either fails, the output is closed before the failure
                                         // is reported.
                                         if (!target->OpenOutput(&made) || !target->Write(&made, BITMAP_SINGLE_FRAME)) {
                                             target->Close(&made);
                                             return ctx.Fail(a[3] + ": cannot be written");
                                         }
                                         target->Close(&made);
                                         return true;
                                     }});

}  // namespace
}  // namespace zhost
