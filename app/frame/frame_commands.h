// The main frame's own commands: closing and saving the active window,
// printing, the edit commands of the views, Clear All, the bars, the font
// sizes, the arrangement of the child windows and the help contents. The
// application's commands (File New, options, ...) are in the command table;
// the menus ask this router for every other id.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "app/qt/main_menu.h"

class CMainFrame;
class QPrinter;
class QWidget;

// How far each cascaded window lies from the one before: a title bar.
int CascadeStep(const QWidget& window);

class CFrameCommands : public CommandRouter {
public:
    explicit CFrameCommands(CMainFrame& frame);
    ~CFrameCommands() override;

    bool IsEnabled(int32_t id) override;
    bool IsCheckable(int32_t id) override;
    bool IsChecked(int32_t id) override;
    void Execute(int32_t id) override;

    // Tile Horizontal: the windows one above the other across the whole
    // width; Tile Vertical: side by side. Minimised windows keep their place.
    void TileHorizontally();
    void TileVertically();
    // Cascade: the open windows at two thirds of the workspace, each a
    // title bar further down and right than the one before.
    void Cascade();
    // Arrange Icons: the minimised windows in a row along the bottom.
    void ArrangeIcons();

private:
    void SaveAs();
    void Find(bool again);
    QPrinter& Printer();

    CMainFrame& frame_;
    QString findText_;
    std::unique_ptr<QPrinter> printer_;  // chosen by Print Setup, used by Print
};
