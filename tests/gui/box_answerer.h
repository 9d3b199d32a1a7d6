#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>

#include "time_scale.h"

// Answers the next modal QMessageBox while the code under test waits in its
// exec(), by polling for it from a timer. It never lets a test hang: when no
// box comes within the time allowed it gives up, and a box that the answer
// did not close is closed for it (and counts as not answered).
class BoxAnswerer : public QObject {
public:
    using Answer = std::function<void(QMessageBox&)>;
    explicit BoxAnswerer(Answer answer, int timeoutMs = ScaledMs(5000));

    // True once a box came and the answer closed it.
    [[nodiscard]] bool Answered() const { return answered_; }
    [[nodiscard]] bool BoxCame() const { return boxCame_; }

private:
    void Poll();

    Answer answer_;
    QTimer poll_;
    int pollsLeft_;
    bool boxCame_ = false;
    bool answered_ = false;
};
