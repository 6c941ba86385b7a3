// No exception crosses a frame of the system's: what the program's code throws inside a method
// of an accessible object, a subclass procedure or a window procedure goes to the installed
// error reporter, and the system gets an answer as if the call had done nothing: an error
// HRESULT from a COM method, the default handling from a procedure.
#include "AccessibleReading.h"

#include "CaseLabel.h"
#include "forms/FormTables.h"
#include "win/accessibility/AccessibleWindow.h"
#include "win/accessibility/PaintedFormAccessible.h"
#include "win/core/ErrorReporter.h"
#include "win/core/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace brimsel {
namespace {

constexpr const char* Thrown = "the row is gone";

// A window for the objects to speak for: hidden, 200 pixels square at the screen's top left.
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)>;

OwnedWindow makeHost()
{
    return OwnedWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr),
                       &DestroyWindow);
}

// Records what the barriers report, in place of the standard error report, whose box would wait
// for an answer; puts the reporter it replaced back afterwards.
class ErrorBarrierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        previous_ = win::installErrorReporter([this](HWND owner, std::string_view message) {
            owners_.push_back(owner);
            reported_.emplace_back(message);
        });
        host_ = makeHost();
        ASSERT_TRUE(host_);
    }

    void TearDown() override
    {
        win::installErrorReporter(std::move(previous_));
        host_.reset();
        CoUninitialize();
    }

    HWND host() const { return host_.get(); }

    std::vector<std::string> reported_;
    std::vector<HWND> owners_;

private:
    win::ErrorReporter previous_;
    OwnedWindow host_{nullptr, &DestroyWindow};
};

// The main form, whose every row throws when the object asks about it.
class ThrowingRows final : public win::PaintedFormSource {
public:
    const forms::Form& form() const override { return forms::mainForm(); }
    HWND windowAt(std::size_t) const override { throw std::runtime_error(Thrown); }
    IAccessible* objectAt(std::size_t) const override { throw std::runtime_error(Thrown); }
    RECT placeOf(std::size_t) const override { throw std::runtime_error(Thrown); }
    bool isPushed(std::size_t) const override { throw std::runtime_error(Thrown); }
    std::optional<std::size_t> paintedRowAt(POINT) const override { throw std::runtime_error(Thrown); }
};

// A call a screen reader makes about child 1 (or, for a hit test, a point inside the window),
// which makes the object ask its rows.
struct ComCall : test::LabelledCase {
    HRESULT (*call)(IAccessible& object);
};

VARIANT firstChild()
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = 1;
    return child;
}

template <HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*)>
HRESULT askText(IAccessible& object)
{
    BSTR text = nullptr;
    const HRESULT result = (object.*method)(firstChild(), &text);
    SysFreeString(text);
    return result;
}

template <HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, VARIANT*)>
HRESULT askNumber(IAccessible& object)
{
    VARIANT answer{};
    const HRESULT result = (object.*method)(firstChild(), &answer);
    VariantClear(&answer);
    return result;
}

const ComCall ComCalls[] = {
    {{"Name"}, &askText<&IAccessible::get_accName>},
    {{"Value"}, &askText<&IAccessible::get_accValue>},
    {{"Description"}, &askText<&IAccessible::get_accDescription>},
    {{"KeyboardShortcut"}, &askText<&IAccessible::get_accKeyboardShortcut>},
    {{"DefaultAction"}, &askText<&IAccessible::get_accDefaultAction>},
    {{"Role"}, &askNumber<&IAccessible::get_accRole>},
    {{"State"}, &askNumber<&IAccessible::get_accState>},
    {{"Child"},
     [](IAccessible& object) {
         IDispatch* child = nullptr;
         const HRESULT result = object.get_accChild(firstChild(), &child);
         if (child)
             child->Release();
         return result;
     }},
    {{"Location"},
     [](IAccessible& object) {
         long left = 0;
         long top = 0;
         long width = 0;
         long height = 0;
         return object.accLocation(&left, &top, &width, &height, firstChild());
     }},
    {{"Navigate"},
     [](IAccessible& object) {
         VARIANT end{};
         const HRESULT result = object.accNavigate(NAVDIR_NEXT, firstChild(), &end);
         VariantClear(&end);
         return result;
     }},
    {{"HitTest"},
     [](IAccessible& object) {
         VARIANT found{};
         const HRESULT result = object.accHitTest(100, 100, &found);
         VariantClear(&found);
         return result;
     }},
    {{"Select"}, [](IAccessible& object) { return object.accSelect(SELFLAG_TAKEFOCUS, firstChild()); }},
    {{"DoDefaultAction"}, [](IAccessible& object) { return object.accDoDefaultAction(firstChild()); }},
};

class AccessibleObjectBarrierTest : public ErrorBarrierTest, public ::testing::WithParamInterface<ComCall> {};

TEST_P(AccessibleObjectBarrierTest, AnswersAnErrorAndReportsWhatItsRowsThrew)
{
    const ThrowingRows rows;
    // Handed out through the window, as a tool gets it.
    const win::AccessibleWindow accessible(
        host(), [&] { return win::makeAccessible<win::PaintedFormAccessible>(host(), rows); }, nullptr);
    const test::ComPtr<IAccessible> object = test::objectOf(host());
    ASSERT_TRUE(object);

    EXPECT_EQ(GetParam().call(*object.Get()), E_FAIL);
    EXPECT_EQ(reported_, std::vector<std::string>{Thrown});
    EXPECT_EQ(owners_, std::vector<HWND>{host()});
}

INSTANTIATE_TEST_SUITE_P(Methods, AccessibleObjectBarrierTest, ::testing::ValuesIn(ComCalls), test::ByLabel());

// The subclass that hands a window's object out: its object cannot be made, or its default
// action fails. The window answers as it would without the subclass.
TEST_F(ErrorBarrierTest, ASubclassProcedureFallsBackToTheWindowsOwnHandling)
{
    const OwnedWindow twin = makeHost();
    ASSERT_TRUE(twin);
    const LRESULT unsubclassed = SendMessageW(twin.get(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));

    const win::AccessibleWindow accessible(
        host(), []() -> test::ComPtr<win::AccessibleObject> { throw std::runtime_error("no object today"); },
        [](WPARAM) { throw std::runtime_error("no action today"); });
    EXPECT_EQ(SendMessageW(host(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), unsubclassed);
    EXPECT_EQ(SendMessageW(host(), win::defaultActionMessage(), CHILDID_SELF, 0), 0);
    EXPECT_EQ(reported_, (std::vector<std::string>{"no object today", "no action today"}));
    EXPECT_EQ(owners_, (std::vector<HWND>{host(), host()}));
}

// The window base's own barrier, which the others share.
class ThrowingWindow final : public win::Window {
public:
    ThrowingWindow()
    {
        win::WindowClass windowClass;
        windowClass.name = L"BrimselThrowingWindow";
        create(windowClass, L"", WS_POPUP, 0, nullptr);
    }

protected:
    bool onCommand(int, int, HWND) override { throw std::logic_error("no command today"); }
};

TEST_F(ErrorBarrierTest, AWindowProcedureReportsWhatAHandlerThrewAndAnswersZero)
{
    const ThrowingWindow window;
    EXPECT_EQ(SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0), 0);
    EXPECT_EQ(reported_, std::vector<std::string>{"no command today"});
    EXPECT_EQ(owners_, std::vector<HWND>{window.handle()});
}

} // namespace
} // namespace brimsel
