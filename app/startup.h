#pragma once

#include <QIcon>

// What main() sets up, in two steps around the application object.

// Before the application object exists: the screen scaling policy, which Qt
// reads when that object is made.
void PrepareApplication();

// Once the application object exists: its names, its icon, and that it ends
// when its last window closes.
void ConfigureApplication();

// The window icon, 16 to 64 px, from the program's resources.
QIcon ApplicationIcon();
