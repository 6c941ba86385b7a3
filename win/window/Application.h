#pragma once

// The application object of the window program: a hidden top-level window that carries the
// application's title, which is the text of the program's taskbar button (the main window is
// owned by it, so it has no button of its own), and the windows the program creates at
// start-up, destroyed when the program ends, the last created first. Activated from the
// taskbar, it hands the activation on to the window the user works in.
#include "win/core/Window.h"

#include <memory>
#include <utility>
#include <vector>

namespace brimsel::win {

class Application final : public Window {
public:
    /// Makes the application's window, titled `title`, with the program's icon.
    explicit Application(const wchar_t* title);
    /// Destroys the windows created through createForm, the last created first.
    ~Application() override;

    /// Creates a window the application owns until it ends: `Form` made from `arguments`.
    template <typename Form, typename... Arguments>
    Form& createForm(Arguments&&... arguments)
    {
        auto held = std::make_unique<Held<Form>>(std::forward<Arguments>(arguments)...);
        Form& form = held->form;
        forms_.push_back(std::move(held));
        return form;
    }

    /// Takes on `form`, made elsewhere, as a window the application owns until it ends.
    template <typename Form>
    Form& adopt(std::unique_ptr<Form> form)
    {
        Form& adopted = *form;
        forms_.push_back(std::make_unique<Held<std::unique_ptr<Form>>>(std::move(form)));
        return adopted;
    }

    /// Shows the application's window as the program's taskbar button; it has no size, so
    /// nothing else of it is seen.
    void showOnTaskbar();

    /// Dispatches messages until the main window ends the program; `preTranslate` is offered
    /// each message first and returns true for one it used up. Returns the exit code.
    template <typename PreTranslate>
    int run(PreTranslate preTranslate)
    {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (preTranslate(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return static_cast<int>(message.wParam);
    }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void passActivationOn();

    struct Owned {
        virtual ~Owned() = default;
    };
    template <typename Form>
    struct Held final : Owned {
        template <typename... Arguments>
        explicit Held(Arguments&&... arguments) : form(std::forward<Arguments>(arguments)...)
        {
        }
        Form form;
    };

    std::vector<std::unique_ptr<Owned>> forms_;
};

} // namespace brimsel::win
