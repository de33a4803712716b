#pragma once

// Starting Qt. Where no display can be opened Qt would abort; the program
// prints one line saying that it needs a graphical desktop and exits with
// code 1 instead.

#include "vcl/Value.h"

#include <memory>
#include <span>

class QApplication;

namespace vcl::qt {

// Whether the environment names a display or a Qt platform at all.
bool DisplayConfigured();

// Prints the one line (to standard error) and exits with code 1.
[[noreturn]] void ExitForNoDisplay();

// Creates the Qt application, exiting through ExitForNoDisplay when Qt
// cannot start.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv, std::span<const TXpmImage> icon);

// Installs Qt's own translation (qtbase) of the user's language, when Qt
// has one.
void LoadQtTranslation(QApplication& application);

// Gives every window the program's icon, when it has one.
void SetApplicationIcon(std::span<const TXpmImage> icon);

} // namespace vcl::qt
