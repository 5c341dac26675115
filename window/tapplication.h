#pragma once

#include <memory>

class TFrameWindow;

// The application: makes its main window in InitMainWindow, shows it, and runs the event loop
// until the main window has closed. It owns the main window.
class TApplication {
public:
    TApplication();
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Returns the status with which the event loop ended.
    int Run();
    virtual void InitMainWindow() {}
    void SetMainWindow(TFrameWindow* fenster);
    TFrameWindow* GetMainWindow() const { return MainWindow.get(); }

private:
    std::unique_ptr<TFrameWindow> MainWindow;
};
