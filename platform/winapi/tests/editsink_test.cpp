// Tests of the edit sink.
#include "winapi/editsink.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/string_edit_sink.h"

namespace {

// The way the analysis libraries write to an edit control.
void AppendByMessages(HWND window, const char* piece) {
    // A start of -1 drops the selection and puts the caret at the end. Without it, EM_REPLACESEL
    // would write over whatever is selected.
    SendMessageA(window, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(window, EM_SCROLLCARET, 0, 0);
    SendMessageA(window, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(piece));
}

TEST(EditSink, AppendsThroughMessagesAndMethods) {
    winapi::StringEditSink sink("existing\r\n");
    HWND window = &sink;
    // Wherever the caret was, each piece lands at the end.
    sink.SetSelection(0, 0);
    AppendByMessages(window, "+---------------+\r\n");
    AppendByMessages(window, "| Symbols Table |\r\n");
    sink.SetSelection(2, 4);
    winapi::AppendText(window, "Table is NULL\r\n");
    sink.Append("end");
    EXPECT_EQ(sink.GetText(), "existing\r\n+---------------+\r\n| Symbols Table |\r\nTable is NULL\r\nend");
    // One scroll for each of the four pieces, whichever of the three routes it took.
    EXPECT_EQ(sink.ScrollCount(), 4u);
    EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(sink.GetText().size()));
}

TEST(EditSink, SelectionIsReplaced) {
    // The end is exclusive and is cut to the text length, so 3,100 replaces "def". Equal values
    // insert without removing anything. An end of -1 reaches to the end of the text, while a start
    // of -1 selects nothing and appends, whatever the end is.
    struct Case {
        std::intptr_t start;
        std::intptr_t end;
        const char* expected;
    } cases[] = {
        {0, 3, "XYZdef"}, {2, 2, "abXYZcdef"}, {4, 1, "aXYZef"},  // start > end: swapped
        {0, -1, "XYZ"},   {3, 100, "abcXYZ"},  {-1, 0, "abcdefXYZ"},
    };
    for (const Case& c : cases) {
        winapi::StringEditSink sink("abcdef");
        SendMessageA(&sink, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        SendMessageA(&sink, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("XYZ"));
        EXPECT_EQ(sink.GetText(), c.expected) << c.start << "," << c.end;
    }
}

TEST(EditSink, TextMessages) {
    winapi::StringEditSink sink;
    EXPECT_EQ(SendMessageA(&sink, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("hello world")), 1);
    // Values the sink cannot give for this text, so a message that fails to write them shows.
    uint32_t start = 99;
    uint32_t end = 99;
    SendMessageA(&sink, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 11u);  // the caret follows the new text
    EXPECT_EQ(end, 11u);
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The size counts the terminating null: 6 gives five characters and a null in buffer[5], and
    // buffer[6] stays as filled.
    EXPECT_EQ(SendMessageA(&sink, WM_GETTEXT, 6, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "hello");
    EXPECT_EQ(buffer[6], 'x');
    // With no room even for the null, nothing is copied.
    EXPECT_EQ(SendMessageA(&sink, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    SendMessageA(&sink, EM_REPLACESEL, 0, 0);  // a null text changes nothing
    EXPECT_EQ(sink.GetText(), "hello world");
    sink.Clear();
    EXPECT_EQ(sink.GetText(), "");
}

// A window that is no edit sink, to show that the lookup tells the two apart.
struct PlainWindow : HWND__ {};

TEST(EditSink, OtherWindowsAndNullAreIgnored) {
    PlainWindow plain;
    EXPECT_EQ(winapi::AsEditSink(&plain), nullptr);
    EXPECT_EQ(winapi::AsEditSink(nullptr), nullptr);
    winapi::AppendText(&plain, "lost");
    winapi::AppendText(nullptr, "lost");
    EXPECT_EQ(SendMessageA(nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
    // Messages to a null or a plain window answer 0 instead of failing.
    EXPECT_EQ(SendMessageA(&plain, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("x")), 0);
    winapi::StringEditSink sink;
    // A real sink takes a null text as nothing to append, as the last check confirms.
    winapi::AppendText(&sink, nullptr);
    EXPECT_EQ(winapi::AsEditSink(&sink), &sink);
    EXPECT_EQ(sink.GetText(), "");
}

}  // namespace
