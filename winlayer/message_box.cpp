// Headless message boxes: recorded, answered from a queue.
#include "winlayer/message_box.h"
#include "winlayer/automation.h"

#include "winlayer/messages.h"

#include <deque>
#include <mutex>

namespace {

// Answers message boxes without a screen and remembers each one. MessageBoxA takes the front of
// the answer queue; with the queue empty it asks the asker, and failing that keeps the default
// button. One mutex guards the shared state, but the asker and observer are copied out and run
// with it released, so they may call these functions themselves.
struct Boxes {
    std::mutex mutex;
    std::deque<int> answers;
    std::vector<MessageBoxRecord> shown;
    MessageBoxObserver observer;
    MessageBoxAsker asker;
};

// Never deleted, so boxes can still be shown while static objects are being destroyed.
Boxes& TheBoxes() {
    static auto* boxes = new Boxes;
    return *boxes;
}

}  // namespace

// The row is the button set, the column the default button. MB_YESNO | MB_DEFBUTTON2 is 0x104: row
// 4, column 1, IDNO. Sets with fewer than three buttons repeat their last one.
int DefaultMessageBoxAnswer(UINT style) {
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    UINT type = style & MB_TYPEMASK;
    if (type > MB_RETRYCANCEL) type = MB_OK;
    UINT which = (style & MB_DEFMASK) >> 8;
    if (which > 2) which = 0;
    return buttons[type][which];
}

namespace {
// Whether a button of the box's style gives that answer.
bool IsAnswerOf(UINT style, int answer) {
    // Trying each default position in turn lists the buttons of the box, so the table is kept in
    // one place.
    for (UINT which = 0; which < 3; ++which)
        if (DefaultMessageBoxAnswer((style & ~MB_DEFMASK) | (which << 8)) == answer) return true;
    return false;
}
}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    Boxes& b = TheBoxes();
    MessageBoxRecord box;
    MessageBoxObserver observer;
    MessageBoxAsker asker;
    // A null caption shows the system's default caption.
    box = MessageBoxRecord{owner, text ? text : "", caption ? caption : "Error", style, DefaultMessageBoxAnswer(style)};
    {
        std::lock_guard lock(b.mutex);
        // A queued answer is taken as it stands and the asker is not called.
        if (!b.answers.empty()) {
            box.answer = b.answers.front();
            b.answers.pop_front();
        } else {
            asker = b.asker;
        }
    }
    if (asker) {
        int answer = asker(box);
        // An asker's answer that matches no button of the box leaves the default in place.
        if (IsAnswerOf(style, answer)) box.answer = answer;
    }
    {
        std::lock_guard lock(b.mutex);
        // Stored once the answer is settled, so a box shown from within the asker comes earlier in
        // the list.
        b.shown.push_back(box);
        observer = b.observer;
    }
    if (observer) observer(box);
    return box.answer;
}

void SetMessageBoxObserver(MessageBoxObserver observer) {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    b.observer = std::move(observer);
}

void SetMessageBoxAsker(MessageBoxAsker asker) {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    b.asker = std::move(asker);
}

void QueueMessageBoxAnswer(int answer) {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    b.answers.push_back(answer);
}

void ClearMessageBoxAnswers() {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    b.answers.clear();
}

int PendingMessageBoxAnswers() {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    return static_cast<int>(b.answers.size());
}

std::vector<MessageBoxRecord> MessageBoxesShown() {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    return b.shown;
}

void ClearMessageBoxesShown() {
    Boxes& b = TheBoxes();
    std::lock_guard lock(b.mutex);
    b.shown.clear();
}
