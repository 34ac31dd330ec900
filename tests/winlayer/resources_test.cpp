// Strings, cursors, bitmaps, version and message boxes.
#include "data/panel_ids.h"
#include "test_resources.h"
#include "winlayer/automation.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace wltest;

namespace {

TEST(LoadString, CopiesAtMostRoomMinusOneAndAnswersTheCount) {
    struct Case {
        UINT id;
        int room;
        int answer;
        const char* text;
    };
    // The room includes the closing null: "Lensfit" has 7 characters and fits whole in 8, while 7
    // leaves "Lensfi" and the answer 6. Room for 1 holds only the null. A number without a string,
    // 999, answers like an empty string.
    const Case cases[] = {
        {IDS_TITLE, 256, 7, "Lensfit"},
        {IDS_TITLE, 8, 7, "Lensfit"},
        {IDS_TITLE, 7, 6, "Lensfi"},
        {IDS_TITLE, 1, 0, ""},
        {IDS_LONG, 5, 4, "0123"},
        {IDS_EMPTY, 16, 0, ""},
        {999, 16, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " room " << c.room);
        char buffer[300];
        // The fill makes a write past the end visible. The buffer of 300 is larger than the
        // largest room, 256, so the entry just after the room can be read in every case.
        std::memset(buffer, 'Z', sizeof buffer);
        EXPECT_EQ(LoadStringA(PanelModule(), c.id, buffer, c.room), c.answer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[c.room], 'Z');  // nothing written past the room
    }
    char untouched[4] = "abc";
    // With no room even the closing null is left out, so the old text stays.
    EXPECT_EQ(LoadStringA(PanelModule(), IDS_TITLE, untouched, 0), 0);
    EXPECT_STREQ(untouched, "abc");
    // A handle that no module was registered under finds no string.
    EXPECT_EQ(LoadStringA(reinterpret_cast<HINSTANCE>(0x99), IDS_TITLE, untouched, 4), 0);
}

TEST(ResourceModule, SameTableGivesSameHandle) {
    // Each call of PanelModule registers the table again, so the tests can call it anywhere only
    // because a repeated registration answers the first handle.
    EXPECT_EQ(PanelModule(), PanelModule());
    EXPECT_STREQ(ModuleName(PanelModule()), "panel");
    EXPECT_EQ(RegisterResourceModule(nullptr, "x"), nullptr);
}

TEST(ResourceModule, VersionIsReadFromScript) {
    const VersionResource* v = ModuleVersion(PanelModule());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->fileVersion[0], 1);
    EXPECT_EQ(v->fileVersion[3], 1);
    // This must stop the test when it fails, since the next line reads the first string.
    ASSERT_EQ(v->stringCount, 2);
    EXPECT_STREQ(v->strings[0].value, "1.0.0.1");
}

TEST(Cursors, LoadByNumberOnceAndCurrentIsObservable) {
    HCURSOR own = LoadCursorA(PanelModule(), MAKEINTRESOURCE(IDC_POINTER));
    ASSERT_NE(own, nullptr);
    // A cursor is shared: loading it again gives the same handle, unlike a bitmap.
    EXPECT_EQ(LoadCursorA(PanelModule(), MAKEINTRESOURCE(IDC_POINTER)), own);
    // A module's cursor is named by module and number, a system cursor, loaded with a null module,
    // by a plain word.
    EXPECT_STREQ(CursorName(own), "panel:20010");
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    EXPECT_STREQ(CursorName(arrow), "arrow");
    EXPECT_EQ(LoadCursorA(PanelModule(), MAKEINTRESOURCE(1)), nullptr);
    // The answer is not checked here, because the cursor set before this test is unknown. From
    // here on it is known, so the next call must answer the arrow.
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(own), arrow);
    EXPECT_EQ(GetCursor(), own);
}

TEST(Bitmaps, LoadDecodesThePixelsAndDeleteFreesThem) {
    HBITMAP b = LoadBitmapA(PanelModule(), MAKEINTRESOURCE(IDB_CHECKER));
    ASSERT_NE(b, nullptr);
    int w = 0, h = 0;
    EXPECT_TRUE(GetBitmapDimension(b, &w, &h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    const uint32_t* p = BitmapPixels(b);
    ASSERT_NE(p, nullptr);
    // Pixels are 0xAARRGGBB with full alpha, so blue is in the lowest byte.
    EXPECT_EQ(p[0], 0xFF0000FFu);                                            // blue
    EXPECT_EQ(p[1], 0xFFFF0000u);                                            // red
    // The first bitmap is still alive here, so a different handle means a second object and not a
    // reused one.
    EXPECT_NE(LoadBitmapA(PanelModule(), MAKEINTRESOURCE(IDB_CHECKER)), b);  // a new one each time
    EXPECT_TRUE(DeleteObject(b));
    // A deleted handle is recognised: deleting it again fails and it has no pixels.
    EXPECT_FALSE(DeleteObject(b));
    EXPECT_EQ(BitmapPixels(b), nullptr);
    EXPECT_EQ(LoadBitmapA(PanelModule(), MAKEINTRESOURCE(IDC_POINTER)), nullptr);  // a cursor, not a bitmap
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        // The queued answers and the record of shown boxes outlive a test, so both are emptied
        // before each one; a leftover answer would be taken by the next test's first box.
        ClearMessageBoxAnswers();
        ClearMessageBoxesShown();
    }
};

TEST_F(MessageBoxes, EmptyQueueAnswersTheDefaultButton) {
    struct Case {
        UINT style;
        int answer;
    };
    // The default button counts from the left: the third of Yes, No, Cancel is Cancel, and so is
    // the second of OK, Cancel. An icon in the style does not change the answer.
    for (Case c : {Case{MB_OK, IDOK}, Case{MB_OK | MB_ICONEXCLAMATION, IDOK}, Case{MB_YESNOCANCEL, IDYES},
                   Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}, Case{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                   Case{MB_YESNO, IDYES}}) {
        EXPECT_EQ(MessageBoxA(nullptr, "t", "c", c.style), c.answer) << c.style;
    }
}

TEST_F(MessageBoxes, QueuedAnswersAreUsedInOrderAndEveryBoxIsRecorded) {
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDCANCEL);
    // A made-up handle is enough, since the owner is only compared with the recorded one.
    HWND owner = reinterpret_cast<HWND>(0x40);
    EXPECT_EQ(MessageBoxA(owner, "Save?", "Lensfit", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "Again?", "Lensfit", MB_YESNOCANCEL), IDCANCEL);
    // Both queued answers are used up by now, so this box gets its default button.
    EXPECT_EQ(MessageBoxA(nullptr, "Done.", nullptr, MB_OK | MB_ICONEXCLAMATION), IDOK);
    auto shown = MessageBoxesShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].text, "Save?");
    EXPECT_EQ(shown[0].caption, "Lensfit");
    EXPECT_EQ(shown[0].style, MB_YESNOCANCEL);
    EXPECT_EQ(shown[0].answer, IDNO);
    EXPECT_EQ(shown[2].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(PendingMessageBoxAnswers(), 0);
}

TEST_F(MessageBoxes, ObserverHearsEveryBoxWithItsAnswerUntilRemoved) {
    std::vector<MessageBoxRecord> heard;
    SetMessageBoxObserver([&](const MessageBoxRecord& box) {
        // The record is kept before the inner box is shown, so the outer box comes first in the
        // list. The inner box has another caption, which ends the nesting after one level.
        heard.push_back(box);
        // An observer may show a box itself: the layer's lock is not held.
        if (box.caption == "outer") MessageBoxA(nullptr, "inner", "inner", MB_OK);
    });
    QueueMessageBoxAnswer(IDNO);
    MessageBoxA(nullptr, "Fix?", "Lensfit Warning", MB_YESNOCANCEL);
    MessageBoxA(nullptr, "x", "outer", MB_OKCANCEL);
    // The observer refers to the local list, so it must be removed before this test returns.
    SetMessageBoxObserver(nullptr);
    MessageBoxA(nullptr, "unheard", "c", MB_OK);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].text, "Fix?");
    EXPECT_EQ(heard[0].caption, "Lensfit Warning");
    EXPECT_EQ(heard[0].answer, IDNO);
    EXPECT_EQ(heard[1].answer, IDOK);
    EXPECT_EQ(heard[2].text, "inner");
    // The record holds "Fix?", "x", "inner" and "unheard": removing the observer stops the
    // telling, not the recording.
    EXPECT_EQ(MessageBoxesShown().size(), 4u);
}

}  // namespace
