#pragma once

#include <memory>

class TFrameWindow;

// The application: makes its main window in InitMainWindow, shows it, and runs the event loop
// until the main window has been destroyed. It owns the main window.
class TApplication {
public:
    TApplication();
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Returns the status with which the event loop ended.
    virtual int Run();
    virtual void InitMainWindow();
    // Takes ownership of `fenster`; returns the previous main window, no longer owned.
    TFrameWindow* SetMainWindow(TFrameWindow* fenster);
    TFrameWindow* GetMainWindow() const { return MainWindow.get(); }

    // Called when a frame's screen window is destroyed: the main window's ends the loop.
    static void fensterZerstoert(TFrameWindow* fenster);

protected:
    std::unique_ptr<TFrameWindow> MainWindow;
};
