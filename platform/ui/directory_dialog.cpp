/*
 * Sets up a Qt file dialog for picking one folder and returns the selection as a UTF-8 path.
 */
#include "ui/directory_dialog.h"

#include <QDir>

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
    // cleanPath strips a trailing slash except at the root, so "/a/b/" becomes "/a/b" and gains
    // one again, while "/" stays as it is.
    std::string path = QDir::cleanPath(chosen.first()).toUtf8().toStdString();
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}
