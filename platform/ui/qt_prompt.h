// The prompt service of the Qt program: message boxes and file dialogs.
#pragma once

#include <QString>

#include "winapi/prompt.h"

class QtPromptService : public winapi::PromptService {
public:
    int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                   unsigned int type) override;
    std::string FileDialog(const winapi::FileDialogRequest& request) override;
    // The directory chooser; the folder comes with its trailing "/".
    std::string ChooseDirectory(HWND owner, const std::string& title,
                                const std::string& initialPath) override;
};

// "Text files (*.txt)|*.txt|All files (*.*)|*.*||" as a Qt filter list.
QString QtFilterFromWindows(const std::string& filter);
