// Drives brimsel.exe from outside, through the calls a person's clicks or an accessibility tool
// would make: starts it, checks its windows and controls against the forms' tables and works
// them as a person would, group by group, each group on a brimsel.exe of its own.
//
//   WindowDriver <brimsel.exe> <sample collection> [group...]
//
// With no group named, every group runs. One line per check, "ok ..." or "FAIL ...", on
// standard output; exit status 1 when any failed, 2 for a bad command line. Every wait has a
// limit, and the program is terminated when one runs out, so that a window that stops
// answering never holds the run up.
#include "Checks.h"

#include "platform/Win32Text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Group {
    const wchar_t* name;
    void (*run)(driver::Report&, const driver::Setup&);
};

const Group Groups[] = {
    {L"main", driver::checkMainWindow},
    {L"folder", driver::checkFolderDialog},
    {L"about", driver::checkAboutDialog},
    {L"messages", driver::checkMessages},
    {L"keyboard", driver::checkKeyboardAlone},
    {L"reader", driver::checkScreenReader},
    {L"dpi", driver::checkHighDpi},
    {L"dpi-change", driver::checkDpiChange},
    {L"report", driver::checkReports},
    {L"given", driver::checkGivenFolder},
    {L"vanished", driver::checkVanishedFolder},
    {L"contrast", driver::checkHighContrast},
};

const Group* groupNamed(const std::wstring& name)
{
    for (const Group& group : Groups)
        if (name == group.name)
            return &group;
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: WindowDriver <brimsel.exe> <sample collection> [group...]\n");
        return 2;
    }
    std::vector<const Group*> chosen;
    for (int i = 3; i < argc; ++i) {
        const Group* group = groupNamed(argv[i]);
        if (!group) {
            std::fprintf(stderr, "WindowDriver: no group named \"%s\"\n",
                         brimsel::platform::narrowName(argv[i]).c_str());
            return 2;
        }
        chosen.push_back(group);
    }
    if (chosen.empty())
        for (const Group& group : Groups)
            chosen.push_back(&group);

    driver::Report report;
    const driver::Setup setup{argv[1], argv[2]};
    for (const Group* group : chosen) {
        std::printf("# %s\n", brimsel::platform::narrowName(group->name).c_str());
        // Each group finds the collection without an index, whatever the one before left.
        DeleteFileW((setup.folder + L"\\ALBUMS.INF").c_str());
        group->run(report, setup);
    }
    return report.failures() == 0 ? 0 : 1;
}
