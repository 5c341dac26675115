#pragma once

#include <QValidator>

// What the duration field holds: its text as a reader sees it, on every way text comes in
// (typing, pasting, dropping, assistive technology). Characters that show nothing are left out:
// control characters and format characters (zero-width spaces and joiners, bidirectional
// controls, the byte-order mark, the soft hyphen). Characters that show as a blank (the no-break
// space, the thin space and the like) become the plain blank that the conversion skips before
// the number. Every other text stands as typed.
class Feldfilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override;

    // `text` as the field holds it.
    static QString gefiltert(const QString& text);
};
