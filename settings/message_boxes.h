#pragma once

#include <QString>
#include <exception>

// The program's modal message boxes: one OK button, centred on the screen,
// titled with the application title.

// A plain message ("Done").
void ShowMessage(const QString& text);

// The standard error box for an error no handler dealt with: its message with
// a full stop added, and an error icon.
void ShowException(const std::exception& error);

// Runs a click handler; an error escaping it ends the handler there and shows
// the standard error box.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
