#include "feldfilter.h"

#include <algorithm>

namespace {

// `text` as the field holds it; `pos`, an offset in `text`, moved to the same place in it.
QString filtern(const QString& text, int* pos) {
    QString aus;
    aus.reserve(text.size());
    const int alt = pos ? *pos : 0;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text.at(i).unicode();
        qsizetype laenge = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            laenge = 2;
        }
        const QChar::Category art = QChar::category(c);
        if (art == QChar::Other_Control || art == QChar::Other_Format) {
            if (pos && i < alt) {
                *pos -= int(std::min<qsizetype>(laenge, alt - i));
            }
        } else if (QChar::isSpace(c)) {
            // Every blank is a single UTF-16 unit: the offsets stay.
            aus += QLatin1Char(' ');
        } else {
            aus += text.mid(i, laenge);
        }
        i += laenge;
    }
    return aus;
}

} // namespace

QValidator::State Feldfilter::validate(QString& text, int& pos) const {
    text = filtern(text, &pos);
    return Acceptable;
}

QString Feldfilter::gefiltert(const QString& text) {
    return filtern(text, nullptr);
}
