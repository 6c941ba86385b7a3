// Build-time tool: writes the program icon as the PNG file named on its command line, for the
// desktop's icon theme.
#include "icons/MainIcon.xpm"

#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    return QImage(MainIcon_xpm).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
