/*
 * Loads and installs Qt's German translator, which the application object owns, because installing
 * it keeps only a pointer to it.
 */
#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool qtAufDeutsch() {
    auto* uebersetzer = new QTranslator(QCoreApplication::instance());
    if (!uebersetzer->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}
