// xpm-to-ico SOURCE.xpm TARGET.ico: the build step that makes the program's icon file.
#include "IconFile.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: xpm-to-ico SOURCE.xpm TARGET.ico\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    brimsel::win::IndexedImage image;
    std::string ico;
    std::string error;
    if (!in || !brimsel::win::readXpm(source, image, error) || !brimsel::win::writeIco(image, ico, error)) {
        std::cerr << "xpm-to-ico: " << argv[1] << ": " << (error.empty() ? "cannot read" : error) << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << ico;
    if (!out.flush()) {
        std::cerr << "xpm-to-ico: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
