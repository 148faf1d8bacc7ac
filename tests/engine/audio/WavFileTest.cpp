#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound/WavWriter.h"

namespace {
TEST(WavFileTest, SkipsUnknownChunksBeforeTheSamples) {
    std::string file = WavWriter::Encode({5, 6, 7}, 44100);
    // Insert an odd-sized "LIST" chunk (padded to even) between fmt and data.
    const std::string list = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + std::string(1, '\0');
    file.insert(36, list);
    const auto format = WavFile::ParseFormat(file);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->FrameCount(), 3u);
    EXPECT_EQ(WavFile::DataOffset(file), 44u + list.size());
}

TEST(WavFileTest, RejectsWhatIsNotAPcmWave) {
    const std::string good = WavWriter::Encode({1, 2, 3, 4}, 44100);
    std::string compressed = good;
    compressed[20] = 3;  // format tag: floating point
    std::string truncated = good.substr(0, good.size() - 2);  // data chunk longer than the file
    std::string noFormat = good;
    noFormat.replace(12, 4, "junk");  // the samples come with no format
    for (const std::string& bad : {std::string(), std::string("RIFF"), good.substr(0, 40), compressed, truncated,
                                   noFormat, std::string("RIFX") + good.substr(4)}) {
        EXPECT_FALSE(WavFile::ParseFormat(bad)) << bad.size();
    }
}
}  // namespace
