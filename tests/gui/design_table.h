/*
 * Builds the list of expected controls with their geometry, caption and font size. Two local
 * helpers fill it: one appends any control, the other derives a push button's size from its font
 * and passes it on.
 */
#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The window's controls as the layout draws them, in design pixels (120
// ppi): the table the layout test and the geometry tool's test both read.
struct DesignControl {
    // Object name, the same one by which ControlOf finds the control in the window.
    const char* name;
    // Qt class name of the widget.
    const char* kind;
    QRect design;
    QString caption;
    int fontPx;  // 18 is the window's own
};

inline QList<DesignControl> DesignTable()
{
    QList<DesignControl> table;
    const auto control = [&](const char* name, const char* kind, QRect design, const char* caption,
                             int fontPx) {
        table.append({.name = name,
                      .kind = kind,
                      .design = design,
                      .caption = QString::fromUtf8(caption),
                      .fontPx = fontPx});
    };
    const auto key = [&](const char* name, int x, int y, const char* caption, int fontPx = 18) {
        // The font size decides the width: Clear at 17 and the operators at 25 are 75 pixels wide,
        // while digit and memory keys keep the default 18 and 50 pixels.
        const bool wide = fontPx != 18;
        control(name, "QPushButton", QRect(x, y, wide ? 75 : 50, 50), caption, fontPx);
    };
    // Rows are 72 pixels apart from y = 208 to 640, as are the three digit columns.
    key("btN1", 16, 568, "1");
    key("btN2", 88, 568, "2");
    key("btN3", 160, 568, "3");
    key("btN4", 16, 496, "4");
    key("btN5", 88, 496, "5");
    key("btN6", 160, 496, "6");
    key("btN7", 16, 424, "7");
    key("btN8", 88, 424, "8");
    key("btN9", 160, 424, "9");
    key("btN10", 16, 352, "A");
    key("btN11", 88, 352, "B");
    key("btN12", 160, 352, "C");
    key("btN13", 16, 280, "D");
    key("btN14", 88, 280, "E");
    key("btN15", 160, 280, "F");
    key("btN0", 88, 640, "0");
    key("btMR", 88, 208, "MR");
    key("btMS", 160, 208, "MS");
    key("btMC", 16, 208, "MC");
    key("btResult", 248, 640, "=", 25);
    key("btDiv", 248, 280, "/", 25);
    key("btMultiply", 248, 424, "\u00d7", 25);
    key("btSubtract", 248, 496, "-", 25);
    key("btAdd", 248, 568, "+", 25);
    key("btClear", 248, 208, "Clear", 17);
    key("btMod", 248, 352, "%", 25);
    control("cobSize", "QComboBox", QRect(188, 144, 135, 33), "Word", 18);
    control("edDisplay", "QLineEdit", QRect(16, 96, 307, 31), "", 17);
    control("edDisplayDec", "QLineEdit", QRect(16, 16, 307, 28), "", 15);
    control("edDisplayHex", "QLineEdit", QRect(16, 50, 307, 28), "", 15);
    // Frame around the sixteen digit keys, which span x 16 to 210 and y 280 to 690.
    control("Shape1", "QFrame", QRect(8, 272, 210, 424), "", 18);
    return table;
}
