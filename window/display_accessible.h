#pragma once

class QObject;
class QAccessibleInterface;
class QString;

// The three displays as assistive technology reads them: Qt's own text
// interface for a read-only line edit can spin for ever on a word query at
// the end of the text (seen on Qt 6.4), and reports a text run that leaves
// the last character out. Ours answers every query from the text alone.
// Installed once, before the first display is asked for.
void InstallDisplayAccessibility();

// The factory itself, for a test that asks for it directly.
QAccessibleInterface* DisplayAccessibleFor(const QString& className, QObject* object);
