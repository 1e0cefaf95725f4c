// The setup program's pictures, drawn at run time: the side picture of the
// pages, the main window's picture (black is transparent), the program
// icon and the Install menu's button pictures.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace setup {

QPixmap SidePicture();
// On a black ground; the main window draws it with black made transparent.
QPixmap MainPicture();
QIcon ProgramIcon();
// The full install's and the workstation install's pictures, up or down.
QPixmap FullInstallPicture(bool down);
QPixmap WorkstationPicture(bool down);

}  // namespace setup
