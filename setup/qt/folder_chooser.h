// The folder chooser: a message, a folder tree and a path field that is
// editable or read-only, prefilled or empty. OK offers to create a folder
// that does not exist. The process's current directory is never changed;
// every path is absolute.
#pragma once

#include <QDialog>
#include <string>

#include "setup/core/setup_files.h"

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTreeView;

namespace setup {

class CFolderChooser : public QDialog {
public:
    // The modal run gives kChosen or kCancelled.
    static constexpr int kChosen = 1;
    static constexpr int kCancelled = 2;

    CFolderChooser(const FolderChoice& choice, QWidget* owner = nullptr);

    // The chosen folder, without a trailing "/" (the root stays "/").
    std::string GetPath() const;

    QLineEdit* PathField() const { return path_; }
    QTreeView* Tree() const { return tree_; }
    // The folder the tree shows as current.
    QString BrowsedFolder() const;

    void accept() override;
    void reject() override;

private:
    QLabel* message_;
    QTreeView* tree_;
    QFileSystemModel* model_;
    QLineEdit* path_;
    QString start_;
    std::string chosen_;
    std::vector<std::string>* made_;
};

}  // namespace setup
