// On which controls a key typed alone is offered to the access keys.
#include "forms/FormAccessKeys.h"
#include "forms/FormTables.h"

#include <gtest/gtest.h>

#include <string>

namespace brimsel::forms {
namespace {

std::string names(const std::vector<const Control*>& controls)
{
    std::string text;
    for (const Control* control : controls)
        text += (text.empty() ? "" : " ") + std::string(control->name);
    return text;
}

TEST(PlainKeyControlsTest, AreTheFocusableControlsThatTakeNoTypedCharacters)
{
    EXPECT_EQ(names(plainKeyControls(mainForm())), "TitleCheckBox");
    // The lists take typed letters to move through their lines; the OK button takes none.
    EXPECT_EQ(names(plainKeyControls(selectDirForm())), "SDButtonOK");
    EXPECT_EQ(names(plainKeyControls(aboutForm())), "ButtonOk");
}

TEST(PlainKeyControlsTest, TheKeyAloneOnOkReachesOk)
{
    const Form& form = selectDirForm();
    ASSERT_NE(accessKeyControl(form, U'o'), nullptr);
    EXPECT_EQ(accessKeyControl(form, U'o')->name, "SDButtonOK");
}

} // namespace
} // namespace brimsel::forms
