#pragma once

class QString;
class QWidget;

// Speaks a message through assistive technology without moving the focus:
// a notification object of the window's own (object name "announcement"),
// renamed and shown again for each message. Screen readers present a
// notification as it appears (Orca speaks it, whatever has the focus), and
// Qt 6.4 has the role already: one build speaks on Qt 6.4 and on 6.8.
class DisplayAnnouncer {
public:
    explicit DisplayAnnouncer(QWidget& window);
    void Announce(const QString& message);

private:
    QWidget* notice_;  // owned by the window
};
