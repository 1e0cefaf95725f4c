/*
 * Implements the text views of the MDI windows: the common editor view, the report view and the
 * read-only message view. Text crosses the boundary through two helpers, because the document side
 * uses CR LF and the Qt editor plain LF. A view registers with its document on construction and
 * withdraws in its destructor. Activating a view tells the application which report is current,
 * and font and size are shared through the application object.
 */
#include "app/frame/edit_gen_view.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextBlock>

#include "app/frame/frame_layout.h"
#include "app/frame/view_printing.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/core/app_message.h"
#include "printkit/page_frame.h"
#include "winapi/prompt.h"

namespace {

QString Shown(const std::string& text) {
    // Removes every CR, not just those before an LF, so a lone CR is lost rather than turned into
    // a line end.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).remove('\r');
}

std::string Stored(const QString& text) {
    QString withCrLf = text;
    withCrLf.replace('\n', "\r\n");
    return withCrLf.toStdString();
}

QMdiSubWindow* FrameOf(QWidget* widget) {
    // The search starts at the widget itself and gives nullptr when the view is not inside an MDI
    // frame.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame;
    }
    return nullptr;
}

}  // namespace

CEditGenView::CEditGenView(CMainApp& app, CEditGenDoc& document, QWidget* parent)
    : QPlainTextEdit(parent), app_(app), document_(document) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    ApplyFont(app_.defaultFontSize);
    sizeCommand_ = CommandOfFontSize(app_.defaultFontSize);
    document_.SetView(this);
}

CEditGenView::~CEditGenView() {
    // The document may have been given another view in the meantime; that one must stay
    // registered.
    if (document_.GetView() == this) document_.SetView(nullptr);
}

void CEditGenView::ApplyFont(int size) {
    QFont font(QString::fromStdString(app_.defaultFontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(size);
    setFont(font);
}

std::string CEditGenView::GetText() const {
    return Stored(toPlainText());
}

void CEditGenView::SetText(const std::string& text) {
    setPlainText(Shown(text));
    CaretToEnd();
}

void CEditGenView::AppendText(const std::string& text) {
    QTextCursor cursor(QPlainTextEdit::document());
    cursor.movePosition(QTextCursor::End);
    // Taken before the insertion, so that SelectLastAppended can select from here to the end of
    // the text.
    lastAppendStart_ = cursor.position();
    cursor.insertText(Shown(text));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CEditGenView::SelectLastAppended() {
    QTextCursor cursor(QPlainTextEdit::document());
    cursor.setPosition(lastAppendStart_);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CEditGenView::CaretToEnd() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

std::string CEditGenView::GetSelectedText() const {
    QString text = textCursor().selectedText();
    // Qt separates the paragraphs of a selection with U+2029; without this step a selection over
    // several lines would come back without line ends.
    text.replace(QChar(0x2029), '\n');
    return Stored(text);
}

void CEditGenView::OnFontSize(int command) {
    const int size = FontSizeOfCommand(command);
    ApplyFont(size);
    // The command is derived again from the size, so the stored command matches the size in use.
    // The size also goes to the application, and views created later start with it.
    sizeCommand_ = CommandOfFontSize(size);
    app_.defaultFontSize = size;
}

void CEditGenView::mousePressEvent(QMouseEvent* event) {
    // The base class handles the event first, so the caret and selection are up to date before the
    // frame is touched.
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        if (QMdiSubWindow* frame = FrameOf(this)) frame->raise();
    }
}

void CEditGenView::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::RightButton) {
        if (QMdiSubWindow* frame = FrameOf(this)) frame->showMinimized();
    }
}

void CEditGenView::PrintOn(QPrinter& printer) {
    printer.setDocName(QString::fromStdString(document_.GetTitle()));
    PrintViewText(
        printer, toPlainText(), font(),
        QString::fromStdString(printkit::PageHeaderText(document_.GetPathName(), document_.GetTitle())),
        textCursor().selectionStart());
}

void CEditGenView::PrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    int caretPage = 1;
    // Qt emits this each time the preview is rendered, for instance after a change of paper or
    // orientation, so caretPage is worked out anew for the current layout. Capturing locals by
    // reference works because exec does not return before the dialog is closed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        const PrintResult result = PrintViewText(
            *target, toPlainText(), font(),
            QString::fromStdString(printkit::PageHeaderText(document_.GetPathName(), document_.GetTitle())),
            textCursor().selectionStart());
        caretPage = result.pageOfOffset;
    });
    // The preview opens at the page of the caret.
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
        // The preview pointer is captured by value because the variable ends with the if block,
        // before exec runs. The page is set only when it differs, which avoids needless changes.
        connect(preview, &QPrintPreviewWidget::previewChanged, this, [&, preview] {
            if (preview->currentPage() != caretPage) preview->setCurrentPage(caretPage);
        });
    }
    dialog.exec();
}

void CReportView::OnActivateView() {
    // The cast is unchecked: a report view must be created with a CReportDoc.
    auto& report = static_cast<CReportDoc&>(Document());
    app_.currentReportWindow = &report;
    app_.ShowDatabaseName(report.GetDatabaseName());
}

CErrorView::CErrorView(CMainApp& app, CEditGenDoc& document, QWidget* parent)
    : CEditGenView(app, document, parent) {
    // This stops typing only; AppendText still works because it inserts through a text cursor.
    setReadOnly(true);
}

void CErrorView::OnActivateView() {
    // The message window is no report, so no report is current while it is active, and the
    // database name shown is emptied.
    app_.currentReportWindow = nullptr;
    app_.ShowDatabaseName("");
}

void CErrorView::OnClearAll() {
    if (AppMessageBox("Do you really want to erase\nall previous messages ?", MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        return;
    }
    // The shown text and the lines kept by the document are separate, so both have to be emptied
    // to stay in step.
    clear();
    Document().DeleteAllLines();
}
