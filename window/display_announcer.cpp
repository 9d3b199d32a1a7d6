#include "display_announcer.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <mutex>

namespace {

constexpr QLatin1StringView kNoticeName("announcement");

QAccessibleInterface* NoticeFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object->objectName() == kNoticeName) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

DisplayAnnouncer::DisplayAnnouncer(QWidget& window) : notice_(new QWidget(&window))
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(NoticeFor); });
    notice_->setObjectName(kNoticeName);
    // Shown, so that it counts as showing, but without an area of its own.
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setFocusPolicy(Qt::NoFocus);
}

void DisplayAnnouncer::Announce(const QString& message)
{
    // Showing the notice again is what tells assistive technology (Qt sends
    // the accessibility event itself); hidden, its new name goes unheard.
    notice_->hide();
    notice_->setAccessibleName(message);
    notice_->show();
}
