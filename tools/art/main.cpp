// Draws the game's sprite sheets into a folder: herobase_art <folder>.

#include <exception>
#include <iostream>

#include "tools/art/ArtGenerator.h"

// Takes exactly one argument and returns 2 with a usage line otherwise; a std::exception from
// WriteAll is printed and gives 1, and success prints the sheet count and gives 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: herobase_art <output folder>\n";
        return 2;
    }
    try {
        const auto names = ArtGenerator::WriteAll(argv[1]);
        std::cout << "herobase_art: " << names.size() << " sheets in " << argv[1] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "herobase_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
