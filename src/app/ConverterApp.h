#pragma once
// The application object: starts the main window modally; the program ends
// when it closes.

class CConverterApp {
public:
    // Runs the main window to its end. Always false: there is no message loop
    // of the application's own after it.
    bool InitInstance();
};
