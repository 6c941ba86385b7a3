// The version record and the icon as Windows reads them from the built brimsel-index.exe.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::wstring programPath()
{
    // The path comes from the build as a macro. It is widened byte by byte, which is right for
    // ASCII characters only.
    const std::string path = BRIMSEL_INDEX_EXE;
    return std::wstring(path.begin(), path.end());
}

class VersionRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(programPath().c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version record";
        // The buffer must have its size before it is filled. The pointers that value() returns
        // lead into it, so they hold as long as record is not changed.
        record.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(programPath().c_str(), 0, size, record.data()));
    }

    // The value at `key`, or nothing.
    std::pair<const void*, UINT> value(const std::wstring& key)
    {
        void* data = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(record.data(), key.c_str(), &data, &length))
            return {nullptr, 0};
        return {data, length};
    }

    std::wstring text(const std::wstring& name)
    {
        // The key names the language and code page of the string table: 0410 is Italian, and 04E4
        // is 1252 in hexadecimal.
        const auto [data, length] = value(L"\\StringFileInfo\\041004E4\\" + name);
        // Keeps a string that is absent apart from one that is there but empty, as several are
        // expected to be.
        if (!data)
            return L"(missing)";
        return std::wstring(static_cast<const wchar_t*>(data)).substr(0, length);
    }

    std::vector<char> record;
};

TEST_F(VersionRecordTest, FixedPart)
{
    const auto [data, length] = value(L"\\");
    // A key that is not found gives length 0, so this also stops the test before a null pointer is
    // read.
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(data);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    // 4 stands for 32-bit Windows, and the type 1 below for an application.
    EXPECT_EQ(fixed->dwFileOS, 0x4u);
    EXPECT_EQ(fixed->dwFileType, 0x1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

TEST_F(VersionRecordTest, ItalianStringsInCodePage1252)
{
    const auto [data, length] = value(L"\\VarFileInfo\\Translation");
    // One pair of 16-bit words, language and code page. They must agree with the key of the string
    // table, or programs that follow the pair would not find the strings.
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(data);
    EXPECT_EQ(translation[0], 0x0410);
    EXPECT_EQ(translation[1], 0x04E4);

    EXPECT_EQ(text(L"CompanyName"), L"");
    EXPECT_EQ(text(L"FileDescription"), L"Programma di supporto a Orvatune 2.x");
    EXPECT_EQ(text(L"FileVersion"), L"1.1.0.0");
    EXPECT_EQ(text(L"InternalName"), L"");
    // The wording is left open: the string only has to exist and not be empty.
    EXPECT_NE(text(L"LegalCopyright"), L"(missing)");
    EXPECT_NE(text(L"LegalCopyright"), L"");
    EXPECT_EQ(text(L"LegalTrademarks"), L"");
    EXPECT_EQ(text(L"OriginalFilename"), L"");
    EXPECT_EQ(text(L"ProductName"), L"Brimsel");
    EXPECT_EQ(text(L"ProductVersion"), L"1.1.0.0");
    EXPECT_EQ(text(L"Comments"), L"");
}

TEST(ProgramIconTest, MainIconHoldsEverySizeAndWindowsDrawsEach)
{
    // Loaded as data, so none of the program's code runs, while its resources can still be found.
    const HMODULE program = LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    const HRSRC group = FindResourceW(program, L"MAINICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    ASSERT_NE(group, nullptr) << "no icon named MAINICON";
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
    ASSERT_NE(directory, nullptr);
    // The group's header (reserved, type 1, count), then 14-byte entries: width, height (0 for
    // 256), colours, reserved, planes, bits per pixel, ...
    EXPECT_EQ(directory[2], 1);
    // The count is a 16-bit number with the low byte first, so for 4 the low byte is enough.
    ASSERT_EQ(directory[4], 4) << "four pictures";
    const int sides[] = {16, 32, 48, 256};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(sides[i]);
        const BYTE* entry = directory + 6 + 14 * i;
        // The mask turns 256 into 0, as the directory writes it, and leaves 16, 32 and 48 as they
        // are.
        EXPECT_EQ(entry[0], sides[i] & 0xFF);
        EXPECT_EQ(entry[1], sides[i] & 0xFF);
        EXPECT_EQ(entry[6], 32) << "full colour with alpha";

        // Windows scales the nearest picture when a size is absent, so a result of the right width
        // does not prove that the size is in the file. The directory checks above do that. No
        // shared flag is passed, so the icon is the test's own to destroy.
        const auto icon = static_cast<HICON>(LoadImageW(program, L"MAINICON", IMAGE_ICON, sides[i], sides[i], 0));
        ASSERT_NE(icon, nullptr) << "Windows cannot make an icon of it";
        ICONINFO info{};
        BITMAP picture{};
        // Makes copies of the icon's two bitmaps, which the caller has to delete apart from the
        // icon.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        GetObjectW(info.hbmColor, sizeof picture, &picture);
        EXPECT_EQ(picture.bmWidth, sides[i]);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    FreeLibrary(program);
}

} // namespace
