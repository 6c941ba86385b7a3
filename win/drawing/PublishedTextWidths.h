#pragma once

// What a form's window publishes for the checks from outside (TextWidth.h): the width each of
// its text lines needs, on the line's own window, or on the form's window for a line it paints.
// Everything published is taken off again before the windows go, once, when this goes or when
// the form's window is destroyed, whichever comes first.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace brimsel::win {

class PublishedTextWidths {
public:
    PublishedTextWidths() = default;
    ~PublishedTextWidths() { forgetAll(); }
    PublishedTextWidths(const PublishedTextWidths&) = delete;
    PublishedTextWidths& operator=(const PublishedTextWidths&) = delete;

    /// Publishes that the text of `label`, a window of its own, needs `width` pixels.
    void publish(HWND label, int width);
    /// Publishes on `form`, the form's window, that the text of its painted `control` needs
    /// `width` pixels.
    void publishPainted(HWND form, std::string_view control, int width);
    /// Takes everything published off the windows that still exist.
    void forgetAll();

private:
    void publishAs(HWND window, std::wstring property, int width);

    struct Published {
        HWND window;
        std::wstring property;
    };
    std::vector<Published> published_;
};

} // namespace brimsel::win
