// A stand-alone driver for the fuzz targets when libFuzzer is not in use (g++ builds): it runs
// the seed corpus and then a fixed number of deterministic mutations of it, so that CTest (and
// the sanitizer build) exercise the parser on every run.
//
//   fuzz_preferences CORPUS_DIR [ITERATIONS]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string s, RandomSource& random) {
    static const char* tokens[] = {"{", "}", "[", "]", "\"", ":", ",", "null", "1e999", "-2147483649", "\"int\"",
                                   "\"float\"", "\"string\"", "\\u0000", "\xff", "nan", "\"values\"",
                                   // XML: elements, attributes and the encodings of tile data
                                   "<", ">", "/>", "</", "=\"", "<layer>", "<data encoding=\"base64\" compression=\"zlib\">",
                                   "<chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\">", "&amp;", "<![CDATA[", "eJxjYGBgAAAABAAB"};
    const int edits = random.Range(1, 6);
    for (int e = 0; e < edits; ++e) {
        const int pos = s.empty() ? 0 : random.Range(0, static_cast<int>(s.size()));
        switch (random.Range(0, 4)) {
            case 0:
                if (!s.empty()) s.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(random.Range(1, 8)));
                break;
            case 1: s.insert(static_cast<std::size_t>(pos), tokens[random.Range(0, std::size(tokens))]); break;
            case 2:
                if (!s.empty()) s[static_cast<std::size_t>(pos) % s.size()] = static_cast<char>(random.Range(0, 256));
                break;
            default: s = s.substr(0, static_cast<std::size_t>(pos)); break;
        }
    }
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [ITERATIONS]\n", argv[0]);
        return 2;
    }
    const int iterations = argc > 2 ? std::atoi(argv[2]) : 20000;
    std::vector<std::string> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream in(entry.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (corpus.empty()) corpus.emplace_back("{}");
    for (const std::string& seed : corpus) Run(seed);
    RandomSource random(12345);
    for (int i = 0; i < iterations; ++i) Run(Mutate(corpus[static_cast<std::size_t>(random.Range(0, static_cast<int>(corpus.size())))], random));
    std::printf("ran %zu corpus files and %d mutations\n", corpus.size(), iterations);
    return 0;
}
