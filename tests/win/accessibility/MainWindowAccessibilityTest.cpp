// The main window as a screen reader reads it: its painted label and speed buttons, and its
// fields and check box, each with its name, role, state, key, place and default action.
#include "AccessibleReading.h"

#include "CaseLabel.h"
#include "forms/FormTables.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"
#include "win/controls/FormControls.h"
#include "win/drawing/Dpi.h"
#include "win/forms/MainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brimsel {
namespace {

using forms::mainForm;

constexpr LONG ChildCount = 8;

class MainWindowAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        std::string error;
        codec_ = platform::AnsiCodec::open(error);
        ASSERT_TRUE(codec_) << error;
        window_ = std::make_unique<win::MainWindow>(fileSystem_, *codec_, nullptr,
                                                    [this](const std::string& url) { opened_.push_back(url); });
        window_->show(SW_SHOWNORMAL);
        object_ = test::objectOf(window_->handle());
        ASSERT_TRUE(object_) << "the main window hands out no object";
    }

    void TearDown() override
    {
        object_.Reset();
        window_.reset();
        // Closing the main window ends the program: here, only this test.
        test::takeQuitMessage();
        CoUninitialize();
    }

    HWND main() const { return window_->handle(); }
    HWND control(std::string_view name) const
    {
        const auto index =
            static_cast<std::size_t>(&forms::controlNamed(mainForm(), name) - mainForm().controls.data());
        return GetDlgItem(main(), win::FormControls::idOf(index));
    }
    // Where a row of the table lies on the screen at `dpi`.
    RECT placeOnScreen(std::string_view name, unsigned dpi) const
    {
        RECT place = win::scaledPlace(forms::controlNamed(mainForm(), name).bounds, dpi);
        MapWindowPoints(main(), HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

    platform::NativeFileSystem fileSystem_;
    std::optional<platform::AnsiCodec> codec_;
    std::vector<std::string> opened_;
    std::unique_ptr<win::MainWindow> window_;
    test::ComPtr<IAccessible> object_;
};

// The window's children in reading order, as a screen reader walks them.
struct ChildCase : test::LabelledCase {
    LONG id;
    const char* row;
    const wchar_t* name;
    LONG role;
    const wchar_t* shortcut;
    const wchar_t* defaultAction;
    bool painted;
};

const ChildCase Children[] = {
    {{"TitleCheckBox"},
     1,
     "TitleCheckBox",
     L"Titolo della compilation MP3",
     ROLE_SYSTEM_CHECKBUTTON,
     L"",
     L"Seleziona",
     false},
    {{"TitleEdit"}, 2, "TitleEdit", L"Titolo della compilation MP3", ROLE_SYSTEM_TEXT, L"", L"", false},
    {{"Label1"}, 3, "Label1", L"Directory di destinazione", ROLE_SYSTEM_STATICTEXT, L"", L"", true},
    {{"DirEdit"}, 4, "DirEdit", L"Directory di destinazione", ROLE_SYSTEM_TEXT, L"", L"", false},
    {{"SpeedButton1"}, 5, "SpeedButton1", L"Scegli la cartella", ROLE_SYSTEM_PUSHBUTTON, L"F4", L"Premi", true},
    {{"SpeedButton2"}, 6, "SpeedButton2", L"Esegui", ROLE_SYSTEM_PUSHBUTTON, L"Invio", L"Premi", true},
    {{"InfoSpeedButton"}, 7, "InfoSpeedButton", L"About...", ROLE_SYSTEM_PUSHBUTTON, L"Alt+A", L"Premi", true},
    {{"SpeedButtonEsci"}, 8, "SpeedButtonEsci", L"Esci", ROLE_SYSTEM_PUSHBUTTON, L"Alt+E", L"Premi", true},
};

// Each dpi makes a window of its own; the children are checked in one window, as a screen
// reader walks them, since every shown window costs Wine seconds to take down.
class MainWindowChildrenTest : public MainWindowAccessibilityTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(MainWindowChildrenTest, SayTheirNamesRolesKeysAndActionsAndLieWhereTheTableHasThem)
{
    const unsigned dpi = GetParam();
    if (dpi != win::BaseDpi) {
        // What the system tells a window moved to a monitor of that dpi.
        RECT frame{};
        GetWindowRect(main(), &frame);
        SendMessageW(main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    }
    long count = 0;
    ASSERT_EQ(object_->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, ChildCount);
    IAccessible& parent = *object_.Get();
    for (const ChildCase& child : Children) {
        SCOPED_TRACE(child.label);
        EXPECT_EQ(test::nameOf(parent, child.id), child.name);
        EXPECT_EQ(test::roleOf(parent, child.id), child.role);
        EXPECT_EQ(test::shortcutOf(parent, child.id), child.shortcut);
        EXPECT_EQ(test::defaultActionOf(parent, child.id), child.defaultAction);
        const RECT location = test::locationOf(parent, child.id);
        const RECT expected = placeOnScreen(child.row, dpi);
        if (child.painted) {
            EXPECT_TRUE(EqualRect(&location, &expected))
                << location.left << "," << location.top << " " << location.right - location.left << "x"
                << location.bottom - location.top;
            continue;
        }
        // A control with a window of its own is its own object, which the window hands out.
        VARIANT id{};
        id.vt = VT_I4;
        id.lVal = child.id;
        IDispatch* dispatch = nullptr;
        ASSERT_EQ(parent.get_accChild(id, &dispatch), S_OK);
        VARIANT answer{};
        answer.vt = VT_DISPATCH;
        answer.pdispVal = dispatch;
        const test::ComPtr<IAccessible> own = test::objectIn(answer);
        dispatch->Release();
        ASSERT_TRUE(own);
        EXPECT_EQ(test::nameOf(*own.Get()), child.name);
        // The window lies where the table has it; its object stands for its client area, inside
        // the field's sunken edge.
        RECT window{};
        GetWindowRect(control(child.row), &window);
        EXPECT_TRUE(EqualRect(&window, &expected));
        RECT client{};
        GetClientRect(control(child.row), &client);
        MapWindowPoints(control(child.row), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
        EXPECT_TRUE(EqualRect(&location, &client));
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, MainWindowChildrenTest, ::testing::Values(96u, 144u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "At" + std::to_string(info.param);
                         });

// What a screen reader says when the focus comes into a field: the field's own object, which it
// asks of the field itself. The label above it is painted, and names nothing by itself.
TEST_F(MainWindowAccessibilityTest, FieldsAreNamedByTheTextsThatLabelThem)
{
    for (const auto& [row, name] : {std::pair{"DirEdit", L"Directory di destinazione"},
                                    std::pair{"TitleEdit", L"Titolo della compilation MP3"}}) {
        const test::ComPtr<IAccessible> field = test::objectOf(control(row));
        ASSERT_TRUE(field) << row;
        EXPECT_EQ(test::nameOf(*field.Get()), name) << row;
        EXPECT_EQ(test::roleOf(*field.Get()), ROLE_SYSTEM_TEXT) << row;
    }
}

TEST_F(MainWindowAccessibilityTest, StatesFollowTheControls)
{
    IAccessible& parent = *object_.Get();
    // The destination field has the focus when the window shows; the title field is disabled
    // until the box is ticked.
    EXPECT_EQ(test::stateOf(parent, 4) & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE),
              STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE);
    EXPECT_TRUE(test::stateOf(parent, 2) & STATE_SYSTEM_UNAVAILABLE);
    EXPECT_FALSE(test::stateOf(parent, 1) & STATE_SYSTEM_CHECKED);
    VARIANT focus{};
    ASSERT_EQ(parent.get_accFocus(&focus), S_OK);
    const test::ComPtr<IAccessible> focused = test::objectIn(focus);
    VariantClear(&focus);
    ASSERT_TRUE(focused);
    EXPECT_EQ(test::nameOf(*focused.Get()), L"Directory di destinazione");

    SendMessageW(control("TitleCheckBox"), BM_CLICK, 0, 0);
    EXPECT_TRUE(test::stateOf(parent, 1) & STATE_SYSTEM_CHECKED);
    EXPECT_EQ(test::defaultActionOf(parent, 1), L"Deseleziona");
    EXPECT_FALSE(test::stateOf(parent, 2) & STATE_SYSTEM_UNAVAILABLE);

    // Speed buttons never take the focus; Enter presses "&Esegui", the default.
    const LONG execute = test::stateOf(parent, 6);
    EXPECT_TRUE(execute & STATE_SYSTEM_DEFAULT);
    EXPECT_FALSE(execute & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE));
    EXPECT_FALSE(test::stateOf(parent, 8) & STATE_SYSTEM_DEFAULT);
    EXPECT_EQ(test::roleOf(parent), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(test::nameOf(parent), L"Brimsel v1.1");
}

TEST_F(MainWindowAccessibilityTest, APointFindsThePaintedButtonOrTheFieldUnderIt)
{
    const auto middle = [this](std::string_view row) {
        const RECT place = placeOnScreen(row, win::BaseDpi);
        return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    };
    VARIANT found{};
    POINT point = middle("SpeedButton2");
    ASSERT_EQ(object_->accHitTest(point.x, point.y, &found), S_OK);
    EXPECT_EQ(found.vt, VT_I4);
    EXPECT_EQ(found.lVal, 6);

    point = middle("DirEdit");
    ASSERT_EQ(object_->accHitTest(point.x, point.y, &found), S_OK);
    const test::ComPtr<IAccessible> field = test::objectIn(found);
    VariantClear(&found);
    ASSERT_TRUE(field);
    EXPECT_EQ(test::nameOf(*field.Get()), L"Directory di destinazione");
}

TEST_F(MainWindowAccessibilityTest, TheDefaultActionClicksAPaintedButton)
{
    // "&About..." opens the About dialog, once the tool's call has returned.
    bool aboutShown = false;
    test::whileModal([] { return test::threadWindow(L"Informazioni", L"#32770"); },
                     [&](HWND about) {
                         aboutShown = true;
                         PostMessageW(about, WM_COMMAND, IDOK, 0);
                     });
    ASSERT_EQ(test::doDefaultAction(*object_.Get(), 7), S_OK);
    EXPECT_FALSE(aboutShown) << "the dialog opened inside the tool's call";
    EXPECT_TRUE(test::pumpUntil([&] { return aboutShown; }));

    // A label has no action; "&Esci" ends the program.
    EXPECT_EQ(test::doDefaultAction(*object_.Get(), 3), DISP_E_MEMBERNOTFOUND);
    ASSERT_EQ(test::doDefaultAction(*object_.Get(), 8), S_OK);
    bool quit = false;
    test::pumpUntil([&] { return quit = test::takeQuitMessage(); });
    EXPECT_TRUE(quit);
}

} // namespace
} // namespace brimsel
