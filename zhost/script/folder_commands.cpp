// Script commands for files and folders a script sets up or checks: making
// folders, writing and reading small text files, copying files, whether a file exists,
// the process's current folder and the network folder of the path map.
// See docs/zhost.md.
#include "zhost/script/script_command.h"

#include "winlayer/files.h"
#include "winlayer/paths.h"
#include "winlayer/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zhost {
namespace {

// Lets a script set up files and folders and check what a plug-in left behind. Each command is a
// registrar object holding its name, usage, help line and a lambda that checks the word count,
// does the work and answers true, or answers through ctx.Fail with the reason. Paths pass through
// ctx.ResolvePath first, except in current-folder, which hands a Windows path to the Windows call
// as it stands. Results are printed with ctx.Print, a line at a time.
bool Usage(ScriptContext& ctx, const char* usage) { return ctx.Fail(std::string("usage: ") + usage); }

ScriptCommandRegistrar folderMake({"folder-make", "folder-make <folder>",
                                   "makes a folder and any missing folders above it",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (a.size() != 1) return Usage(ctx, "folder-make <folder>");
                                       std::error_code ec;
                                       std::filesystem::create_directories(ctx.ResolvePath(a[0]), ec);
                                       // Success is judged by ec, not by the return value:
                                       // create_directories answers false for a folder that
                                       // already exists, which is fine here.
                                       return !ec || ctx.Fail("cannot make " + a[0] + ": " + ec.message());
                                   }});

ScriptCommandRegistrar fileWrite({"file-write", "file-write <file> <text>",
                                  "writes the text (\\n for line breaks) as the whole file",
                                  [](ScriptContext& ctx, const ScriptArgs& a) {
                                      if (a.size() != 2) return Usage(ctx, "file-write <file> <text>");
                                      std::string text;
                                      for (size_t i = 0; i < a[1].size(); ++i) {
                                          // Only a backslash followed by n is special: a\nb
                                          // becomes two lines, while a\tb and a backslash at the
                                          // very end stay as typed.
                                          if (a[1][i] == '\\' && i + 1 < a[1].size() && a[1][i + 1] == 'n') {
                                              text += '\n';
                                              // Steps over the n, which would otherwise be written
                                              // after the line break.
                                              ++i;
                                          } else {
                                              text += a[1][i];
                                          }
                                      }
                                      std::string path = ctx.ResolvePath(a[0]);
                                      std::error_code ec;
                                      // The error is not looked at here: if the folder is still
                                      // missing, the file fails to open and out.good() answers
                                      // false below.
                                      std::filesystem::create_directories(std::filesystem::path(path).parent_path(),
                                                                          ec);
                                      // Binary mode writes the line breaks as they are. Opening
                                      // empties an existing file, so the text replaces it rather
                                      // than being added.
                                      std::ofstream out(path, std::ios::binary);
                                      out << text;
                                      return out.good() || ctx.Fail("cannot write " + a[0]);
                                  }});

ScriptCommandRegistrar fileCopy(
    {"file-copy", "file-copy <file> <copy>", "copies a file byte for byte, replacing the copy, making its folder",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() != 2) return Usage(ctx, "file-copy <file> <copy>");
         std::filesystem::path from = ctx.ResolvePath(a[0]);
         std::filesystem::path to = ctx.ResolvePath(a[1]);
         std::error_code ec;
         // Refuses a missing file, a folder or a pipe before the target's folder is made, so a
         // wrong source name leaves nothing behind.
         if (!std::filesystem::is_regular_file(from, ec)) return ctx.Fail("cannot copy " + a[0] + ": not a file");
         std::filesystem::create_directories(to.parent_path(), ec);
         // Without overwrite_existing, a copy that is already there would be an error. This call
         // sets ec anew, so the test below speaks of the copy alone. Copying a file onto itself
         // still fails.
         std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
         return !ec || ctx.Fail("cannot copy " + a[0] + " to " + a[1] + ": " + ec.message());
     }});

ScriptCommandRegistrar filePrint({"file-print", "file-print <file>", "prints a text file's lines",
                                  [](ScriptContext& ctx, const ScriptArgs& a) {
                                      if (a.size() != 1) return Usage(ctx, "file-print <file>");
                                      // A pipe at the name is refused, never waited on.
                                      winlayer::RegularFile file =
                                          winlayer::OpenRegularFile(ctx.ResolvePath(a[0]), O_RDONLY);
                                      if (!file) return ctx.Fail("cannot read " + a[0] + ": " + file.Reason());
                                      std::string text;
                                      char buffer[4096];
                                      ssize_t n;
                                      // The whole file is read before a line is printed, so a read
                                      // that fails midway prints nothing. The loop ends with n at
                                      // 0 for the end of the file or below 0 for an error.
                                      while ((n = ::read(file.fd, buffer, sizeof buffer)) > 0)
                                          text.append(buffer, size_t(n));
                                      ::close(file.fd);
                                      // The file is closed by now, so both ways out leave no
                                      // descriptor open.
                                      if (n < 0) return ctx.Fail("cannot read " + a[0]);
                                      std::istringstream in(text);
                                      std::string line;
                                      // A line break at the end adds no empty line: "a\r\nb\r\n"
                                      // prints a and b, and an empty file prints nothing.
                                      while (std::getline(in, line)) {
                                          // Takes off the one \r that a Windows line ending
                                          // leaves, since getline splits at \n only.
                                          if (!line.empty() && line.back() == '\r') line.pop_back();
                                          ctx.Print(line);
                                      }
                                      return true;
                                  }});

ScriptCommandRegistrar folderList(
    {"folder-list", "folder-list <folder>", "prints the names in a folder, one a line, sorted; folders end in /",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() != 1) return Usage(ctx, "folder-list <folder>");
         std::error_code ec;
         std::vector<std::string> names;
         for (const auto& e : std::filesystem::directory_iterator(ctx.ResolvePath(a[0]), ec))
             names.push_back(e.path().filename().string() + (e.is_directory() ? "/" : ""));
         // A folder that cannot be opened gives an empty iteration, so the loop is passed over and
         // the error is reported here.
         if (ec) return ctx.Fail("cannot list " + a[0] + ": " + ec.message());
         // The iterator promises no order, so sorting keeps the output the same from run to run.
         // Names compare byte by byte with the slash included: "B" comes before "a", and "a.txt"
         // before the folder "a/".
         std::sort(names.begin(), names.end());
         for (const std::string& n : names) ctx.Print(n);
         return true;
     }});

ScriptCommandRegistrar fileExists({"file-exists", "file-exists <file>",
                                   "prints 1 when a file or folder exists at the path, else 0",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (a.size() != 1) return Usage(ctx, "file-exists <file>");
                                       std::error_code ec;
                                       // With ec given, a path that cannot be examined prints 0
                                       // instead of throwing. The command succeeds either way, so
                                       // a script has to compare the printed value.
                                       ctx.Print(std::filesystem::exists(ctx.ResolvePath(a[0]), ec) ? "1" : "0");
                                       return true;
                                   }});

ScriptCommandRegistrar currentFolder(
    {"current-folder", "current-folder [<windows path>]",
     "prints the process's current folder as plug-ins see it, or makes the folder current",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() > 1) return Usage(ctx, "current-folder [<windows path>]");
         if (a.size() == 1)
             return SetCurrentDirectoryA(a[0].c_str()) || ctx.Fail("cannot make " + a[0] + " the current folder");
         char buffer[1024] = "";
         DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
         // GetCurrentDirectoryA answers 0 on failure and, when the buffer is too small, the size
         // it needs. Either way the buffer holds no usable path; the longest one printed has 1023
         // characters.
         if (n == 0 || n >= sizeof buffer) return ctx.Fail("the current folder cannot be read");
         ctx.Print(buffer);
         return true;
     }});

ScriptCommandRegistrar networkFolder({"network-folder", "network-folder [<folder>]",
                                      "prints or sets the folder that \\\\server\\share paths map onto",
                                      [](ScriptContext& ctx, const ScriptArgs& a) {
                                          if (a.size() > 1) return Usage(ctx, "network-folder [<folder>]");
                                          // Setting prints nothing; only the form without a folder
                                          // prints.
                                          if (a.size() == 1)
                                              SetNetworkFolder(ctx.ResolvePath(a[0]));
                                          else
                                              ctx.Print(NetworkFolder());
                                          return true;
                                      }});

}  // namespace
}  // namespace zhost
