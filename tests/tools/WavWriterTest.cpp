/*
 * Encodes six samples as stereo, reads the format back through WavFile, and checks the header text
 * and one sample's raw bytes directly.
 */
#include "tools/sound/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {
TEST(WavWriterTest, FilesReadBackWithTheirFormatAndSamples) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string file = WavWriter::Encode(samples, 22050, 2);
    // Six 16-bit samples take 12 bytes after the 44-byte header, and make 3 frames at two
    // channels.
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
    // The cast matters where char is signed: 0x80 would otherwise compare as -128.
    EXPECT_EQ(static_cast<unsigned char>(file[44 + 9]), 0x80);
}
}  // namespace
