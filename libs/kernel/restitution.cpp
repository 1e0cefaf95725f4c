// Layout-preserving restitution: every token and comment written back at the
// row and column where it stood, the line breaks (CR LF) and blanks between
// them rebuilt from the positions. A text writer and a length writer share
// the placement rules; the length writer counts what the text writer writes,
// identifier mapping included.

#include <cstring>

#include "hugetext/hugetext.h"
#include "kernel/kernel_module.h"
#include "kernel/mapping.h"

using namespace nucleus;

namespace {

// The placement state carried from one token to the next. lastNextRow and lastNextCol hold the
// recorded end of the last piece, startRow the row where it began, and newline whether its written
// text held a line break.
struct Layout {
    bool written = false;  // something was written since the reset
    int32_t startRow = 1;
    int32_t startCol = 0;
    int32_t lastNextRow = 0;
    int32_t lastNextCol = 0;
    int32_t newline = 0;
};

// One of the two writers: it writes at the shared cursor, or it counts into
// the packed length counter.
class RestitutionWriter {
public:
    explicit RestitutionWriter(bool counting) : counting_(counting) {}

    void Reset() { layout_ = Layout{}; }

    // Called once per element. The text writer sets up the shared cursor even for a null element,
    // while the length writer needs no cursor and leaves `output` alone.
    void Append(char* output, void* element) {
        if (!counting_) {
            // Until something has been placed, the cursor is put at the start of the buffer and
            // the buffer is emptied; after that the writing goes on from the cursor.
            if (!layout_.written) {
                StartAt(output);
                output[0] = '\0';
            } else {
                KeepCursorIn(output);
            }
        }
        if (element == nullptr) return;
        switch (static_cast<TreeElt*>(element)->kind) {
            case LEAF_KEYWORD:
            case LEAF_SGLID:
            case LEAF_SGLCH:
            case LEAF_CST:
                WriteLeaf(element);
                break;
            case COMMENT_PSEUDO_LEAF:
                // The pseudo leaf is a Keyword record of which the comment list alone is used; no
                // keyword text is written for it.
                WriteComments(static_cast<Keyword*>(element)->pos.comments);
                break;
            case KILLED:
                File(kMsgKilledLeaf, __LINE__);
                break;
            default:
                File(kMsgAppendUnknownLeaf, __LINE__);
                break;
        }
    }

private:
    void WriteComments(Comment* list) {
        for (Comment* c = list; c != nullptr; c = c->next) {
            // Each comment has a position of its own and is placed like a token, so the gaps
            // between comments are rebuilt as well.
            Place(c->pos);
            Text(c->lpComTxt != nullptr ? c->lpComTxt : "");
        }
    }

    void WriteLeaf(void* leaf) {
        TokInfo* pos = LeafPosition(leaf);
        // The comments come first because they stood before the token; the token's gap is then
        // measured from the end of the last one.
        WriteComments(pos->comments);
        Place(*pos);
        char keyword[kKeywordBufferSize];
        char mapped[kMappedNameSize];
        switch (static_cast<TreeElt*>(leaf)->kind) {
            case LEAF_KEYWORD:
                Text(KeywordLeafText(static_cast<Keyword*>(leaf), keyword), false);
                break;
            case LEAF_SGLID:
                Text(MappedName(static_cast<SglId*>(leaf), mapped));
                break;
            case LEAF_CST: {
                const char* cst = static_cast<Cst*>(leaf)->szCst;
                Text(cst != nullptr ? cst : "");
                break;
            }
            // Append lets four leaf kinds through, so what arrives here is a single character.
            default: {
                const char character[2] = {static_cast<SglCh*>(leaf)->character, '\0'};
                Text(character, character[0] == '\n');
                break;
            }
        }
    }

    // Writes the gap before a piece, then records where the piece ends. With SELECT at row 1,
    // columns 1 to 6, the next column is 7, so a token at column 8 gets one blank.
    void Place(const TokPos& pos) {
        Layout& l = layout_;
        const int32_t r1 = pos.firstRow, c1 = pos.firstCol;
        if (l.written) {
            if (r1 == l.lastNextRow && c1 >= l.lastNextCol) {
                // The last text held no line break, so the output still stands on the row where
                // that text began and breaks are counted from startRow. From a token on row 2 to
                // one at row 4, column 3, that makes two breaks and two blanks.
                Blanks(c1 - l.lastNextCol);
            } else if (l.newline == 0) {
                LineBreaks(r1 - l.startRow);
                Blanks(c1 - 1);
            } else if (r1 == l.lastNextRow) {
                Blanks(c1 - l.lastNextCol);
            } else {
                // The last text brought its own line breaks, so the output already stands on
                // lastNextRow. After a comment running from row 1 to row 3, a token at row 4,
                // column 3 needs one break, not three.
                LineBreaks(r1 - l.lastNextRow);
                Blanks(c1 - 1);
            }
        } else {
            l.written = true;
            // Rows and columns count from 1, so a first token at row 3, column 5 is preceded by
            // two breaks and four blanks.
            LineBreaks(r1 - 1);
            Blanks(c1 - 1);
        }
        l.startRow = r1;
        l.startCol = c1;
        l.lastNextRow = pos.nextRow;
        l.lastNextCol = pos.nextCol;
    }

    // Both writers send their pieces through here after the same placement, which keeps the count
    // equal to the text. A change that writes text past this method would make them differ.
    void Emit(const char* piece, std::size_t length) {
        if (counting_)
            Writer().counter += static_cast<long>(length);
        else
            WriteAtCursor(piece, length);
    }

    void Blanks(int32_t count) {
        static const char kBlanks[] = "                                                                ";
        constexpr int32_t kRun = sizeof kBlanks - 1;
        // A wide gap is written in several runs of at most kRun blanks. A count of zero or less
        // writes nothing.
        for (; count > 0; count -= kRun) Emit(kBlanks, static_cast<std::size_t>(count < kRun ? count : kRun));
    }

    void LineBreaks(int32_t count) {
        // Each break counts as two characters in the length.
        for (; count > 0; --count) Emit("\r\n", 2);
    }

    // Writes a token's text; only texts that may hold a line break
    // (comments, strings, bracketed names, mapped names) are searched for one.
    void Text(const char* text, bool mayBreak = true) {
        const std::size_t length = std::strlen(text);
        Emit(text, length);
        // Set anew by each text, an empty one included, because Place must know about the last
        // piece alone.
        layout_.newline = mayBreak && std::memchr(text, '\n', length) != nullptr ? 1 : 0;
    }

    bool counting_;
    Layout layout_;
};

// One writer lives for the whole process, so its layout survives between the calls made for single
// leaves. It must be reset before a new text.
RestitutionWriter& TextWriter() {
    static RestitutionWriter writer(false);
    return writer;
}

RestitutionWriter& LengthWriter() {
    static RestitutionWriter writer(true);
    return writer;
}

// A text the length writer is walked over; the tree manager empties it,
// nothing else is written into it.
char gPlaceholder[1];

// The comments after the last token hang on no leaf. They are wrapped in a pseudo leaf on the
// stack and sent through the same append function, so they are placed relative to the last token
// written. The list itself is not freed here.
void WriteTrailing(void (*append)(char*, void*), char* output, Comment* trailing) {
    if (trailing == nullptr) return;
    Keyword pseudo{};
    pseudo.kind = COMMENT_PSEUDO_LEAF;
    pseudo.pos.comments = trailing;
    append(output, &pseudo);
}

}  // namespace

void NucleusDLL_Append_Token(char* output, void* leaf) {
    // A null output is the signal to start a new text; the leaf is then ignored.
    if (output == nullptr) {
        TextWriter().Reset();
        return;
    }
    TextWriter().Append(output, leaf);
}

void NucleusDLL_Append_Length(char* output, void* leaf) {
    if (output == nullptr) {
        LengthWriter().Reset();
        // The counter lives in the shared writer state and not in the layout, so it has to be
        // cleared separately.
        Writer().counter = 0;
        return;
    }
    LengthWriter().Append(output, leaf);
}

long NucleusDLL_GetAppendedLength(void) {
    return Writer().counter;
}

// Installs the token writer, walks the tree, adds the trailing comments and puts the packed
// writers back. The caller provides the buffer, and no size is passed that could be checked.
int32_t NucleusDLL_Tree_2_Text(int32_t handler, char* output, void* root, Comment* trailing) {
    if (output == nullptr) {
        File(kMsgTextNullOutput, __LINE__);
        return 0;
    }
    if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, "NucleusDLL_Append_Token...") ==
        0) {
        File(kMsgTextInstall, __LINE__);
        return 0;
    }
    // With no root and no trailing comments nothing is appended, and the result is then this empty
    // string.
    output[0] = '\0';
    NucleusDLL_Append_Token(nullptr, nullptr);
    if (root != nullptr) ArborDLL_StrWriteTree(handler, output, root);
    WriteTrailing(NucleusDLL_Append_Token, output, trailing);
    // The packed writers are put back once the walk is done. If this fails the result is 0,
    // although the text has already been written.
    if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kPackedWriterNames) == 0) {
        File(kMsgTextRestore, __LINE__);
        return 0;
    }
    return 1;
}

// Failure is -1 because 0 is a valid length, that of an empty tree without comments. The count
// covers the written characters and no terminating zero, so a buffer needs one more.
long NucleusDLL_Tree_2_Length(int32_t handler, void* root, Comment* trailing) {
    if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, "NucleusDLL_Append_Length...") ==
        0) {
        File(kMsgLengthInstall, __LINE__);
        return -1;
    }
    NucleusDLL_Append_Length(nullptr, nullptr);
    // The placeholder cannot be replaced by null, since a null output would reset the length
    // writer instead of counting.
    if (root != nullptr) ArborDLL_StrWriteTree(handler, gPlaceholder, root);
    WriteTrailing(NucleusDLL_Append_Length, gPlaceholder, trailing);
    if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kPackedWriterNames) == 0) {
        File(kMsgLengthRestore, __LINE__);
        return -1;
    }
    return Writer().counter;
}
