/*
 * Holds the contents of the three windows as constant tables, with a small builder that keeps each
 * entry short. A chain of calls on a temporary Row changes the defaults of one Control, and the
 * conversion at its end copies the result into the form's list. Rows refer to each other by name,
 * for labels, panels and drop-down buttons, at times to a row further down, so renaming a control
 * means changing its references in the same table too. Each table is built at the first call of
 * its function, which returns the same object from then on.
 */
#include "FormTables.h"

#include "BrimselVersion.h"

#include "index/Title.h"

namespace brimsel::forms {
namespace {

// Builds one row of a table: the kind, name, caption and place first, then only what differs
// from a plain control.
class Row {
public:
    Row(ControlKind kind, std::string_view name, std::string_view caption, Rect bounds)
    {
        control_.kind = kind;
        control_.name = name;
        control_.caption = caption;
        control_.bounds = bounds;
    }

    // Like the setters below, returns the row itself, so that a chain keeps working on one
    // temporary, which lives until the end of the full expression.
    Row& bold()
    {
        control_.bold = true;
        return *this;
    }
    Row& on(std::string_view panel)
    {
        control_.parent = panel;
        return *this;
    }
    // The order and the stop are separate: a row can hold a place in the order and still be passed
    // over. In the About table "Panel1" has order 1 without a stop, so Tab goes from 0 to 2.
    Row& tab(int order, bool stop)
    {
        control_.tabOrder = order;
        control_.tabStop = stop;
        return *this;
    }
    // Sets the alignment too, to Left when none is given, so it undoes an earlier aligned(). A row
    // that needs another alignment passes it here, as "Label8" does.
    Row& autoSized(Alignment alignment = Alignment::Left)
    {
        control_.autoSize = true;
        control_.alignment = alignment;
        return *this;
    }
    Row& aligned(Alignment alignment)
    {
        control_.alignment = alignment;
        return *this;
    }
    Row& disabled()
    {
        control_.enabled = false;
        return *this;
    }
    Row& readOnly()
    {
        control_.readOnly = true;
        return *this;
    }
    Row& maxLength(std::size_t characters)
    {
        control_.maxLength = characters;
        return *this;
    }
    Row& link(std::string_view url)
    {
        control_.url = url;
        return *this;
    }
    Row& edge(Edge edge)
    {
        control_.edge = edge;
        return *this;
    }
    Row& colour(Colour colour)
    {
        control_.textColour = colour;
        return *this;
    }
    Row& clipped()
    {
        control_.clippedByParent = true;
        return *this;
    }
    Row& showing(Picture picture)
    {
        control_.picture = picture;
        return *this;
    }
    Row& called(std::string_view name)
    {
        control_.accessibleName = name;
        return *this;
    }
    // Takes the other row's name, not its caption: "TitleEdit" gives "TitleCheckBox", whose
    // caption then describes the field.
    Row& labelledBy(std::string_view label)
    {
        control_.labelledBy = label;
        return *this;
    }
    Row& dropsDown(std::string_view button)
    {
        control_.dropDown = button;
        return *this;
    }
    Row& decorative()
    {
        control_.decorative = true;
        return *this;
    }

    // Not explicit, so that a Row can stand where the list of controls takes a Control; the copy
    // outlives the temporary Row.
    operator Control() const { return control_; }

private:
    Control control_;
};

using K = ControlKind;

} // namespace

// The version macro has to expand to a string literal, since it is joined to the literal before
// it. The bottom buttons end at 256 + 73 = 329 of 332 pixels across and at 90 + 25 = 115 of 118
// down, so a wider or lower button soon needs a larger form.
const Form& mainForm()
{
    static const Form form{
        "MainForm",
        "Brimsel v" BRIMSEL_VERSION_SHORT,
        332,
        118,
        {
            Row(K::SpeedButton, "SpeedButtonEsci", "&Esci", {256, 90, 73, 25}).showing(Picture::Esci),
            Row(K::Label, "Label1", "Directory di destinazione", {3, 48, 141, 13}).bold(),
            Row(K::SpeedButton, "SpeedButton1", "", {304, 64, 23, 22})
                .showing(Picture::FolderTree)
                .called(FolderButtonName),
            Row(K::SpeedButton, "InfoSpeedButton", "&About...", {130, 90, 73, 25}).showing(Picture::Book),
            Row(K::SpeedButton, "SpeedButton2", "&Esegui", {3, 90, 73, 25}).showing(Picture::Tick),
            Row(K::Edit, "DirEdit", "", {2, 64, 295, 21}).tab(0, true).labelledBy("Label1").dropsDown("SpeedButton1"),
            // The title is taken only while the check box is ticked.
            Row(K::Edit, "TitleEdit", "", {2, 24, 327, 21})
                .tab(1, true)
                .disabled()
                .maxLength(MaxTitleCharacters)
                .labelledBy("TitleCheckBox"),
            Row(K::CheckBox, "TitleCheckBox", "Titolo della compilation MP3", {2, 2, 183, 17}).bold().tab(2, true),
        },
        "SpeedButton2",
        "",
    };
    return form;
}

// "DirEdit" is also a name in the main form, so a control's name identifies it only within its own
// form. The rows stack closely: the list ends at 41 + 177 = 218 and the drive selector starts at
// 220.
const Form& selectDirForm()
{
    // "&OK" has the focus first; Tab goes on to the drive selector and the folder list, so
    // that a keyboard alone can move between drives and folders.
    static const Form form{
        "SelectDirForm",
        "",
        306,
        271,
        {
            Row(K::PushButton, "SDButtonOK", "&OK", {117, 243, 75, 25}).tab(0, true),
            Row(K::DriveSelector, "DriveComboBox", "", {2, 220, 303, 19}).tab(1, true).called(DriveSelectorName),
            Row(K::FolderList, "DirectoryListBox", "", {2, 41, 303, 177}).tab(2, true).called(FolderListName),
            Row(K::Edit, "DirEdit", "", {2, 17, 303, 21}).tab(3, false).readOnly().labelledBy("StaticText1"),
            Row(K::StaticText, "StaticText1", "Directory di destinazione", {3, 0, 145, 17}).bold().tab(4, false),
        },
        "SDButtonOK",
        "Directory di destinazione",
    };
    return form;
}

// Both copies of the title are 330 wide, as the panel is, but start at 5 and 3; measured from the
// panel's corner they run past its right edge, hence clipped(). The frame spans 96 to 141 and has
// to keep the text lines at 104 and 120, each 13 high, inside it.
const Form& aboutForm()
{
    // In drawing order, each over the ones before it: the frame under the lines it surrounds,
    // and on the panel the white copy of the title under the navy one, 2 pixels left and 1 up,
    // so that the white shows as a light edge below and right of the letters.
    static const Form form{
        "AboutForm",
        "Informazioni",
        344,
        170,
        {
            Row(K::Bevel, "Bevel1", "", {8, 96, 329, 45}).edge(Edge::Lowered).decorative(),
            Row(K::Label, "Label5", AboutCreditLine, {8, 80, 182, 13}).autoSized(),
            Row(K::Label, "Label8", "Questo programma \xC3\xA8 di supporto a Orvatune v2.x o maggiore.",
                {8, 64, 291, 13})
                .autoSized(Alignment::Right),
            Row(K::Label, "Label9", "Per informazioni, suggerimenti, rilevamento di errori e aggiornamenti",
                {14, 104, 314, 13})
                .autoSized(),
            Row(K::Label, "Label10", "futuri fare riferimento al seguente indirizzo :", {14, 120, 199, 13}).autoSized(),
            // The links take the focus after "&Ok", so that a keyboard alone can open them.
            Row(K::HyperLabel, "HyperLabel1", AboutMailAddress, {245, 80, 89, 13})
                .autoSized()
                .link(AboutMailUrl)
                .tab(2, true),
            Row(K::HyperLabel, "HyperLabel2", AboutWebAddress, {222, 120, 106, 13})
                .autoSized()
                .link(AboutWebUrl)
                .tab(3, true),
            Row(K::PushButton, "ButtonOk", "&Ok", {130, 144, 95, 25}).tab(0, true),
            Row(K::Panel, "Panel1", "", {5, 8, 330, 49}).tab(1, false).edge(Edge::Raised),
            Row(K::Label, "Label1", "Brimsel", {5, 4, 330, 44})
                .on("Panel1")
                .bold()
                .aligned(Alignment::Centre)
                .colour(clWhite)
                .clipped()
                .decorative(),
            Row(K::Label, "Label2", "Brimsel", {3, 3, 330, 44})
                .on("Panel1")
                .bold()
                .aligned(Alignment::Centre)
                .colour(clNavy)
                .clipped(),
            Row(K::Label, "Label3", "Versione " BRIMSEL_VERSION_SHORT, {8, 31, 59, 13}).on("Panel1").autoSized(),
            Row(K::Label, "Label4", "Data Rilascio : 20.10.2000", {195, 31, 126, 13})
                .on("Panel1")
                .autoSized(Alignment::Right),
        },
        "ButtonOk",
        "",
    };
    return form;
}

} // namespace brimsel::forms
