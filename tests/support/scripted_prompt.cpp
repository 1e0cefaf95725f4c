/*
 * Plays the user's part for code that asks through a PromptService. Each prompt takes the oldest
 * queued reply, adds a record of what was asked and answered, and returns at once. Message boxes
 * have their own queue, while file dialogs and folder choosers share one, so paths must be queued
 * in the order those prompts will come. One mutex guards the queues, the records and the default
 * answer.
 */
#include "scripted_prompt.h"

namespace winapi {

ScriptedPrompt::ScriptedPrompt(int defaultAnswer) : defaultAnswer_(defaultAnswer) {}

void ScriptedPrompt::QueueAnswer(int answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(answer);
}

void ScriptedPrompt::QueuePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    paths_.push_back(path);
}

void ScriptedPrompt::SetDefaultAnswer(int answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultAnswer_ = answer;
}

std::size_t ScriptedPrompt::PendingAnswers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_.size();
}

std::size_t ScriptedPrompt::PendingPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return paths_.size();
}

std::vector<PromptRecord> ScriptedPrompt::Records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The caller gets a copy made under the lock, so later prompts do not change it.
    return records_;
}

std::size_t ScriptedPrompt::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return records_.size();
}

PromptRecord ScriptedPrompt::Last() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return records_.empty() ? PromptRecord{} : records_.back();
}

std::vector<std::string> ScriptedPrompt::Messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> lines;
    // A box with caption "Save" and text "Replace?" gives "Save|Replace?".
    for (const PromptRecord& r : records_)
        if (r.kind == PromptRecord::Kind::MessageBox) lines.push_back(r.caption + "|" + r.text);
    return lines;
}

// The default answer is kept; only SetDefaultAnswer changes it.
void ScriptedPrompt::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
    answers_.clear();
    paths_.clear();
}

int ScriptedPrompt::MessageBox(HWND owner, const std::string& text, const std::string& caption,
                               unsigned int type) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A queued answer comes before the default, and a non-zero default before the box's own
    // button. With default 2 and 7 queued, the first box returns 7 and the second 2.
    int answer = defaultAnswer_ != 0 ? defaultAnswer_ : DefaultButton(type);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    PromptRecord record;
    record.kind = PromptRecord::Kind::MessageBox;
    record.owner = owner;
    record.caption = caption;
    record.text = text;
    record.type = type;
    record.answer = answer;
    records_.push_back(std::move(record));
    return answer;
}

std::string ScriptedPrompt::FileDialog(const FileDialogRequest& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string path;
    // A queued empty path is used up like another, so one dialog can be cancelled between two that
    // get a path.
    if (!paths_.empty()) {
        path = paths_.front();
        paths_.pop_front();
    }
    PromptRecord record;
    record.kind =
        request.kind == FileDialogKind::Open ? PromptRecord::Kind::OpenFile : PromptRecord::Kind::SaveFile;
    record.owner = request.owner;
    record.caption = request.title;
    record.text = request.initialPath;
    // The whole request is kept too, for tests that look at more than its title and initial path.
    record.request = request;
    record.path = path;
    records_.push_back(std::move(record));
    return path;
}

std::string ScriptedPrompt::ChooseDirectory(HWND owner, const std::string& title,
                                            const std::string& initialPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string path;
    // Takes from the same queue as FileDialog.
    if (!paths_.empty()) {
        path = paths_.front();
        paths_.pop_front();
    }
    PromptRecord record;
    record.kind = PromptRecord::Kind::ChooseDirectory;
    record.owner = owner;
    record.caption = title;
    record.text = initialPath;
    record.path = path;
    records_.push_back(std::move(record));
    return path;
}

}  // namespace winapi
