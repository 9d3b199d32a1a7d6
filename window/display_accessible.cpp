/*
 * Answers what assistive technology asks about a read-only display: its text, selection, caret and
 * character positions. Nothing is cached, so each query reads the line edit as it is at that
 * moment. A query by offset is clamped to the text, RunAt turns it into a range for the boundary
 * asked for, and Answer cuts that range out and reports its bounds. DisplayAccessibleFor decides
 * which widgets get this treatment, and InstallDisplayAccessibility registers it with Qt.
 */
#include "display_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>
#include <mutex>

namespace {

// A half-open range of the text: start is in it, end is not. The default, 0 to 0, doubles as the
// answer when nothing comes before.
struct Run {
    int start = 0;
    int end = 0;
};

bool IsSpace(QChar c)
{
    return c.isSpace();
}

// The word (a run of non-blanks) or the run of blanks that holds offset;
// at the end of the text, the last one.
Run WordAt(const QString& text, int offset)
{
    const int length = static_cast<int>(text.size());
    // Without this return, the clamp below would give index -1 for an empty text.
    if (length == 0) {
        return {};
    }
    // Offset may equal the length, where no character stands; it then counts as the last one. In
    // "ab cd", offset 5 becomes 4 and yields the run 3 to 5, while offset 2 yields the blank at 2
    // to 3.
    const int at = std::min(offset, length - 1);
    const bool blank = IsSpace(text[at]);
    int start = at;
    // Both loops test the bound before they index, and stop where blank turns to non-blank or
    // back.
    while (start > 0 && IsSpace(text[start - 1]) == blank) {
        --start;
    }
    int end = at + 1;
    while (end < length && IsSpace(text[end]) == blank) {
        ++end;
    }
    return {.start = start, .end = end};
}

// Expects an offset from 0 to the text's length; the callers clamp it first. At the length itself,
// a character query gives an empty run there.
Run RunAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = static_cast<int>(text.size());
    switch (boundary) {
    case QAccessible::CharBoundary:
        return offset < length ? Run{.start = offset, .end = offset + 1}
                               : Run{.start = length, .end = length};
    case QAccessible::WordBoundary:
        return WordAt(text, offset);
    default:  // a display is one sentence, one line and one paragraph
        return {.start = 0, .end = length};
    }
}

// The length itself is allowed, as it is the caret's place after the last character. With length
// 4, -1 becomes 0 and 9 becomes 4.
int Clamped(int offset, int length)
{
    return std::clamp(offset, 0, length);
}

// QAccessibleWidget supplies all that is not overridden here; the second base adds the text
// queries.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(QLineEdit* display)
        : QAccessibleWidget(display, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            // The cast must come before the conversion to void*: the text interface is the second
            // base and need not start at the address of this object.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return Display()->text();
        }
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The role passed to the constructor is EditableText, so the state has to say that the
        // user can select but not edit.
        s.editable = false;
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    // --- selection and caret ---

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so index 0 is the sole valid one; otherwise both
        // offsets stay 0.
        if (selectionIndex == 0 && Display()->hasSelectedText()) {
            *startOffset = Display()->selectionStart();
            *endOffset = Display()->selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override
    {
        return Display()->hasSelectedText() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override
    {
        // With room for one selection, adding one replaces the one there is.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            Display()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0) {
            return;
        }
        const int length = characterCount();
        const int start = Clamped(startOffset, length);
        // QLineEdit takes a start and a length, not an end: offsets 1 and 3 become start 1, length
        // 2. An end before the start gives a negative length, which selects backwards.
        Display()->setSelection(start, Clamped(endOffset, length) - start);
    }
    [[nodiscard]] int cursorPosition() const override { return Display()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        Display()->setCursorPosition(Clamped(position, characterCount()));
    }

    // --- the text ---

    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        const QString all = Display()->text();
        const int length = static_cast<int>(all.size());
        const int start = Clamped(startOffset, length);
        const int end = Clamped(endOffset, length);
        // An empty or reversed range gives an empty string.
        return start < end ? all.mid(start, end - start) : QString();
    }
    [[nodiscard]] int characterCount() const override
    {
        return static_cast<int>(Display()->text().size());
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        const QString all = Display()->text();
        return Answer(all, RunAt(all, Clamped(offset, static_cast<int>(all.size())), boundaryType),
                      startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override
    {
        const QString all = Display()->text();
        // In "ab cd", a word query at offset 3 finds the run 3 to 5, and the one before it is the
        // blank at 2 to 3. Where the run starts at 0, as it does for line and sentence queries,
        // the answer is empty.
        const Run at = RunAt(all, Clamped(offset, static_cast<int>(all.size())), boundaryType);
        // The run that ends where the one at offset starts.
        const Run before = at.start > 0 ? RunAt(all, at.start - 1, boundaryType) : Run{};
        return Answer(all, before, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override
    {
        const QString all = Display()->text();
        const int length = static_cast<int>(all.size());
        // In "ab cd", a word query at offset 0 finds 0 to 2, and the blank at 2 to 3 follows.
        // After the last run the answer is empty and placed at the end of the text.
        const Run at = RunAt(all, Clamped(offset, length), boundaryType);
        // The run that starts where the one at offset ends.
        const Run after = at.end < length ? RunAt(all, at.end, boundaryType)
                                          : Run{.start = length, .end = length};
        return Answer(all, after, startOffset, endOffset);
    }

    // One run without attributes, over the whole text.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // --- geometry ---

    [[nodiscard]] QRect characterRect(int offset) const override
    {
        const QLineEdit* display = Display();
        const QString all = display->text();
        const int at = Clamped(offset, static_cast<int>(all.size()));
        const QRect inside = display->contentsRect().marginsRemoved(display->textMargins());
        // QRect::right() is the last pixel inside, hence the 1 added: with an area 100 wide from 0
        // and a text 30 wide, 99 - 30 + 1 puts the first character at 70.
        const QFontMetrics metrics = display->fontMetrics();
        // The displays are right-aligned: the text ends at the right edge.
        const int left = inside.right() - metrics.horizontalAdvance(all) + 1;
        const int x = left + metrics.horizontalAdvance(all.left(at));
        // The position after the last character has no glyph to measure, so it gets a width of one
        // pixel, like a caret.
        const int width = at < all.size() ? metrics.horizontalAdvance(all[at]) : 1;
        const QRect local(x, inside.top() + (inside.height() - metrics.height()) / 2, width,
                          metrics.height());
        // Accessibility rectangles are in screen coordinates.
        return {display->mapToGlobal(local.topLeft()), local.size()};
    }

    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override
    {
        const QLineEdit* display = Display();
        // The point comes in screen coordinates and is brought into the widget's own; outside the
        // display there is no offset, which -1 reports.
        if (!display->rect().contains(display->mapFromGlobal(point))) {
            return -1;
        }
        return Display()->cursorPositionAt(display->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int /*endIndex*/) override
    {
        // A line edit scrolls to keep its caret in view, so moving the caret is enough.
        setCursorPosition(startIndex);
    }

private:
    // The constructor accepts nothing but a QLineEdit, so the static cast holds.
    [[nodiscard]] QLineEdit* Display() const { return static_cast<QLineEdit*>(widget()); }

    static QString Answer(const QString& all, Run run, int* startOffset, int* endOffset)
    {
        *startOffset = run.start;
        *endOffset = run.end;
        return all.mid(run.start, run.end - run.start);
    }
};

}  // namespace

// Null leaves the object to Qt's other factories. The name and the read-only flag are tested when
// Qt asks, so both must be set by then.
QAccessibleInterface* DisplayAccessibleFor(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLineEdit")) {
        return nullptr;
    }
    auto* display = qobject_cast<QLineEdit*>(object);
    if (display == nullptr || !display->isReadOnly() ||
        !display->objectName().startsWith(QLatin1String("edDisplay"))) {
        return nullptr;
    }
    // When Qt asks for the interface, Qt keeps and deletes it.
    return new DisplayAccessible(display);
}

void InstallDisplayAccessibility()
{
    // Every window built calls this; the flag keeps the registration to one per process.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(DisplayAccessibleFor); });
}
