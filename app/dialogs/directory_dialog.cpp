/*
 * Lets the user choose a directory and returns its path ending in a slash, or an empty string when
 * nothing is chosen.
 */
#include "app/dialogs/directory_dialog.h"

#include <QDir>

#include "app/dialogs/qt_text.h"

CDirectoryDialog::CDirectoryDialog(QWidget* parent, const QString& title, const QString& initialDirectory)
    : QFileDialog(parent, title) {
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    setAcceptMode(QFileDialog::AcceptOpen);
    if (!initialDirectory.isEmpty() && QDir(initialDirectory).exists()) {
        setDirectory(initialDirectory);
    }
}

std::string CDirectoryDialog::GetDirectory() const {
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        return {};
    }
    std::string path = FromQt(QDir::cleanPath(chosen.first()));
    // cleanPath drops a trailing slash except for the root: "/data/" becomes "/data" and gets it
    // back, while "/" is not doubled.
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}
