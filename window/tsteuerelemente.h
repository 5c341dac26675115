#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include "twindow.h"

#include <QButtonGroup>

// List box styles.
inline constexpr unsigned long LBS_SORT = 0x0002;
inline constexpr unsigned long LBS_DISABLENOSCROLL = 0x1000;

// A child control with an identifier and a text at a pixel rectangle of its parent.
class TControl : public TWindow {
public:
    TControl(TWindow* parent, int id, const char* text, int x, int y, int w, int h);
    int GetId() const { return Attr.Id; }
    // The control's text as given, UTF-8.
    QString text() const { return titel; }
    // Assistive technology names this control by the label `beschriftung` (its text without
    // the trailing blanks and colon) instead of its own text. Before the widget is made.
    void beschriftetVon(const TControl& beschriftung) { this->beschriftung = &beschriftung; }

protected:
    // A click: the parent's response table gets the command with notification 0.
    void befehlSenden();
    // Gives the widget its label's name, if it has a label.
    void beschriftungAnwenden(QWidget* w) const;
    // The receiving end of the widget's signals: it goes with this object, before the widget
    // is deleted, so nothing the widget reports while it is torn down reaches a half-gone
    // control.
    QObject empfaenger;

private:
    const TControl* beschriftung = nullptr;
};

// A push button, never the default button.
class TButton : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* erzeugeWidget(QWidget* eltern) override;
};

// A radio button. Radio buttons made one after the other with the same parent form one group
// with one check mark; any other control in between starts a new group.
class TRadioButton : public TControl {
public:
    using TControl::TControl;
    QButtonGroup* gruppe() const { return gruppe_; }

protected:
    QWidget* erzeugeWidget(QWidget* eltern) override;

private:
    QPointer<QButtonGroup> gruppe_;
};

// Left-aligned static text, broken at blanks within its rectangle.
class TStatic : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* erzeugeWidget(QWidget* eltern) override;
};

// A single-line edit field.
class TEdit : public TControl {
public:
    using TControl::TControl;
    void Clear();
    void SetWindowText(const char* text) override;
    int GetWindowTextLength() const;
    // The text as UTF-8 into `ziel`, reusing its storage.
    void GetWindowText(std::string& ziel) const;

protected:
    QWidget* erzeugeWidget(QWidget* eltern) override;

private:
    // The field's text as UTF-8, kept up to date by the field, so that reading it on every
    // tick asks Qt nothing.
    std::string utf8;
};

// A single-selection list box. With LBS_SORT in Attr.Style items stay sorted by their text
// (without regard to case); with LBS_DISABLENOSCROLL the vertical scroll bar is always shown,
// greyed when everything fits.
class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int id, int x, int y, int w, int h);
    void ClearList();
    // Inserts `text` (at its sorted place when sorted) and returns its index.
    int AddString(const char* text);
    // The 0-based index of the selected item, -1 when none is selected.
    int GetSelIndex() const;
    int GetCount() const;
    QString GetString(int index) const;

protected:
    QWidget* erzeugeWidget(QWidget* eltern) override;

private:
    void auswahlMerken();

    std::vector<QString> eintraege;
    // The selected row as the list last reported it.
    int gewaehlt = -1;
};
