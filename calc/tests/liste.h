#pragma once

#include <QStringList>

#include <string>
#include <vector>

// Recorded requests as a QStringList, so QCOMPARE prints both lists on a mismatch.
inline QStringList liste(const std::vector<std::string>& eintraege) {
    QStringList l;
    for (const auto& e : eintraege) {
        l << QString::fromStdString(e);
    }
    return l;
}
