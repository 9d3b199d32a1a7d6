/*
 * Looks for a modal message box from a timer, which keeps firing inside the box's own event loop,
 * and hands the first one found to the answer.
 */
#include "box_answerer.h"

#include <QApplication>

namespace {
constexpr int kPollMs = 5;
}

BoxAnswerer::BoxAnswerer(Answer answer, int timeoutMs)
    : answer_(std::move(answer)), pollsLeft_(timeoutMs / kPollMs)
{
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    poll_.start();
}

void BoxAnswerer::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
        if (!boxCame_) {
            boxCame_ = true;
            answer_(*box);
            answered_ = !box->isVisible();
            if (answered_) {
                poll_.stop();
            }
            return;
        }
        // Answered once already and still open: close it, so exec() returns.
        box->reject();
        poll_.stop();
        return;
    }
    // Polls that find no box use up the allowance: 200 ms gives 40 of them.
    if (--pollsLeft_ <= 0) {
        poll_.stop();
    }
}
