/*
 * Decodes sounds from memory and videos from a file or an address into pieces: pictures of one
 * fixed size, or 16-bit stereo sound at the engine's sample rate. ReadNext drives the work: it
 * asks the decoders for a frame and, while neither has one, reads a packet and offers it to both.
 * The FFmpeg functions are reached through Av(), which loads them on first use. What they allocate
 * sits in Owned, so a constructor that throws halfway still frees it. Errors that Check sees
 * become a MediaError, while a packet that a decoder refuses is dropped.
 */
#include "engine/media/media_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

namespace Engine {

namespace {

constexpr const char* SoundFormats = "wav,ogg,mp3";
// Besides containers this names mpegts and aac, in which the segments of an HLS stream can come.
constexpr const char* VideoFormats = "mov,mp4,matroska,webm,ogg,hls,mpegts,aac";
// Thirty seconds, written as text because the library takes its options as strings.
constexpr const char* SilenceMicroseconds = "30000000";
constexpr int ReadBufferSize = 16384;
// Limits the product, not each side, so 2304 by 4096 passes as well.
constexpr int64_t MaxPixels = 4096 * 2304;
// One hour. The cast makes the multiplication itself run in size_t.
constexpr size_t MaxSoundFrames = size_t(3600) * SampleRate;

/// The decoding libraries, opened when the first file is. They and the libraries that they need
/// are nearly half of what the program would otherwise load, and bind, before it starts.
struct Library {
// The one list of functions to load. It is expanded into the struct's pointers and into the
// lookups in Av(), so a function added here gets both.
#define LUM_MEDIA_FUNCTIONS(X)                                                                     \
    X(av_channel_layout_default)                                                                   \
    X(av_dict_free)                                                                                \
    X(av_dict_set)                                                                                 \
    X(av_find_best_stream)                                                                         \
    X(av_frame_alloc)                                                                              \
    X(av_frame_free)                                                                               \
    X(av_freep)                                                                                    \
    X(av_guess_frame_rate)                                                                         \
    X(av_log_set_level)                                                                            \
    X(av_malloc)                                                                                   \
    X(av_packet_alloc)                                                                             \
    X(av_packet_free)                                                                              \
    X(av_packet_unref)                                                                             \
    X(av_read_frame)                                                                               \
    X(av_seek_frame)                                                                               \
    X(av_strerror)                                                                                 \
    X(avcodec_alloc_context3)                                                                      \
    X(avcodec_flush_buffers)                                                                       \
    X(avcodec_free_context)                                                                        \
    X(avcodec_open2)                                                                               \
    X(avcodec_parameters_to_context)                                                               \
    X(avcodec_receive_frame)                                                                       \
    X(avcodec_send_packet)                                                                         \
    X(avformat_alloc_context)                                                                      \
    X(avformat_close_input)                                                                        \
    X(avformat_find_stream_info)                                                                   \
    X(avformat_open_input)                                                                         \
    X(avio_alloc_context)                                                                          \
    X(avio_context_free)                                                                           \
    X(swr_alloc_set_opts2)                                                                         \
    X(swr_convert)                                                                                 \
    X(swr_free)                                                                                    \
    X(swr_get_out_samples)                                                                         \
    X(swr_init)                                                                                    \
    X(sws_freeContext)                                                                             \
    X(sws_getCachedContext)                                                                        \
    X(sws_scale_frame)
// decltype names the function's type without using the function, so this does not link the program
// to the libraries, yet calls are still checked against the headers.
#define LUM_MEDIA_POINTER(name) decltype(&::name) name = nullptr;
    LUM_MEDIA_FUNCTIONS(LUM_MEDIA_POINTER)
#undef LUM_MEDIA_POINTER
};

/// Throws MediaError when a library is missing, as it would fail to decode.
const Library& Av() {
    // Runs once, on the first call, while other threads that call wait. The outcome is kept even
    // when it is empty, so a missing library is not looked for again and every later call throws.
    static const std::optional<Library> library = []() -> std::optional<Library> {
        // The major versions come from the headers in use, because struct layouts can change
        // between major versions and the code reads struct fields directly. Each library comes
        // after those it depends on.
        const std::string names[] = {
            fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR),
            fmt::format("libswresample.so.{}", LIBSWRESAMPLE_VERSION_MAJOR),
            fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR),
            fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR),
            fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR)};
        std::vector<void*> handles;
        for (const std::string& name : names) {
            // Kept open for good: decoders may run until the program ends.
            if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))
                handles.push_back(handle);
            else
                return std::nullopt;
        }
        Library loaded;
        bool isComplete = true;
        // Tries every handle, so the list need not say which library holds a function. One that is
        // not found makes the whole set count as missing, so no pointer in a returned Library is
        // null.
        const auto find = [&](auto& pointer, const char* name) {
            for (void* handle : handles) {
                if (void* found = dlsym(handle, name)) {
                    pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(found);
                    return;
                }
            }
            isComplete = false;
        };
#define LUM_MEDIA_FIND(name) find(loaded.name, #name);
        LUM_MEDIA_FUNCTIONS(LUM_MEDIA_FIND)
#undef LUM_MEDIA_FIND
        return isComplete ? std::optional(loaded) : std::nullopt;
    }();
    if (!library)
        throw MediaError("The libraries that decode sounds and videos are missing");
    return *library;
}

// Owned needs a function known at compile time, while the library's are pointers filled in at run
// time; wrappers like this one bridge the two.
void FreeCodec(AVCodecContext** codec) {
    Av().avcodec_free_context(codec);
}

void FreeOptions(AVDictionary** options) {
    Av().av_dict_free(options);
}

void CloseFormat(AVFormatContext** format) {
    Av().avformat_close_input(format);
}

void FreePacket(AVPacket** packet) {
    Av().av_packet_free(packet);
}

void FreeFrame(AVFrame** frame) {
    Av().av_frame_free(frame);
}

void FreeResampler(SwrContext** resampler) {
    Av().swr_free(resampler);
}

// Results from 0 up pass through, so a call can be wrapped right where its count is used; a
// negative one is thrown with the library's text for it.
int Check(int result) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        Av().av_strerror(result, text, sizeof text);
        throw MediaError(text);
    }
    return result;
}

/// A pointer that the library fills in and `Free` empties. One that was never filled needs no
/// library to go.
template <class T, void (*Free)(T**)>
struct Owned {
    T* pointer = nullptr;

    Owned(T* owned = nullptr) : pointer(owned) {}
    // Two copies would free the same pointer twice.
    Owned(const Owned&) = delete;
    ~Owned() {
        if (pointer)
            Free(&pointer);
    }
    operator T*() const { return pointer; }
    T* operator->() const { return pointer; }
};

void FreeInput(AVIOContext** input) {
    // The library may have swapped the buffer for another, so the one to free is taken from the
    // context. It goes first, because freeing the context does not free it.
    if (*input)
        Av().av_freep(&(*input)->buffer);
    Av().avio_context_free(input);
}

void FreeScaler(SwsContext** scaler) {
    Av().sws_freeContext(*scaler);
}

/// Bytes in memory, read as a file.
struct MemoryInput {
    // Not owned: the bytes must stay in place for as long as the reader lives.
    ByteSpan data;
    size_t position = 0;

    static int Read(void* opaque, uint8_t* buffer, int room) {
        auto& self = *static_cast<MemoryInput*>(opaque);
        // With 20,000 bytes and requests for 16,384, the calls give 16,384, then 3,616, then the
        // end mark.
        const size_t count = std::min(size_t(room), self.data.size() - self.position);
        std::copy_n(self.data.begin() + ptrdiff_t(self.position), count, buffer);
        self.position += count;
        return count > 0 ? int(count) : AVERROR_EOF;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& self = *static_cast<MemoryInput*>(opaque);
        // The library asks for the size through this same callback; the position stays put.
        if (whence == AVSEEK_SIZE)
            return std::ssize(self.data);
        // The end itself is a valid target, after which Read reports the end. A refused seek
        // leaves the position alone.
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self.data))
            return AVERROR(EINVAL);
        self.position = size_t(offset);
        return offset;
    }
};

/// One stream of a file with its decoder; without a stream it takes and gives nothing.
struct Decoder {
    AVStream* stream = nullptr;
    Owned<AVCodecContext, FreeCodec> codec;

    void Open(AVFormatContext* format, AVMediaType type) {
        const AVCodec* kind = nullptr;
        const int index = Av().av_find_best_stream(format, type, -1, -1, &kind, 0);
        // There is no stream of this type, or no decoder for it. The stream stays null, which the
        // other methods test for.
        if (index < 0)
            return;
        stream = format->streams[index];
        codec.pointer = Av().avcodec_alloc_context3(kind);
        Check(Av().avcodec_parameters_to_context(codec, stream->codecpar));
        // Packet times are in the stream's units, which the decoder has to be told. This and the
        // pixel limit are set before it opens, so they hold from the first packet.
        codec->pkt_timebase = stream->time_base;
        codec->max_pixels = MaxPixels;
        Check(Av().avcodec_open2(codec, kind, nullptr));
    }

    /// Null marks the end. A damaged packet is dropped, and playing goes on.
    void Send(const AVPacket* packet) {
        // Packets of other streams, such as subtitles, are passed over here. ReadNext empties the
        // decoders before it feeds them again, so there is room for the packet.
        if (stream && (!packet || packet->stream_index == stream->index))
            Av().avcodec_send_packet(codec, packet);
    }

    // False means alike that more input is needed, that the end is reached or that decoding
    // failed; ReadNext answers by feeding on until the file is drained.
    bool Receive(AVFrame* frame) { return stream && Av().avcodec_receive_frame(codec, frame) == 0; }

    void Reset() {
        // Drops what the decoder still holds from the old place, and lets one that was told of the
        // end take packets again.
        if (stream)
            Av().avcodec_flush_buffers(codec);
    }
};

}

class MediaFile::Reader {
public:
    Facts facts;

    explicit Reader(ByteSpan soundData) : m_Memory{soundData} {
        // The library keeps the address of m_Memory, so a Reader must not move; MediaFile holds it
        // by pointer. The 0 after the size opens the input for reading only.
        m_Input.pointer = Av().avio_alloc_context(
            static_cast<uint8_t*>(Av().av_malloc(ReadBufferSize)), ReadBufferSize, 0, &m_Memory,
            MemoryInput::Read, nullptr, MemoryInput::Seek);
        // Set before opening, so that the library reads through this input; hence the empty
        // address below.
        m_Format->pb = m_Input;
        Open("", SoundFormats, "none");
        if (!facts.hasSound)
            throw MediaError("The data holds no sound");
    }

    Reader(const std::string& location, bool isLocal, const std::atomic<bool>& cancelled) {
        // The library polls this while it blocks, and stops when the result is not 0. It is set
        // before opening, which can block too. Only the address of `cancelled` is kept, so the
        // flag must outlive the reader.
        m_Format->interrupt_callback = {
            [](void* flag) -> int { return *static_cast<std::atomic<bool>*>(flag); },
            const_cast<std::atomic<bool>*>(&cancelled)};
        // The prefix makes the library take the rest as a path, even when it contains a colon.
        if (isLocal)
            Open("file:" + location, VideoFormats, "file");
        else
            Open(location, VideoFormats, "http,https,tcp,tls,crypto");

        m_Video.Open(m_Format, AVMEDIA_TYPE_VIDEO);
        // Every picture is later scaled to the size found here, so it has to be known by now.
        if (!m_Video.stream || m_Video.codec->width <= 0 || m_Video.codec->height <= 0)
            throw MediaError("The file holds no video");
        facts.width = m_Video.codec->width;
        facts.height = m_Video.codec->height;
        facts.frameRate = av_q2d(Av().av_guess_frame_rate(m_Format, m_Video.stream, nullptr));
    }

    std::optional<Piece> ReadNext() {
        // One packet can give several frames or none, so the decoders are emptied before the next
        // is read. They share m_Frame, which is why a frame is converted before another is
        // received. Pieces come in the order of decoding, so callers should go by their times.
        // After the last packet, the frames still held come out before the empty result.
        while (true) {
            if (m_Video.Receive(m_Frame))
                return Piece{.time = TimeOfFrame(m_Video), .picture = ConvertPicture()};
            if (m_Sound.Receive(m_Frame))
                return Piece{.time = TimeOfFrame(m_Sound), .samples = ConvertSound()};
            if (m_IsDrained)
                return std::nullopt;
            FeedDecoders();
        }
    }

    void Seek(double seconds) {
        // Without a particular stream, the unit is microseconds: 2.5 seconds in a file that starts
        // at 1,400,000 gives 3,900,000.
        const int64_t target = GetStart() + int64_t(seconds * AV_TIME_BASE);
        // Lands where decoding can begin, usually at or before the target, so the first pieces can
        // be earlier than `seconds`. A failure throws before the decoders are reset.
        Check(Av().av_seek_frame(m_Format, -1, target, AVSEEK_FLAG_BACKWARD));
        m_Video.Reset();
        m_Sound.Reset();
        m_IsDrained = false;
    }

private:
    void Open(const std::string& url, const char* formats, const char* protocols) {
        Av().av_log_set_level(AV_LOG_QUIET);
        Owned<AVDictionary, FreeOptions> options;
        Av().av_dict_set(&options.pointer, "format_whitelist", formats, 0);
        Av().av_dict_set(&options.pointer, "protocol_whitelist", protocols, 0);
        Av().av_dict_set(&options.pointer, "tls_verify", "1", 0);
        Av().av_dict_set(&options.pointer, "rw_timeout", SilenceMicroseconds, 0);
        // On failure the call frees the context and clears the pointer, so Owned does not free it
        // again. Options that were not used stay in the dictionary and are freed with it.
        Check(Av().avformat_open_input(&m_Format.pointer, url.c_str(), nullptr, &options.pointer));
        Check(Av().avformat_find_stream_info(m_Format, nullptr));
        m_Sound.Open(m_Format, AVMEDIA_TYPE_AUDIO);
        // An unknown duration is a negative number and becomes 0; 2,500,000 becomes 2.5 seconds.
        facts.seconds = double(std::max<int64_t>(m_Format->duration, 0)) / AV_TIME_BASE;
        facts.hasSound = m_Sound.stream != nullptr;
        facts.canSeek = m_Format->pb && m_Format->pb->seekable;
    }

    void FeedDecoders() {
        // The packet is reused, so the data of the last one is let go first.
        Av().av_packet_unref(m_Packet);
        const int result = Av().av_read_frame(m_Format, m_Packet);
        m_IsDrained = result == AVERROR_EOF;
        // A connection that broke also reads as the end of the file.
        if (!m_IsDrained)
            Check(result);
        else if (m_Format->pb && m_Format->pb->error != AVERROR_EOF)
            Check(m_Format->pb->error);
        // At the end both decoders get null, which makes them give out the frames that they still
        // hold back.
        for (Decoder* decoder : {&m_Video, &m_Sound})
            decoder->Send(m_IsDrained ? nullptr : m_Packet.pointer);
    }

    int64_t GetStart() const {
        return m_Format->start_time == AV_NOPTS_VALUE ? 0 : m_Format->start_time;
    }

    double TimeOfFrame(const Decoder& decoder) {
        // Times count from the file's start: a stamp of 126,000 in units of 1/90,000 is 1.4
        // seconds, which reads as 0 when the file starts at 1,400,000 microseconds. A frame
        // without a stamp takes the time given last.
        if (m_Frame->best_effort_timestamp != AV_NOPTS_VALUE) {
            m_LastTime =
                double(m_Frame->best_effort_timestamp) * av_q2d(decoder.stream->time_base) -
                double(GetStart()) / AV_TIME_BASE;
        }
        return m_LastTime;
    }

    Picture ConvertPicture() {
        // Keeps the scaler while the frames' size and format stay the same, and otherwise frees it
        // and makes another. The result must be stored back, as the old pointer may be gone.
        m_Scaler.pointer = Av().sws_getCachedContext(
            m_Scaler, m_Frame->width, m_Frame->height, AVPixelFormat(m_Frame->format), facts.width,
            facts.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_Scaler)
            throw MediaError("The video's pixel format is unknown");
        // The scaler writes whole vectors, so it gets a padded frame of the library's own making.
        Owned<AVFrame, FreeFrame> converted(Av().av_frame_alloc());
        Check(Av().sws_scale_frame(m_Scaler, converted, m_Frame));
        Picture picture(facts.width, facts.height);
        for (int y = 0; y < facts.height; ++y) {
            // The library's rows can be padded, so linesize rather than the width leads from one
            // to the next.
            std::memcpy(&picture.At(0, y), converted->data[0] + y * converted->linesize[0],
                        size_t(facts.width) * sizeof(Color32));
        }
        return picture;
    }

    Samples ConvertSound() {
        const auto shape =
            std::tuple(m_Frame->format, m_Frame->sample_rate, m_Frame->ch_layout.nb_channels);
        // The tuple starts as zeros, which no real frame matches, so the first frame sets up the
        // resampler too.
        if (std::exchange(m_SoundShape, shape) != shape)
            SetUpResampler();
        // This is an upper bound that includes what the resampler still holds; the resize below
        // cuts it to the count really written. Each element takes one left and right pair.
        Samples samples(size_t(Check(Av().swr_get_out_samples(m_Resampler, m_Frame->nb_samples))));
        // Interleaved output has a single plane, so one pointer is enough. The source can have a
        // plane per channel, which extended_data covers.
        auto* output = reinterpret_cast<uint8_t*>(samples.data());
        samples.resize(size_t(Check(Av().swr_convert(
            m_Resampler, &output, int(samples.size()),
            const_cast<const uint8_t**>(m_Frame->extended_data), m_Frame->nb_samples))));
        return samples;
    }

    void SetUpResampler() {
        AVChannelLayout stereo{};
        AVChannelLayout source{};
        Av().av_channel_layout_default(&stereo, 2);
        // Goes by the channel count alone, so a frame that names no layout works too.
        Av().av_channel_layout_default(&source, m_Frame->ch_layout.nb_channels);
        // Makes the resampler on the first call and changes the existing one later; the settings
        // take effect with swr_init.
        Check(Av().swr_alloc_set_opts2(&m_Resampler.pointer, &stereo, AV_SAMPLE_FMT_S16, SampleRate,
                                       &source, AVSampleFormat(m_Frame->format),
                                       m_Frame->sample_rate, 0, nullptr));
        Check(Av().swr_init(m_Resampler));
    }

    // Members are destroyed from the last to the first, so the format context closes while the
    // input and the memory behind it still exist. Keep that order.
    MemoryInput m_Memory;
    Owned<AVIOContext, FreeInput> m_Input;
    Owned<AVFormatContext, CloseFormat> m_Format{Av().avformat_alloc_context()};
    Owned<AVPacket, FreePacket> m_Packet{Av().av_packet_alloc()};
    Owned<AVFrame, FreeFrame> m_Frame{Av().av_frame_alloc()};
    Owned<SwsContext, FreeScaler> m_Scaler;
    Owned<SwrContext, FreeResampler> m_Resampler;
    Decoder m_Video;
    Decoder m_Sound;
    /// The sample format, rate and channel count that the resampler was made for.
    std::tuple<int, int, int> m_SoundShape;
    double m_LastTime = 0;
    // Set at the end of the file; ReadNext then gives nothing more until Seek clears it.
    bool m_IsDrained = false;
};

MediaFile::MediaFile(ByteSpan soundData) : m_Reader(std::make_unique<Reader>(soundData)) {}

MediaFile::MediaFile(const std::string& location, bool isLocal, const std::atomic<bool>& cancelled)
    : m_Reader(std::make_unique<Reader>(location, isLocal, cancelled)) {}

// Defined here because the unique_ptr needs the complete Reader to delete it.
MediaFile::~MediaFile() = default;

const MediaFile::Facts& MediaFile::GetFacts() const {
    return m_Reader->facts;
}

std::optional<MediaFile::Piece> MediaFile::ReadNext() {
    return m_Reader->ReadNext();
}

Samples MediaFile::ReadAllSound() {
    Samples all;
    while (const auto piece = ReadNext()) {
        // Reads on from the current position; a picture's piece has no samples and adds nothing.
        all.insert(all.end(), piece->samples.begin(), piece->samples.end());
        // Checked after each piece, so an endless input stops at most one piece past the limit.
        if (all.size() > MaxSoundFrames)
            throw MediaError("The sound is too long");
    }
    return all;
}

void MediaFile::Seek(double seconds) {
    m_Reader->Seek(seconds);
}

}
