// png-to-ico TARGET.ico PICTURE.png...: the build step that makes the program's icon file from
// its pictures at each size.
#include "IconFile.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: png-to-ico TARGET.ico PICTURE.png...\n";
        return 2;
    }
    std::vector<std::string> pngs;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        pngs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in) {
            std::cerr << "png-to-ico: cannot read " << argv[i] << '\n';
            return 1;
        }
    }
    std::string ico;
    std::string error;
    if (!brimsel::win::writeIco(pngs, ico, error)) {
        std::cerr << "png-to-ico: " << error << '\n';
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ico;
    if (!out.flush()) {
        std::cerr << "png-to-ico: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
