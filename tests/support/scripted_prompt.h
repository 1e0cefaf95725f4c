// The test double of the prompt service: it records every box and dialog
// and answers from queues. Only tests and benchmarks use it (no product code
// does).
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "winapi/prompt.h"

namespace winapi {

// What a ScriptedPrompt was asked.
struct PromptRecord {
    enum class Kind { MessageBox, OpenFile, SaveFile, ChooseDirectory };
    Kind kind = Kind::MessageBox;
    HWND owner = nullptr;
    std::string caption;        // box caption or dialog title
    std::string text;           // box text, or the dialog's initial path
    unsigned int type = 0;      // box type (MB_...)
    FileDialogRequest request;  // file dialogs only
    int answer = 0;             // box: the button returned
    std::string path;           // dialogs: the path returned
};

// For tests: records every prompt and answers from queues. A box with no
// queued answer gets the default answer given (0: the box's own default
// button); a dialog with no queued path is cancelled (empty path).
class ScriptedPrompt : public PromptService {
public:
    explicit ScriptedPrompt(int defaultAnswer = 0);

    void QueueAnswer(int answer);             // next message box answer
    void QueuePath(const std::string& path);  // next file dialog or folder chooser answer
    void SetDefaultAnswer(int answer);
    std::size_t PendingAnswers() const;
    std::size_t PendingPaths() const;

    std::vector<PromptRecord> Records() const;
    std::size_t Count() const;
    PromptRecord Last() const;  // an empty record when nothing was asked
    // The message boxes only, as "caption|text" lines, for quick comparisons.
    std::vector<std::string> Messages() const;
    void Clear();  // forgets the records and the queues

    int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                   unsigned int type) override;
    std::string FileDialog(const FileDialogRequest& request) override;
    std::string ChooseDirectory(HWND owner, const std::string& title,
                                const std::string& initialPath) override;

private:
    mutable std::mutex mutex_;
    int defaultAnswer_;
    std::deque<int> answers_;
    std::deque<std::string> paths_;
    std::vector<PromptRecord> records_;
};

}  // namespace winapi
