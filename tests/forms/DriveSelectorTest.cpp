// The folder dialog's drive selector: its captions, and the volume it shows for a folder.
#include "forms/DriveSelector.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

// One volume and the caption expected for it. The path style is given explicitly, so the Windows
// cases run on any platform.
struct CaptionCase : test::LabelledCase {
    platform::PathStyle style;
    platform::Volume volume;
    const char* caption;
};

class VolumeCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(VolumeCaptionTest, ShowsTheRootAndItsLabelOrShare)
{
    EXPECT_EQ(volumeCaption(GetParam().volume, GetParam().style), GetParam().caption);
}

using platform::VolumeKind;

// The kind decides how the label appears: in square brackets for fixed, CD and RAM disks, bare
// after a blank for a network share, and not at all for a removable volume, even though "STICK" is
// supplied. An empty label leaves no empty brackets behind. A Windows root also loses its
// backslash, so "M:\" starts the caption as "m:".
INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumeCaptionTest,
    ::testing::Values(
        CaptionCase{{"FixedWithLabel"}, platform::PathStyle::Posix, {"/vol", "Dati", VolumeKind::Fixed}, "/vol [Dati]"},
        CaptionCase{{"FixedWithoutLabel"}, platform::PathStyle::Posix, {"/vol", "", VolumeKind::Fixed}, "/vol"},
        CaptionCase{{"CdKeepsTheLabelsCase"},
                    platform::PathStyle::Posix,
                    {"/vol", "Audio_CD", VolumeKind::CdRom},
                    "/vol [Audio_CD]"},
        CaptionCase{{"RamDisk"}, platform::PathStyle::Posix, {"/vol", "ram", VolumeKind::RamDisk}, "/vol [ram]"},
        CaptionCase{{"NetworkShareName"},
                    platform::PathStyle::Posix,
                    {"/vol", "//nas/musica", VolumeKind::Network},
                    "/vol //nas/musica"},
        CaptionCase{
            {"RemovableShowsNoLabel"}, platform::PathStyle::Posix, {"/vol", "STICK", VolumeKind::Removable}, "/vol"},
        // On Windows the label and the share's name come in the case of the letter: lower.
        CaptionCase{
            {"DriveInLowerCase"}, platform::PathStyle::Windows, {"C:\\", "SISTEMA", VolumeKind::Fixed}, "c: [sistema]"},
        CaptionCase{{"NetworkDrive"},
                    platform::PathStyle::Windows,
                    {"M:\\", "\\\\NAS\\Musica", VolumeKind::Network},
                    "m: \\\\nas\\musica"}),
    test::ByLabel());

// The result is an index into the list passed in, or -1 when no root holds the path.
TEST(VolumeIndexTest, TheDeepestRootThatHoldsThePath)
{
    // The order is deliberately not by depth: "/" holds each path below and stands first, so
    // taking the first match would give 0 for "/media/usb/Musica" instead of 1.
    const std::vector<platform::Volume> volumes{
        {"/", {}, VolumeKind::Fixed}, {"/media/usb", {}, VolumeKind::Removable}, {"/home", {}, VolumeKind::Fixed}};
    EXPECT_EQ(volumeIndexOf(volumes, "/", platform::PathStyle::Posix), 0);
    EXPECT_EQ(volumeIndexOf(volumes, "/etc", platform::PathStyle::Posix), 0);
    EXPECT_EQ(volumeIndexOf(volumes, "/media/usb", platform::PathStyle::Posix), 1);
    EXPECT_EQ(volumeIndexOf(volumes, "/media/usb/Musica", platform::PathStyle::Posix), 1);
    // A name that merely begins like a root is not inside it.
    EXPECT_EQ(volumeIndexOf(volumes, "/media/usbkey", platform::PathStyle::Posix), 0);
    EXPECT_EQ(volumeIndexOf(volumes, "/home/anna", platform::PathStyle::Posix), 2);
    // With only "/media/usb" in the list there is no "/" to fall back on, hence -1.
    EXPECT_EQ(volumeIndexOf({volumes[1]}, "/home", platform::PathStyle::Posix), -1);

    const std::vector<platform::Volume> drives{{"C:\\", {}, VolumeKind::Fixed}, {"D:\\", {}, VolumeKind::CdRom}};
    EXPECT_EQ(volumeIndexOf(drives, "d:\\Musica", platform::PathStyle::Windows), 1) << "drive letters in either case";
    // A bare drive without its backslash still belongs to the root "C:\".
    EXPECT_EQ(volumeIndexOf(drives, "c:", platform::PathStyle::Windows), 0);
    // A share path lies on neither lettered drive.
    EXPECT_EQ(volumeIndexOf(drives, "\\\\nas\\musica", platform::PathStyle::Windows), -1);
}

} // namespace
} // namespace brimsel::forms
