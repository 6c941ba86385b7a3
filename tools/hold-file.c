/* hold-file.exe PATH: opens PATH with no sharing at all, as an editor or a virus scanner may
 * hold a file, says "held" on standard output and keeps it so until its standard input ends.
 * tools/installer-test.sh holds an installed file with it while the installer runs: no other
 * process can then open it for writing, which Wine, like Windows, refuses with a sharing
 * violation. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        fputs("usage: hold-file.exe PATH\n", stderr);
        return 2;
    }
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "hold-file: cannot open the file (error %lu)\n", GetLastError());
        return 1;
    }
    puts("held");
    fflush(stdout);
    while (getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
}
