#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class QString;

// The duration field as assistive technology sees it: its text, caret and selection, and text
// changed by a screen reader's own commands. Every offset is taken within the text, and what is
// inserted keeps to the field's length limit: text inserted past the end goes at the end, not
// after a padding of blanks up to the offset. What shows nothing is left out, as the field leaves
// it out of typed text. Text is inserted only from the clipboard (a screen reader's paste); its
// own text it sets or replaces. Behind a modal dialog the field takes no text.
class FeldZugang : public QAccessibleWidget,
                   public QAccessibleTextInterface,
                   public QAccessibleEditableTextInterface {
public:
    explicit FeldZugang(QLineEdit* feld);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* feld() const;
    // `offset` moved into 0 to the length of the text.
    int imText(int offset) const;
    // The offset meant: -1 is the end of the text, -2 the caret, as AT-SPI has them.
    int stelle(int offset) const;
    // The text from `von` to `bis` replaced by as much of `neu` as the length limit leaves room
    // for.
    void ersetzen(int von, int bis, const QString& neu);
};
