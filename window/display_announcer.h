#pragma once

class QString;
class QWidget;

// Speaks a message through assistive technology without moving the focus:
// a notification object of the window's own (object name "announcement"),
// renamed and shown again for each message. Screen readers present a notification as it appears
// (Orca speaks it, whatever has the focus), and Qt has offered that since Qt 6.0, so one build
// speaks on every Qt it runs on.
class DisplayAnnouncer {
public:
    explicit DisplayAnnouncer(QWidget& window);
    void Announce(const QString& message);

private:
    QWidget* notice_;  // owned by the window
};
