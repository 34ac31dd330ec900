// The resource compiler: what it reads from scripts, what it refuses and
// where it says the fault is.
#include "emitter.h"
#include "parser.h"
#include "winlayer/styles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace zrc;

namespace {

// Runs small resource scripts through the preprocessor and the parser, then checks the model they
// give or the error they end in. Tests that need only text call Parse, which hands the result of
// PreprocessText to ParseScript, so its path need not exist. Tests that need real files derive
// from ScratchFolder and go through CompileFile. Tests of accepted scripts assert success before
// they index the model and print the diagnostic if that fails.
ParseResult Parse(const std::string& text, const std::string& path = "/virtual/test.rc",
                  const std::vector<std::string>& includes = {}) {
    return ParseScript(PreprocessText(text, path, includes), "test.rc");
}

// A scratch folder with files for includes and images.
class ScratchFolder : public ::testing::Test {
protected:
    // The process id and the test's name both go into the folder name, so test programs running at
    // the same time do not write into one another's folders.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zrc_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Creates the folders above the file first, so res/img/arrow.png needs no preparation. Binary
    // mode keeps each byte as given, and the temporary stream closes at the end of its statement,
    // so the file is complete when the compiler opens it.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    fs::path dir;
};

// The comma after an id is optional, and the first two entries try both forms. In the second text
// the doubled quotes stand for one quote and \t for a tab. The last id is an expression, 16 | 1 =
// 17, and its empty text must still make an entry.
TEST(ZrcStringTable, ReadsIdsTextsAndEscapes) {
    auto r = Parse(
        "STRINGTABLE DISCARDABLE\n"
        "BEGIN\n"
        "    1 \"Lensfit\"\n"
        "    2, \"Say \"\"hi\"\"\\tnow\"\n"
        "    0x10 | 1, \"\"\n"
        "END\n");
    ASSERT_TRUE(r.ok) << r.error.Format();
    ASSERT_EQ(r.script.strings.size(), 3u);
    EXPECT_EQ(r.script.strings[0].id, 1u);
    EXPECT_EQ(r.script.strings[0].text, "Lensfit");
    EXPECT_EQ(r.script.strings[1].text, "Say \"hi\"\tnow");
    EXPECT_EQ(r.script.strings[2].id, 17u);
    EXPECT_EQ(r.script.strings[2].text, "");
}

// Mixes short statements, whose class and default styles follow from the keyword, with CONTROL,
// which spells out its class. IDOK and IDC_STATIC have no #define here and must come from the
// built-in symbols.
TEST(ZrcDialog, ReadsTemplateAndEveryControlKind) {
    auto r = Parse(
        "#define IDD_MAIN 101\n"
        "#define IDC_LIST 1034\n"
        "IDD_MAIN DIALOGEX 0, 0, 108, 95\n"
        "STYLE DS_SETFONT | WS_CHILD | WS_VISIBLE\n"
        "CAPTION \"Main\"\n"
        "FONT 8, \"MS Sans Serif\", 0, 0, 0x1\n"
        "BEGIN\n"
        "    PUSHBUTTON      \"Create Camera\",1024,19,4,68,12\n"
        "    DEFPUSHBUTTON   \"OK\",IDOK,1,2,3,4\n"
        "    LTEXT           \"Iterations:\",IDC_STATIC,7,37,34,8\n"
        "    RTEXT           \"Error:\",-1,3,64,69,8\n"
        "    CTEXT           \"Mid\",-1,3,64,69,8,NOT WS_GROUP\n"
        "    AUTOCHECKBOX    \"Freeze FOV\",1029,28,51,51,10\n"
        "    CHECKBOX        \"Plain\",1030,28,51,51,10\n"
        "    LISTBOX         IDC_LIST,7,4,94,56,LBS_NOINTEGRALHEIGHT | WS_VSCROLL\n"
        "    EDITTEXT        1040,1,1,20,10,ES_AUTOHSCROLL\n"
        "    CONTROL         \"\",1025,\"CustEdit\",WS_TABSTOP,42,36,36,10\n"
        "    CONTROL         \"Tree\",1261,\"SysTreeView32\",TVS_HASBUTTONS | TVS_HASLINES | NOT "
        "WS_VISIBLE,0,0,107,206\n"
        "END\n");
    ASSERT_TRUE(r.ok) << r.error.Format();
    ASSERT_EQ(r.script.dialogs.size(), 1u);
    const DialogEntry& d = r.script.dialogs[0];
    EXPECT_EQ(d.id, 101);
    EXPECT_EQ(d.cx, 108);
    EXPECT_EQ(d.cy, 95);
    EXPECT_EQ(d.caption, "Main");
    EXPECT_EQ(d.fontName, "MS Sans Serif");
    EXPECT_EQ(d.fontSize, 8);
    // The STYLE line does not name WS_CAPTION; the bits come with the CAPTION statement.
    EXPECT_EQ(d.style, DS_SETFONT | WS_CHILD | WS_VISIBLE | WS_CAPTION);

    struct Expected {
        int id;
        const char* cls;
        const char* text;
        uint32_t style;
    };
    const uint32_t base = WS_CHILD | WS_VISIBLE;
    // Rows stand in script order, since they are compared by index. Styles in a statement are
    // added to the keyword's defaults, and NOT takes a default away: CTEXT would carry WS_GROUP
    // like LTEXT and RTEXT, but NOT WS_GROUP leaves base | SS_CENTER. The tree view loses
    // WS_VISIBLE in the same way, so its row cannot use base.
    const Expected expected[] = {
        {1024, "Button", "Create Camera", base | BS_PUSHBUTTON | WS_TABSTOP},
        {1, "Button", "OK", base | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {-1, "Static", "Iterations:", base | SS_LEFT | WS_GROUP},
        {-1, "Static", "Error:", base | SS_RIGHT | WS_GROUP},
        {-1, "Static", "Mid", base | SS_CENTER},
        {1029, "Button", "Freeze FOV", base | BS_AUTOCHECKBOX | WS_TABSTOP},
        {1030, "Button", "Plain", base | BS_CHECKBOX | WS_TABSTOP},
        {1034, "ListBox", "", base | LBS_NOTIFY | WS_BORDER | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
        {1040, "Edit", "", base | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {1025, "CustEdit", "", base | WS_TABSTOP},
        {1261, "SysTreeView32", "Tree", WS_CHILD | TVS_HASBUTTONS | TVS_HASLINES},
    };
    // Has to stop the test on a mismatch: the loop runs to the size of d.controls and would read
    // past the end of expected if the parser gave more.
    ASSERT_EQ(d.controls.size(), std::size(expected));
    for (size_t i = 0; i < d.controls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.controls[i].id, expected[i].id);
        EXPECT_EQ(d.controls[i].className, expected[i].cls);
        EXPECT_EQ(d.controls[i].text, expected[i].text);
        EXPECT_EQ(d.controls[i].style, expected[i].style);
    }
    EXPECT_EQ(d.controls[0].x, 19);
    EXPECT_EQ(d.controls[0].y, 4);
    EXPECT_EQ(d.controls[0].cx, 68);
    EXPECT_EQ(d.controls[0].cy, 12);
}

TEST(ZrcDialog, WithoutStyleGetsPopupDefaults) {
    auto r = Parse("5 DIALOG 0,0,10,10\nBEGIN\nEND\n");
    ASSERT_TRUE(r.ok) << r.error.Format();
    EXPECT_EQ(r.script.dialogs[0].style, WS_POPUP | WS_BORDER | WS_SYSMENU);
}

// The model is expected to hold just the two VALUE pairs of the string block. Translation, in the
// other block, must parse without adding a third, and the flags, OS and type lines are read
// without a place in VersionEntry.
TEST(ZrcVersion, ReadsNumbersAndFirstStringBlock) {
    auto r = Parse(
        "1 VERSIONINFO\n"
        " FILEVERSION 1,0,0,1\n"
        " PRODUCTVERSION 1,0,0,1\n"
        " FILEFLAGSMASK 0x3fL\n"
        " FILEOS VOS_NT_WINDOWS32\n"
        " FILETYPE VFT_DLL\n"
        "BEGIN\n"
        "  BLOCK \"StringFileInfo\"\n"
        "  BEGIN\n"
        "    BLOCK \"040904b0\"\n"
        "    BEGIN\n"
        "      VALUE \"FileVersion\", \"1, 0, 0, 1\\0\"\n"
        "      VALUE \"ProductName\", \"Lensfit\"\n"
        "    END\n"
        "  END\n"
        "  BLOCK \"VarFileInfo\"\n"
        "  BEGIN\n"
        "    VALUE \"Translation\", 0x409, 1200\n"
        "  END\n"
        "END\n");
    ASSERT_TRUE(r.ok) << r.error.Format();
    ASSERT_TRUE(r.script.hasVersion);
    EXPECT_EQ(r.script.version.fileVersion[0], 1);
    EXPECT_EQ(r.script.version.fileVersion[3], 1);
    EXPECT_EQ(r.script.version.productVersion[0], 1);
    ASSERT_EQ(r.script.version.strings.size(), 2u);
    EXPECT_EQ(r.script.version.strings[0].first, "FileVersion");
    // The script ends this text with an explicit \0, which the parser must drop. Comparing a
    // std::string counts its length, so a leftover NUL would fail here.
    EXPECT_EQ(r.script.version.strings[0].second, "1, 0, 0, 1");
}

// A is defined, so #ifndef A drops the #error and the #elif is tried: A expands to 1, defined(A)
// holds, and TEXT becomes "yes". In the table the backslash joins two lines, and the string from
// the macro and the one after it become one text. The garbage under #if 0 must leave no tokens
// behind, or the parser would refuse the script.
TEST(ZrcPreprocessor, ConditionsCommentsAndContinuations) {
    auto r = Parse(
        "/* a comment\n"
        "   over lines */\n"
        "#define A 1  // trailing\n"
        "#ifndef A\n"
        "#error not reached\n"
        "#elif A == 1 && defined(A)\n"
        "#define TEXT \"yes\"\n"
        "#else\n"
        "#define TEXT \"no\"\n"
        "#endif\n"
        "#if 0\n"
        "garbage that would not parse {\n"
        "#endif\n"
        "#pragma code_page(1252)\n"
        "#include <windows.h>\n"
        "STRINGTABLE\n"
        "BEGIN\n"
        "  A, TEXT \\\n"
        "     \" joined\"\n"
        "END\n");
    ASSERT_TRUE(r.ok) << r.error.Format();
    ASSERT_EQ(r.script.strings.size(), 1u);
    EXPECT_EQ(r.script.strings[0].text, "yes joined");
}

// local.h lies beside app.rc and shared_ids.h only in the include folder, so both places must be
// searched. The declaration in shared_ids.h sits under #ifndef RC_INVOKED: that name has to count
// as defined, or C++ code would reach the parser as script text.
TEST_F(ScratchFolder, IncludesHeaderOfIdsBesideScriptOrFromIncludeFolder) {
    Write("inc/shared_ids.h", "#pragma once\n#define IDS_TITLE 7\n#ifndef RC_INVOKED\nint notForScripts();\n#endif\n");
    Write("res/local.h", "#define IDS_OTHER 8\n");
    Write(
        "res/app.rc",
        "#include \"local.h\"\n#include \"shared_ids.h\"\nSTRINGTABLE\nBEGIN\nIDS_TITLE \"T\"\nIDS_OTHER \"O\"\nEND\n");
    auto r = CompileFile((dir / "res/app.rc").string(), {(dir / "inc").string()});
    ASSERT_TRUE(r.ok) << r.error.Format();
    ASSERT_EQ(r.script.strings.size(), 2u);
    EXPECT_EQ(r.script.strings[0].id, 7u);
    EXPECT_EQ(r.script.strings[1].id, 8u);
    // The script itself counts too: app.rc, local.h and shared_ids.h make 3.
    EXPECT_EQ(r.script.dependencies.size(), 3u);
}

// Both resources name the same file, once with an escaped backslash and once with a forward slash,
// and both spellings must resolve to it. The content is 12 bytes long, the size checked below, so
// a byte lost or added on reading shows.
TEST_F(ScratchFolder, EmbedsImageBytesBesideScript) {
    Write("res/img/arrow.png", std::string("\x89PNG\r\n\x1a\nrest", 12));
    Write("res/app.rc", "20010 CURSOR \"img\\\\arrow.png\"\n169 BITMAP DISCARDABLE \"img/arrow.png\"\n");
    auto r = CompileFile((dir / "res/app.rc").string(), {});
    ASSERT_TRUE(r.ok) << r.error.Format();
    ASSERT_EQ(r.script.images.size(), 2u);
    EXPECT_EQ(r.script.images[0].type, ImageType::Cursor);
    EXPECT_EQ(r.script.images[0].id, 20010);
    EXPECT_EQ(r.script.images[0].bytes.size(), 12u);
    EXPECT_EQ(r.script.images[1].type, ImageType::Bitmap);
    std::string source = EmitSource(r.script);
    EXPECT_NE(source.find("ZtResourceTable"), std::string::npos);
    EXPECT_NE(source.find("kImage1"), std::string::npos);
    EXPECT_NE(EmitDepfile(r.script, "out.cpp").find("arrow.png"), std::string::npos);
}

// Each bad script names the line where the fault is.
TEST(ZrcErrors, NameFileAndLine) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"missing comma", "1 DIALOG 0,0,10,10\nBEGIN\n PUSHBUTTON \"a\" 1,0,0,1,1\nEND\n", 3, "expected ','"},
        {"unknown symbol", "1 DIALOG 0,0,10,10\nBEGIN\n PUSHBUTTON \"a\",IDC_NOPE,0,0,1,1\nEND\n", 3,
         "unknown symbol 'IDC_NOPE'"},
        {"unknown control", "1 DIALOG 0,0,10,10\nBEGIN\n\n SLIDER 1,0,0,1,1\nEND\n", 4, "unknown control statement"},
        {"unclosed string", "STRINGTABLE\nBEGIN\n 1 \"open\nEND\n", 3, "string not closed"},
        {"missing END", "STRINGTABLE\nBEGIN\n 1 \"a\"\n", 3, "STRINGTABLE not closed with END"},
        {"duplicate string", "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", 4, "defined twice"},
        {"unknown type", "\n7 MENUITEMS\n", 2, "unknown resource type"},
        {"missing image", "\n\n3 BITMAP \"nothere.png\"\n", 3, "cannot open image file"},
        {"missing include", "\n#include \"nothere.h\"\n", 2, "cannot open include file"},
        {"unterminated if", "#ifdef X\n", 1, "#if without #endif"},
        {"bad character", "1 DIALOG 0,0,10,10 @\n", 1, "unexpected character"},
        {"macro with parameters", "#define F(x) x\n", 1, "not supported"},
        // 2^62 * -2 is the most negative 64-bit number: dividing it by -1 has
        // no result, and neither has 2^63.
        {"#if division overflow", "\n#if (0x80000000 * 0x80000000 * -2) / -1\n#endif\n", 2, "overflow"},
        {"#if remainder overflow", "\n#if (0x80000000 * 0x80000000 * -2) % -1\n#endif\n", 2, "overflow"},
        {"#if product overflow", "#if 0x80000000 * 0x80000000 * 2\n#endif\n", 1, "overflow"},
        {"#if sum overflow", "#if 0x80000000 * 0x80000000 + 0x80000000 * 0x80000000\n#endif\n", 1, "overflow"},
        {"#if negated minimum", "#if -(0x80000000 * 0x80000000 * -2)\n#endif\n", 1, "overflow"},
        {"#if shift overflow", "#if 0x80000000 << 33\n#endif\n", 1, "overflow"},
        {"#if shift out of range", "#if 1 << 64\n#endif\n", 1, "out of range"},
        {"#if division by zero", "#if 1 / (2 - 2)\n#endif\n", 1, "division by zero"},
        {"division overflow", "STRINGTABLE\nBEGIN\n (0x80000000 * 0x80000000 * -2) / -1 \"a\"\nEND\n", 3, "overflow"},
        {"product overflow", "STRINGTABLE\nBEGIN\n\n 0x80000000 * 0x80000000 * 2 \"a\"\nEND\n", 4, "overflow"},
        {"difference overflow",
         "STRINGTABLE\nBEGIN\n -(0x80000000 * 0x80000000) - 0x80000000 * 0x80000000 - 1 \"a\"\nEND\n", 3, "overflow"},
        {"negative dialog id", "\n-1 DIALOG 0,0,10,10\nBEGIN\nEND\n", 2, "out of range"},
        {"dialog id past 16 bits", "65536 DIALOG 0,0,10,10\nBEGIN\nEND\n", 1, "out of range"},
        {"control id past 16 bits", "1 DIALOG 0,0,10,10\nBEGIN\n PUSHBUTTON \"a\",65536,0,0,1,1\nEND\n", 3,
         "out of range"},
        {"coordinate past int", "1 DIALOG 0x80000000,0,10,10\nBEGIN\nEND\n", 1, "out of range"},
        {"style past 32 bits", "1 DIALOG 0,0,10,10\nSTYLE 0x80000000 * 2\nBEGIN\nEND\n", 2, "wider than 32 bits"},
        {"version past 16 bits", "1 VERSIONINFO\nFILEVERSION 1,2,3,65536\nBEGIN\nEND\n", 2, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Parse(c.text, "/nowhere/bad.rc");
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.error.file, "/nowhere/bad.rc");
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.message;
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // the text starts with, for example, "/nowhere/bad.rc:3: error: ".
        EXPECT_EQ(r.error.Format().rfind("/nowhere/bad.rc:" + std::to_string(c.line) + ": error: ", 0), 0u);
    }
}

// Inputs built to exhaust the compiler: each ends in an error, not a crash
// through a blown stack, a hang or all of memory.
TEST(ZrcErrors, BoundedNestingAndExpansion) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    std::string doubling;  // M1 is two M0, M2 two M1, ...: M40 is 2^40 tokens
    doubling += "#define M0 1\n";
    for (int i = 1; i <= 40; ++i)
        doubling +=
            "#define M" + std::to_string(i) + " M" + std::to_string(i - 1) + " M" + std::to_string(i - 1) + "\n";
    std::string chain;  // N0 names N1, N1 names N2, ...: a long chain of names
    for (int i = 0; i < 200; ++i) chain += "#define N" + std::to_string(i) + " N" + std::to_string(i + 1) + "\n";
    std::string blocks = "1 VERSIONINFO\nBEGIN\n";  // BLOCK in BLOCK, 100 000 deep
    // No END follows, so the depth has to be refused while the blocks are being opened; otherwise
    // the message would be about a missing END.
    for (int i = 0; i < 100000; ++i) blocks += "BLOCK \"b\"\nBEGIN\n";
    std::string manyLines = doubling;  // 16 lines of 2^15 tokens each
    // 16 times 32768 is 524288 tokens. The expected message speaks of the script as a whole, so
    // expansions have to be added up across lines.
    for (int i = 0; i < 16; ++i) manyLines += "M15\n";
    // Deep nesting is tried both in #if, which the preprocessor evaluates, and in a table entry.
    // The parentheses are never closed, so the depth must be reported before the missing ")" is
    // noticed.
    const Case cases[] = {
        {"many large expansions", manyLines, "the script expands to more than"},
        {"#if parentheses", "#if " + std::string(200000, '(') + "1\n#endif\n", "nested too deeply"},
        {"#if unary operators", "#if " + std::string(200000, '-') + "1\n#endif\n", "nested too deeply"},
        {"#if nots", "#if " + std::string(200000, '!') + "1\n#endif\n", "nested too deeply"},
        {"parentheses", "STRINGTABLE\nBEGIN\n " + std::string(200000, '(') + "1 \"a\"\nEND\n", "nested too deeply"},
        {"unary operators", "STRINGTABLE\nBEGIN\n " + std::string(200000, '~') + "1 \"a\"\nEND\n", "nested too deeply"},
        {"doubling macros", doubling + "STRINGTABLE\nBEGIN\n M40 \"a\"\nEND\n", "more than"},
        {"doubling macros in #if", doubling + "#if M40\n#endif\n", "more than"},
        {"chain of macros", chain + "STRINGTABLE\nBEGIN\n N0 \"a\"\nEND\n", "macros deep"},
        {"version blocks", blocks, "VERSIONINFO blocks nested more than 16 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Parse(c.text, "/nowhere/deep.rc");
        ASSERT_FALSE(r.ok);
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.message;
    }
    // Blocks up to the bound still compile.
    std::string deepest = "1 VERSIONINFO\nBEGIN\n";
    // The BEGIN of VERSIONINFO itself is not one of the 16, so 17 END lines are needed: 16 from
    // the next loop and one added in the call.
    for (int i = 0; i < 16; ++i) deepest += "BLOCK \"b\"\nBEGIN\n";
    for (int i = 0; i < 16; ++i) deepest += "END\n";
    auto r = Parse(deepest + "END\n", "/nowhere/deep.rc");
    EXPECT_TRUE(r.ok) << r.error.message;
}

// folder.rc is compiled directly; the other scripts reach a folder or a device through #include or
// BITMAP. /dev/zero never comes to an end, so the kind of file has to be checked before reading,
// or the compiler would fill memory.
TEST_F(ScratchFolder, FoldersAndDevicesAreNotScripts) {
    fs::create_directories(dir / "folder.rc");
    fs::create_directories(dir / "folder.h");
    Write("app.rc", "#include \"folder.h\"\n");
    Write("zero.rc", "#include \"/dev/zero\"\n");
    Write("image.rc", "1 BITMAP \"/dev/zero\"\n");
    struct Case {
        std::string script;
        const char* message;
    };
    for (const Case& c : {Case{"folder.rc", "folder"}, Case{"app.rc", "folder"}, Case{"zero.rc", "not a regular file"},
                          Case{"image.rc", "not a regular file"}}) {
        SCOPED_TRACE(c.script);
        auto r = CompileFile((dir / c.script).string(), {});
        ASSERT_FALSE(r.ok);
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.message;
    }
}

TEST_F(ScratchFolder, ErrorInIncludedHeaderNamesTheHeader) {
    Write("ids.h", "#define A 1\n#define B 2 @\n");
    Write("app.rc", "#include \"ids.h\"\n");
    auto r = CompileFile((dir / "app.rc").string(), {});
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.file, (dir / "ids.h").string());
    EXPECT_EQ(r.error.line, 2);
}

}  // namespace
