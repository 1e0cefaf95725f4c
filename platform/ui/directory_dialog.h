// The directory chooser: a file dialog that shows only folders.
#pragma once

#include <QFileDialog>
#include <string>

class CDirectoryDialog : public QFileDialog {
public:
    CDirectoryDialog(QWidget* parent, const QString& title, const QString& initialDirectory);

    // The chosen directory with its trailing "/"; empty before a choice.
    std::string GetDirectory() const;
};
