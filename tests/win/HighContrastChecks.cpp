// brimsel.exe under a high-contrast colour scheme (black faces, white text, yellow links), set in
// the prefix's registry as the system's colour settings keep it: the screen is read back and its
// contrast measured as WCAG 2.1 does. The folder button's picture keeps its lines, drawn in the
// button text's colour, and About's links read on the black face.
#include "AboutParts.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "ScreenPixels.h"

#include "forms/Contrast.h"
#include "forms/Pictures.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace driver {
namespace {

using brimsel::forms::Colour;

const wchar_t* const ColoursKey = L"Control Panel\\Colors";

// The scheme, as the registry holds it: each system colour "R G B".
const std::pair<const wchar_t*, const wchar_t*> Scheme[] = {
    {L"ButtonFace", L"0 0 0"},       {L"ButtonText", L"255 255 255"},     {L"Window", L"0 0 0"},
    {L"WindowText", L"255 255 255"}, {L"HotTrackingColor", L"255 255 0"}, {L"GrayText", L"0 255 0"},
    {L"Hilight", L"0 0 255"},        {L"HilightText", L"255 255 255"},    {L"ButtonHilight", L"0 255 255"},
};

constexpr Colour Face = brimsel::forms::rgb(0, 0, 0);
constexpr Colour Text = brimsel::forms::rgb(255, 255, 255);

std::wstring registryValue(HKEY key, const wchar_t* name, bool& present)
{
    wchar_t value[64] = {};
    DWORD size = sizeof value - sizeof(wchar_t);
    present = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
    return value;
}

void setValue(HKEY key, const wchar_t* name, const std::wstring& value)
{
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// Sets the scheme for the programs `run` starts, and the prefix's own colours again afterwards.
void withHighContrast(Report& report, const std::function<void()>& run)
{
    HKEY colours = nullptr;
    if (!report.check(RegCreateKeyExW(HKEY_CURRENT_USER, ColoursKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                                      nullptr, &colours, nullptr)
                          == ERROR_SUCCESS,
                      "the prefix's colours can be set"))
        return;
    std::vector<std::pair<std::wstring, bool>> before;
    for (const auto& [name, value] : Scheme) {
        bool present = false;
        std::wstring old = registryValue(colours, name, present);
        before.emplace_back(std::move(old), present);
        setValue(colours, name, value);
    }
    run();
    for (std::size_t index = 0; index < std::size(Scheme); ++index) {
        if (before[index].second)
            setValue(colours, Scheme[index].first, before[index].first);
        else
            RegDeleteValueW(colours, Scheme[index].first);
    }
    RegCloseKey(colours);
}

Colour colourOf(std::uint32_t pixel)
{
    return brimsel::forms::rgb(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                               static_cast<std::uint8_t>(pixel));
}

// The folder button shows its picture with the picture's black lines in the button text's
// colour, where black would vanish on the black face.
void checkFolderPicture(Report& report, HWND main)
{
    const std::optional<brimsel::forms::PixelPicture> folders =
        brimsel::forms::pictureOf(brimsel::forms::Picture::FolderTree);
    if (!report.check(folders.has_value(), "the folder button's picture decodes"))
        return;
    brimsel::forms::PixelPicture expected = buttonImage(*folders, brimsel::forms::PictureState::Normal);
    int lines = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (!expected.isTransparent(x, y) && expected.at(x, y) == brimsel::forms::clBlack) {
                expected.pixels[static_cast<std::size_t>(y * expected.width + x)] = Text;
                ++lines;
            }
    const MemoryPicture shown = screenPixels(placeOnScreen(main, "SpeedButton1"));
    report.check(shown.valid() && lines > 0
                     && showsPictureAt(shown, expected, scaled(brimsel::forms::PictureSize, dpiOf(main))),
                 "the folder button shows its picture with its " + std::to_string(lines)
                     + " line pixels in the button text's white, "
                     + std::to_string(brimsel::forms::contrastRatio(Text, Face)).substr(0, 4) + ":1 on the face");
}

// The text of each of About's links reads on the face at the contrast text needs.
void checkLinks(Report& report, const Program& program, HWND main)
{
    clickSpeedButton(main, "InfoSpeedButton");
    const HWND about = findAbout(program);
    if (!report.check(about != nullptr, "the About dialog opens"))
        return;
    for (const char* name : {"HyperLabel1", "HyperLabel2"}) {
        const HWND link = aboutControl(about, name);
        RECT place{};
        GetWindowRect(link, &place);
        double clearest = 1;
        pollUntil(
            [&] {
                const MemoryPicture shown = screenPixels(place);
                for (int y = 0; shown.valid() && y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        clearest = std::max(clearest, brimsel::forms::contrastRatio(colourOf(shown.at(x, y)), Face));
                return clearest >= brimsel::forms::TextContrast;
            },
            StepLimitMs);
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.2f", clearest);
        report.check(clearest >= brimsel::forms::TextContrast,
                     std::string(name) + "'s text reads at " + ratio + ":1 on the black face (4.5:1 needed)");
    }
    PostMessageW(aboutControl(about, "ButtonOk"), BM_CLICK, 0, 0);
    report.check(pollUntil([&] { return !IsWindow(about) && IsWindowEnabled(main); }, StepLimitMs),
                 "\"&Ok\" closes it");
}

} // namespace

void checkHighContrast(Report& report, const Setup& setup)
{
    withHighContrast(report, [&] {
        Program program;
        const HWND main = startMainWindow(report, program, setup);
        if (!main)
            return;
        checkFolderPicture(report, main);
        checkLinks(report, program, main);
        clickSpeedButton(main, "SpeedButtonEsci");
        report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
    });
}

} // namespace driver
