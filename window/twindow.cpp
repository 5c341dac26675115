/*
 * Ties a tree of window objects to Qt widgets and keeps each window's picture in a surface of its
 * own. Widgets call in with sizes, timer ticks and paint requests; messages run through bearbeite
 * to Find, while WM_CLOSE climbs to the root window. Drawing goes to the surface, and malen calls
 * Paint only when ungueltig is set, otherwise it just copies the image. Create has to run before
 * anything that needs a widget, such as timers or reading lines. Changed texts reach those lines
 * later, through a queued call.
 */
#include "twindow.h"

#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "fensterwidget.h"
#include "lesezeile.h"

TWindow::TWindow(TWindow* parent, const char* title)
    : titel(QString::fromUtf8(title ? title : "")), parent(parent) {
    if (parent) {
        parent->kinder_.push_back(this);
    }
}

TWindow::~TWindow() {
    // Each child's destructor takes it out of kinder_, which is what ends this loop; iterating
    // over the list would break as it shrinks.
    while (!kinder_.empty()) {
        delete kinder_.back();
    }
    if (parent) {
        std::erase(parent->kinder_, this);
    }
    if (auto* w = dynamic_cast<Fensterwidget*>(widget_.data())) {
        w->trennen();
    }
    delete widget_.data();
}

void TWindow::uebernehmen(TWindow* kind) {
    if (!kind || kind->parent == this) {
        return;
    }
    // Leaving the old parent's list first keeps a single owner, otherwise both parents would
    // delete the child.
    if (kind->parent) {
        std::erase(kind->parent->kinder_, kind);
    }
    kind->parent = this;
    kinder_.push_back(kind);
}

QWidget* TWindow::erzeugeWidget(QWidget* eltern) {
    return new Fensterwidget(*this, eltern);
}

void TWindow::Create() {
    if (widget_) {
        return;
    }
    widget_ = erzeugeWidget(parent ? parent->widget() : nullptr);
    if (parent) {
        widget_->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
        widget_->show();
    }
    // Comes last because the children's Create uses this window's widget as their parent.
    SetupWindow();
}

void TWindow::SetupWindow() {
    for (TWindow* kind : kinder_) {
        kind->Create();
    }
}

void TWindow::Show(bool sichtbar) {
    if (widget_) {
        widget_->setVisible(sichtbar);
    }
}

// The widget is only hidden, so Show can bring it back, but its timers are gone and must be set
// again.
void TWindow::Destroy() {
    if (widget_) {
        widget_->hide();
    }
    for (auto& [qt, id] : timer_) {
        if (widget_) {
            widget_->killTimer(qt);
        }
    }
    timer_.clear();
}

bool TWindow::CanClose() {
    // Stops at the first child that refuses, so later ones may not be asked; without children the
    // answer is yes.
    return std::all_of(kinder_.begin(), kinder_.end(), [](TWindow* k) { return k->CanClose(); });
}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::Find(const TEventInfo& info) {
    if (info.msg == WM_LBUTTONDOWN) {
        // EvLButtonDown is not virtual, so this reaches the empty one above; a derived class gets
        // its own handler called by overriding Find.
        EvLButtonDown(info.code, info.punkt);
        return true;
    }
    return false;
}

void TWindow::EvLButtonDown(unsigned, const QPoint&) {}

void TWindow::bearbeite(const TEventInfo& info) {
    Find(info);
}

long TWindow::SendMessage(unsigned msg, unsigned wParam, long) {
    if (msg == WM_CLOSE) {
        schliessenGewuenscht();
    } else {
        // The low 16 bits become the code and the rest the next field: 0x00010065 gives 101 and 1.
        bearbeite({msg, static_cast<int>(wParam & 0xFFFF), wParam >> 16, {}});
    }
    return 0;
}

void TWindow::schliessenGewuenscht() {
    // A client closes with its frame, which asks everyone below it.
    if (parent) {
        parent->schliessenGewuenscht();
    } else if (CanClose()) {
        Destroy();
    }
}

void TWindow::EnableWindow(bool an) {
    if (widget_) {
        widget_->setEnabled(an);
    }
}

void TWindow::SetWindowText(const char* text) {
    titel = QString::fromUtf8(text ? text : "");
    if (widget_) {
        widget_->setWindowTitle(titel);
    }
}

bool TWindow::SetTimer(unsigned id, unsigned millisekunden) {
    if (!widget_) {
        return false;
    }
    const int qt = widget_->startTimer(static_cast<int>(millisekunden));
    if (qt == 0) {
        return false;
    }
    // Ticks arrive with Qt's timer number, so that is the key to the program's own id.
    timer_[qt] = id;
    return true;
}

void TWindow::timerAbgelaufen(int qtTimer) {
    const auto it = timer_.find(qtTimer);
    if (it != timer_.end()) {
        bearbeite({WM_TIMER, static_cast<int>(it->second), 0, {}});
    }
}

int TWindow::MessageBox(const char* text, const char* caption, unsigned type) {
    QMessageBox box(widget_);
    box.setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    box.setText(QString::fromUtf8(text ? text : ""));
    // The type packs the buttons in its lowest four bits and the icon in the next four: 0x24 is
    // MB_YESNO (0x04) with MB_ICONQUESTION (0x20).
    if ((type & 0x00F0) == MB_ICONQUESTION) {
        box.setIcon(QMessageBox::Question);
    }
    if ((type & 0x000F) == MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        box.button(QMessageBox::Yes)->setText("&Ja");
        box.button(QMessageBox::No)->setText("&Nein");
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

Zeichenflaeche* TWindow::flaeche() {
    if (flaeche_ && !flaecheVeraltet) {
        return flaeche_.get();
    }
    // Without a widget the size is only the one in Attr, so the surface stays marked stale and is
    // measured again at the next call.
    flaecheVeraltet = !widget_;
    const QSize groesse = widget_ ? widget_->size() : QSize(Attr.W, Attr.H);
    const qreal verhaeltnis = widget_ ? widget_->devicePixelRatioF() : 1.0;
    if (!flaeche_) {
        flaeche_ = std::make_unique<Zeichenflaeche>();
    }
    const QSize bisher = flaeche_->groesse();
    if (flaeche_->bildDaten().isNull() || groesse.width() > bisher.width() ||
        groesse.height() > bisher.height() ||
        flaeche_->bildDaten().devicePixelRatio() != verhaeltnis) {
        // The surface grows but never shrinks: 300x200 asked for 200x250 becomes 300x250. This
        // wipes the image, hence the full repaint.
        flaeche_->neu(groesse.expandedTo(bisher), verhaeltnis);
        ungueltig = true;
    }
    return flaeche_.get();
}

void TWindow::zeigen(const QRect& r) {
    lesezeilenVormerken();
    // During malen no update is needed, since the finished image is copied to the widget at its
    // end.
    if (widget_ && !imMalen) {
        widget_->update(r);
    }
}

void TWindow::neuMalen() {
    ungueltig = true;
    flaecheVeraltet = true;
    if (widget_) {
        widget_->update();
    }
}

void TWindow::wiederhergestellt() {
    neuMalen();
    for (TWindow* kind : kinder_) {
        kind->wiederhergestellt();
    }
}

void TWindow::groesseGeaendert(QSize neu) {
    flaecheVeraltet = true;
    // A smaller window still has all its pixels in the surface; only growth beyond it needs Paint
    // again.
    if (flaeche_ && (neu.width() > flaeche_->groesse().width() ||
                     neu.height() > flaeche_->groesse().height())) {
        ungueltig = true;
    }
}

void TWindow::malen(QWidget& w, const QRect& bereich) {
    // Forces a fresh look at size and pixel ratio on each paint, since the ratio can change
    // without a resize.
    flaecheVeraltet = true;
    Zeichenflaeche* f = flaeche();
    if (ungueltig) {
        // Cleared before Paint, so that a neuMalen called from inside it still counts for the next
        // pass.
        ungueltig = false;
        f->weiss();
        imMalen = true;
        {
            TClientDC dc(*this);
            QRect alles = w.rect();
            Paint(dc, true, alles);
        }
        imMalen = false;
        lesezeilenVormerken();
        // Paint redrew everything, but this pass may only show bereich; the second pass finds
        // ungueltig false and just copies the rest.
        if (bereich != w.rect()) {
            w.update();
        }
    }
    QPainter p(&w);
    p.setClipRect(bereich);
    p.drawImage(QPoint(0, 0), f->bildDaten());
}

void TWindow::lesezeileAnmelden(int y, const QString& beschreibung) {
    if (widget_) {
        lesezeilen_.push_back(new Lesezeile(y, beschreibung, widget_));
        // A surface's count is at least 1 once made, so 0 forces a reading for the new line even
        // if no text changed.
        gelesenBeiStand = 0;
        lesezeilenVormerken();
    }
}

void TWindow::lesezeilenVormerken() {
    // A tick that changes nothing draws nothing and never comes here; one that redraws a
    // line in pieces (blanks, then the figures) is read once, when it is done.
    if (lesezeilen_.empty() || lesenVorgemerkt || !widget_ || !flaeche_ ||
        flaeche_->stand() == gelesenBeiStand) {
        return;
    }
    lesenVorgemerkt = true;
    // With the widget as context, Qt drops the call when the widget is deleted, so it cannot run
    // after this window's destructor.
    QMetaObject::invokeMethod(
        widget_, [this] { lesezeilenSetzen(); }, Qt::QueuedConnection);
}

void TWindow::lesezeilenSetzen() {
    // Cleared before the early return, or no later reading could ever be queued.
    lesenVorgemerkt = false;
    if (!flaeche_) {
        return;
    }
    gelesenBeiStand = flaeche_->stand();
    for (const auto& z : lesezeilen_) {
        if (z) {
            const auto zeile = flaeche_->zeile(z->y());
            z->setzen(zeile.text, zeile.rechteck);
        }
    }
}
