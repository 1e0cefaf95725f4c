// The edit views of the report windows and of the messages window.
#pragma once

#include <QPlainTextEdit>

#include "foundation/application/edit_view.h"

class CEditGenDoc;
class CMainApp;
class QPrinter;

class CEditGenView : public QPlainTextEdit, public EditView {
    Q_OBJECT
public:
    // The font: character height "DefaultFontSize", face "DefaultFontName".
    CEditGenView(CMainApp& app, CEditGenDoc& document, QWidget* parent = nullptr);
    ~CEditGenView() override;

    // EditView; CR LF in the document's text is shown as line breaks.
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    void AppendText(const std::string& text) override;
    void SelectLastAppended() override;
    void CaretToEnd() override;
    std::string GetSelectedText() const override;

    // Font size command 32773..32783: the view's new size, also kept as
    // "DefaultFontSize" for new views and the next start.
    void OnFontSize(int command);
    int CurrentSizeCommand() const { return sizeCommand_; }

    CEditGenDoc& Document() const { return document_; }
    // Prints the view's text with the page header and footer.
    void PrintOn(QPrinter& printer);
    void PrintPreview();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    CMainApp& app_;

private:
    void ApplyFont(int size);

    CEditGenDoc& document_;
    int sizeCommand_ = 0;
    int lastAppendStart_ = 0;
};

class CReportView : public CEditGenView {
    Q_OBJECT
public:
    using CEditGenView::CEditGenView;
    // The window became active: its document is the current report window.
    void OnActivateView();
};

class CErrorView : public CEditGenView {
    Q_OBJECT
public:
    CErrorView(CMainApp& app, CEditGenDoc& document, QWidget* parent = nullptr);
    void OnActivateView();
    // Clear All, after the question.
    void OnClearAll();
};
