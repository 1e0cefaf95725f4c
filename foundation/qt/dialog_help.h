// Help for the dialogs: the Help button and the F1 key open the dialog's
// help context through the help service.
#pragma once

#include <cstdint>
#include <functional>

class QAbstractButton;
class QWidget;

// F1 anywhere in `dialog` (and a click on `helpButton`, when given) opens
// `context`.
void AttachHelp(QWidget* dialog, QAbstractButton* helpButton, int32_t context);
// The same with a context chosen when help is asked (the active page of a sheet).
void AttachHelp(QWidget* dialog, QAbstractButton* helpButton, std::function<int32_t()> context);
