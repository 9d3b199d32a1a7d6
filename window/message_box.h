#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <array>
#include <string_view>

#include "calculator_window.h"

class QWidget;

// The window's modal message boxes. A fresh QMessageBox for each box, but
// with icons made once: each box that makes its own icons leaves their
// pixmaps in QPixmapCache under new keys (kept up to the cache's 10 MiB) and
// grows the icon loader's look-up data, about 2 KiB a box in all.
// Escape and the close box answer No on a Yes/No box and OK on an OK box.
class MessageBoxes {
public:
    explicit MessageBoxes(QWidget* parent) : parent_(parent) {}

    MessageAnswer Show(std::string_view caption, std::string_view text, MessageKind kind,
                       MessageButtons buttons, MessageAnswer defaultButton);

    // The icon a box of this kind shows, as QMessageBox itself would draw it.
    static QPixmap KindPixmap(const QWidget& box, MessageKind kind);

private:
    const QPixmap& PixmapFor(const QWidget& box, MessageKind kind);
    const QIcon& ButtonIcon(const QWidget& box, QMessageBox::StandardButton button);

    QWidget* parent_;
    std::array<QPixmap, 3> kindPixmaps_;  // by MessageKind
    QIcon okIcon_, yesIcon_, noIcon_;
};
