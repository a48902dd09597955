/*
 * Checks that LoadWavClip turns a 16-bit PCM file into mono float samples at the file's own rate,
 * and that an unusable file still gives a clip: a silent one of the length the caller stated, with
 * one error logged. Wav builds the bytes in memory, and the fixture writes them to a directory of
 * its own that it removes at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavClip.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// A 16-bit PCM WAV file of the given channels (interleaved samples) and rate.
std::string Wav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate) {
    std::string out;
    // Numbers go out lowest byte first, as WAV requires, whatever the byte order of the machine:
    // 8000 is 0x1F40 and becomes 40 1F 00 00.
    const auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto put16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for the WAVE mark, 24 for the format chunk
    // and 8 for the data header make 36, plus the samples.
    put32(36 + bytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    out += "data";
    put32(bytes);
    for (const int16_t s : samples)
        put16(static_cast<uint16_t>(s));
    return out;
}

class WavClipTest : public ::testing::Test {
protected:
    WavClipTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("thaw-wav-" + std::string(test->name()));
        fs::create_directories(dir);
    }
    ~WavClipTest() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& bytes) const {
        const fs::path file = dir / name;
        // Binary mode keeps newline bytes in the samples from being translated on Windows. The
        // temporary stream closes at the end of the statement, so the file is complete before its
        // path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    eng::test::LogCapture log;
    fs::path dir;
};

TEST_F(WavClipTest, AWavFileGivesMonoSamplesAtItsRate) {
    const auto mono = eng::LoadWavClip(Write("mono.wav", Wav({0, 16384, -16384, 32767}, 1, 8000)), "mono", 9);
    ASSERT_TRUE(mono->HasSamples());
    EXPECT_EQ(mono->SampleRate(), 8000);
    EXPECT_FLOAT_EQ(mono->Length(), 4.0f / 8000) << "the file's length, not the stated one";
    ASSERT_EQ(mono->Samples().size(), 4u);
    EXPECT_NEAR(mono->Samples()[1], 0.5f, 1e-3f);
    EXPECT_NEAR(mono->Samples()[2], -0.5f, 1e-3f);

    // Stereo is mixed down: each sample the mean of its two channels.
    const auto stereo =
        eng::LoadWavClip(Write("stereo.wav", Wav({16384, 0, 16384, 16384}, 2, 22050)), "stereo", 0);
    // Four interleaved values are two stereo samples: (16384 + 0) / 2 = 8192, which is 0.25 of
    // full scale, and then 0.5.
    ASSERT_EQ(stereo->Samples().size(), 2u);
    EXPECT_EQ(stereo->SampleRate(), 22050);
    EXPECT_NEAR(stereo->Samples()[0], 0.25f, 1e-2f);
    EXPECT_NEAR(stereo->Samples()[1], 0.5f, 1e-2f);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(WavClipTest, AFileThatCannotBeReadGivesASilentClipOfTheStatedLengthAndOneErrorLine) {
    // Cut to 20 bytes, this file ends right after the format chunk's size, before any format
    // field.
    const std::string good = Wav({100, 200, 300, 400}, 1, 8000);
    struct Case {
        std::string name;
        fs::path file;
    };
    for (const Case& c :
         {Case{"missing", dir / "missing.wav"}, Case{"not a wav", Write("text.wav", "hello")},
          Case{"cut short", Write("short.wav", good.substr(0, 20))}, Case{"empty", Write("empty.wav", "")}}) {
        SCOPED_TRACE(c.name);
        // The log is shared by the four cases, so each one measures its own increase.
        const size_t before = log.Errors();
        const auto clip = eng::LoadWavClip(c.file, "audio/" + c.name, 0.4f);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->HasSamples());
        EXPECT_FLOAT_EQ(clip->Length(), 0.4f);
        EXPECT_EQ(clip->Name(), "audio/" + c.name);
        EXPECT_EQ(log.Errors(), before + 1);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.file.string()));
    }
}

} // namespace
