#pragma once

// The accessible object of a window that paints some of its controls itself (the main window's
// label and speed buttons): its children are those painted controls, as simple elements it
// answers for, and the controls that have windows, whose own objects it hands out. They are
// numbered in reading order, top to bottom and left to right, as a screen reader goes through
// them (forms::readingOrder): child id n is the row at n - 1 of that order.
#include "AccessibleFacts.h"
#include "AccessibleObject.h"
#include "PaintedFormSource.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace brimsel::win {

class PaintedFormAccessible final : public AccessibleObject {
public:
    /// The object of `window`, whose form and controls `source` tells. Its painted buttons'
    /// default action is posted to `window` as defaultActionMessage(), with the child id as its
    /// wParam.
    PaintedFormAccessible(HWND window, const PaintedFormSource& source);

    void forget() override;
    HWND window() const override { return window_; }

private:
    // What it answers a tool, behind the barrier of AccessibleObject's methods.
    HRESULT answerParent(IDispatch** parent) override;
    HRESULT answerChildCount(long* count) override;
    HRESULT answerChild(VARIANT child, IDispatch** object) override;
    HRESULT answerName(VARIANT child, BSTR* name) override;
    HRESULT answerValue(VARIANT child, BSTR* value) override;
    HRESULT answerDescription(VARIANT child, BSTR* description) override;
    HRESULT answerRole(VARIANT child, VARIANT* role) override;
    HRESULT answerState(VARIANT child, VARIANT* state) override;
    HRESULT answerShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT answerFocus(VARIANT* focus) override;
    HRESULT answerSelection(VARIANT* selection) override;
    HRESULT answerDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT select(long flags, VARIANT child) override;
    HRESULT locate(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT navigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT hitTest(long x, long y, VARIANT* child) override;
    HRESULT doDefaultAction(VARIANT child) override;

    /// What `child` names: the object itself, a painted row, or a row with a window of its own.
    struct Target {
        enum class Kind { Self, Painted, Windowed, None } kind = Kind::None;
        std::size_t row = 0;
    };
    Target targetOf(const VARIANT& child) const;
    /// The object of a row with a window, for `call` with CHILDID_SELF.
    IAccessible* windowedObject(std::size_t row) const;
    /// Child `id` as a VARIANT: a painted row's number, or a windowed row's object.
    VARIANT childAnswer(LONG id) const;
    LONG paintedState(std::size_t row) const;

    /// The answer for `child`: `self` for the object itself, `painted` with a painted row, and
    /// for a row with a window, `windowed` asked of that row's own object with CHILDID_SELF.
    template <typename Self, typename Painted, typename Windowed>
    HRESULT answer(const VARIANT& child, Self self, Painted painted, Windowed windowed) const
    {
        if (!window_)
            return CO_E_OBJNOTCONNECTED;
        const Target target = targetOf(child);
        switch (target.kind) {
        case Target::Kind::Self: return self();
        case Target::Kind::Painted: return painted(target.row);
        case Target::Kind::Windowed: {
            IAccessible* object = windowedObject(target.row);
            return object ? windowed(*object, childVariant(CHILDID_SELF)) : E_FAIL;
        }
        case Target::Kind::None: break;
        }
        return E_INVALIDARG;
    }
    const forms::Control& row(std::size_t index) const { return source_->form().controls[index]; }

    HWND window_;
    const PaintedFormSource* source_;
    std::vector<std::size_t> order_;
    ComPtr<IAccessible> standard_;
    AccessibleFacts own_;
};

} // namespace brimsel::win
