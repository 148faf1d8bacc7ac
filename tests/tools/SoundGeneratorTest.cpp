/*
 * Checks the generated sound effects and music by looking at the WAV bytes SoundGenerator
 * produces. The first test writes everything to disk twice and compares the results; the other two
 * build files in memory and parse them with WavFile. Their loudness and seam checks then go
 * through Samples to reach the 16-bit values.
 */
#include "tools/sound/SoundGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tools/sound/MusicLoop.h"

namespace {
std::vector<std::int16_t> Samples(const std::string& file) {
    // Both results are dereferenced straight away, so callers first assert that the file parses.
    // Halving the byte count assumes 16-bit samples, and the raw copy assumes a little-endian
    // host, as WAV stores the low byte first.
    const auto offset = WavFile::DataOffset(file);
    const auto format = WavFile::ParseFormat(file);
    std::vector<std::int16_t> samples(format->dataBytes / 2);
    std::memcpy(samples.data(), file.data() + *offset, samples.size() * 2);
    return samples;
}

TEST(SoundGeneratorTest, WritesTheSameBytesEveryRun) {
    TempFolder first, second;
    const auto names = SoundGenerator::WriteAll(first.Path());
    EXPECT_EQ(SoundGenerator::WriteAll(second.Path()), names);
    for (const std::string& name : names) {
        const std::string a = Files::Read(first / (name + ".wav"), Files::Kind::Sound);
        const std::string b = Files::Read(second / (name + ".wav"), Files::Kind::Sound);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole binary files; the
        // message names the sound instead.
        EXPECT_TRUE(a == b) << name << " differs between runs";
    }
    EXPECT_TRUE(Files::Exists(first / SoundGenerator::StampName));
}

TEST(SoundGeneratorTest, EverySoundOfTheGameIsAnAudibleMonoWav) {
    const std::set<std::string> ids = {"collect_loot", "hit1",  "button", "craft",     "die",      "no_ammo", "hit2",
                                       "fart",         "pickaxe", "sword", "bow", "metal_hit", "tree_hit", "laser"};
    std::set<std::string> made;
    for (const SoundEffectRow& row : SoundGenerator::Effects()) {
        made.insert(row.name);
        const std::string file = SoundGenerator::EffectFile(row);
        const auto format = WavFile::ParseFormat(file);
        ASSERT_TRUE(format) << row.name;
        EXPECT_EQ(format->channels, 1);
        EXPECT_EQ(format->sampleRate, 44100);
        EXPECT_EQ(format->bitsPerSample, 16);
        EXPECT_EQ(file.size(), 44 + format->dataBytes);
        EXPECT_GT(format->Duration(), 0.02) << row.name;
        EXPECT_LT(format->Duration(), 1.5) << row.name;
        int peak = 0;
        // Widened to int, -32768 has the absolute value 32768, which 16 bits can't hold.
        for (std::int16_t s : Samples(file)) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 20000) << row.name << " is too quiet";
    }
    // Comparing sets catches a missing sound as well as an extra one.
    EXPECT_EQ(made, ids);
}

TEST(SoundGeneratorTest, MusicIsALongLoopThatJoinsWithoutAClick) {
    const std::string file = SoundGenerator::MusicFile();
    const auto format = WavFile::ParseFormat(file);
    ASSERT_TRUE(format);
    EXPECT_GE(format->Duration(), 30);
    EXPECT_LE(format->Duration(), 60);
    EXPECT_NEAR(format->Duration(), MusicLoop::Seconds(), 1e-4);

    // Across the seam the wave moves no more than it does between neighbours elsewhere.
    const auto samples = Samples(file);
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    // The relative check alone would accept a loud seam if the tune held one sharp jump, so this
    // caps it at about 12% of full scale (4000 of 32767).
    EXPECT_LT(std::abs(samples.front() - samples.back()), 4000);
}
}  // namespace
