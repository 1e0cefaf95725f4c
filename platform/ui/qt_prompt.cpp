/*
 * Answers Windows-style prompt requests with Qt dialogs. Button ids, icon flags and filter strings
 * are translated to their Qt forms, the dialog runs modally over the active window, and the result
 * goes back as a Windows button id or a path. The owner handles passed in are not used.
 */
#include "ui/qt_prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "ui/directory_dialog.h"

namespace {

QMessageBox::StandardButton QtButton(int id) {
    switch (id) {
        case IDOK:
            return QMessageBox::Ok;
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDABORT:
            return QMessageBox::Abort;
        case IDRETRY:
            return QMessageBox::Retry;
        case IDIGNORE:
            return QMessageBox::Ignore;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtIcon(unsigned int type) {
    // The type also holds the button set and the default button, so the icon bits are masked out
    // before comparing.
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

// The text alternates label and pattern between bars. "Text files (*.txt)|*.txt|All files
// (*.*)|*.*||" splits into six parts: two pairs and two empty strings, the first of which ends the
// loop. The result is "Text files (*.txt);;All files (*)".
QString QtFilterFromWindows(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        // Windows separates patterns with semicolons, Qt with spaces: "*.jpg;*.png" becomes "*.jpg
        // *.png".
        patterns.replace(';', ' ');
        // "*.*" means every file here.
        patterns.replace("*.*", "*");
        QString label = parts[i];
        const qsizetype paren = label.indexOf('(');
        // The label's own parenthesis is cut off because the patterns are appended in parentheses
        // below, and would otherwise show twice.
        if (paren >= 0) label = label.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return out.join(";;");
}

int QtPromptService::MessageBox(HWND, const std::string& text, const std::string& caption,
                                unsigned int type) {
    QMessageBox box(QtIcon(type), QString::fromStdString(caption),
                    QString::fromStdString(text).replace("\r\n", "\n"), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const std::vector<int> ids = winapi::MessageBoxButtons(type);
    for (int id : ids) box.addButton(QtButton(id));
    box.setDefaultButton(QtButton(winapi::DefaultButton(type)));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Maps the clicked button back to the id it was made from, by asking the box for the button of
    // each offered id.
    for (int id : ids) {
        if (clicked == box.button(QtButton(id))) return id;
    }
    // Closed with Esc or the title bar: Cancel when offered, else No, else the default.
    for (int id : {IDCANCEL, IDNO}) {
        // The outer loop sets the priority, so a Yes/No/Cancel box gives IDCANCEL although No is
        // offered too, and a Yes/No box gives IDNO.
        for (int offered : ids) {
            if (offered == id) return id;
        }
    }
    return winapi::DefaultButton(type);
}

std::string QtPromptService::FileDialog(const winapi::FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.initialPath), QtFilterFromWindows(request.filter));
    if (request.kind == winapi::FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Saving must accept a name that does not exist yet; opening below accepts only an
        // existing file.
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.promptOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

std::string QtPromptService::ChooseDirectory(HWND, const std::string& title, const std::string& initialPath) {
    CDirectoryDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                            QString::fromStdString(initialPath));
    // The result has to be checked first, since GetDirectory reads the dialog's selection and
    // cannot tell that the user cancelled.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.GetDirectory();
}
