// The pictures of the program, drawn here so that they need no files: the
// workspace logo, the window icon and the tool bar's button pictures.
#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>

// The logo, black where the workspace shows through.
QImage GantryLogoImage();

// The icon of the main window and of the child frames.
QIcon GantryIcon();

// The picture of tool bar command `id`: the desktop theme's icon where it
// has a fitting one, else one drawn here; never an empty icon.
QIcon ToolBarIcon(int32_t id);
