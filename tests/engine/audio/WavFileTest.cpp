#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
TEST(WavFileTest, EncodedFilesReadBackWithTheirFormatAndSamples) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string file = WavFile::Encode(samples, 22050, 2);
    ASSERT_EQ(file.size(), 44u + 12u);
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
    const auto format = WavFile::ParseFormat(file);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->channels, 2);
    EXPECT_EQ(format->sampleRate, 22050);
    EXPECT_EQ(format->bitsPerSample, 16);
    EXPECT_EQ(format->FrameCount(), 3u);
    EXPECT_DOUBLE_EQ(format->Duration(), 3.0 / 22050);
    EXPECT_EQ(WavFile::DataOffset(file), 44u);
    // Little-endian samples: -32768 is 00 80.
    EXPECT_EQ(static_cast<unsigned char>(file[44 + 8]), 0x00);
    EXPECT_EQ(static_cast<unsigned char>(file[44 + 9]), 0x80);
}

TEST(WavFileTest, SkipsUnknownChunksBeforeTheSamples) {
    std::string file = WavFile::Encode({5, 6, 7}, 44100);
    // Insert an odd-sized "LIST" chunk (padded to even) between fmt and data.
    const std::string list = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + std::string(1, '\0');
    file.insert(36, list);
    const auto format = WavFile::ParseFormat(file);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->FrameCount(), 3u);
    EXPECT_EQ(WavFile::DataOffset(file), 44u + list.size());
}

TEST(WavFileTest, RejectsWhatIsNotAPcmWave) {
    const std::string good = WavFile::Encode({1, 2, 3, 4}, 44100);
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
