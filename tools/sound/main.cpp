// Writes the game's sound effects and music into the folder named on the command line.

#include <exception>
#include <iostream>

#include "tools/sound/SoundGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_generator OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const auto written = SoundGenerator::WriteAll(argv[1]);
        std::cout << "sound: " << written.size() << " files in " << argv[1] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "sound generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
