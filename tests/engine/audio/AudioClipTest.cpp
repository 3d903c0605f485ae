/*
 * Builds small WAV and Ogg Vorbis files byte by byte and checks what AudioClip and AudioFileInfo
 * learn from them: rate, channels, duration, and the error text for broken files. The functions at
 * the top make the bytes; the AudioClipFiles fixture writes them to a folder and loads them from
 * there. The last two tests go without made files: one covers the device handle that a clip
 * carries, the other walks the shipped sounds.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Errors.h"
#include "engine/data/AssetRegistry.h"
#include "support/ShippedAssets.h"

namespace engine {
namespace {

// Puts the lowest byte first, as RIFF and Ogg store their numbers: 22050 is 0x5622, so in four
// bytes it becomes 22 56 00 00.
void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Makes a silent 16-bit PCM file. A frame holds one sample for each channel, so 11025 frames in
// stereo take 11025 * 2 * 2 = 44100 bytes of data.
std::string Wav(int rate, int channels, int frames) {
    std::string fmt;
    // The fmt fields have a fixed order: format tag (1 is PCM), channels, rate, bytes per second,
    // bytes per frame, bits per sample.
    PutLittleEndian(fmt, 1, 2);
    PutLittleEndian(fmt, static_cast<std::uint64_t>(channels), 2);
    PutLittleEndian(fmt, static_cast<std::uint64_t>(rate), 4);
    PutLittleEndian(fmt, static_cast<std::uint64_t>(rate * channels * 2), 4);
    PutLittleEndian(fmt, static_cast<std::uint64_t>(channels * 2), 2);
    PutLittleEndian(fmt, 16, 2);
    const std::string data(static_cast<std::size_t>(frames * channels * 2), '\0');
    std::string wav = "RIFF";
    PutLittleEndian(wav, 4 + 8 + fmt.size() + 8 + data.size(), 4);
    wav += "WAVE";
    // An odd-sized chunk before fmt checks the word alignment of the walk.
    wav += "LIST";
    // The size says 3 although 4 bytes follow: RIFF pads an odd chunk to an even length and leaves
    // the padding out of the size. A walk that skipped just 3 bytes would miss the start of "fmt
    // ".
    PutLittleEndian(wav, 3, 4);
    // The explicit length keeps the closing zero, which a string made from a plain literal would
    // drop.
    wav += std::string("abc\0", 4);
    wav += "fmt ";
    PutLittleEndian(wav, fmt.size(), 4);
    wav += fmt + "data";
    PutLittleEndian(wav, data.size(), 4);
    return wav + data;
}

// Makes a page with a single segment. The packet must stay below 255 bytes, because its length
// sits in one byte and 255 there would mean that the packet goes on. Type 2 marks the first page
// of a stream and 4 the last.
std::string OggPage(int type, std::int64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';
    page += static_cast<char>(type);
    PutLittleEndian(page, static_cast<std::uint64_t>(granule), 8);
    // Serial number, page number and checksum. The last two stay zero, so these pages suit only a
    // reader that does not verify them.
    PutLittleEndian(page, 0x1234, 4);
    PutLittleEndian(page, 0, 4);
    PutLittleEndian(page, 0, 4);
    page += static_cast<char>(1);
    page += static_cast<char>(packet.size());
    return page + packet;
}

// The duration follows from the granule position of the last page, which is where samples goes:
// 96000 at a rate of 48000 is 2 seconds. The middle page carries half of it, so reading the wrong
// page gives a wrong duration.
std::string OggVorbis(int rate, int channels, std::int64_t samples) {
    std::string id = std::string("\x01vorbis", 7);
    PutLittleEndian(id, 0, 4);
    id += static_cast<char>(channels);
    PutLittleEndian(id, static_cast<std::uint64_t>(rate), 4);
    id += std::string(15, '\0');
    // The last packet holds the capture pattern, which must not pass for a page.
    return OggPage(2, 0, id) + OggPage(0, samples / 2, "audio") + OggPage(4, samples, "xxOggSxx");
}

class AudioClipFiles : public ::testing::Test {
  protected:
    AudioClipFiles() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the running test, so tests of this fixture that run at the
        // same time do not touch each other's files.
        _dir = std::filesystem::temp_directory_path() / ("marrowby-audio-" + std::string(test->name()));
        std::filesystem::create_directories(_dir / "sounds");
    }
    ~AudioClipFiles() override { std::filesystem::remove_all(_dir); }

    // The full path is the one to read; the relative one becomes the clip's AssetPath and the name
    // in its errors.
    std::shared_ptr<AudioClip> Load(const std::string& path) const {
        return AudioClip::FromFile((_dir / path).string(), path);
    }

    void Write(const std::string& path, const std::string& bytes) const {
        std::ofstream(_dir / path, std::ios::binary) << bytes;
    }

    std::filesystem::path _dir;
};

TEST_F(AudioClipFiles, WavAndOggHeadersGiveRateChannelsAndDuration) {
    Write("sounds/Tap.wav", Wav(22050, 2, 11025));
    Write("sounds/Music.ogg", OggVorbis(48000, 1, 96000));

    const auto wav = Load("sounds/Tap.wav");
    EXPECT_EQ(wav->Name(), "Tap");
    EXPECT_EQ(wav->AssetPath(), "sounds/Tap.wav");
    EXPECT_EQ(wav->FullPath(), _dir / "sounds/Tap.wav");
    EXPECT_EQ(wav->SampleRate(), 22050);
    EXPECT_EQ(wav->Channels(), 2);
    // 11025 frames at 22050 a second; counting the samples of both channels would give 1.0.
    EXPECT_DOUBLE_EQ(wav->Duration(), 0.5);

    const auto ogg = Load("sounds/Music.ogg");
    EXPECT_EQ(ogg->Name(), "Music");
    EXPECT_EQ(ogg->SampleRate(), 48000);
    EXPECT_EQ(ogg->Channels(), 1);
    EXPECT_DOUBLE_EQ(ogg->Duration(), 2.0);
}

TEST_F(AudioClipFiles, LoadersForWavAndOggMakeClips) {
    Write("sounds/Tap.wav", Wav(44100, 1, 4410));
    Write("sounds/Music.ogg", OggVorbis(44100, 1, 44100));
    AudioClip::RegisterLoaders();
    for (const char* path : {"sounds/Tap.wav", "sounds/Music.ogg"}) {
        SCOPED_TRACE(path);
        const std::string extension = std::filesystem::path(path).extension().string();
        const AssetRegistry::Loader* loader = AssetRegistry::FindLoader(extension);
        ASSERT_NE(loader, nullptr);
        // The cast shows that the loader found by extension made an AudioClip and not some other
        // asset.
        const auto clip = std::dynamic_pointer_cast<AudioClip>((*loader)((_dir / path).string(), path));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->AssetPath(), path);
    }
}

TEST_F(AudioClipFiles, MissingOrUnreadableFilesThrowDataErrorNamingTheFile) {
    std::string noData = Wav(44100, 1, 10);
    // Ten mono frames are 20 bytes, and the chunk header adds 8.
    noData.resize(noData.size() - 28); // cuts the data chunk off
    std::string noFmt = Wav(44100, 1, 10);
    // Under an unknown name the chunk is passed over, which leaves data without a format.
    noFmt.replace(noFmt.find("fmt "), 4, "junk");
    struct Case {
        std::string bytes;
        std::string error;
    };
    // In the last case the first page takes 59 bytes, 28 of header and 31 of packet, so a cut at
    // 80 leaves only 21 bytes of the second page.
    const Case cases[] = {
        {"", "neither a WAV nor an Ogg Vorbis file"},
        {"just some text, long enough", "neither a WAV nor an Ogg Vorbis file"},
        {noData, "WAV file without a data chunk"},
        {noFmt, "WAV file without a usable fmt chunk"},
        {OggPage(2, 0, std::string("OpusHead") + std::string(20, '\0')), "Ogg file without a Vorbis stream"},
        {OggVorbis(44100, 1, 100).substr(0, 80), "Ogg file without a complete last page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The Ogg cases go under a .wav name too, so the format has to be told by the content and
        // not by the extension.
        Write("sounds/Bad.wav", c.bytes);
        try {
            Load("sounds/Bad.wav");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), "Audio clip 'sounds/Bad.wav': " + c.error);
        }
    }
    try {
        Load("sounds/Missing.wav");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Audio clip 'sounds/Missing.wav': file not found"),
                  std::string::npos);
    }
}

// Loading reads only the headers from disk (and an Ogg file's last page): it must learn what a
// read of the whole file would.
TEST_F(AudioClipFiles, HeadersReadFromDiskTellWhatTheWholeFileTells) {
    std::string streamed = Wav(44100, 1, 2205);
    // Four 0xFF bytes claim far more data than the file has, so the duration must come from the
    // bytes present: 2205 frames at 44100 are 0.05 seconds. The samples are zeros, so the last
    // "data" is the chunk's name.
    streamed.replace(streamed.rfind("data") + 4, 4, std::string(4, '\xFF')); // size left unset
    std::string dataFirst = Wav(8000, 2, 800);
    {
        // data before fmt: the walk must go past a large chunk to find the format.
        const std::size_t fmt = dataFirst.find("fmt ");
        const std::size_t data = dataFirst.find("data");
        dataFirst = dataFirst.substr(0, fmt) + dataFirst.substr(data) + dataFirst.substr(fmt, data - fmt);
    }
    std::string longOgg = OggVorbis(22050, 2, 0);
    // The search starts at 4 to get past the first page's own "OggS".
    longOgg = longOgg.substr(0, longOgg.find("OggS", 4)); // the identification page alone
    for (int i = 0; i < 400; ++i)
        longOgg += OggPage(0, i * 100, std::string(250, static_cast<char>('a' + i % 26)));
    longOgg += OggPage(4, 123456, "xxOggSxx");
    // The sum is the largest size an Ogg page can have, 65307 bytes. The file must be longer, so
    // that reading one such length from its end does not take in the whole file.
    ASSERT_GT(longOgg.size(), 27u + 255 + 255 * 255);
    struct Case {
        const char* file;
        std::string bytes;
        double duration;
    };
    const Case cases[] = {
        {"sounds/Streamed.wav", streamed, 0.05},
        {"sounds/DataFirst.wav", dataFirst, 0.1},
        {"sounds/Long.ogg", longOgg, 123456.0 / 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.bytes);
        const AudioFileInfo whole = AudioFileInfo::Parse(c.bytes, c.file);
        const AudioFileInfo read = AudioFileInfo::Read(_dir / c.file, c.file);
        EXPECT_EQ(read.format, whole.format);
        EXPECT_EQ(read.sampleRate, whole.sampleRate);
        EXPECT_EQ(read.channels, whole.channels);
        EXPECT_EQ(read.frames, whole.frames);
        EXPECT_DOUBLE_EQ(read.Duration(), c.duration);
    }
}

TEST(AudioClip, HandleIsSeenOnlyByTheLivingDeviceThatAttachedIt) {
    AudioClip clip("sounds/Tap.wav", "/tmp/Tap.wav", 0.1, 44100, 1);
    // The characters serve only as tokens: a device is known by its shared pointer, not by the
    // value behind it.
    auto deviceA = std::make_shared<const char>('a');
    const auto deviceB = std::make_shared<const char>('b');
    clip.SetHandle(deviceA, std::make_shared<int>(5));
    EXPECT_NE(clip.Handle(deviceA), nullptr);
    EXPECT_EQ(clip.Handle(deviceB), nullptr);
    EXPECT_EQ(clip.Handle(nullptr), nullptr);

    // Gives up the test's only reference to device A. If the clip compared bare addresses, a new
    // device at the same address would be handed A's old handle.
    deviceA.reset();
    const auto later = std::make_shared<const char>('c'); // may well reuse A's address
    EXPECT_EQ(clip.Handle(later), nullptr);
}

TEST(AudioClip, EveryShippedSoundIsA44kMonoWavWithSound) {
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(testing_support::ShippedAssets() / "sounds")) {
        if (entry.path().extension() != ".wav")
            continue;
        const std::string path = "sounds/" + entry.path().filename().string();
        SCOPED_TRACE(path);
        const auto clip = AudioClip::FromFile(entry.path().string(), path);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Duration(), 0.02);
        ++count;
    }
    // Without this the test would pass on a folder with no WAV files, having checked nothing.
    EXPECT_GE(count, 11);
}

} // namespace
} // namespace engine
