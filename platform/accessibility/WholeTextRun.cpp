/*
 * Wraps a line edit's standard accessible interface in one that forwards every question to it,
 * with text questions going through its text interface. Only the answer for attribute runs is
 * changed. withWholeTextRun makes the wrapper and hasWholeTextRun recognises it. The wrapper's
 * destructor deletes the standard interface through its id, so the two live and go together.
 */
#include "WholeTextRun.h"

#include <QAccessible>

namespace accessibility {
namespace {

// Everything is the standard interface's, except the text's attribute runs.
class WholeTextRun : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // The standard interface's id is kept for the destructor, which deletes that interface from
    // Qt's cache by id.
    explicit WholeTextRun(QAccessibleInterface *standard)
        : standard_(standard), standardId_(QAccessible::uniqueId(standard))
    {
    }
    // The standard interface is in Qt's cache too; it goes with this one.
    ~WholeTextRun() override { QAccessible::deleteAccessibleInterface(standardId_); }

    bool isValid() const override { return standard_->isValid(); }
    QObject *object() const override { return standard_->object(); }
    QWindow *window() const override { return standard_->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return standard_->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return standard_->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return standard_->childAt(x, y); }
    QAccessibleInterface *parent() const override { return standard_->parent(); }
    QAccessibleInterface *child(int index) const override { return standard_->child(index); }
    int childCount() const override { return standard_->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return standard_->indexOfChild(child); }
    // Names, roles and states are the standard interface's, so screen readers see the same line
    // edit.
    QString text(QAccessible::Text t) const override { return standard_->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { standard_->setText(t, text); }
    QRect rect() const override { return standard_->rect(); }
    QAccessible::Role role() const override { return standard_->role(); }
    QAccessible::State state() const override { return standard_->state(); }
    QColor foregroundColor() const override { return standard_->foregroundColor(); }
    QColor backgroundColor() const override { return standard_->backgroundColor(); }
    void virtual_hook(int id, void *data) override { standard_->virtual_hook(id, data); }
    // This object itself answers only as the text interface, so Qt's text questions reach
    // attributes below; every other interface is the standard one's.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return standard_->interface_cast(type);
    }

    // Each text call goes to the standard interface's text interface, which withWholeTextRun
    // checked to exist when it made this wrapper.
    void selection(int index, int *start, int *end) const override { text()->selection(index, start, end); }
    int selectionCount() const override { return text()->selectionCount(); }
    void addSelection(int start, int end) override { text()->addSelection(start, end); }
    void removeSelection(int index) override { text()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { text()->setSelection(index, start, end); }
    int cursorPosition() const override { return text()->cursorPosition(); }
    void setCursorPosition(int position) override { text()->setCursorPosition(position); }
    QString text(int start, int end) const override { return text()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return text()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return text()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return text()->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return text()->characterCount(); }
    QRect characterRect(int offset) const override { return text()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return text()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { text()->scrollToSubstring(start, end); }
    QString attributes(int offset, int *start, int *end) const override
    {
        const QString attributes = text()->attributes(offset, start, end);
        const int count = characterCount();
        // An empty run that ends where it starts, at an offset inside the text, is widened to the
        // whole text. Example: in "Heard", offset 2 with run 2..2 gives run 0..5. Offsets outside
        // the text, and runs that carry attributes, pass unchanged.
        if (attributes.isEmpty() && *start == *end && offset >= 0 && offset < count) {
            *start = 0;
            *end = count;
        }
        return attributes;
    }

private:
    QAccessibleTextInterface *text() const { return standard_->textInterface(); }

    // Not deleted directly: it is freed through its id in the destructor.
    QAccessibleInterface *standard_;
    QAccessible::Id standardId_;
};

}  // namespace

QAccessibleInterface *withWholeTextRun(QAccessibleInterface *lineEdit)
{
    // A null interface, or one without text, is handed back unwrapped, so the caller gets Qt's own
    // answer.
    if (!lineEdit || !lineEdit->textInterface())
        return lineEdit;
    return new WholeTextRun(lineEdit);
}

bool hasWholeTextRun(const QAccessibleInterface *iface)
{
    // Works on any interface, as the wrapper class is known only in this file.
    return dynamic_cast<const WholeTextRun *>(iface) != nullptr;
}

}  // namespace accessibility
