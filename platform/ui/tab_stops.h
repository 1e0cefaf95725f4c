// Tab stops given in dialog units: a horizontal dialog unit is a quarter of
// the average character width of the widget's font.
#pragma once

#include <vector>

class QListWidget;
class QPlainTextEdit;
class QWidget;

int DialogUnitsToPixels(const QWidget* widget, int dialogUnits);

// One tab stop every `dialogUnits`.
void SetTabStops(QPlainTextEdit* edit, int dialogUnits);
// Tab stops at the given positions (a line's text after its n-th tab starts
// at the n-th stop); past the last one, the last distance repeats.
void SetTabStops(QListWidget* list, const std::vector<int>& dialogUnits);
// Moves the list's tab stops right as far as its lines need: each column
// starts clear of the widest text of the column before it, never left of
// the stop SetTabStops gave. The list asks to be as wide as its widest line,
// up to two thirds of the screen, and scrolls sideways over that width
// only. Called again whenever the lines change.
void FitTabStopsToContents(QListWidget* list);
