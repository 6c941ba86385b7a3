#pragma once

#include <QString>

#include <functional>

namespace brimsel::ui {

/// The application title: the caption of the standard error report and the name that the
/// desktop shows for the program apart from window captions. Kept as Qt's application name,
/// never as its display name, which Qt would append to every window caption.
QString applicationTitle();
void setApplicationTitle(const QString& title);

/// Shows `message` the way the application reports an error that escaped an event handler: a
/// modal message box captioned with the application title, the stop icon and one "OK", the text
/// with its added full stop. Returns when the box is closed.
void showStandardErrorReport(const QString& message);

/// Runs an event handler; an error that escapes it ends the handler there and goes to the
/// standard error report, after which the program carries on as before. Every handler of every
/// window runs through here, so Qt's own code never sees an exception.
void runHandler(const std::function<void()>& handler);

/// A slot that runs `object`'s member `handler` through runHandler.
template <class Object>
auto guarded(Object* object, void (Object::*handler)())
{
    return [object, handler] { runHandler([object, handler] { (object->*handler)(); }); };
}

} // namespace brimsel::ui
