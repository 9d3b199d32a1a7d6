#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// What main() sets up, in two steps around the application object.

// Before the application object exists: the screen scaling policy, which Qt
// reads when that object is made.
void PrepareApplication();

// Whether the arguments (without the program's name) choose Qt's platform
// as Qt itself reads them.
bool PlatformChosen(const QStringList& arguments);

// What keeps the program from showing its window, said for the user, or an
// empty text. A Unix desktop needs DISPLAY (X11) or WAYLAND_DISPLAY unless a
// platform is chosen (QT_QPA_PLATFORM, or -platform/--platform NAME).
QString MissingDisplay(const QByteArray& platform, const QByteArray& display,
                       const QByteArray& waylandDisplay, const QStringList& arguments);

// What the program says when Qt could start no platform: the displays it
// was given and, where Qt said it has no Wayland platform (qtSaid: Qt's
// messages meanwhile), what to install.
QString NoPlatformMessage(const QByteArray& display, const QByteArray& waylandDisplay,
                          const QStringList& qtSaid);

// While the application object is made: if Qt finds no platform it can
// start (a display that does not answer), the program says why in one line
// and ends with exit code 1 instead of aborting with a core dump. What Qt
// said meanwhile follows only with QT_DEBUG_PLUGINS set; after a good start
// it is passed on as usual.
void EndPlainlyWithoutAPlatform();
void EndPlainlyWithoutAPlatformDone();

// Once the application object exists: its names, its icon, and that it ends
// when its last window closes.
void ConfigureApplication();

// The window icon, 16 to 64 px, from the program's resources.
QIcon ApplicationIcon();
