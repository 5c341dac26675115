/*
 * Turns the questions and commands of assistive technology into calls on the QLineEdit, which
 * holds all the state: nothing is cached here, so an answer is read from the field as it stands.
 * Edits by offset meet in `ersetzen`, while a whole new value goes through `setText`; both filter
 * the text and do nothing behind a modal dialog. The searches around an offset first resolve its
 * special values with `stelle`, then check the range, and only then hand over to Qt.
 */
#include "feldzugang.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "feldfilter.h"
#include "hintermodalemdialog.h"

FeldZugang::FeldZugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* FeldZugang::feld() const {
    return static_cast<QLineEdit*>(object());
}

// The length itself is allowed, as the place after the last character.
int FeldZugang::imText(int offset) const {
    return std::clamp(offset, 0, int(feld()->text().size()));
}

// Other values pass unchanged, even those outside the text, so the callers check the range.
int FeldZugang::stelle(int offset) const {
    if (offset == -2) {
        return cursorPosition();
    }
    return offset == -1 ? characterCount() : offset;
}

void FeldZugang::ersetzen(int von, int bis, const QString& text) {
    // Behind a modal dialog the keys cannot reach the field, and a screen reader's edits do not
    // either.
    if (hinterModalemDialog(feld())) {
        return;
    }
    const QString neu = Feldfilter::gefiltert(text);
    const QString alt = feld()->text();
    von = imText(von);
    // A reversed range becomes an insertion at `von`: 4 to 2 turns into 4 to 4 and removes
    // nothing.
    bis = std::max(von, imText(bis));
    // Room is counted after the removal, and only the new text is cut, so what follows it is kept.
    // With a limit of 5, replacing 1 to 3 of "12345" by "abc" leaves room for two: "1ab45". The
    // lower bound of 0 matters because `left` takes a negative count as the whole string.
    const qsizetype platz =
        std::max<qsizetype>(0, feld()->maxLength() - (alt.size() - (bis - von)));
    feld()->setText(alt.left(von) + neu.left(platz) + alt.mid(bis));
}

QString FeldZugang::text(QAccessible::Text t) const {
    QString s;
    if (t == QAccessible::Value) {
        s = feld()->displayText();
    }
    if (s.isEmpty()) {
        s = QAccessibleWidget::text(t);
    }
    // The placeholder stands in only when the base class has no description of its own.
    if (s.isEmpty() && t == QAccessible::Description) {
        s = feld()->placeholderText();
    }
    return s;
}

void FeldZugang::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (hinterModalemDialog(feld())) {
        return;
    }
    QString neu = Feldfilter::gefiltert(text);
    if (const QValidator* v = feld()->validator()) {
        int pos = 0;
        // `validate` may rewrite `neu` as well as judge it, and the rewritten text is what gets
        // set. Anything short of Acceptable, Intermediate included, leaves the field as it was.
        if (v->validate(neu, pos) != QValidator::Acceptable) {
            return;
        }
    }
    feld()->setText(neu);
}

QAccessible::State FeldZugang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = feld()->isReadOnly();
    s.passwordEdit = feld()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

// The result travels as a bare pointer, so each cast must name the exact interface asked for: the
// bases lie at different addresses within the object.
void* FeldZugang::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void FeldZugang::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 exists. Without one both offsets stay
    // 0, where `selectionStart` would give -1.
    if (selectionIndex != 0 || !feld()->hasSelectedText()) {
        return;
    }
    *startOffset = feld()->selectionStart();
    *endOffset = feld()->selectionEnd();
}

int FeldZugang::selectionCount() const {
    return feld()->hasSelectedText() ? 1 : 0;
}

// With room for a single selection, adding one replaces the one before.
void FeldZugang::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FeldZugang::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        feld()->deselect();
    }
}

void FeldZugang::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    const int von = imText(startOffset);
    // QLineEdit wants a start and a length. An end before the start gives a negative length, which
    // selects to the left: 5 to 2 becomes start 5, length -3.
    feld()->setSelection(von, imText(endOffset) - von);
}

int FeldZugang::cursorPosition() const {
    return feld()->cursorPosition();
}

void FeldZugang::setCursorPosition(int position) {
    feld()->setCursorPosition(imText(position));
}

QString FeldZugang::text(int startOffset, int endOffset) const {
    const QString s = feld()->displayText();
    const int von = std::clamp(startOffset, 0, int(s.size()));
    // `von` is already within the text, so the bounds are in order, and a reversed range gives an
    // empty string.
    const int bis = std::clamp(endOffset, von, int(s.size()));
    return s.mid(von, bis - von);
}

// Qt's own search is taken only for offsets within the text: at its end it finds no end of the
// word there and never returns.
QString FeldZugang::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    const int o = stelle(offset);
    *startOffset = *endOffset = -1;
    // Nothing stands before offset 0, but the end of the text does have text before it, so the
    // length is let through.
    if (o <= 0 || o > characterCount()) {
        return {};
    }
    return QAccessibleTextInterface::textBeforeOffset(o, boundaryType, startOffset, endOffset);
}

QString FeldZugang::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                    int* startOffset, int* endOffset) const {
    const int o = stelle(offset);
    *startOffset = *endOffset = -1;
    // Here the length is refused, since nothing follows the end.
    if (o < 0 || o >= characterCount()) {
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(o, boundaryType, startOffset, endOffset);
}

QString FeldZugang::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                 int* startOffset, int* endOffset) const {
    int o = stelle(offset);
    const int n = characterCount();
    *startOffset = *endOffset = -1;
    // An empty text returns here, so `n - 1` below cannot become negative.
    if (o < 0 || o > n || n == 0) {
        return {};
    }
    if (o == n) {
        if (boundaryType == QAccessible::CharBoundary) {
            return {};
        }
        // The caret after the last word stands in that word, as after typing it.
        if (boundaryType == QAccessible::WordBoundary ||
            boundaryType == QAccessible::SentenceBoundary) {
            // With "30 min" and the caret at 6, the search starts at 5, inside "min".
            o = n - 1;
        }
    }
    return QAccessibleTextInterface::textAtOffset(o, boundaryType, startOffset, endOffset);
}

int FeldZugang::characterCount() const {
    return int(feld()->displayText().size());
}

QRect FeldZugang::characterRect(int offset) const {
    const QString s = feld()->displayText();
    if (offset < 0 || offset >= s.size()) {
        return {};
    }
    // From the caret's place at the start of the text, in the field's font.
    const QFontMetrics fm(feld()->font());
    const QRect marke = feld()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's place less the width of the text before it gives the start of the text, however
    // far the field has scrolled. With the caret at 40 after two characters 8 wide, the text
    // starts at 24 and character 1 at 32.
    const int anfang = marke.center().x() - fm.horizontalAdvance(s.left(feld()->cursorPosition()));
    const QRect r(anfang + fm.horizontalAdvance(s.left(offset)), marke.top(),
                  fm.horizontalAdvance(s.mid(offset, 1)), fm.height());
    return r.translated(feld()->mapToGlobal(QPoint(0, 0)));
}

int FeldZugang::offsetAtPoint(const QPoint& point) const {
    return feld()->cursorPositionAt(feld()->mapFromGlobal(point));
}

void FeldZugang::scrollToSubstring(int startIndex, int endIndex) {
    // The field scrolls to keep the caret in view, so the end is shown first and the start last;
    // if both do not fit, the start wins. The caret stays at the start.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

// No formatting is reported: the attributes are empty, over an empty range at `offset`.
QString FeldZugang::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void FeldZugang::deleteText(int startOffset, int endOffset) {
    ersetzen(startOffset, endOffset, {});
}

void FeldZugang::insertText(int offset, const QString& text) {
    // Qt's bridge pads a client's text to the length the client names with whatever memory
    // follows it, and what arrives here cannot be told from that. Only the clipboard's text,
    // which the bridge's paste hands on as it is, goes in.
    // The two are compared as the field would hold them: a clipboard read as UTF-8 has lost a
    // leading byte-order mark that the client's text still has.
    const QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage || Feldfilter::gefiltert(text) != Feldfilter::gefiltert(ablage->text())) {
        return;
    }
    // Equal ends remove nothing; `ersetzen` filters the text again and cuts it to the room left.
    ersetzen(offset, offset, text);
}

void FeldZugang::replaceText(int startOffset, int endOffset, const QString& text) {
    ersetzen(startOffset, endOffset, text);
}
