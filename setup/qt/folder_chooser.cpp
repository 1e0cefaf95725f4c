/*
 * Lets the user pick a folder by browsing the tree or, where allowed, by typing. Moving in the
 * tree overwrites the path field, and accept reads the field, using the tree's folder for whatever
 * the field leaves open. The result is stored only after AskCreateFolder agrees, so GetPath is
 * meaningful once the dialog has closed with kChosen.
 */
#include "setup/qt/folder_chooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "setup/core/folder_rules.h"

namespace setup {

namespace {

// `path` made absolute (against `base` when relative) and clean.
QString AbsoluteFolder(const QString& path, const QString& base) {
    if (path.isEmpty()) return base;
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir(base).absoluteFilePath(path));
}

// The nearest existing folder at or above `path`, the root at worst.
QString NearestExistingFolder(QString path) {
    // Climbs one level per turn: with only /opt present, /opt/a/b goes to /opt/a and then /opt.
    // The test for "/" ends the loop even if the root is reported missing.
    while (!path.isEmpty() && path != "/" && !FolderExists(path.toStdString())) {
        path = QFileInfo(path).path();
    }
    return path.isEmpty() ? QStringLiteral("/") : path;
}

}  // namespace

CFolderChooser::CFolderChooser(const FolderChoice& choice, QWidget* owner)
    : QDialog(owner),
      message_(new QLabel(QString::fromStdString(choice.message), this)),
      tree_(new QTreeView(this)),
      model_(new QFileSystemModel(this)),
      path_(new QLineEdit(this)),
      made_(choice.made) {
    setWindowTitle(QString::fromStdString(choice.title));
    setModal(true);
    const QString start = AbsoluteFolder(QString::fromStdString(WithoutTrailingSeparator(choice.startFolder)),
                                         QStringLiteral("/"));
    // The tree can only point at a folder that exists, while the field keeps the full start: for a
    // new /opt/tx_36 the tree stands on /opt and the field can still show /opt/tx_36.
    start_ = NearestExistingFolder(start);

    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QStringLiteral("/"));
    tree_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
    tree_->setHeaderHidden(true);
    const QModelIndex current = model_->index(start_);
    tree_->setCurrentIndex(current);
    tree_->scrollTo(current);
    // Connected after the first setCurrentIndex, so opening the dialog doesn't write the tree's
    // folder into the field. It also has to follow setModel, which gives the view a new selection
    // model.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { path_->setText(model_->filePath(index)); });

    message_->setWordWrap(true);
    path_->setReadOnly(!choice.editable);
    if (choice.prefill) path_->setText(start);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CFolderChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFolderChooser::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(path_);
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons);
    resize(420, 380);
    tree_->setFocus();
}

QString CFolderChooser::BrowsedFolder() const {
    const QModelIndex current = tree_->currentIndex();
    // With nothing current in the tree, the existing folder found at the start stands in.
    return current.isValid() ? model_->filePath(current) : start_;
}

void CFolderChooser::accept() {
    // An empty field means the browsed folder, and a relative entry is taken from there: "tx" with
    // the tree on /opt gives /opt/tx.
    const QString folder = AbsoluteFolder(path_->text().trimmed(), BrowsedFolder());
    const std::string chosen = folder.toStdString();
    // On refusal the dialog stays open and chosen_ keeps its value, so another folder can be
    // tried. made_ is the caller's list and is null when none was given.
    if (!AskCreateFolder(chosen, made_)) return;
    chosen_ = chosen;
    done(kChosen);
}

void CFolderChooser::reject() {
    done(kCancelled);
}

std::string CFolderChooser::GetPath() const {
    return WithoutTrailingSeparator(chosen_);
}

}  // namespace setup
