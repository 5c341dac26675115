#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "fenster_fixture.h"

namespace {

// Counts the timer events of the field and of its parts, where its blink timer runs.
class Wecker : public QObject {
public:
    int n = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Timer) {
            ++n;
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

// The caret of the duration field stops blinking after 10 s without input and stays shown.
class SchreibmarkeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;
    QLineEdit* feld = nullptr;
    Wecker wecker;

    // Timer events within `ms` from now.
    int weckungen(int ms) {
        wecker.n = 0;
        QTest::qWait(ms);
        return wecker.n;
    }
    // True when the caret shows: dark pixels within its rectangle in the empty field.
    bool markeSichtbar() {
        const QImage bild = feld->grab().toImage();
        const QRect r =
            feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersected(bild.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (qGray(bild.pixel(x, y)) < 100) {
                    return true;
                }
            }
        }
        return false;
    }

private slots:
    void init() {
        a = std::make_unique<Fensteraufbau>();
        a->rahmen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a->rahmen));
        feld = qobject_cast<QLineEdit*>(a->feld());
        feld->clear();
        feld->installEventFilter(&wecker);
        for (QObject* k : feld->findChildren<QObject*>()) {
            k->installEventFilter(&wecker);
        }
    }
    void cleanup() { a.reset(); }

    void ruhtNachZehnSekunden() {
        QElapsedTimer seit;
        feld->setFocus(Qt::TabFocusReason);
        seit.start();
        QVERIFY(feld->hasFocus());
        QVERIFY2(weckungen(1500) >= 2, "the caret does not blink after the focus came");
        QTest::qWait(int(11000 - seit.elapsed()));
        QCOMPARE(weckungen(1500), 0);
        QVERIFY(markeSichtbar());
        QTest::qWait(600);
        QVERIFY(markeSichtbar());

        // Typing starts the blinking again; a rest follows again.
        QTest::keyClick(feld, Qt::Key_3);
        QCOMPARE(feld->text(), QString("3"));
        seit.restart();
        QVERIFY2(weckungen(1500) >= 2, "the caret does not blink after typing");
        QTest::qWait(int(4000 - seit.elapsed()));
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::qWait(int(10000 - seit.elapsed()));
        QVERIFY2(weckungen(1500) >= 2, "the caret rests 10 s after the first key, not the last");
        QTest::qWait(int(15000 - seit.elapsed()));
        QCOMPARE(weckungen(1000), 0);
        QVERIFY(markeSichtbar());

        // Leaving and coming back to the field starts it too.
        a->knopf("Info")->setFocus(Qt::TabFocusReason);
        feld->setFocus(Qt::BacktabFocusReason);
        QVERIFY2(weckungen(1500) >= 2, "the caret does not blink after the focus came back");
    }
};

QTEST_MAIN(SchreibmarkeTest)
#include "schreibmarke_test.moc"
