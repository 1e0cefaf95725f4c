// The text and native job options dialogs' logic: how the separators start
// and are stored, the checks at OK, and when the data file is previewed.
#include <memory>
#include <string>

#include "bcp/bcp_job.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/separators.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/read_window.h"
#include "bcp/tests/bcp_test_support.h"
#include "foundation/core/app_message.h"
#include "foundation/core/validators.h"

namespace bcptest {
namespace {

// Checks the text and native options dialogs from the texts typed into their fields to the options
// they produce. The logic starts with a copy of the job's options; Ok validates the fields and
// writes them into that copy, leaving the job to the caller. For a text import, changed separators
// also call for a new preview of the data file, which waits while the preview is hidden and is
// made up for when it is shown or at OK. A refused input shows one message and keeps the earlier
// options.
class TextOptionsTest : public BcpTest {
protected:
    std::unique_ptr<CBcpJob> Job(int16_t type, const std::string& file = "orders.txt") {
        return std::make_unique<CBcpJob>(type, "shop", "dbo.orders", 10, folder.path(), file, 0,
                                         CBcpJob::kAllowExport | CBcpJob::kAllowImport, CBcpJob::kNoFileTime);
    }
};

TEST_F(TextOptionsTest, StartsFromTheJobsSeparators) {
    auto job = Job(CBcpJob::kTextImport);
    TextJobOptionsLogic standard(*job);
    EXPECT_FALSE(standard.lineCustom);
    EXPECT_EQ(standard.lineIndex, 0);
    EXPECT_EQ(standard.asciiCodes, "13;10");
    EXPECT_FALSE(standard.fieldCustom);
    EXPECT_EQ(standard.fieldText, ";");

    // The byte 0xC8 must appear as 200, so bytes are read as unsigned; as a signed char it would
    // be -56. The bar is 124.
    job->GetTextOptions()->lineSeparator = "\xC8|";
    job->GetTextOptions()->fieldSeparator = "<->";
    TextJobOptionsLogic custom(*job);
    EXPECT_TRUE(custom.lineCustom);
    EXPECT_EQ(custom.lineIndex, 0);
    EXPECT_EQ(custom.asciiCodes, "200;124");
    EXPECT_TRUE(custom.fieldCustom);
    EXPECT_EQ(custom.fieldText, "<->");
    // Ok builds the separator from the code text again, so this proves that "200;124" returns to
    // the same two bytes.
    ASSERT_TRUE(custom.Ok());
    EXPECT_EQ(custom.options.lineSeparator, "\xC8|");
    EXPECT_EQ(custom.options.fieldSeparator, "<->");
    EXPECT_EQ(custom.Caption(), "Import from file: orders.txt");
    EXPECT_EQ(TextJobOptionsLogic(*Job(CBcpJob::kTextExport)).Caption(), "Export from table: dbo.orders");
}

// Each row spoils one input of an otherwise valid dialog. The lambdas capture nothing, which lets
// them be stored as plain function pointers, and a message may be just a part of the text shown,
// as find is used for the comparison.
TEST_F(TextOptionsTest, BadFieldsAreRefusedWithTheirMessage) {
    struct Case {
        const char* name;
        void (*edit)(TextJobOptionsLogic&);
        std::string message;
    } cases[] = {
        {"empty codes", [](TextJobOptionsLogic& m) { m.lineCustom = true, m.asciiCodes = ""; },
         kEmptyLineCodesMessage},
        {"bad codes", [](TextJobOptionsLogic& m) { m.lineCustom = true, m.asciiCodes = "13;;10"; },
         kInvalidLineCodesMessage},
        {"empty field", [](TextJobOptionsLogic& m) { m.fieldCustom = true, m.fieldText = ""; },
         kEmptyFieldSeparatorMessage},
        {"long field",
         [](TextJobOptionsLogic& m) { m.fieldCustom = true, m.fieldText = std::string(32, '|'); },
         "The field separator may hold at most 31 characters."},
        {"range", [](TextJobOptionsLogic& m) { m.firstRow = "5", m.lastRow = "4"; }, kInvalidIntRangeMessage},
        {"not a number", [](TextJobOptionsLogic& m) { m.firstRow = "x"; },
         "Please enter an integer between 0 and 2147483646."},
        {"error file is data file",
         [](TextJobOptionsLogic& m) {
             // The error file starts with the data file's name and a three-letter ending;
             // exchanging those three letters for "txt" gives "orders.txt", the data file itself.
             m.errorFile = m.options.errorFile.substr(0, m.options.errorFile.size() - 3) + "txt";
         },
         "The error file cannot be the data file of the job:"},
        {"long error file", [](TextJobOptionsLogic& m) { m.errorFile = "/" + std::string(259, 'e'); },
         "The name of the error file may hold at most 259 characters."},
    };
    for (const Case& c : cases) {
        auto job = Job(CBcpJob::kTextImport);
        TextJobOptionsLogic model(*job);
        // A copy and not a reference, otherwise the comparisons after Ok would compare the options
        // with themselves.
        const CTextJobOptions before = model.options;
        c.edit(model);
        prompt.Clear();
        EXPECT_FALSE(model.Ok()) << c.name;
        ASSERT_EQ(prompt.Messages().size(), 1u) << c.name;
        EXPECT_NE(prompt.Messages()[0].find(c.message), std::string::npos)
            << c.name << ": " << prompt.Messages()[0];
        // The options must be untouched even when the faulty field is not the first one checked.
        EXPECT_EQ(model.options.lineSeparator, before.lineSeparator) << c.name;
        EXPECT_EQ(model.options.firstRow, before.firstRow) << c.name;
        EXPECT_EQ(job->GetTextOptions()->errorFile, before.errorFile) << c.name;
    }
}

// Both separators pass with 31 bytes. The limit counts bytes and not the characters of the code
// text: adding ";124" makes 32 bytes, and Ok refuses.
TEST_F(TextOptionsTest, SeparatorsOfAtMost31BytesAreKept) {
    auto job = Job(CBcpJob::kTextImport);
    TextJobOptionsLogic model(*job);
    model.lineCustom = true;
    model.asciiCodes = AsciiCodesText(std::string(31, '|'));
    model.fieldCustom = true;
    model.fieldText = std::string(31, '#');
    ASSERT_TRUE(model.Ok());
    EXPECT_EQ(model.options.lineSeparator, std::string(31, '|'));
    model.asciiCodes += ";124";
    prompt.Clear();
    EXPECT_FALSE(model.Ok());
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

// 50 to 0 would be a reversed range like the refused 5 to 4, but a last row of 0 sets no upper
// limit and is left out of that check.
TEST_F(TextOptionsTest, LastRowZeroMeansToTheEnd) {
    auto job = Job(CBcpJob::kTextImport);
    TextJobOptionsLogic model(*job);
    model.firstRow = "50";
    model.lastRow = "0";
    EXPECT_TRUE(model.Ok());
    EXPECT_EQ(model.options.firstRow, 50);
}

// Switching back to the standard separators is refused while the codes are invalid, and the custom
// choice stays on. 256 fails because a code must fit into one byte.
TEST_F(TextOptionsTest, LeavingCustomCodesNeedsValidCodes) {
    auto job = Job(CBcpJob::kTextImport);
    TextJobOptionsLogic model(*job);
    EXPECT_TRUE(model.SetLineCustom(true));
    model.asciiCodes = "256";
    EXPECT_FALSE(model.SetLineCustom(false));
    EXPECT_TRUE(model.lineCustom);
    model.asciiCodes = "10";
    EXPECT_TRUE(model.SetLineCustom(false));
    EXPECT_FALSE(model.lineCustom);
}

TEST_F(TextOptionsTest, AHiddenPreviewWaitsAndIsReadOnce) {
    // The file has to exist before the job is built, because a new import looks into it for its
    // line end.
    WriteFile(folder / "orders.txt", "a;b;c\nd;e\n");
    auto job = Job(CBcpJob::kTextImport);
    EXPECT_EQ(job->GetTextOptions()->lineSeparator, "\n");  // a new import takes the file's line end
    // Puts CR LF back, so that choosing LF below is a real change and calls for a preview.
    job->GetTextOptions()->lineSeparator = "\r\n";
    TextJobOptionsLogic model(*job);
    EXPECT_EQ(model.PreviewButtonText(), "File &Preview >>");

    model.lineIndex = 1;  // LF
    model.RefreshPreview();
    EXPECT_TRUE(model.PreviewPending());
    EXPECT_EQ(model.PreviewCount(), 0);

    // Showing the preview carries out the read that was waiting. The file is not split by the
    // separator still in use, so one field is found.
    model.TogglePreview();
    EXPECT_EQ(model.PreviewButtonText(), "<< File &Preview");
    EXPECT_EQ(model.PreviewCount(), 1);
    EXPECT_FALSE(model.PreviewPending());
    EXPECT_EQ(model.options.fieldCount, 1);
    model.RefreshPreview();  // nothing changed
    EXPECT_EQ(model.PreviewCount(), 1);

    // The first line, "a;b;c", now splits into three fields; the second has only two, so the count
    // is not taken from the last line.
    model.fieldIndex = 2;  // ";" while shown: read at once
    model.RefreshPreview();
    EXPECT_EQ(model.PreviewCount(), 2);
    EXPECT_EQ(model.options.fieldCount, 3);

    model.TogglePreview();  // hidden again: nothing read
    model.fieldIndex = 3;
    model.RefreshPreview();
    EXPECT_EQ(model.PreviewCount(), 2);
    ASSERT_TRUE(model.Ok());
    // Ok catches up on the read left over from the hidden change, so the field count fits the
    // separator that is returned. Index 3 is the comma, which the file does not contain, hence 1.
    EXPECT_EQ(model.PreviewCount(), 3);
    EXPECT_EQ(model.options.fieldCount, 1);
    // The job itself is the caller's to change.
    EXPECT_EQ(job->GetTextOptions()->fieldCount, -1);
    EXPECT_EQ(prompt.Count(), 0u);
}

// Without a changed separator there is nothing to catch up on, and Ok does not read the file
// although it exists.
TEST_F(TextOptionsTest, OkWithoutAChangeDoesNotPreview) {
    WriteFile(folder / "orders.txt", "a\r\n");
    auto job = Job(CBcpJob::kTextImport);
    TextJobOptionsLogic model(*job);
    ASSERT_TRUE(model.Ok());
    EXPECT_EQ(model.PreviewCount(), 0);
}

// An export has no file to read yet: toggling does not show the preview and a changed separator
// leaves nothing waiting, but the separator itself is still taken over.
TEST_F(TextOptionsTest, AnExportNeverPreviews) {
    auto job = Job(CBcpJob::kTextExport);
    TextJobOptionsLogic model(*job);
    EXPECT_FALSE(model.IsTextImport());
    model.fieldIndex = 3;
    model.RefreshPreview();
    model.TogglePreview();
    EXPECT_FALSE(model.PreviewShown());
    ASSERT_TRUE(model.Ok());
    EXPECT_EQ(model.PreviewCount(), 0);
    EXPECT_EQ(model.options.fieldSeparator, ",");
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(TextOptionsTest, AWrongLineSeparatorIsToldOnce) {
    // Each line has 100 bytes with its line feed, and lines are added until the text is longer
    // than kMaxLine. Searching for CR LF therefore finds no line end within the limit.
    std::string lines;
    while (lines.size() <= CReadWindow::kMaxLine) lines += std::string(99, 'x') + "\n";
    WriteFile(folder / "orders.txt", lines);
    auto job = Job(CBcpJob::kTextImport);
    job->GetTextOptions()->lineSeparator = "\r\n";
    TextJobOptionsLogic model(*job);
    model.TogglePreview();  // CR LF: no line end within the window
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find(kLineTooLongMessage), std::string::npos);
    // The separators are the same as at the failed read, so the file is not tried again and the
    // message is not repeated.
    model.RefreshPreview();
    EXPECT_EQ(prompt.Messages().size(), 1u);
    model.lineIndex = 1;  // LF: the dialog is still usable and now reads the file
    model.RefreshPreview();
    EXPECT_EQ(prompt.Messages().size(), 1u);
    // At 100 bytes a line, the size divided by 100 is the number of rows.
    EXPECT_EQ(model.options.rowsFound, static_cast<int32_t>(lines.size() / 100));
    EXPECT_TRUE(model.Ok());
}

TEST_F(TextOptionsTest, TheErrorFileButtonTakesThePathChosen) {
    auto job = Job(CBcpJob::kTextExport);
    TextJobOptionsLogic model(*job);
    // One path is queued for two calls. The second call finds the queue empty, which counts as
    // cancelling and must leave the error file as it is.
    prompt.QueuePath(folder / "Run.ERR");
    model.ChooseErrorFile();
    // Copied, because the second dialog replaces the last record.
    const winapi::PromptRecord asked = prompt.Last();
    EXPECT_EQ(asked.kind, winapi::PromptRecord::Kind::SaveFile);
    EXPECT_EQ(asked.request.title, "Error File (BCP Import Job)");
    EXPECT_EQ(asked.request.defaultExtension, "err");
    EXPECT_EQ(asked.request.filter, "Error Files (*.err)|*.err|All files (*.*)|*.*||");
    EXPECT_EQ(model.errorFile, folder / "Run.ERR");
    model.ChooseErrorFile();  // cancelled
    EXPECT_EQ(model.errorFile, folder / "Run.ERR");
}

// Takes over the job builder; the tests pass a native type and must use the native options.
class NativeOptionsTest : public TextOptionsTest {};

// Both ends of the range, 0 and 1000, are accepted. A refused text leaves the options equal to the
// job's.
TEST_F(NativeOptionsTest, MaximumErrorsRunTo1000) {
    auto job = Job(CBcpJob::kNativeImport, "orders.dat");
    struct Case {
        const char* maxErrors;
        bool accepted;
    } cases[] = {{"1000", true}, {"0", true}, {"1001", false}, {"-1", false}, {"ten", false}};
    for (const Case& c : cases) {
        NativeJobOptionsLogic model(*job);
        model.maxErrors = c.maxErrors;
        prompt.Clear();
        EXPECT_EQ(model.Ok(), c.accepted) << c.maxErrors;
        if (c.accepted) {
            // std::stoi is reached for accepted texts only; "ten" would make it throw.
            EXPECT_EQ(model.options.maxErrors, std::stoi(c.maxErrors));
        } else {
            EXPECT_EQ(prompt.Messages(),
                      std::vector<std::string>{std::string(kApplicationTitle) +
                                               "|Please enter an integer between 0 and 1000."});
            EXPECT_EQ(model.options.maxErrors, job->GetNativeOptions()->maxErrors);
        }
    }
}

TEST_F(NativeOptionsTest, OkChecksTheRangeAndKeepsTheRest) {
    auto job = Job(CBcpJob::kNativeExport, "orders.dat");
    NativeJobOptionsLogic model(*job);
    EXPECT_EQ(model.batchSize, "1000");
    model.batchSize = "2147483646";
    model.firstRow = "3";
    model.lastRow = "2";
    EXPECT_FALSE(model.Ok());
    // First and last row may be equal: 3 to 3 is a range of one row, while 3 to 2 was refused.
    model.lastRow = "3";
    ASSERT_TRUE(model.Ok());
    EXPECT_EQ(model.options.batchSize, 2147483646);
    // The largest accepted value is one below the maximum of a 32-bit integer. After the refusal
    // the options still hold the value from the last successful Ok.
    model.batchSize = "2147483647";
    EXPECT_FALSE(model.Ok());
    EXPECT_EQ(model.options.batchSize, 2147483646);
}

}  // namespace
}  // namespace bcptest
